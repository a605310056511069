/*
 * Collects the zones and targets that belong to a tile and groups them by the chain of component
 * types between them and that tile.
 */
#include "playtest/monkey/Places.h"

#include "economy/zones/InteractableAreaHelper.h"
#include "economy/zones/InteractableObjectMarkerBase.h"
#include "playtest/campaign/Bot.h"
#include "world/tiles/TileController.h"

namespace scrap {
namespace {

/// The types of the components from this one up to its tile.
std::string KindOf(const Component& part) {
    std::string kind;
    // Has no stop other than the tile, so the part must lie on or below one.
    for (const Object* at = &part.GetObject(); !at->GetComponent<TileController>(); at = at->Parent()) {
        for (const auto& component : at->Components()) kind += typeid(*component).name();
    }
    return kind;
}

}  // namespace

Table<std::string, std::vector<Ref<Component>>> PlacesByKind() {
    Table<std::string, std::vector<Ref<Component>>> places;
    const auto add = [&places](Component& part) {
        // Keeps the precondition of `KindOf`; parts without a tile are left out.
        if (part.GetObject().GetComponentInParent<TileController>()) places[KindOf(part)].emplace_back(part);
    };
    for (const auto& zone : Bot::Around<InteractableAreaHelper>()) add(*zone);
    for (const auto& target : Bot::Around<InteractableObjectMarkerBase>()) add(*target);
    return places;
}

}  // namespace scrap
