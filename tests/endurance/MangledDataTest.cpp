#include <climits>

#include "EnduranceTest.h"
#include "Tour.h"
#include "economy/modifiers/Modifiers.h"
#include "economy/modifiers/ModifiersUpgradesData.h"
#include "economy/offers/RVResourceStackData.h"
#include "economy/trash/TrashCanData.h"
#include "engine/store/Store.h"
#include "player/character/PlayerController.h"
#include "player/level/PlayerLevelController.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "playtest/Staging.h"
#include "regions/income/OfflineIncomeData.h"
#include "world/layout/LocationLayout.h"
#include "world/loading/SceneController.h"

namespace scrap {
namespace {

using namespace Staging;
using Texts = std::map<std::string, std::string>;

/// The last stop of the late save: a region, with most kinds of places.
constexpr LocationKey home = LocationKey::Loc_3_Suburbs;

// Ways to spoil a text

/// Replaces the values that are neither lists nor objects; with a `field`, only those of that name.
void ReplaceValues(Json& json, const Json& number, const Json& other, std::string_view field = {}) {
    if (json.IsArray()) {
        for (Json& item : json.EditArray()) ReplaceValues(item, number, other, field);
    } else if (json.IsObject()) {
        for (auto& [name, member] : json.EditObject()) ReplaceValues(member, number, other, name == field ? "" : field);
    } else if (field.empty() && (json.IsNumber() || (json.IsString() && !other.IsNull()))) {
        json = json.IsNumber() ? number : other;
    }
}

std::string WithValues(const std::string& text, const Json& number, const Json& other = {},
                       std::string_view field = {}) {
    Json json = ParseLoosely(text);
    ReplaceValues(json, number, other, field);
    return json.Dump();
}

std::string WithEmptyLists(const std::string& text) {
    Json json = ParseLoosely(text);
    if (!json.IsObject()) return "[]";
    for (auto& [name, member] : json.EditObject()) {
        if (member.IsArray()) member = Json::Array{};
    }
    return json.Dump();
}

/// By the name of the way; those that change nothing, or give what another gave, are left out.
Texts Manglings(const std::string& text) {
    const Texts all{{"truncated", text.substr(0, text.size() / 2)},
                    {"emptied", ""},
                    {"with empty lists", WithEmptyLists(text)},
                    {"mistyped", WithValues(text, "seven", 7)},
                    {"huge", WithValues(text, INT_MAX)},
                    {"beyond all ranges", WithValues(text, 1e300)},
                    {"negative", WithValues(text, -5)},
                    {"unknown", WithValues(text, 7777, "Nonesuch")}};
    std::set<std::string> seen{ParseLoosely(text).Dump()};
    Texts distinct;
    for (const auto& [name, mangled] : all) {
        if (seen.insert(mangled).second) distinct[name] = mangled;
    }
    return distinct;
}

/// The names of the fields that hold plain values, at any depth.
void CollectFields(const Json& json, const std::string& name, std::set<std::string>& fields) {
    if (json.IsArray()) {
        for (const Json& item : json.AsArray()) CollectFields(item, name, fields);
    } else if (json.IsObject()) {
        for (const auto& [memberName, member] : json.AsObject()) CollectFields(member, memberName, fields);
    } else {
        fields.insert(name);
    }
}

std::vector<std::string> FieldsOf(const std::string& text) {
    std::set<std::string> fields;
    CollectFields(ParseLoosely(text), "", fields);
    return {fields.begin(), fields.end()};
}

/// Rounds in each of which one field of every text holds a strange value, until every field has held each.
std::map<std::string, Texts> FieldByField(const Texts& texts) {
    std::map<std::string, std::vector<std::string>> fields;
    std::size_t mostFields = 0;
    for (const auto& [key, text] : texts) mostFields = std::max(mostFields, (fields[key] = FieldsOf(text)).size());

    std::map<std::string, Texts> rounds;
    for (std::size_t index = 0; index < mostFields; ++index) {
        for (const int number : {INT_MAX, -5}) {
            Texts& round = rounds[fmt::format("field {} of every text is {}", index, number)];
            for (const auto& [key, text] : texts) {
                const std::vector<std::string>& own = fields[key];
                round[key] = own.empty() ? text : WithValues(text, number, "Nonesuch", own[index % own.size()]);
            }
        }
    }
    return rounds;
}

// The late save

struct LateSave {
    Texts records;
    Texts remoteTexts;
    /// For each record, a location that reads it.
    std::map<std::string, LocationKey> places;
};

Texts StoredRecords() {
    Texts records;
    for (const std::string& key : Store::Keys()) records[key] = *Store::Peek(key);
    return records;
}

Texts RemoteTexts() {
    return {{"OpenBlockerCostData", CollectBlockerCosts().Dump()},
            {"BridgeUpgradeCostData", "Level,Resource,Count\n1,14-Rope,5"},
            {"RVResourceStackData", Singleton::GetSingleton<RVResourceStackData>().GetJson()},
            {"TrashCanData", Singleton::GetSingleton<TrashCanData>().GetJson()},
            {"OfflineIncomeData", Singleton::GetSingleton<OfflineIncomeData>().GetJson()},
            {"ModifiersUpgradesData", Player().modifiers->upgrades->GetJson()},
            {"IsMapEnabled", "1"},
            {"regionAttackTimePeriod", "2"}};
}

LateSave PlayToLateSave() {
    Driver driver;
    driver.Start();
    Tour tour(driver);
    LateSave save{.remoteTexts = RemoteTexts()};
    save.places["RegionData"] = home;
    for (const LocationKey location : ValuesOf<LocationKey>()) {
        Load(driver, location);
        tour.UsePlaces();
        OpenAllTiles(driver);
        driver.Play(1);
        tour.DefeatEverybody();
        tour.UsePlaces();
        for (const auto& [key, text] : StoredRecords()) save.places.try_emplace(key, location);
    }
    Load(driver, home);
    // One defender can be hurt only after his introduction. With him the region falls, and hires and stocks open.
    tour.DefeatEverybody();
    Tour(driver).UsePlaces();
    driver.Play(20);
    save.records = StoredRecords();
    for (const auto& [key, text] : save.records) save.places.try_emplace(key, home);
    return save;
}

/// Some hours after the late save, so that income and an attack are due.
DriverOptions StartingWith(const Texts& records, const Texts& remoteTexts = {}) {
    DriverOptions options;
    for (const auto& [name, text] : remoteTexts) options.remoteOverrides[name] = ParseLoosely(text);
    options.now = "2026-01-01T18:00:00";
    options.waitForPlayer = false;
    options.prepare = [records] {
        for (const auto& [key, text] : records) {
            const Json value = ParseLoosely(text);
            if (value.IsInteger()) {
                Store::SetInt(key, value.AsInt());
            } else {
                Store::SetString(key, text);
            }
        }
    };
    return options;
}

/// The records that follow from others: the game rewrites them as time passes, the player moves and tiles open.
bool IsLive(const std::string& key, const std::string& text) {
    static const std::set<std::string> live{"UserTimeTracker",      "PlayerPlayerData", "SceneController",
                                            "Player_InventoryData", "RegionData",       "Open tile number",
                                            "Open tile type"};
    return live.contains(key) || text.find("craftCount") != std::string::npos;
}

void ExpectUntouched(const Texts& records) {
    for (const auto& [key, text] : records) {
        EXPECT_TRUE(Store::HasKey(key)) << key;
        if (IsLive(key, text)) continue;
        EXPECT_EQ(Store::Peek(key), text) << key;
    }
}

void LevelUp() { Player().playerLevelController->AddXP(500); }

void UseEverythingAtHome(Driver& driver, Tour& tour) {
    if (Loader().curLocationKey != home) Load(driver, home);
    LevelUp();
    tour.UsePlaces();
}

class MangledData : public EnduranceTest {
protected:
    /// The game starts and gives the player control; after `more` he can still walk.
    static void ExpectToPlay(const DriverOptions& options, const std::function<void(Driver&, Tour&)>& more) {
        Errors::Guard({}, [&] {
            Driver driver(options);
            Tour tour(driver);
            driver.Play(2);
            tour.Settle();
            more(driver, tour);
            tour.Walk();
        });
        ExpectNoErrors();
    }

