/*
 * Goes through the locations that have a scene, loads each and opens its tiles, then runs the
 * registered location checks on it. What the scene holds goes to the survey, mistakes go to
 * `Errors`, and the tallies go into the figures. Identifiers are gathered across the main scene
 * and all these locations, so a clash between two scenes is found as well.
 */
#include "engine/core/Errors.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/Navigation.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"
#include "playtest/content/ContentCheck.h"
#include "world/loading/SceneController.h"
#include "world/tiles/LocationController.h"
#include "world/tiles/TileController.h"

namespace scrap {
namespace {

// Serves both as the search distance round a spawn point and as the gap allowed between a path's
// end and its goal.
constexpr float nearGround = 2;

/// Two components of one kind with the same identifier would overwrite each other's record.
class IdentifierCheck {
public:
    void Add(const Scene& scene) {
        for (const auto& holder : scene.FindComponents<IGetUniqueId>()) {
            const IGetUniqueId& saver = *holder;
            const std::string& id = saver.UniqueIdentificator();
            const std::string place = scene.Name() + ": " + saver.ThisObject().Path();
            // `emplace` keeps the first holder, so with three alike the second and the third are
            // both reported against the first. Empty identifiers share an entry too, but are
            // passed over.
            const auto [first, isNew] = places.emplace(std::pair(typeid(saver).name(), id), place);
            if (!isNew && !id.empty()) {
                Errors::Report(fmt::format("{}: the identifier \"{}\" is taken by {}", place, id, first->second));
            }
        }
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> places;
};

void CheckSpawnPoints(const LocationController& location) {
    for (const auto& [key, tile] : location.AllLocationTiles()) {
        const auto point = tile->PlayerSpawnPoint();
        if (point && !Navigation::Sample(point->Position(), nearGround)) {
            Errors::Report(fmt::format("{}: the spawn point is not on walkable ground", NameOf(key)));
        }
    }
}

/// With everything that can open out of the way. These are no mistakes: a boat or a taxi may lead there.
void ListTilesCutOffOnFoot(Driver& driver, const LocationController& location, Json& names) {
    for (const auto& obstacle : location.GetObject().GetScene().FindComponents<NavObstacle>()) {
        obstacle->SetEnabled(false);
    }
    driver.Play(1);
    std::optional<Vector3> start;
    for (const auto& [key, tile] : location.AllLocationTiles()) {
        if (!tile->PlayerSpawnPoint()) continue;
        const Vector3 goal = tile->PlayerSpawnPoint()->Position();
        // The first tile with a spawn point is where every path starts, so "cut off" means cut off
        // from that tile.
        if (!start) start = goal;
        const std::vector<Vector3> corners = Navigation::PathCorners(*start, goal);
        // A path may stop short of its goal: one that ends 1.5 away counts as arriving, one that
        // ends 2.5 away does not.
        if (corners.empty() || Distance(corners.back(), goal) > nearGround) names.Append(NameOf(key));
    }
}

void CheckLocations(Driver& driver, ContentSurvey& survey, Json& figures) {
    if (!Scenes::Find(Application::mainScene)) return;
    IdentifierCheck identifiers;
    identifiers.Add(Scenes::Main());
    figures["tiles_cut_off_on_foot"] = Json::Array{};
    int locations = 0;
    int tiles = 0;
    for (const LocationKey key : ValuesOf<LocationKey>()) {
        if (!Driver::Find<SceneController>().HasScene(key)) continue;
        Staging::Load(driver, key);
        const Scene& scene = Staging::Location().GetObject().GetScene();
        survey.AddScene(scene.Name());
        identifiers.Add(scene);
        Staging::OpenAllTiles(driver);
        driver.Play(1);
        // Comes after the tiles are opened and the game has run, to take in what code added
        // meanwhile.
        survey.AddLoadedObjects();
        CheckSpawnPoints(Staging::Location());
        for (const auto& [name, check] : LocationCheck::All()) {
            Errors::Guard({}, [&] { check(driver, Staging::Location(), figures); });
        }
        // Stays last, because it switches the obstacles off and does not switch them on again.
        ListTilesCutOffOnFoot(driver, Staging::Location(), figures["tiles_cut_off_on_foot"]);
        figures["locations"] = ++locations;
        // Both figures are running totals, rewritten for each location: 5 tiles and then 7 leave
        // 12.
        figures["tiles"] = tiles += Staging::Location().AllLocationTiles().Count();
    }
}

const ContentCheck locations{"locations", CheckLocations};

}  // namespace
}  // namespace scrap
