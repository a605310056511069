#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace scrap {

/// A loaded scene. It owns its objects.
class Scene final : public Tracked {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}

    const std::string& Name() const { return name; }
    const std::vector<Object*>& Roots() const { return roots; }

    /// Walks the whole scene: not for every frame.
    template <class T>
    std::vector<Ref<T>> FindComponents(Search search = Search::All) const {
        std::vector<Ref<T>> found;
        for (const Object* root : roots) {
            if (search == Search::All || root->IsActiveSelf()) root->Collect(found, search);
        }
        return found;
    }

private:
    friend class Object;

    std::string name;
    std::vector<Object*> roots;
};

/// A requested load or unload. A routine can poll it or wait for it.
class SceneOperation {
public:
    struct State : Pending {
        bool IsDone() const override { return done; }

        float progress = 0;
        bool done = false;
    };

    explicit SceneOperation(std::shared_ptr<State> requested) : state(std::move(requested)) {}

    bool IsDone() const { return state->done; }
    float Progress() const { return state->progress; }
    std::shared_ptr<const Pending> AsPending() const { return state; }

private:
    std::shared_ptr<State> state;
};

/// A scene's name is its content name, such as "scenes/main": a file {"objects": [...]}.
/// Requests are carried out in order, at the start of later frames.
namespace Scenes {

/// Unloads all other scenes and makes this the main one.
SceneOperation Load(const std::string& name);
SceneOperation LoadAdditive(const std::string& name);
SceneOperation Unload(Scene& scene);

/// Has the files of a folder turned into scene files by `expand`, for this run.
void AddFormat(const std::string& folder, std::function<Json(const Json& file)> expand);

/// The scene as one plain object description, with its format and prefabs worked in. Throws `DataError`.
Json Expand(const std::string& name);

/// Where new objects go by default; before any load, the persistent scene.
Scene& Main();
/// The scene of the objects that are kept across loads.
Scene& Persistent();
/// Null when it is not loaded.
Scene* Find(const std::string& name);
std::vector<Scene*> All();

/// An object by its path from a root. The path may skip levels: "Player/Hand" is the first
/// object named Hand anywhere below the first named Player. For tools and tests.
Object* FindObject(std::string_view path);

/// Walks all scenes: not for every frame.
template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::All) {
    std::vector<Ref<T>> found;
    for (const Scene* scene : All()) {
        const auto inScene = scene->FindComponents<T>(search);
        found.insert(found.end(), inScene.begin(), inScene.end());
    }
    return found;
}

template <class T>
T* FindComponent(Search search = Search::All) {
    const auto found = FindComponents<T>(search);
    return found.empty() ? nullptr : found.front().Get();
}

/// True while the application ends, as opposed to a scene being unloaded.
bool IsShuttingDown();
bool IsBusy();

/// Only the engine calls these two.
void CarryOutRequests();
void ShutDown();

}  // namespace Scenes

}  // namespace scrap
