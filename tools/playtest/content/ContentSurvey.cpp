/*
 * Follows content from one description to the next, builds the prefabs it meets asleep, and
 * gathers which component types and source files are in use. Scenes and prefabs enter through the
 * Add methods, VisitObject and VisitFields walk their expanded form, and references found there
 * lead back to AddDescription. The set of followed descriptions ends loops and repeats.
 * CheckRemainingPrefabs comes last, as it takes up what the earlier visits have not covered.
 */
#include "playtest/content/ContentSurvey.h"

#include <sstream>

#include "engine/core/Errors.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/serial/Content.h"

namespace scrap {
namespace {

constexpr const char* prefabFolders[] = {"prefabs", "ui"};

bool NamesPrefab(const std::string& text) {
    // The slash keeps a folder such as `uiold` from passing as `ui`.
    const auto isIn = [&](const std::string& folder) { return text.starts_with(folder + "/"); };
    return std::ranges::any_of(prefabFolders, isIn) && Content::Exists(text);
}

/// Reads and validates all fields, but runs none of the game.
void BuildAsleep(const Json& description) {
    Object& holder = Object::Create("Content check");
    holder.SetActive(false);
    // Marked for destruction before the build, so the holder goes away even if Instantiate throws.
    holder.Destroy();
    Prefab::FromJson(description).Instantiate(&holder);
}

void CollectNestedPrefabs(const Json& value, std::set<std::string>& names) {
    if (const Json* name = value.Find("prefab"); name && name->IsString()) names.insert(name->AsString());
    if (value.IsArray()) {
        for (const Json& item : value.AsArray()) CollectNestedPrefabs(item, names);
    } else if (value.IsObject()) {
        for (const auto& member : value.AsObject()) CollectNestedPrefabs(member.second, names);
    }
}

}  // namespace

void ContentSurvey::AddScene(const std::string& name) {
    Errors::Guard({}, [&] { VisitObject(Scenes::Expand(name)); });
}

void ContentSurvey::AddPrefab(const std::string& name) { AddDescription(Json::Members{{"prefab", name}}); }

void ContentSurvey::AddLoadedObjects() {
    for (const auto& component : Scenes::FindComponents<Component>()) {
        const Component& instance = *component;
        const RegisteredType* type = TypeRegistry::Find(typeid(instance));
        if (type && !instance.IsBeingDestroyed()) usedTypes.insert(type->name);
    }
}

void ContentSurvey::AddDescription(const Json& description) {
    // Keyed by the whole text, so one prefab with two sets of arguments is built twice, while a
    // description that contains itself stops here.
    if (!followed.insert(description.Dump()).second) return;
    Errors::Guard({}, [&] {
        BuildAsleep(description);
        VisitObject(ExpandTemplate(description, "an instance"));
    });
}

void ContentSurvey::VisitObject(const Json& expanded) {
    if (const Json* source = expanded.Find("source")) {
        std::istringstream files(source->AsString());
        for (std::string file; files >> file;) coveredFiles.insert(file);
    }
    if (const Json* components = expanded.Find("components")) {
        for (const auto& [name, fields] : components->AsObject()) {
            // `Door#2` counts as `Door`; without a `#` the whole name is taken.
            usedTypes.insert(name.substr(0, name.find('#')));
            VisitFields(fields);
        }
    }
    if (const Json* children = expanded.Find("children")) {
        for (const Json& child : children->AsArray()) VisitObject(child);
    }
}

void ContentSurvey::VisitFields(const Json& value) {
    const Json* prefab = value.Find("prefab");
    // Arguments or overrides change what is built, so the value is followed as a whole. A bare
    // prefab reference passes on to the member loop, where VisitText picks up its name.
    const bool isAdapted = prefab && prefab->IsString() && (value.Find("args") || value.Find("overrides"));
    if (isAdapted || value.Find("components")) {
        AddDescription(value);
    } else if (value.IsString()) {
        VisitText(value.AsString());
    } else if (value.IsArray()) {
        for (const Json& item : value.AsArray()) VisitFields(item);
    } else if (value.IsObject()) {
        for (const auto& member : value.AsObject()) VisitFields(member.second);
    }
}

void ContentSurvey::VisitText(const std::string& text) {
    if (NamesPrefab(text)) {
        AddPrefab(text);
    } else if (text.starts_with('@') && followed.insert(text).second) {
        // `@loot` leads to the entry `data/loot`; one that is not found is passed over.
        if (const Json* asset = Content::FindEntry("data/" + text.substr(1))) VisitFields(*asset);
    }
}

Json::Array ContentSurvey::UnusedComponents() const {
    Json::Array unused;
    for (const RegisteredType* type : TypeRegistry::All()) {
        if (type->isComponent && !usedTypes.contains(type->name)) unused.push_back(type->name);
    }
    return unused;
}

void ContentSurvey::CheckRemainingPrefabs() {
    std::vector<std::string> names;
    for (const char* folder : prefabFolders) std::ranges::copy(Content::List(folder), std::back_inserter(names));
    // A prefab that is part of another may refer to its surroundings, so it is checked there.
    for (const std::string& name : names) {
        // The files are read before the first is built, so a prefab nested in a later file is
        // already known.
        Errors::Guard({}, [&] { CollectNestedPrefabs(Content::Load(name), coveredFiles); });
    }
    for (const std::string& name : names) {
        if (!coveredFiles.contains(name)) AddPrefab(name);
    }
}

}  // namespace scrap
