#pragma once

#include "engine/scene/Component.h"
#include "player/body/AnimationKeys.h"

namespace scrap {

class CharacterAnimationController;

/// The driver at a taxi stop (prefabs/people/driver). His stop shows, poses and moves him, and tells him what happens.
class TaxiDriverController : public Component {
public:
    static void Describe(Fields<TaxiDriverController>& fields);

    /// Shows or hides his model.
    void VisualControll(bool isEnable) { model->SetActive(isEnable); }
    void SetAnimation(AnimationKeys key);

    void OnPlayerEnterInLookAreaInvoke() const { OnPlayerEnterInLookArea(); }
    void OnPlayerExitFromLookAreaInvoke() const { OnPlayerExitFromLookArea(); }
    void OnPlayerEnterInDriveAreaInvoke() const { OnPlayerEnterInDriveArea(); }
    void OnMoveStartInvoke() const { OnMoveStart(); }
    void OnMoveEndInvoke() const { OnMoveEnd(); }
    void OnBrokenTaxiInvoke() const { OnBrokenTaxi(); }
    void OnReapiredTaxiInvoke() const { OnReapiredTaxi(); }

    Event<> OnPlayerEnterInLookArea;
    Event<> OnPlayerExitFromLookArea;
    Event<> OnPlayerEnterInDriveArea;
    Event<> OnMoveStart;
    Event<> OnMoveEnd;
    Event<> OnBrokenTaxi;
    Event<> OnReapiredTaxi;

private:
    Ref<Object> model;
    Ref<CharacterAnimationController> characterAnimationController;
};

}  // namespace scrap
