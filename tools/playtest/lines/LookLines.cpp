/*
 * Shows a script what the game holds and has done: its objects, stored values, service calls and
 * sounds. The tree and the screenshot are acts with output of their own, while the other lines
 * return Json that can be compared with a wanted value. Such a look must take no more words than
 * its own arguments, because a comparison may follow them.
 */
#include "engine/audio/Audio.h"
#include "engine/store/Store.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "service/LocalServiceClient.h"

namespace scrap {
namespace {

// Prints the object and then its children, two spaces further in at each depth. A maxDepth of -1
// equals no depth and so sets no limit.
void PrintTree(const Object& object, int depth, int maxDepth) {
    std::string details = object.IsActiveSelf() ? "" : " (off)";
    for (const auto& component : object.Components()) {
        // Components whose type is not registered are left out.
        if (const auto* type = TypeRegistry::Find(typeid(*component))) details += " [" + type->name + "]";
    }
    // Only an object with children left unprinted gets the dots.
    const bool isCut = depth == maxDepth && !object.Children().empty();
    fmt::print("{:{}}{}{}{}\n", "", 2 * depth, object.Name(), details, isCut ? " ..." : "");
    if (isCut) return;
    for (const Object* child : object.Children()) PrintTree(*child, depth + 1, maxDepth);
}

void Tree(Driver&, ScriptWords& words) {
    if (!words.IsEmpty()) {
        const Object& top = Driver::FindObject(words.Word());
        PrintTree(top, 0, words.IsEmpty() ? -1 : words.Int());
        return;
    }
    // Roots start at depth 1, so four levels of each scene are shown.
    constexpr int overviewDepth = 4;
    for (const Scene* scene : Scenes::All()) {
        fmt::print("{}:\n", scene->Name());
        for (const Object* root : scene->Roots()) PrintTree(*root, 1, overviewDepth);
    }
}

Json Get(ScriptWords& words) {
    const std::string path = words.Word();
    return Driver::Get(path, words.Word());
}

Json Exists(ScriptWords& words) { return Scenes::FindObject(words.Word()) != nullptr; }

Json Stored(ScriptWords& words) {
    // A key that is not stored gives null instead of an error.
    const auto text = Store::Peek(words.Word());
    return text ? ParseLoosely(*text) : Json();
}

Json Keys(ScriptWords&) { return WriteValue(Store::Keys(), WriteMode::Inspect); }

Json Calls(ScriptWords& words) {
    const Json wanted = words.Word();
    Json::Array calls;
    for (const Json& call : LocalService().Calls()) {
        const Json* name = call.Find("name");
        // The word may be the kind of call or the name the call carries; calls without a name are
        // compared by kind alone.
        if (call.At("call") == wanted || (name && *name == wanted)) calls.push_back(call);
    }
    return calls;
}

/// Every sound started, or those of one name ("sounds/coin") or beginning with one ("sounds/music/beach*").
Json Sounds(ScriptWords& words) {
    // The next word is taken only if it begins like a sound's name, as it may already be the
    // comparison of an expect line.
    const bool isNamed = !words.IsEmpty() && ScriptWords(words).Word().starts_with("sounds/");
    const std::string wanted = isNamed ? words.Word() : "";
    Json::Array sounds;
    for (const Audio::Start& start : Audio::Started()) {
        // With a star, both sides are cut to the length before it: "sounds/music/beach*" compares
        // the first 18 characters.
        const bool isPrefix = wanted.ends_with('*');
        const std::string_view name =
            isPrefix ? std::string_view(start.sound).substr(0, wanted.size() - 1) : start.sound;
        if (!wanted.empty() && name != std::string_view(wanted).substr(0, wanted.size() - (isPrefix ? 1 : 0))) continue;
        sounds.push_back(Json::Members{{"time", std::round(start.gameTime * 100) / 100}, {"sound", start.sound}});
    }
    return sounds;
}

/// The levels of all that this run has mixed.
Json Mix(ScriptWords&) { return MixFigures(); }

void Screenshot(Driver& driver, ScriptWords& words) { driver.Screenshot(words.Word()); }

const ScriptLines lines{
    {"tree [PATH [DEPTH]]", Tree},
    {"screenshot FILE.png", Screenshot},
    {.usage = "get PATH Component.field", .look = Get},
    {.usage = "exists PATH", .look = Exists},
    {.usage = "store KEY", .look = Stored},
    {.usage = "keys", .look = Keys},
    {.usage = "calls CALL|EVENT", .look = Calls},
    {.usage = "sounds [SOUND]", .look = Sounds},
    {.usage = "mix", .look = Mix},
};

}  // namespace
}  // namespace scrap
