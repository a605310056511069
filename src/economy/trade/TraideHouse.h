/*
 * Holds what a trade point needs: the parts set in the scene, the player and controller fetched at
 * start, and the handles of the two routines behind a running trade. The zone's callbacks start
 * and stop those routines, and the events tell listeners that trading began or was refused.
 */
#pragma once

#include "economy/crafting/ResourcesCraftTable.h"
#include "engine/scene/Component.h"

namespace scrap {

class Image;
class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class MoveResourceController;
class PlayerController;
class Text;
class TraiderController;

/// Trades one resource for another, step by step, for as long as the player stands in its zone and can pay.
class TraideHouse : public Component {
public:
    static void Describe(Fields<TraideHouse>& fields);

    Event<> OnTradeStart;
    // Raised on entry without enough input, and also when a running trade has used up the stock,
    // so trades may have gone before it.
    Event<> OnNoEnoughMoney;

    /// What one trade takes and gives.
    const ResourcesCraftTable::CraftResourceData& Rate() const { return tradeTable->craftData; }

private:
    void Validate() override;
    void Start() override { Initialization(); }
    // The routines run on the controller and call back into this object, so they must not outlive
    // it.
    void OnDestroy() override { OnStop(); }

    void Initialization();
    void InteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void InteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker);

    void MoveResource();
    void OnInResourceMove(ResourceType type, int count);
    void OnOutResourceMove(ResourceType type, int count);
    void OnStop();
    void RefuseTrade();
    bool CheckToInventoryHasResource() const;

    Ref<InteractableAreaHelper> traderArea;
    Ref<Object> resourceMovePoint;
    Ref<ResourcesCraftTable> tradeTable;
    Ref<TraiderController> traider;
    Ref<Image> inResourceImage;
    Ref<Image> outResourceImage;
    Ref<Text> inResourceText;
    Ref<Text> outResourceText;

    Ref<PlayerController> player;
    Ref<MoveResourceController> moveResourceController;
    RoutineHandle controllerMoveInResourceRoutine;
    RoutineHandle controllerMoveOutResourceRoutine;
};

}  // namespace scrap
