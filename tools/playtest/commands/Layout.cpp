#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Errors.h"
#include "engine/ui/CanvasGroup.h"
#include "player/character/PlayerController.h"
#include "player/health/Damagable.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "playtest/Staging.h"
#include "playtest/campaign/Campaign.h"
#include "playtest/layout/LayoutCheck.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationController.h"
#include "world/tiles/TileController.h"

namespace scrap {
namespace {

/// Long enough for the camera to arrive and panels to open.
constexpr float settleTime = 2.5f;
/// Zones closer than this to one already visited show the same.
constexpr float sameStation = 3;
/// The screen is looked at this often, through camera moves and transitions as well as at rest.
constexpr int framesPerLook = 6;
/// The late game: played by the bot until it reaches this location, the region before it captured and a gun bought,
/// and then holding this many kinds of resource.
constexpr LocationKey lateUntil = LocationKey::Loc_4_Beach;
constexpr int lateKinds = 20;

/// A save folder of its own, removed with it: empty, or a copy of another.
class SaveFolder {
public:
    explicit SaveFolder(const std::string& from = {}) {
        std::string made = std::filesystem::temp_directory_path() / "scrapside-layout-XXXXXX";
        if (!mkdtemp(made.data())) throw std::runtime_error("cannot make the folder " + made);
        path = made;
        if (from.empty()) return;
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            // The lock belongs to the game that holds the original.
            if (entry.path().filename() == "save.lock") continue;
            std::filesystem::copy(entry.path(), path / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
    }
    ~SaveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    std::filesystem::path path;
};

/// While it lives, the check looks at the screen every few frames that the driver plays, naming what it sees `view`;
/// an empty view is not looked at.
class Looking {
public:
    Looking(Driver& driver, LayoutCheck& check) : driver(driver) {
        driver.afterFrame = [this, &driver, &check](double) {
            if (!view.empty() && ++frames % framesPerLook == 0) check.Survey(driver, view);
        };
    }
    ~Looking() { driver.afterFrame = {}; }
    Looking(const Looking&) = delete;
    Looking& operator=(const Looking&) = delete;