    /// The late save as if the game had been left in `location`.
    Texts LeftIn(LocationKey location) const {
        Texts records = late.records;
        records["SceneController"] = WithValues(records["SceneController"], static_cast<int>(location));
        return records;
    }

    /// Those of its records that a start there leaves as they are when nothing is spoilt.
    const Texts& SteadyIn(LocationKey location) {
        const auto [entry, isNew] = steady.try_emplace(location, LeftIn(location));
        Texts& records = entry->second;
        const auto dropChanged = [&records](Driver&, Tour&) {
            std::erase_if(records, [](const auto& record) { return Store::Peek(record.first) != record.second; });
        };
        if (isNew) ExpectToPlay(StartingWith(records), dropChanged);
        return records;
    }

    /// One record for each kind: the hundreds of tiles and blockers are all read by the same code.
    Texts RecordOfEachKind() const {
        std::set<std::vector<std::string>> shapes;
        Texts records;
        for (const auto& [key, text] : late.records) {
            if (!key.starts_with("Loc_") || shapes.insert(FieldsOf(text)).second) records[key] = text;
        }
        return records;
    }

    const LateSave late = PlayToLateSave();
    std::map<LocationKey, Texts> steady;
};

TEST_F(MangledData, OneSpoiltRecordCostsNoOther) {
    for (const auto& [key, text] : RecordOfEachKind()) {
        for (const auto& [way, mangled] : Manglings(text)) {
            SCOPED_TRACE(key + " " + way);
            Texts others = SteadyIn(late.places.at(key));
            others.erase(key);
            Texts records = LeftIn(late.places.at(key));
            records[key] = mangled;
            ExpectToPlay(StartingWith(records), [&](Driver&, Tour&) { ExpectUntouched(others); });
        }
    }
}

TEST_F(MangledData, OneSpoiltRemoteTextCostsNoRecord) {
    const Texts records = LeftIn(LocationKey::Loc_1_Slum);
    const Texts& steadyRecords = SteadyIn(LocationKey::Loc_1_Slum);
    for (const auto& [name, text] : late.remoteTexts) {
        for (const auto& [way, mangled] : Manglings(text)) {
            SCOPED_TRACE(name + " " + way);
            ExpectToPlay(StartingWith(records, {{name, mangled}}), [&](Driver&, Tour&) {
                ExpectUntouched(steadyRecords);
                LevelUp();
            });
        }
    }
}

// A text is read all or nothing, so a strange value reaches the game only when the fields around it are sound.

TEST_F(MangledData, AStrangeValueInAnyFieldOfAnyRecordIsPlayedWith) {
    for (const auto& [round, records] : FieldByField(late.records)) {
        SCOPED_TRACE(round);
        ExpectToPlay(StartingWith(records), UseEverythingAtHome);
    }
}

TEST_F(MangledData, AStrangeValueInAnyFieldOfAnyRemoteTextIsPlayedWith) {
    for (const auto& [round, remoteTexts] : FieldByField(late.remoteTexts)) {
        SCOPED_TRACE(round);
        ExpectToPlay(StartingWith(late.records, remoteTexts), UseEverythingAtHome);
    }
}

}  // namespace
}  // namespace scrap
