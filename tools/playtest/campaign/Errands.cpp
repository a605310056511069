/*
 * Finds one piece of work in the scene and does it by walking, tapping and fighting through the
 * bot. Most errands go through the active things of one kind, pass over those that are done, out
 * of reach, too dear or tried too often, and act on the first that is left. Returning true means
 * that time was spent, not that the work succeeded, so the caller looks at the scene anew; the
 * counted attempts keep failures from repeating for ever. Goods are gathered before the bot enters
 * the place that takes them.
 */
#include "playtest/campaign/Errands.h"

#include "characters/ai/AICharacterController.h"
#include "characters/hire/HireZuvoCharacterController.h"
#include "characters/people/MexucoManController.h"
#include "characters/quests/KillEnemyQuestCharacter.h"
#include "characters/quests/QuestController.h"
#include "economy/drops/DropPredefinedItemPrefab.h"
#include "economy/zones/DamagableMarkers.h"
#include "economy/zones/InteractableAreaHelper.h"
#include "engine/core/Lists.h"
#include "engine/serial/Asset.h"
#include "engine/store/Store.h"
#include "engine/ui/Interface.h"
#include "framework/registry/Singleton.h"
#include "player/character/PlayerController.h"
#include "player/upgrades/WeaponUpgradeData.h"
#include "player/upgrades/WeaponUpgradeWorkbenches.h"
#include "player/weapons/AddWeaponTrigger.h"
#include "player/weapons/CharactersWeaponController.h"
#include "player/weapons/WeaponStats.h"
#include "playtest/Driver.h"
#include "playtest/Staging.h"
#include "regions/attacks/RegionAttackController.h"
#include "regions/bosses/RegionBossControllerBase.h"
#include "world/blockers/BlockerBase.h"
#include "world/devices/Generator.h"
#include "world/devices/SwithController.h"
#include "world/loading/SceneController.h"

