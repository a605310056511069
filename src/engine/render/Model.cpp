/*
 * Turns model names into meshes, building each name once a run and sharing the result between all
 * models that carry it. Names are listed by searching the content's model files, and a model is
 * saved as its name alone.
 */
#include "engine/render/Model.h"

#include <unordered_map>

#include "engine/core/RunLocal.h"
#include "engine/render/model/ModelBuilder.h"
#include "engine/serial/Content.h"

namespace scrap {

namespace {

struct BuiltModels : std::unordered_map<std::string, std::shared_ptr<const Mesh>> {};

}  // namespace

Model::Model(const std::string& name) : name(name) {
    if (name.empty()) return;
    // An entry stays null if building throws, so the next request tries again. The reference
    // survives other insertions, as `unordered_map` does not move its elements.
    std::shared_ptr<const Mesh>& built = RunLocal<BuiltModels>()[name];
    if (!built) {
        // Models stay built for the whole run.
        Mesh mesh = BuildModel(name);
        mesh.ShrinkToFit();
        built = std::make_shared<Mesh>(std::move(mesh));
    }
    mesh = built;
}

std::vector<std::string> Model::Names(const std::string& prefix) {
    const std::string folder = "models";
    std::vector<std::string> names;
    for (const std::string& file : Content::List(folder)) {
        const std::string group = file.substr(folder.size() + 1) + "/";
        // Skips files that cannot match, before loading them. The group "city/cars/" passes for
        // the shorter prefix "city/" and for the longer "city/cars/Va".
        if (!group.starts_with(prefix) && !prefix.starts_with(group)) continue;
        for (const auto& member : Content::Load(file).AsObject()) {
            if ((group + member.first).starts_with(prefix)) names.push_back(group + member.first);
        }
    }
    return names;
}

Bounds Model::LocalBounds() const { return mesh ? mesh->bounds : Bounds{Vector3(0), Vector3(0)}; }

void Model::Read(const Json& json, ReadContext&) { *this = json.IsNull() ? Model() : Model(json.AsString()); }

Json Model::Write(WriteMode) const { return name; }

}  // namespace scrap
