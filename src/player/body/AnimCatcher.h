/*
 * Relays moments of the animator's clips to gameplay code. Each Invoke method raises the event
 * that shares its name, so listeners subscribe here and need not know the clips. The events carry
 * no arguments: a listener learns only that the moment came, and looks up the rest itself, as
 * Footsteps does for the ground under the foot.
 */
#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Turns the events of the clips that its object's animator plays into plain events. A clip names the raiser.
class AnimCatcher : public Component {
public:
    // Clip data refers to these methods by name, so a renamed method needs the same change in the
    // clips.
    void OnMelleeAttackStartEventInvoke() { OnMelleeAttackStartEvent(); }
    void OnMelleeAttackEventInvoke() { OnMelleeAttackEvent(); }
    void OnMelleeAttackEndEventInvoke() { OnMelleeAttackEndEvent(); }
    void OnRangeAttackStartEventInvoke() { OnRangeAttackStartEvent(); }
    void OnRangeAttackEventInvoke() { OnRangeAttackEvent(); }
    void OnRangeAttackEndEventInvoke() { OnRangeAttackEndEvent(); }
    void OnItemsCollectStartEventInvoke() { OnItemsCollectStartEvent(); }
    void OnItemsCollectEventInvoke() { OnItemsCollectEvent(); }
    void OnWaterItemsCollectEventInvoke() { OnWaterItemsCollectEvent(); }
    void OnItemsCollectEndEventInvoke() { OnItemsCollectEndEvent(); }
    void OnLeftFootInGroundEventInvoke() { OnLeftFootInGroundEvent(); }
    void OnRightFootInGroundEventInvoke() { OnRightFootInGroundEvent(); }

    Event<> OnMelleeAttackStartEvent;
    Event<> OnMelleeAttackEvent;
    Event<> OnMelleeAttackEndEvent;
    Event<> OnRangeAttackStartEvent;
    Event<> OnRangeAttackEvent;
    Event<> OnRangeAttackEndEvent;
    Event<> OnItemsCollectStartEvent;
    Event<> OnItemsCollectEvent;
    Event<> OnWaterItemsCollectEvent;
    Event<> OnItemsCollectEndEvent;
    Event<> OnLeftFootInGroundEvent;
    Event<> OnRightFootInGroundEvent;

private:
    void OnCreate() override;
    void Animator_OnClipEvent(const std::string& name);
};

}  // namespace scrap