namespace scrap {

using namespace Staging;
using Errands::CanReach;
using Errands::FieldOf;
using Errands::IsRecorded;

namespace {

constexpr float presentationTime = 1.5f;

/// Walks up to each thing of a kind once.
template <class T>
bool VisitOnce(Bot& bot) {
    // Reach is checked before the attempt is counted, so a thing that is cut off for now keeps its
    // only visit for later.
    for (const Ref<T>& thing : Bot::Around<T>()) {
        if (!CanReach(*thing) || !bot.Attempt(*thing, "visit", 1)) continue;
        bot.WalkTo(thing->Position());
        bot.Wait(presentationTime);
        return true;
    }
    return false;
}

/// Fetches the price, and presses the button of the panel that the place opens.
bool Purchase(Bot& bot, const Component& place, const ResourceTable& price, std::string_view button) {
    const Ref<InteractableAreaHelper> zone = Bot::ZoneOf(place);
    // False means either that the price could not be gathered or that the button took no press;
    // the callers count a purchase only on true.
    if (!Supplies(bot).Get(price)) return false;
    bot.Enter(zone);
    const bool isBought = bot.Press(button);
    bot.Wait(presentationTime);
    return isBought;
}

/// Buys what a weapon bench sells next. `nextAbove(level)` is the first rung above both that level and the weapon held.
template <class Bench, class NextRung>
bool BuyNextRung(Bot& bot, const NextRung& nextAbove, std::string_view button, const std::string& deed) {
    for (const auto& bench : Bot::Around<Bench>()) {
        // With a weapon of level 1 and a bench that starts at 2, this asks for the first rung
        // above 2. If that rung lies above the bench's maximum, the bench has nothing to sell now.
        const auto next = nextAbove(FieldOf(*bench, "minWeaponLevel").AsFloat());
        if (!next || next->weapon->WeaponLevel() > FieldOf(*bench, "maxWeaponLevel").AsFloat()) continue;
        // The weapon's name is the step, so each rung has its own count of tries at a bench. A
        // rung that cannot be paid for yet uses up none.
        if (!Supplies::CanGet(next->needResourcesToUpgrade) || !bot.Attempt(*bench, next->weapon->Name())) continue;
        if (Purchase(bot, *bench, next->needResourcesToUpgrade, button)) bot.Note(deed);
        return true;
    }
    return false;
}

// Does the work between taking a quest and handing it in. False lets the caller go on to the next
// giver.
bool WorkOnQuest(Bot& bot, const KillEnemyQuestCharacter& giver) {
    const auto& quest = Assets::Load<QuestBaseData>("quests/" + FieldOf(giver, "addToPlayerQuest").AsString());
    if (const auto* collect = dynamic_cast<const CollectQuestData*>(&quest)) {
        // The quest notices a gain, not what is already in the bag.
        const int wanted = std::max(collect->targetCount, Supplies::Held(collect->targetResource) + 1);
        const ResourceTable amounts{{collect->targetResource, wanted}};
        return Supplies::CanGet(amounts) && bot.Attempt(giver, "collect") && Supplies(bot).Get(amounts);
    }
    // Whatever is not a collecting quest is read as a killing quest, and must have a `targetKey`.
    const auto key = ReadAs<KillQuestTarget>(FieldOf(quest, "targetKey"));
    const auto target = Singleton::GetSingleton<QuestController>().GetKillTargetForQuest(key);
    // A target that is missing, dead or out of reach costs no attempt, so the quest can be taken
    // up again when that changes.
    if (!target || target->IsDeath() || !Bot::IsOnOpenTile(*target) || !CanReach(*target)) return false;
    if (!bot.Attempt(giver, "kill")) return false;
    bot.Fight(target->myInteractableObject);
    return true;
}

/// False where the map cannot be opened, as indoors: other errands may lead out.
bool TravelByMap(Bot& bot, LocationKey key) {
    constexpr float patience = 6;
    const Object* mapButton = Scenes::FindObject("MapButton");
    if (!mapButton || !mapButton->IsActive()) return false;
    Driver& driver = bot.driver;
    // Both buttons must take presses: the one for the region, and the one that closes the map.
    const auto canTravel = [path = "Travel_" + NameOf(key)] {
        Object* button = Scenes::FindObject(path);
        return button && Interface::CanPress(*button) && Interface::CanPress(Driver::FindObject("CloseMap"));
    };
    driver.HoldStick({});
    if (Player().HasControl()) driver.Tap("MapButton");
    // Running out of patience still returns true. The turn ends there, and the next one tries the
    // map again if the attack goes on.
    if (!driver.PlayUntil(canTravel, patience)) return true;
    // The view is still gliding to the region.
    driver.Play(presentationTime);
    driver.Tap("Travel_" + NameOf(key));
    driver.Play(presentationTime);
    return true;
}

}  // namespace

// Inspects the thing anew on every call, so the value is a snapshot and has to be asked for again
// after the bot has acted.
Json Errands::FieldOf(const Tracked& thing, std::string_view field) { return TypeRegistry::Inspect(thing).At(field); }

// The record is JSON text stored under the thing's own identifier. It is read from the store each
// time, which lets a waiting condition poll it.
bool Errands::IsRecorded(const IGetUniqueId& thing, std::string_view flag) {
    const std::string text = Store::GetString(thing.UniqueIdentificator());
    return !text.empty() && Json::Parse(text).At(flag).AsBool();
}

// Measures to the thing's own position. Where the player uses a place from its zone, the zone is
// what has to be passed in.
bool Errands::CanReach(const Component& thing) { return Bot::DistanceTo(thing.Position()).has_value(); }

bool Errands::DefendRegion(Bot& bot) {
    const auto& attacks = Singleton::GetSingleton<RegionAttackController>();
    if (!attacks.IsAttacking()) return false;
    // An attack elsewhere comes first. When there is no active map button this gives false, and
    // the turn goes on with errands here.
    if (attacks.CurAttackRegion.second != Loader().curLocationKey)
        return TravelByMap(bot, attacks.CurAttackRegion.second);
    // Searches the whole scene and not just the open tiles, so raiders on closed tiles are found
    // too.
    for (const auto& character : Scenes::FindComponents<AICharacterController>(Search::ActiveOnly)) {
        // The list was made before the first fight, so a character in it may be gone by the time
        // its turn comes.
        if (character && character->GetObject().Name() == "Raider") bot.Fight(character->myInteractableObject);
    }
    bot.Wait(presentationTime);
    return true;
}

// Drops are considered only when there is no weapon left to visit, since the first visit ends the
// errand.
bool Errands::TakePickups(Bot& bot) {
    return VisitOnce<AddWeaponTrigger>(bot) || VisitOnce<DropPredefinedItemPrefab>(bot);
}

bool Errands::RunQuests(Bot& bot) {
    for (const auto& giver : Bot::Around<KillEnemyQuestCharacter>()) {
        if (IsRecorded(*giver, "isRewardCollect") || !CanReach(*giver)) continue;
        const bool isGiven = IsRecorded(*giver, "isQuestAdd");
        // A quest that is given but not complete needs work. In the other cases, not given yet or
        // complete, entering the giver's zone is what moves it on, and the two have separate
        // counts of tries.
        if (isGiven && !IsRecorded(*giver, "isQuestComplete")) {
            if (WorkOnQuest(bot, *giver)) return true;
        } else if (bot.Attempt(*giver, isGiven ? "hand in" : "take")) {
            bot.Enter(Bot::ZoneOf(*giver));
            bot.Wait(2 * presentationTime);
            // Checked after the visit, so taking a quest is not counted, nor is a hand-in that
            // left no reward on record.
            if (IsRecorded(*giver, "isRewardCollect")) bot.Note("quests_completed");
            return true;
        }
    }
    return false;
}

bool Errands::UpgradeWeapon(Bot& bot) {
    const auto& ladder = Singleton::GetSingleton<WeaponUpgradeData>();
    // The level held is read once. The higher of it and the bench's minimum decides the rung, so
    // no weapon at or below the current one is bought.
    const float level = Player().playerWeaponController->CurMelleeWeapon()->WeaponLevel();
    return BuyNextRung<MelleeWeaponUpgradeWorkbench>(
        bot, [&](float above) { return ladder.GetNextMelleeWeapon(std::max(level, above)); }, "MeleePanel/Buy",
        "weapons_bought");
}

bool Errands::BuyGun(Bot& bot) {
    const std::string unlocked = Store::GetString("IsRangeWeaponUnlocked");
    // Without a stored value guns count as locked, and the benches are not looked at.
    if (unlocked.empty() || !Json::Parse(unlocked).At("currentValue").AsBool()) return false;
    const auto& ladder = Singleton::GetSingleton<WeaponUpgradeData>();
    const float level = Player().playerWeaponController->CurRangeWeapon()->WeaponLevel();
    return BuyNextRung<RangeWeaponUpgradeWorkbench>(
        bot, [&](float above) { return ladder.GetNextRangeWeapon(std::max(level, above)); }, "GunPanel/Buy",
        "guns_bought");
}

bool Errands::FreeCaptive(Bot& bot) {
    for (const auto& captive : Bot::Around<MexucoManController>()) {
        // A captive can be freed only between two records: its boss is killed, and it is not
        // liberated yet.
        if (!IsRecorded(*captive, "isBossKilled") || IsRecorded(*captive, "isLiberated")) continue;
        if (!bot.Attempt(*captive, "free")) continue;
        bot.Enter(Bot::ZoneOf(*captive));
        if (bot.WaitUntil([&] { return IsRecorded(*captive, "isLiberated"); }, 5)) bot.Note("captives_freed");
        return true;
    }
    return false;
}

bool Errands::UseDevices(Bot& bot) {
    for (const auto& device : Bot::Around<Device>()) {
        const auto generator = device.As<Generator>();
        // A generator tells its own state, while a switch is judged by its record. A device of
        // another kind counts as not off and is passed over.
        const bool isOff =
            generator ? !generator->IsActivated() : device.As<SwithController>() && !IsRecorded(*device, "isEnabled");
        if (!isOff || !CanReach(*Bot::ZoneOf(*device)) || !bot.Attempt(*device, "use")) continue;
        bot.Enter(Bot::ZoneOf(*device));
        // A switch needs no tap: entering its zone is all that the bot does there.
        if (generator) bot.Press("UsePanel/Use");
        bot.Wait(presentationTime);
        return true;
    }
    return false;
}

bool Errands::FightBosses(Bot& bot) {
    for (const auto& boss : Bot::Around<RegionBossControllerBase>()) {
        if (boss->IsDeath || !CanReach(*boss)) continue;
        // The boss's position is read again at every check, so the walk ends within 3 of where it
        // stands now, or when it dies on the way.
        bot.WalkTo(boss->Position(),
                   [&] { return boss->IsDeath || Distance(boss->Position(), Player().Position()) < 3; });
        // No attempts are counted here, so a boss that survives is taken on again in a later turn.
        bot.Fight(boss->GetComponent<CharacterInteractableObjectMarker>());
        bot.Wait(presentationTime);
        return true;
    }
    return false;
}

bool Errands::HireWorker(Bot& bot) {
    for (const auto& spot : Bot::Around<HireZuvoCharacterController>()) {
        const auto price = ReadAs<SavedResourceData>(FieldOf(*spot, "openCost")).GetResource();
        // The price is checked before the attempt is counted, so a worker who is too dear for now
        // can still be hired later.
        if (!spot->IsCanHire || FieldOf(*spot, "isHired").AsBool() || !Supplies::CanGet(price)) continue;
        if (!bot.Attempt(*spot, "hire")) continue;
        if (Purchase(bot, *spot, price, "HirePanel/Buy")) bot.Note("workers_hired");
        return true;
    }
    return false;
}

bool Errands::PayNextBlocker(Bot& bot) {
    constexpr float paymentTime = 8;
    constexpr float buildTime = 1.5f;
    std::vector<Ref<BlockerBase>> blockers = Bot::Around<BlockerBase>();
    // Goes by the key of what a blocker opens, so the order does not depend on how the scene lists
    // them.
    SortBy(blockers, [](const Ref<BlockerBase>& blocker) { return blocker->OpenLocationKey(); });
    for (const Ref<BlockerBase>& blocker : blockers) {
        if (blocker->IsOpen() || !Bot::DistanceTo(blocker->Zone().Position())) continue;
        const ResourceTable cost = blocker->Cost();
        // Earlier payments count: with a cost of 10 and 4 delivered, 6 are fetched. When nothing
        // is owed, gathering succeeds at once and the bot just walks in.
        const ResourceTable owed = Supplies::Remaining(cost, blocker->Delivered());
        if (!Supplies::CanGet(owed) || !Supplies(bot).Get(owed)) continue;
        // Gathering takes time, and the blocker may be gone afterwards. The wait below then ends
        // at once.
        if (blocker) bot.Enter(blocker->Zone());
        // A changed cost also ends the wait, as the blocker then asks for a new payment, which a
        // later turn works out afresh.
        bot.WaitUntil([&] { return !blocker || blocker->IsOpen() || blocker->Cost() != cost; }, paymentTime);
        bot.Wait(buildTime);
        return true;
    }
    return false;
}

}  // namespace scrap
