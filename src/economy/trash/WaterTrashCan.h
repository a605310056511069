#pragma once

#include "economy/trash/TrashCan.h"

namespace scrap {

class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class ProgressBar;

/// Trash that is fished out of the water: only the hit that pushes its bar past the threshold counts.
class WaterTrashCan : public TrashCan {
public:
    static void Describe(Fields<WaterTrashCan>& fields);

private:
    void Initialization() override;
    void Damagable_OnDamage(Object& owner, float damage) override;
    void ShowArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void ShowArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void SetBarShown(bool value);

    Ref<InteractableAreaHelper> proggressBarShowArea;
    Ref<ProgressBar> progressBar;
    /// The threshold.
    int proggressBarUseCount = 0;
    float damageCounter = 0;
    bool isBroggressBarShowed = false;
};

}  // namespace scrap
