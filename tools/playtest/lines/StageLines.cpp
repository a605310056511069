/*
 * Sets up the situation that a script wants to test. Some lines act at once on objects, the store,
 * the clock or the local service, while those marked setsLaunch only write the driver's options.
 */
#include "engine/scene/Prefab.h"
#include "engine/serial/Content.h"
#include "engine/store/Store.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "service/LocalServiceClient.h"

namespace scrap {
namespace {

void Spawn(Driver&, ScriptWords& words) {
    Json description = Json::Members{{"prefab", words.Word()}};
    const Vector3 position = words.IsEmpty() ? Vector3() : words.Point3();
    // The JSON is merged over the description. It can follow only a position, as the first words
    // after the prefab are read as one; without any, the prefab goes to the origin.
    if (!words.IsEmpty()) description.Merge(Json::Parse(words.Rest()));
    Prefab::FromJson(description).Instantiate(position);
}

void StartInScene(Driver& driver, ScriptWords& words) { driver.options.scene = words.IsEmpty() ? "" : words.Word(); }

void StartWithConsole(Driver& driver, ScriptWords&) { driver.options.console = true; }

void Swap(Driver& driver, ScriptWords& words) {
    const std::string name = words.Word();
    driver.options.prepare = [name, standIn = words.Word(), earlier = driver.options.prepare] {
        if (earlier) earlier();
        Content::Put(name, Content::Load(standIn).Dump());
    };
}

void Size(Driver& driver, ScriptWords& words) { driver.SetScreenSize(Vector2Int(words.Point2())); }

void ShiftClock(Driver& driver, ScriptWords& words) { driver.ShiftClock(words.Number()); }

void Put(Driver&, ScriptWords& words) {
    const std::string key = words.Word();
    const std::string text = words.Rest();
    const Json value = ParseLoosely(text);
    // Only a whole number is stored as an integer; 1.5 or a JSON object stays the text that was
    // written.
    if (value.IsInteger()) {
        Store::SetInt(key, value.AsInt());
    } else {
        Store::SetString(key, text);
    }
}

void Remote(Driver& driver, ScriptWords& words) {
    const std::string field = words.Word();
    driver.options.remoteOverrides[field] = ParseLoosely(words.Rest());
}

void Ads(Driver&, ScriptWords& words) {
    const std::string kind = words.Word();
    ReadContext context;
    // The kind serves as the field's name, so the settings' own reading finds where the value
    // belongs.
    ReadValue(Json::Members{{kind, words.Word()}}, LocalService().settings, context);
}

void Move(Driver&, ScriptWords& words) {
    Object& object = Driver::FindObject(words.Word());
    object.SetPosition(words.Point3());
    // Without angles the object keeps its rotation.
    if (!words.IsEmpty()) object.SetEulerAngles(words.Point3());
}

void Activate(Driver&, ScriptWords& words) {
    Object& object = Driver::FindObject(words.Word());
    // The word is parsed as JSON, so it must be true or false in lower case.
    object.SetActive(Json::Parse(words.Word()).AsBool());
}

const ScriptLines lines{
    {"spawn PREFAB [X Y Z [JSON]]", Spawn},
    {.usage = "scene [NAME]", .act = StartInScene, .setsLaunch = true},
    {.usage = "console", .act = StartWithConsole, .setsLaunch = true},
    {.usage = "swap FILE STAND_IN", .act = Swap, .setsLaunch = true},
    {"size W H", Size},
    {"clock SECONDS", ShiftClock},
    {"put KEY VALUE", Put},
    {.usage = "remote FIELD VALUE", .act = Remote, .setsLaunch = true},
    {"ads rewarded|interstitials SUPPLY", Ads},
    {"move PATH X Y Z [PITCH YAW ROLL]", Move},
    {"activate PATH true|false", Activate},
};

}  // namespace
}  // namespace scrap
