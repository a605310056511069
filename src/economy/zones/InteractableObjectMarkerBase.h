#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Tells zones what an object is. It stands on the same object as the collider.
class InteractableObjectMarkerBase : public Component {
public:
    static void Describe(Fields<InteractableObjectMarkerBase>& fields);

    bool IsWork() const { return isWork; }
    void SetIsWork(bool value) { isWork = value; }
    /// Also false while its object is switched off, which tells no zone that it has gone.
    virtual bool IsCanInteractable() const { return isWork && isInteractable_Setted && GetObject().IsActive(); }
    virtual void SetInteractabe(bool value) { isInteractable_Setted = value; }

    /// The points by which a zone tests whether the object is inside; its own position joins them at the start.
    std::vector<Ref<Object>> objectCheckPoints;

protected:
    void Start() override;

private:
    bool isWork = true;
    bool isInteractable_Setted = true;
};

using MarkerList = std::vector<Ref<InteractableObjectMarkerBase>>;

}  // namespace scrap
