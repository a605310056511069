#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class UIController;

/// Lets a note fly up from a rewarded offer that could not be served.
class NoInternetUIPopUp : public Component {
public:
    static void Describe(Fields<NoInternetUIPopUp>& fields);

    /// `position` is a point of the screen.
    void Show(Vector2 position);

private:
    void Start() override;

    Prefab noInternetUIPrefab;
    Ref<Object> noInternetUIPrefabParrent;
    Ref<UIController> uIController;
};

}  // namespace scrap
