#pragma once

#include "economy/zones/InteractableObjectMarkerBase.h"

namespace scrap {

class HeavyItemPlace;
class RegionController;

/// The marker of a place that accepts heavy cargo.
class HeavyItemPlaceInteractableObjectMarker : public InteractableObjectMarkerBase {
public:
    static void Describe(Fields<HeavyItemPlaceInteractableObjectMarker>& fields);

    /// The one on its own object, unless content names another.
    Ref<HeavyItemPlace> heavyItemPlace;

private:
    void Validate() override;
};

class CartInteractableObjectMarker : public InteractableObjectMarkerBase {};

class BoatInteractableObjectMarker : public InteractableObjectMarkerBase {};

/// The marker of the place where a region's workers unload. Only its authored check points count.
class LootBaseInteractableObjectMarker : public InteractableObjectMarkerBase {
public:
    Ref<RegionController> regionController;

private:
    void Start() override;
};

}  // namespace scrap