    std::string view;

private:
    Driver& driver;
    int frames = 0;
};

/// What the player uses, rather than what he empties, picks up or fights.
bool IsStation(const InteractableAreaHelper& zone) {
    static const char* const notStations[] = {"Trash", "Can", "Pickup", "Enemy", "Heavy", "Player", "Spawner", "Drop"};
    for (const Object* object = &zone.GetObject(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* type = TypeRegistry::Find(typeid(*component));
            if (!type) continue;
            for (const char* word : notStations) {
                if (type->name.find(word) != std::string::npos) return false;
            }
        }
    }
    return true;
}

std::vector<Vector2Int> Sizes(const std::string& text) {
    std::vector<Vector2Int> sizes;
    std::istringstream list(text);
    for (std::string size; std::getline(list, size, ',');) {
        const size_t x = size.find('x');
        if (x == std::string::npos) throw DataError("a size is written 540x960, not " + size);
        sizes.push_back({std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1))});
    }
    return sizes;
}

std::string SizeName(Vector2Int size) { return fmt::format("{}x{}", size.x, size.y); }

/// Windows that wait for a tap, as a player would close them before going on.
void CloseWaitingWindows(Driver& driver) {
    for (const char* path : {"RatePopup/Close", "CloseLost"}) {
        const Object* close = Scenes::FindObject(path);
        if (close && close->IsActive() && GroupState::Of(*close).interactable) driver.Tap(path);
    }
}

/// From the moment the player is moved there until the camera has arrived and panels have opened.
void Stop(Driver& driver, Looking& looking, Vector3 place, const std::string& view) {
    CloseWaitingWindows(driver);
    Staging::Player().playerDamagable->IsGoodMode = true;
    looking.view = view;
    Staging::Teleport(driver, place);
    driver.Play(settleTime);
}

/// The world map opened over the location and closed again, when its button shows.
void OpenAndCloseMap(Driver& driver, Looking& looking, const std::string& view) {
    constexpr float mapTime = 3;
    const Object* button = Scenes::FindObject("MapButton");
    if (!button || !button->IsActive() || GroupState::Of(*button).alpha < 1) return;
    looking.view = view;
    driver.Tap("MapButton");
    driver.Play(mapTime);
    if (const Object* close = Scenes::FindObject("CloseMap"); close && close->IsActive()) driver.Tap("CloseMap");
    driver.Play(mapTime);
}

/// Every spawn point and every station of a location, all tiles open, and the world map over it.
void Tour(Driver& driver, Looking& looking, LocationKey key, const std::string& size) {
    const std::string location = NameOf(key);
    looking.view = fmt::format("{} loading {}", location, size);
    CloseWaitingWindows(driver);
    Staging::Load(driver, key);
    Staging::OpenAllTiles(driver);
    driver.Play(settleTime);
    OpenAndCloseMap(driver, looking, fmt::format("{} map {}", location, size));
    const auto stillHere = [&] { return !Staging::Loader().IsLoading() && Staging::Loader().curLocationKey == key; };

    std::vector<std::pair<std::string, Vector3>> stops;
    for (const auto& [tileKey, tile] : Staging::Location().AllLocationTiles()) {
        if (tile->PlayerSpawnPoint()) stops.emplace_back(NameOf(tileKey), tile->PlayerSpawnPoint()->Position());
    }
    std::vector<Vector3> stations;
    for (const auto& zone : Staging::Location().GetObject().GetScene().FindComponents<InteractableAreaHelper>()) {
        const Vector3 place = zone->GetObject().Position();
        if (!IsStation(*zone)) continue;
        if (std::ranges::any_of(stations, [&](Vector3 other) { return Distance(other, place) < sameStation; }))
            continue;
        stations.push_back(place);
        stops.emplace_back(zone->GetObject().Path(), place);
    }
    for (const auto& [name, place] : stops) {
        if (!stillHere()) {
            // A door or a ride led elsewhere.
            looking.view = fmt::format("{} loading {}", location, size);
            CloseWaitingWindows(driver);
            Staging::Load(driver, key);
            Staging::OpenAllTiles(driver);
        }
        Stop(driver, looking, place, fmt::format("{} {} {}", location, name, size));
    }
    looking.view.clear();
}

/// A game well on: the bot plays it by stick and taps until the beach, with the suburbs captured and a gun bought,
/// and then is given what it lacks to hold twenty kinds of resource.
void PlayLateGame(const DriverOptions& options, const std::filesystem::path& folder) {
    DriverOptions late = options;
    late.saveFolder = folder.string();
    Driver driver(late);
    Campaign(driver).Play(lateUntil);
    const InventoryDataHolder& inventory = *Staging::Player().inventoryDataHolder;
    int held = 0;
    for (const ResourceType type : ValuesOf<ResourceType>()) held += inventory.GetResource(type) > 0;
    std::string gifts;
    for (const ResourceType type : ValuesOf<ResourceType>()) {
        if (held >= lateKinds) break;
        if (inventory.GetResource(type) > 0) continue;
        gifts += fmt::format("give {} 6\n", NameOf(type));
        ++held;
    }
    driver.RunScript(gifts + "wait 1\n", "the late game");
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void RunLayout(Driver& driver, const Command::Values& values, Json& figures) {
    // The command's own driver never starts: one game runs at a time, each on a save of its own.
    const DriverOptions scriptOptions = driver.options;
    LayoutCheck check(values.at("--shots"), values.at("--every") == "yes");
    check.MakeCurrent();
    std::vector<std::filesystem::path> scripts;
    if (const std::string& folder = values.at("--views"); !folder.empty()) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".play") scripts.push_back(entry.path());
        }
        std::ranges::sort(scripts);
    }
    const std::string& only = values.at("--location");
    const bool tours = values.at("--tour") != "no";
    // Every size and every script starts from a copy of the given save, or from a fresh one.
    const auto onCopy = [&scriptOptions](const std::string& from) {
        auto folder = std::make_unique<SaveFolder>(from);
        DriverOptions options = scriptOptions;
        options.saveFolder = folder->path.string();
        return std::make_pair(std::move(folder), options);
    };
    std::unique_ptr<SaveFolder> lateGame;
    if (tours && values.at("--late") != "no") {
        lateGame = std::make_unique<SaveFolder>();
        Errors::Guard({}, [&] { PlayLateGame(scriptOptions, lateGame->path); });
    }
    const auto tour = [&](const std::string& from, Vector2Int size, const std::string& name) {
        const auto [folder, options] = onCopy(from);
        Driver touring(options);
        touring.SetScreenSize(size);
        touring.Start();
        touring.SetScreenSize(size);
        Looking looking(touring, check);
        for (const LocationKey key : ValuesOf<LocationKey>()) {
            if (!Staging::Loader().HasScene(key) || (!only.empty() && only != NameOf(key))) continue;
            Errors::Guard({}, [&] { Tour(touring, looking, key, name); });
        }
    };
    for (const Vector2Int& size : Sizes(values.at("--sizes"))) {
        if (tours) {
            tour(scriptOptions.saveFolder, size, SizeName(size));
            if (lateGame) tour(lateGame->path.string(), size, SizeName(size) + " late");
        }
        for (const auto& script : scripts) {
            const auto [folder, options] = onCopy(scriptOptions.saveFolder);
            Driver staged(options);
            staged.SetScreenSize(size);
            staged.RunScript(ReadFile(script), script.string());
        }
    }
    check.AddFigures(figures);
    if (check.Findings() > 0) Errors::Report(fmt::format("the layout check found {} faults", check.Findings()));
}

const Command layout{"layout",
                     "Looks for texts and icons that are cut off, covered or overlapping, at several sizes",
                     {{"--sizes", "Of the screen", "540x960,360x640,1080x1920,1280x720"},
                      {"--location", "Tours this one alone", ""},
                      {"--tour", "\"no\" leaves out the tour of the locations", "yes"},
                      {"--late", "\"no\" leaves out the tour of a late game", "yes"},
                      {"--views", "A folder of scripts that stage views and look at them with `layout NAME`", ""},
                      {"--shots", "A folder for pictures of what it finds", ""},
                      {"--every", "\"yes\" saves a picture of every view", "no"}},
                     RunLayout};

}  // namespace
}  // namespace scrap
