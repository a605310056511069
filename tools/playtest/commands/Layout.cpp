#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Errors.h"
#include "player/character/PlayerController.h"
#include "player/health/Damagable.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "playtest/Staging.h"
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

void CloseRatePrompt(Driver& driver) {
    const Object* close = Scenes::FindObject("RatePopup/Close");
    if (close && close->IsActive()) driver.Tap("RatePopup/Close");
}

void Stop(Driver& driver, LayoutCheck& check, Vector3 place, const std::string& view) {
    CloseRatePrompt(driver);
    Staging::Player().playerDamagable->IsGoodMode = true;
    Staging::Teleport(driver, place);
    driver.Play(settleTime);
    check.Survey(driver, view);
}

/// Every spawn point and every station of a location, all tiles open.
void Tour(Driver& driver, LayoutCheck& check, LocationKey key, const std::string& size) {
    Staging::Load(driver, key);
    Staging::OpenAllTiles(driver);
    driver.Play(settleTime);
    const std::string location = NameOf(key);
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
            Staging::Load(driver, key);
            Staging::OpenAllTiles(driver);
        }
        Stop(driver, check, place, fmt::format("{} {} {}", location, name, size));
    }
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
    for (const Vector2Int& size : Sizes(values.at("--sizes"))) {
        if (values.at("--tour") != "no") {
            // Every size sees the same game, from a save of its own.
            Driver touring(scriptOptions);
            touring.SetScreenSize(size);
            touring.Start();
            touring.SetScreenSize(size);
            for (const LocationKey key : ValuesOf<LocationKey>()) {
                if (!Staging::Loader().HasScene(key) || (!only.empty() && only != NameOf(key))) continue;
                Errors::Guard({}, [&] { Tour(touring, check, key, SizeName(size)); });
            }
        }
        for (const auto& script : scripts) {
            // Each on a save of its own.
            Driver staged(scriptOptions);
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
                      {"--views", "A folder of scripts that stage views and look at them with `layout NAME`", ""},
                      {"--shots", "A folder for pictures of what it finds", ""},
                      {"--every", "\"yes\" saves a picture of every view", "no"}},
                     RunLayout};

}  // namespace
}  // namespace scrap
