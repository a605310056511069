#pragma once

#include "engine/scene/Component.h"
#include "world/LocationKey.h"

namespace scrap {

class CanvasGroup;
class InteractableAreaHelper;

/// Asks for the service's rate popup shortly after a far enough location has loaded, until that has been shown.
class RateUsPopupEnabler : public Component {
public:
    static void Describe(Fields<RateUsPopupEnabler>& fields);

private:
    void OnCreate() override;

    void SceneController_OnLocationLoadEndEvent(LocationKey key);

    LocationKey minSceneToShowRateUs{};
};

/// Marks a zone until the rate popup has been shown. Entering the zone has no effect.
class RateUsPopupTrigger : public Component {
public:
    static void Describe(Fields<RateUsPopupTrigger>& fields);

private:
    void Start() override;

    Ref<InteractableAreaHelper> interactableArea;
};

/// The game's own rate panel. The service's popup has taken its place, so a request to show it leaves it hidden.
class RateUsUI : public Component {
public:
    static void Describe(Fields<RateUsUI>& fields);

private:
    void Start() override;

    void Show() {}
    void Hide();

    Ref<CanvasGroup> content;
};

}  // namespace scrap
