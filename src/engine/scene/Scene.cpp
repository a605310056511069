/*
 * Queues loads and unloads and carries them out one at a time, with all state in a Stage that
 * belongs to the run. The first CarryOutRequests for a request expands the scene's files, and the
 * next one removes and builds scenes, marks the operation done and takes the request off the
 * queue. Objects are thus created and destroyed in that second step, not in the call that made the
 * request. Lookups by name or path see the loaded scenes as they stand between these steps.
 */
#include "engine/scene/Scene.h"

#include <deque>
#include <map>

#include "engine/core/Errors.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/serial/Content.h"

namespace scrap::Scenes {
namespace {

/// Takes two frames: one that reads the files, and one that changes the scenes.
struct Request {
    enum class Kind { Load, LoadAdditive, Unload };

    Kind kind;
    std::string name;
    Ref<Scene> scene;
    Json expanded;
    // Shared with the SceneOperation that the caller holds, which can still be asked after the
    // request has left the queue.
    std::shared_ptr<SceneOperation::State> state = std::make_shared<SceneOperation::State>();
};

struct Stage {
    Scene persistent{"persistent"};
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> main;
    std::deque<Request> requests;
    std::map<std::string, std::function<Json(const Json&)>> formats;
    bool shuttingDown = false;
};

Stage& State() { return RunLocal<Stage>(); }

SceneOperation Enqueue(Request request) {
    return SceneOperation(State().requests.emplace_back(std::move(request)).state);
}

// Hands over a copy of the roots, because destruction changes that list, and repeats in case
// objects destroyed in one round leave new roots behind.
void Empty(const Scene& scene) {
    while (!scene.Roots().empty()) Lifecycle::DestroyNow({scene.Roots().begin(), scene.Roots().end()});
}

void Remove(const Scene& scene) {
    // The objects go while the scene still exists. The erasure compares addresses, since two
    // loaded scenes may have the same name; the persistent scene is not in the list, so unloading
    // it just empties it.
    Empty(scene);
    std::erase_if(State().loaded, [&](const auto& loaded) { return loaded.get() == &scene; });
}

void RemoveAll() {
    while (!State().loaded.empty()) Remove(*State().loaded.back());
}

void Prepare(Request& request) {
    // Set before anything can fail, because a progress of 0 is what marks a request as not yet
    // prepared. After a failed expansion, `expanded` stays null.
    request.state->progress = 0.5f;
    if (request.kind == Request::Kind::Unload) return;
    try {
        request.expanded = Expand(request.name);
    } catch (const std::exception& error) {
        Errors::Report(request.name + ": " + error.what());
    }
}

void Build(const Request& request) {
    // Old scenes go before the new one joins the list, or it would be removed with them.
    if (request.kind == Request::Kind::Load) RemoveAll();
    Scene& scene = *State().loaded.emplace_back(std::make_unique<Scene>(request.name));
    // Set before the objects are built, so that anything they spawn by default lands in the new
    // scene.
    if (request.kind == Request::Kind::Load) State().main = scene;

    ObjectBuilder builder(scene);
    if (const Json* objects = request.expanded.Find("children")) {
        for (const Json& object : objects->AsArray()) builder.Add(object, nullptr);
    }
    builder.Finish();
    Lifecycle::StartPending();
}

Object* FindNamed(const std::vector<Object*>& among, std::string_view path);

/// `path` starts with the name that `object` must have.
Object* Match(Object& object, std::string_view path) {
    const std::size_t slash = path.find('/');
    // Without a slash, `substr` yields the whole path. With "Player/Hand" the name must be
    // "Player", and "Hand" is then looked for below this object.
    if (object.Name() != path.substr(0, slash)) return nullptr;
    return slash == std::string_view::npos ? &object : FindNamed(object.Children(), path.substr(slash + 1));
}

Object* FindNamed(const std::vector<Object*>& among, std::string_view path) {
    // Tries this whole level before going deeper. A Player with no Hand below it does not end the
    // search: the next candidate gets its turn.
    for (Object* object : among) {
        if (Object* found = Match(*object, path)) return found;
    }
    for (const Object* object : among) {
        if (Object* found = FindNamed(object->Children(), path)) return found;
    }
    return nullptr;
}

}  // namespace

SceneOperation Load(const std::string& name) { return Enqueue({Request::Kind::Load, name}); }
SceneOperation LoadAdditive(const std::string& name) { return Enqueue({Request::Kind::LoadAdditive, name}); }
SceneOperation Unload(Scene& scene) { return Enqueue({Request::Kind::Unload, scene.Name(), scene}); }

void AddFormat(const std::string& folder, std::function<Json(const Json& file)> expand) {
    State().formats[folder] = std::move(expand);
}

Json Expand(const std::string& name) {
    const Json& file = Content::Load(name);
    // The format goes by the part before the first slash: "scenes/main" looks up "scenes".
    const auto format = State().formats.find(name.substr(0, name.find('/')));
    const Json scene = format == State().formats.end() ? file : format->second(file);
    // Posing the objects as children of one nameless object lets the template code expand a whole
    // scene. Build reads them back from "children".
    return ExpandTemplate(Json::Members{{"children", scene.At("objects")}}, name);
}

Scene& Main() { return State().main ? *State().main : Persistent(); }
Scene& Persistent() { return State().persistent; }

Scene* Find(const std::string& name) {
    const auto scene = std::ranges::find(State().loaded, name, &Scene::Name);
    return scene == State().loaded.end() ? nullptr : scene->get();
}

std::vector<Scene*> All() {
    std::vector<Scene*> all{&Persistent()};
    for (const auto& scene : State().loaded) all.push_back(scene.get());
    return all;
}

Object* FindObject(std::string_view path) {
    std::vector<Object*> roots;
    for (const Scene* scene : All()) roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    return FindNamed(roots, path.substr(path.starts_with('/') ? 1 : 0));
}

bool IsShuttingDown() { return State().shuttingDown; }
bool IsBusy() { return !State().requests.empty(); }

void CarryOutRequests() {
    if (!IsBusy()) return;
    // The reference stays valid if code run by Build queues more requests, since adding at the end
    // of a deque does not move its elements.
    Request& request = State().requests.front();
    if (request.state->progress == 0) return Prepare(request);

    // An unload whose scene is gone and a load that could not be expanded match neither branch.
    // They change nothing, so a failed Load leaves the old scenes up, but they still count as
    // done.
    if (request.scene) {
        Remove(*request.scene);
    } else if (!request.expanded.IsNull()) {
        Build(request);
    }
    request.state->progress = 1;
    request.state->done = true;
    State().requests.pop_front();
}

void ShutDown() {
    // Set first, so that code run by the destruction below can tell the end of the application
    // from an unload.
    State().shuttingDown = true;
    RemoveAll();
    Empty(Persistent());
}

}  // namespace scrap::Scenes
