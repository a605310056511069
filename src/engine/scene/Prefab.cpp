/*
 * Keeps one Source per distinct description for the run, and every Prefab made from that
 * description holds a shared pointer to it. The Source starts with the description alone; the
 * first Instantiate has Expanded fill in the rest, and later ones build straight from that result.
 */
#include "engine/scene/Prefab.h"

#include <map>

#include "engine/core/RunLocal.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/serial/Content.h"

namespace scrap {

/// Expanded at its first use, and shared by all fields that say the same.
struct Prefab::Source {
    Json description;
    Json expanded;
};

Prefab::Prefab(const std::string& contentName) : Prefab(FromJson(Json::Members{{"prefab", contentName}})) {}

Prefab Prefab::FromJson(Json description) {
    // Loaded here although the result is dropped, so that a missing file is noticed when the
    // prefab is made and not at its first instance.
    if (const Json* file = description.Find("prefab")) Content::Load(file->AsString());

    struct Sources : std::map<std::string, std::shared_ptr<Source>> {};
    // The key is the whole description as text, so the same file with different args gets a Source
    // of its own.
    std::shared_ptr<Source>& known = RunLocal<Sources>()[description.Dump()];
    if (!known) known = std::make_shared<Source>(std::move(description));
    Prefab prefab;
    prefab.source = known;
    return prefab;
}

const Json& Prefab::Expanded() const {
    if (!source) throw std::logic_error("The prefab is not set");
    // Null stands for not yet expanded. If the expansion throws, it stays null and the next call
    // tries again.
    if (source->expanded.IsNull()) source->expanded = ExpandTemplate(source->description, "an instance");
    return source->expanded;
}

Object& Prefab::Instantiate(Object* parent) const {
    ObjectBuilder builder(parent ? parent->GetScene() : Scenes::Main());
    Object& object = builder.Add(Expanded(), parent);
    builder.Finish();
    return object;
}

Object& Prefab::Instantiate(Vector3 position, std::optional<Quaternion> rotation, Object* parent) const {
    ObjectBuilder builder(parent ? parent->GetScene() : Scenes::Main());
    Object& object = builder.Add(Expanded(), parent);
    // The pose must be set between Add and Finish, so that components find the object in its place
    // when they are created.
    object.SetPosition(position);
    if (rotation) object.SetRotation(*rotation);
    builder.Finish();
    return object;
}

void Prefab::Read(const Json& json, ReadContext& context) {
    if (context.IsRecord()) throw DataError("a record cannot name a prefab");
    *this = json.IsNull() ? Prefab() : json.IsObject() ? FromJson(json) : Prefab(json.AsString());
}

Json Prefab::Write(WriteMode) const {
    if (!source) return {};
    const Json* file = source->description.Find("prefab");
    return file ? *file : source->description;
}

}  // namespace scrap
