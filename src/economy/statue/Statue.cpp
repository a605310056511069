/*
 * Runs a statue that is paid for and built stage by stage and raises a modifier when a level is
 * complete. Standing in the zone starts a payment, whose deliveries go through AddResource until
 * the stage is paid; a timer then leads to FinishStage. Init picks up a build found in the save
 * and finishes it without the fanfare if its time has passed. While a stage is being built,
 * data.stage already names the one after it, and much of the code depends on that.
 */
#include "economy/statue/Statue.h"

#include "economy/inventory/InventoryDataHolder.h"
#include "economy/modifiers/Modifiers.h"
#include "economy/modifiers/ModifiersHelpData.h"
#include "economy/statue/StatueLabels.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "economy/zones/InteractableObjectMarkerBase.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/registry/Singleton.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/character/PlayerController.h"
#include "world/blockers/BlockerInfoUI.h"

namespace scrap {

REGISTER_TYPE(Statue);

namespace {

constexpr std::int64_t ticksPerMinute = 60 * WallClock::ticksPerSecond;
constexpr float bubbleHideTime = 0.5f;
constexpr float bubbleShowTime = 1;
constexpr float zoneGrowTime = 0.4f;
constexpr float partFlightTime = 1;

// The final pose is read before the part is scattered, since the tweens need it as their goal. The
// part is activated at scale 0, so it does not flash up in full size first.
void FlyIntoPlace(Object& part) {
    constexpr float scatter = 2;
    const Vector3 position = part.Position();
    const Vector3 angles = part.EulerAngles();
    const Vector3 scale = part.LocalScale();
    part.SetLocalScale(0);
    part.SetPosition(position + Random().InsideUnitSphere() * scatter);
    part.SetRotation(Random().Rotation());
    part.SetActive(true);
    part.TweenPosition(position, partFlightTime).SetEase(Ease::OutBounce);
    part.TweenRotation(angles, partFlightTime).SetEase(Ease::OutBounce);
    part.TweenScale(scale, partFlightTime).SetEase(Ease::OutBounce);
}

bool IsBuildable(const StatueLevelData& level) {
    return !level.buildStages.empty() && std::ranges::all_of(level.buildStages, [](const BuildingStages& stage) {
        return stage.buildTime >= 1 && !stage.requiredResources.savedData.empty();
    });
}

}  // namespace

void BuildingStages::Describe(Fields<BuildingStages>& fields) {
    FIELDS(hasTimer, buildTime, visualParts, requiredResources);
}

void StatueLevelData::Describe(Fields<StatueLevelData>& fields) { FIELDS(level, modifierUpgrade, buildStages); }

void Statue::SaveData::Describe(Fields<SaveData>& fields) {
    FIELDS(level, stage, endTimeTicks, isUpgradingProcess, spentResources);
}

void Statue::Describe(Fields<Statue>& fields) {
    fields.Base<IGetUniqueId>();
    FIELDS(levelsData, interactableAreaHelper, blockerInfoUI, levelUI, timer, areaUI, moveResourcePoint,
           buildingParticle, particleParent, modifiersPercentText, modifiersSprite);
}

// Later code relies on this: ShownLevel and SetupModifiers index the levels without a test for an
// empty list, and a payment needs a cost for its stage.
void Statue::Validate() {
    if (levelsData.empty() || !std::ranges::all_of(levelsData, IsBuildable)) {
        throw DataError("a statue needs levels whose stages each have a cost and take at least a minute");
    }
}

// The order matters. The cost table must exist before a build that ended while away is finished,
// since its size tells whether the level is complete. The spending is taken over only after that,
// because finishing a stage clears the saved copy.
void Statue::Init() {
    Load();
    ActivateBuildedParts();
    CreateBuildingCostTable();
    CheckIfStillUpgrading();
    levelUI->Init(levelsData[ShownLevel()].level);
    spentResources = data.spentResources.GetResource();
    SetupUI();
    interactableAreaHelper->OnObjectAdd.Subscribe(this, &Statue::InteractableAreaHelper_OnObjectAdd);
    interactableAreaHelper->OnObjectRemove.Subscribe(this, &Statue::InteractableAreaHelper_OnObjectRemove);
    SetupModifiers();
}

void Statue::Load() {
    data = SaveLoadSystem::Load<SaveData>(uniqueIdentificator);
    if (IsSound(data)) return;
    SaveLoadSystem::SetAside(uniqueIdentificator, "the statue has no such stage or moment");
    data = {};
}

// A waiting statue must point at an existing stage, but a building one may point one past the end.
// With three stages, stage 3 is sound during a build and not otherwise. A finished statue cannot
// be building.
bool Statue::IsSound(const SaveData& record) const {
    if (record.level < 0 || record.stage < 0 || !WallClock::IsValid(record.endTimeTicks)) return false;
    if (record.level >= Count(levelsData)) return !record.isUpgradingProcess;
    const int currentStage = record.isUpgradingProcess ? record.stage - 1 : record.stage;
    return currentStage < Count(levelsData[record.level].buildStages);
}

void Statue::Save() const { SaveLoadSystem::SaveObject(uniqueIdentificator, data); }

bool Statue::IsFinished() const { return data.level >= Count(levelsData); }

// A finished statue keeps showing its last level: with three levels, level 3 becomes index 2.
int Statue::ShownLevel() const { return std::min(data.level, Count(levelsData) - 1); }

void Statue::ActivateBuildedParts() {
    for (int level = 0; level < Count(levelsData); ++level) {
        const auto& stages = levelsData[level].buildStages;
        for (int stage = 0; stage < Count(stages); ++stage) {
            // Includes the stage under construction, since data.stage has already moved past it.
            const bool isBuilt = level < data.level || (level == data.level && stage < data.stage);
            for (const auto& part : stages[stage].visualParts) part->SetActive(isBuilt);
        }
    }
}

// Holds the costs of the current level only, keyed by stage from 0; it is empty once the statue is
// finished.
void Statue::CreateBuildingCostTable() {
    buildingCostTable.Clear();
    if (IsFinished()) return;
    for (const BuildingStages& stage : levelsData[data.level].buildStages) {
        buildingCostTable.Add(buildingCostTable.Count(), stage.requiredResources.GetResource());
    }
}

void Statue::CheckIfStillUpgrading() {
    StopBuildingParticles();
    // Set before any timer starts, since a short remainder may run out at once.
    timer->OnTimeIsOver = {this, &Statue::Upgraded};
    timer->Hide();
    if (!data.isUpgradingProcess) return ShowZone(!IsFinished());
    const std::int64_t ticksLeft = data.endTimeTicks - WallClock::NowTicks();
    if (ticksLeft <= 0) return UpgradedWhileAway();
    // Keeps fractions of a minute: 90 seconds left become 1.5.
    ShowBuilding(static_cast<double>(ticksLeft) / ticksPerMinute);
}

void Statue::InteractableAreaHelper_OnObjectAdd(InteractableObjectMarkerBase& marker) {
    if (!IsPlayer(marker)) return;
    interactableAreaHelper->AnimateBlockUp();
    blockerInfoUI->UIShakeAnimation();
    MoveResource();
}

void Statue::InteractableAreaHelper_OnObjectRemove(InteractableObjectMarkerBase& marker) {
    if (!IsPlayer(marker)) return;
    interactableAreaHelper->AnimateBlockDown();
    // What has been delivered so far stays in the save, and the next visit pays the rest.
    payment.Stop();
}

void Statue::MoveResource() {
    InventoryDataHolder& inventory = *Singleton::GetSingleton<PlayerController>().inventoryDataHolder;
    payment.Start(inventory, buildingCostTable.At(data.stage), spentResources, moveResourcePoint,
                  {this, &Statue::AddResource});
}

void Statue::AddResource(ResourceType type, int count) {
    spentResources[type] += count;
    UpdateResourcesUI(type);
    // Comes before the copy below, because a paid stage clears the spending. The save then holds
    // the new stage together with an empty spending table, and not with the old stage's resources.
    CheckToNextStage();
    data.spentResources.SetResource(spentResources);
    Save();
}

void Statue::UpdateResourcesUI(ResourceType type) { blockerInfoUI->UpdateResourcesUI(type, spentResources.At(type)); }

void Statue::CheckToNextStage() {
    if (!PacedPayment::IsPaid(buildingCostTable.At(data.stage), spentResources)) return;
    payment.Stop();
    interactableAreaHelper->isWork = false;
    interactableAreaHelper->AnimateBlockDown();
    // The parts and the build time are looked up with the paid stage's index, so both must come
    // before the increment. Paying stage 0 animates the parts of stage 0 and leaves data.stage at
    // 1.
    StartRoutine(AnimatePart(data.stage));
    Audio::Play("sounds/build");
    spentResources.Clear();
    SetTimer(levelsData[data.level].buildStages[data.stage].buildTime);
    data.isUpgradingProcess = true;
    ++data.stage;
}

void Statue::SetTimer(int buildTime) {
    // Stored as a moment and not as a duration, so the build goes on while the game is closed.
    data.endTimeTicks = WallClock::NowTicks() + buildTime * ticksPerMinute;
    ShowBuilding(buildTime);
}

// Serves both a build just paid for and one resumed from the save. The old particle routine is
// stopped first, so that only one moves the emitter.
void Statue::ShowBuilding(double minutesLeft) {
    blockerInfoUI->Hide(bubbleHideTime);
    ShowZone(false);
    levelUI->Hide();
    particleRoutine.Stop();
    particleRoutine = StartRoutine(PlayBuildingParticles());
    // Last, since the time may be over at once.
    timer->SetTimer(minutesLeft);
}

// Takes the index as an argument, since data.stage moves on while the routine runs. One part
// starts per frame, and the wait covers the flight of the last one.
Routine Statue::AnimatePart(int index) {
    const std::vector<Ref<Object>> parts = levelsData[data.level].buildStages[index].visualParts;
    for (const auto& part : parts) {
        FlyIntoPlace(*part);
        co_await NextFrame();
    }
    co_await Seconds(partFlightTime);
    UpgradeAnimationEnd();
}

// The zone's object stays off until the build ends.
void Statue::UpgradeAnimationEnd() { interactableAreaHelper->isWork = true; }

Routine Statue::PlayBuildingParticles() {
    constexpr float shortestDelay = 0.5f;
    constexpr float longestDelay = 4;
    constexpr float wanderRadius = 0.5f;
    constexpr float wanderTime = 1;
    co_await Seconds(Random().Range(shortestDelay, longestDelay));
    buildingParticle->Play();
    // Read once, so each step stays within the radius of the same point and does not drift away
    // from it.
    const Vector3 centre = particleParent->Position();
    // Has no end of its own; StopBuildingParticles stops the routine.
    while (true) {
        const Vector3 next = centre + Random().OnUnitSphere() * wanderRadius;
        particleParent->TweenPosition(next, wanderTime).SetEase(Ease::InOutSine);
        co_await Seconds(wanderTime);
    }
}

void Statue::StopBuildingParticles() {
    particleRoutine.Stop();
    buildingParticle->Stop();
}

void Statue::Upgraded() { FinishStage(true); }

void Statue::UpgradedWhileAway() { FinishStage(false); }

void Statue::FinishStage(bool isSeen) {
    StopBuildingParticles();
    data.spentResources = {};
    // With three stages, data.stage is 3 after the last payment, which equals the size of the cost
    // table and completes the level.
    if (data.stage >= buildingCostTable.Count()) FinishLevel(isSeen);
    data.isUpgradingProcess = false;
    timer->Hide();
    Save();

    SetupUI();
    levelUI->Show();
    // A finished statue has no costs left to look up, so its zone must stay closed.
    if (IsFinished()) return ShowZone(false);
    ShowZone(true);
    interactableAreaHelper->isWork = true;
    blockerInfoUI->Show(bubbleShowTime);
}

// The upgrade belongs to the completed level and is fetched before the level rises. The cost table
// is rebuilt after the rise, so that stage 0 refers to the new level.
void Statue::FinishLevel(bool isSeen) {
    const ModifierUpgrade& upgrade = levelsData[data.level].modifierUpgrade;
    Singleton::GetSingleton<Modifiers>().UpgradeModifier(upgrade.key, upgrade.addValue);
    if (isSeen) Audio::Play("sounds/fanfare");
    ++data.level;
    data.stage = 0;
    levelUI->SetLevelText(levelsData[ShownLevel()].level);
    CreateBuildingCostTable();
    interactableAreaHelper->GetObject().TweenScale(1, zoneGrowTime).SetEase(Ease::OutQuart);
    SetupModifiers();
}

void Statue::ShowZone(bool isShown) {
    interactableAreaHelper->GetObject().SetActive(isShown);
    areaUI->SetActive(isShown);
}

void Statue::SetupUI() {
    if (IsFinished()) return blockerInfoUI->GetObject().SetActive(false);
    const ResourceTable* cost = buildingCostTable.Find(data.stage);
    // While the last stage of a level is being built there is no next cost; the bubble is filled
    // when the stage is finished.
    if (!cost) return;
    blockerInfoUI->Initialization(*cost);
    if (!spentResources.IsEmpty()) blockerInfoUI->UpdateResourcesUI(spentResources);
}

// All levels are taken to raise the same modifier as the first.
void Statue::SetupModifiers() {
    float sum = 0;
    // Counts the level in progress as well. For two levels that add 8 to MaxHp each, the label
    // reads +8 on the first level and +16 on the second and after the end.
    for (int level = 0; level <= ShownLevel(); ++level) sum += levelsData[level].modifierUpgrade.addValue;
    const ModifierKey key = levelsData.front().modifierUpgrade.key;
    modifiersPercentText->SetText(Format(key == ModifierKey::MaxHp ? "+{0}" : "+{0}%", sum));
    modifiersSprite->SetSprite(Singleton::GetSingleton<Modifiers>().help->GetModifierSpriteByKey(key));
}

}  // namespace scrap
