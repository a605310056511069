#pragma once

#include "framework/registry/Singleton.h"

namespace scrap {

class UIController;

/// Takes the game into and out of map view.
class MapController : public Component, public ISingletonObject {
public:
    void ShowMap();
    /// The world is drawn again at once, and the interface fades in over `leaveTime`, as the map goes.
    void HideMap(float leaveTime = 0);

private:
    void OnCreate() override { Singleton::AddSingleton(*this); }
    void Start() override;

    Ref<UIController> uIController;
};

}  // namespace scrap
