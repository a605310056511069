/*
 * Decides whether a state can start and packs the data it starts with. CheckStateCanStart copies
 * the markers of its area, drops those that don't suit, sorts the rest by distance and hands them
 * to AddData, or else passes the question down the chain. Initialization and one of the two
 * controller setters must run first, as the choice uses the area, the bands and the controller's
 * position. The Recalculat methods give derived states the same search again, and MarkStateEnded
 * reports that a state is done.
 */
#include "framework/states/StateBase.h"

#include <stdexcept>

#include "characters/outfits/DropClothInteractableMarker.h"
#include "economy/zones/PlaceMarkers.h"
#include "engine/core/Lists.h"
#include "engine/core/TypeName.h"
#include "framework/common/Extensions.h"
#include "framework/registry/Singleton.h"
#include "framework/states/StateControllerBase.h"
#include "player/body/BandData.h"

namespace scrap {
namespace {

template <class Kind>
bool Is(const InteractableObjectMarkerBase& marker) {
    return dynamic_cast<const Kind*>(&marker) != nullptr;
}

}  // namespace

void StateBase::Initialization(SharedMarkers area, BandType bandType, StateDataCheckType targetKind) {
    isStateEnd = false;
    areaList = std::move(area);
    checkType = targetKind;
    myBandType = bandType;
    bandData = Singleton::GetSingleton<BandData>();
}

void StateBase::InitPlayerStateController(StateControllerBase& owner) {
    controller = owner;
    isPlayerState = true;
}

void StateBase::InitEnemyStateController(StateControllerBase& owner) { controller = owner; }

void StateBase::StateEnd(const Action& OnEnded) { OnEnded(); }

void StateBase::MarkStateEnded() {
    // Set before the event, so a listener that asks IsStateEnd gets true.
    isStateEnd = true;
    OnStateEndedEvent();
}

StateBase& StateBase::CheckStateCanStart() {
    // An unavailable state is passed over, yet the last in the chain still answers itself, and
    // then no new data is packed.
    if (!isStateAvailable) return CheckNextState();
    MarkerList targets = SuitableTargets();
    // The last state has no one left to ask, so it is chosen even without a target. Its data then
    // holds only collaborators, and these alone must satisfy CheckInDataCorrect.
    if (targets.empty() && nextState) return CheckNextState();
    SortByDistance(targets);
    AddData(targets);
    return *this;
}

StateBase& StateBase::CheckNextState() { return nextState ? nextState->CheckStateCanStart() : *this; }

MarkerList StateBase::SuitableTargets() const {
    // Works on a copy, because the list is shared: sifting it directly would take markers away
    // from its other holders. Null markers go before SiftList, which dereferences what is left.
    MarkerList targets = *areaList;
    std::erase_if(targets, [](const auto& marker) { return !marker || !marker->IsCanInteractable(); });
    SiftList(targets);
    return targets;
}

void StateBase::SiftList(MarkerList& targetList) const {
    std::erase_if(targetList, [this](const auto& marker) { return !Suits(*marker); });
}

bool StateBase::Suits(const InteractableObjectMarkerBase& marker) const {
    switch (checkType) {
        case StateDataCheckType::Character: {
            const auto* character = dynamic_cast<const CharacterInteractableObjectMarker*>(&marker);
            return character && IsHostile(character->bandType);
        }
        case StateDataCheckType::Item:
            return Is<ItemInteractableObjectMarker>(marker);
        case StateDataCheckType::LootBase:
            // The type matters here only for non-player states. Cloth is the reverse: there only a
            // player state checks it.
            return isPlayerState || Is<LootBaseInteractableObjectMarker>(marker);
        case StateDataCheckType::Cloth:
            return !isPlayerState || Is<DropClothInteractableMarker>(marker);
    }
    return false;
}

bool StateBase::IsHostile(BandType band) const {
    // A player state asks BandData who the enemies are; for the others, each band except their own
    // and Neutral is hostile.
    if (isPlayerState) return bandData->IsEnemy(myBandType, band);
    return band != myBandType && band != BandType::Neutral;
}

void StateBase::SortByDistance(MarkerList& targetList) const {
    const Vector3 origin = controller->Position();
    // Squared distances give the same order as real ones without a square root: 3 and 4 away
    // compare as 9 and 16.
    SortBy(targetList, [origin](const auto& marker) { return SqrDistance(marker->Position(), origin); });
}

Ref<InteractableObjectMarkerBase> StateBase::NearestTarget() const {
    MarkerList targets = SuitableTargets();
    SortByDistance(targets);
    return targets.empty() ? nullptr : targets.front();
}

void StateBase::RecalculatNearestEnemy(Ref<CharacterInteractableObjectMarker>& target, const Action& callback) const {
    const auto nearest = NearestTarget();
    if (!nearest) return;
    target = nearest.As<CharacterInteractableObjectMarker>();
    callback();
}

Ref<ItemInteractableObjectMarker> StateBase::RecalculateFreeTrashCan() const {
    return NearestTarget().As<ItemInteractableObjectMarker>();
}

Ref<ItemInteractableObjectMarker> StateBase::RecalculateRandomTrashCan() const {
    const auto drawn = GetRandom(SuitableTargets());
    // The reference cast throws std::bad_cast for a marker of another type, so this belongs in
    // states whose checkType is Item.
    return drawn ? &dynamic_cast<ItemInteractableObjectMarker&>(*drawn) : nullptr;
}

void StateBase::AddData(const MarkerList& targetList) {
    // The emplace discards the data of an earlier choice. Collaborators go in before the target,
    // so the indexes for ConvertData are fixed: after two collaborators the target is at index 2.
    AddCollaborators(data.emplace());
    if (!targetList.empty()) AddTarget(targetList.front());
    CheckInDataCorrect();
}

void StateBase::AddTarget(const Ref<InteractableObjectMarkerBase>& target) {
    switch (checkType) {
        case StateDataCheckType::Character:
            return data->AddSendData(target.As<CharacterInteractableObjectMarker>());
        case StateDataCheckType::Item:
            return data->AddSendData(target.As<ItemInteractableObjectMarker>());
        case StateDataCheckType::LootBase:
            return data->AddSendData(target.As<LootBaseInteractableObjectMarker>());
        case StateDataCheckType::Cloth:
            return data->AddSendData(target.As<DropClothInteractableMarker>());
    }
}

void StateBase::CheckInDataCorrect() const {
    const TypeList needed = GetStateNeedInDataTypes();
    if (needed.empty()) return;
    if (!data) throw std::logic_error("State in data not correct!");

    // Each entry can meet only one need. If a type is needed twice but was added once, the first
    // need claims the entry and the second throws.
    std::vector<StateData::Entry> unclaimed = data->SendData();
    for (const std::type_info* type : needed) {
        const auto match = std::ranges::find_if(unclaimed, [type](const auto& entry) { return *entry.type == *type; });
        if (match == unclaimed.end()) {
            throw std::logic_error("State in data not correct!. No found " + FullTypeName(*type));
        }
        unclaimed.erase(match);
    }
}

}  // namespace scrap
