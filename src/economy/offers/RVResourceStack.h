#pragma once

#include "economy/offers/RVResourceStackData.h"
#include "engine/scene/Component.h"
#include "framework/save/IGetUniqueId.h"

namespace scrap {

class AnalyticsController;
class DecorationAnimationBulderPart;
class InteractableAreaHelper;
class InteractableObjectMarkerBase;
class PlayerController;
class RVWorldResourceStackUI;

/// A pile of one resource that can be had once, for an advertisement or a ticket.
class RVResourceStack : public Component, public IGetUniqueId {
public:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        /// Whether it has been taken.
        bool isRVShowed = false;
    };

    static void Describe(Fields<RVResourceStack>& fields);

    /// Shows the no-connection note at the pile.
    void TestNoInternet() { ShowNoConnection(); }

private:
    void Start() override;
    void OnDestroy() override;

    void Load();
    void Save() const;
    void SetupModel();

    void CloseInteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void CloseInteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void RangeInteractableArea_OnObjectAdd(InteractableObjectMarkerBase& marker);
    void RangeInteractableArea_OnObjectRemove(InteractableObjectMarkerBase& marker);
    void PlayerEnterInCloseArea();
    void PlayerExitFromCloseArea();
    void PlayerEnterInRangeArea();
    void PlayerExitFromRangeArea();
    /// Notices a player who is gone although the zone has not said so.
    RoutineHandle CheckIsPlayerInArea(Ref<InteractableAreaHelper> area, Action onPlayerNotInArea);
    Routine WatchPresence(Ref<InteractableAreaHelper> area, Action onPlayerNotInArea);

    const std::string& Placement() const;
    void OnBuyButtonClick();
    void ShowNoConnection() const;
    void OnRVEnd(bool value);
    void BuyAnimation();
    Routine FlyToPlayerAndVanish();

    /// Its name in analytics.
    std::string resourceStackUniqueKey;
    ResourceStackType resourceStackType{};
    ResourceType getResource{};
    Ref<Object> modelParrent;
    Ref<DecorationAnimationBulderPart> decorationBuilder;
    Ref<InteractableAreaHelper> closeInteractableArea;
    Ref<InteractableAreaHelper> rangeInteractableArea;
    Ref<RVWorldResourceStackUI> worldResourceUI;
    Ref<Object> buyUIPosition;

    Ref<PlayerController> player;
    Ref<RVResourceStackData> rVResourceStackData;
    Ref<AnalyticsController> analyticsController;
    SaveData saveData;
    int resourceCount = 0;
    RoutineHandle checkIsPlayerInCloseAreaRoutine;
    RoutineHandle checkIsPlayerInRangeAreaRoutine;
    bool isPanelShown = false;
};

}  // namespace scrap
