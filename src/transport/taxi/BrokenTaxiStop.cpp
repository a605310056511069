/*
 * Takes a stop through three saved states: intact, broken and repaired. The first arrival starts
 * `BreakDown`, which swaps in the broken car, poses the driver and shows the cost. The payment
 * itself is taken by the base class, whose last step leads through `FirstOpenAnimation` to
 * `Repair`, and that ends in a departure. After a reload, `Init` picks up from the two flags, and
 * sets up a pending breakdown without its effects.
 */
#include "transport/taxi/BrokenTaxiStop.h"

#include "characters/people/TaxiDriverController.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/save/SaveLoadSystem.h"
#include "transport/taxi/TaxiModelController.h"

namespace scrap {
namespace {

/// For the driver to have his say after the breakdown and the repair.
constexpr float speechPause = 1;

}  // namespace

REGISTER_TYPE(OneBroken_TaxiDestanationPoint);

void OneBroken_TaxiDestanationPoint::SaveData::Describe(Fields<SaveData>& fields) {
    FIELDS(isBroken, isRepaired, addedResource);
}

void OneBroken_TaxiDestanationPoint::Describe(Fields<OneBroken_TaxiDestanationPoint>& fields) {
    fields.Base<PayingTaxiStop>();
    FIELDS(brokenTaxiDriverPosition, repairedTaxiDriverPosition, onBrokenTaxiParticle, onRepairTaxiParticle);
}

void OneBroken_TaxiDestanationPoint::Init() {
    // The base goes first because it loads the record that the branches below read.
    PayingTaxiStop::Init();
    if (saveData.isBroken && !saveData.isRepaired) {
        DoBrokenTaxi(true);
    } else if (!saveData.isRepaired) {
        // Its seat takes the repair already before any breakdown, so the cost must show from the start.
        SetupResourcesUI();
    }
}

void OneBroken_TaxiDestanationPoint::Load() {
    saveData = SaveLoadSystem::Load<SaveData>(uniqueIdentificator);
    // Payments are counted in `addedResources`; the record's own copy is refreshed only in `Save`.
    // Loading must therefore precede any save, or the earlier payments would be overwritten.
    addedResources = saveData.addedResource.GetResource();
}

void OneBroken_TaxiDestanationPoint::Save() {
    saveData.addedResource.SetResource(addedResources);
    SaveLoadSystem::Save(uniqueIdentificator, saveData);
}

void OneBroken_TaxiDestanationPoint::OnArrived() {
    // The base version is skipped on the first arrival, so the driver, hidden for the drive in,
    // stays out of sight until `PoseDriver` shows him.
    if (saveData.isBroken) return PayingTaxiStop::OnArrived();
    taxiDriverInteractableArea->isWork = true;
    DoBrokenTaxi(false);
}

RoutineHandle OneBroken_TaxiDestanationPoint::DoBrokenTaxi(bool isImmediatly) {
    saveData.isBroken = true;
    // Saved before the breakdown plays, so a game that ends during it comes back with the broken
    // car.
    Save();
    return StartRoutine(BreakDown(isImmediatly));
}

Routine OneBroken_TaxiDestanationPoint::BreakDown(bool isImmediatly) {
    // `EndArrival` has just switched the seat on. It goes off again until the cost is on show.
    interactableArea->isWork = false;
    if (!isImmediatly) {
        onBrokenTaxiParticle->Play();
        // The swap happens half way through the effect, which covers it: with a duration of 2 s,
        // after 1 s.
        co_await Seconds(onBrokenTaxiParticle->Duration() / 2);
    }
    PoseDriver(*brokenTaxiDriverPosition, AnimationKeys::Taxi_BrokenRepair);
    taxiModelController->SetBrokenCar();
    taxiDriverInteractableArea->isWork = false;
    taxiDriverController->OnBrokenTaxiInvoke();
    if (!isImmediatly) co_await Seconds(speechPause);

    SetupResourcesUI();
    interactableArea->isWork = true;
}

void OneBroken_TaxiDestanationPoint::FirstOpenAnimation() {
    // `isRepaired` turns true only at the end of the repair, so stepping off the seat and on again
    // meanwhile leads here a second time. The handle lets only one repair run.
    if (!repairRoutine) repairRoutine = StartRoutine(Repair());
}

Routine OneBroken_TaxiDestanationPoint::Repair() {
    onRepairTaxiParticle->Play();
    HideBubble();
    co_await Seconds(onRepairTaxiParticle->Duration() / 2);

    PoseDriver(*repairedTaxiDriverPosition, AnimationKeys::Run);
    taxiModelController->SetFullCar();
    taxiDriverInteractableArea->isWork = true;
    taxiDriverController->OnReapiredTaxiInvoke();
    co_await Seconds(speechPause);

    DepartAfterSitDelay();
    // Set at the very end. If the game ends during the repair, the stop loads as broken with its
    // payments kept, and the next time the player takes the seat the repair starts again.
    saveData.isRepaired = true;
    Save();
}

void OneBroken_TaxiDestanationPoint::PoseDriver(const Object& place, AnimationKeys pose) {
    Object& driver = taxiDriverController->GetObject();
    driver.SetPosition(place.Position());
    driver.SetRotation(place.Rotation());
    taxiDriverController->VisualControll(true);
    taxiDriverController->SetAnimation(pose);
}

}  // namespace scrap
