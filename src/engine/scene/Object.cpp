/*
 * Keeps the tree of objects and their poses. A link is held twice, as a pointer to the parent and
 * as an entry in the list that Siblings picks, so creation and Relink change both together. A
 * world pose is a cache: the setters store local values, MarkStale flags the object and those
 * below it, and the next reading rebuilds the pose by way of the parent. Activity and the end of
 * an object are left to Lifecycle.
 */
#include "engine/scene/Object.h"

#include <stdexcept>

#include "engine/core/TypeName.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace scrap {
namespace {

/// Divides axis by axis; where the divisor is 0 the result is `fallback`.
Vector3 DivideOr(Vector3 value, Vector3 divisor, Vector3 fallback) {
    constexpr float smallest = 1e-12f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(divisor[axis]) > smallest) fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

}  // namespace

Object::Object(std::string objectName, Scene& home, Object* above)
    : name(std::move(objectName)), scene(&home), parent(above), layer(above ? above->layer : Layer{}) {
    Siblings().push_back(this);
    if (parent) parent->AnnounceChildren();
}

// Children go first, then the components from last to first. An entry leaves its list before it is
// deleted, so a destructor that looks here does not find the dying component. The parent's list is
// not touched.
Object::~Object() {
    Lifecycle::NoteRearrangement();
    for (Object* child : std::exchange(children, {})) delete child;
    while (!components.empty()) {
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
    }
}

Object& Object::Create(std::string name, Object* parent) {
    Object& object = *new Object(std::move(name), parent ? *parent->scene : Scenes::Main(), parent);
    Lifecycle::RefreshActivity(object);
    return object;
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

// Applies to this object alone: children take over the layer when they are made, not later.
void Object::SetLayer(Layer value) {
    if (std::exchange(layer, value) == value) return;
    for (const auto& component : components) component->OnLayerChanged();
}

void Object::SetActive(bool value) {
    if (std::exchange(activeSelf, value) == value) return;
    if (parent) parent->AnnounceChildren();
    Lifecycle::RefreshActivity(*this);
}

void Object::Destroy() { Lifecycle::DestroyLater(*this); }

bool Object::IsBeingDestroyed() const { return doomed || (parent && parent->IsBeingDestroyed()); }

std::vector<Object*>& Object::Siblings() const { return parent ? parent->children : scene->roots; }

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    // Without this check a loop could form, and walks up the parents, such as Path, would not end.
    if (newParent && newParent->IsUnder(*this)) throw std::logic_error("An object cannot be put under itself");
    Relink(newParent, newParent ? *newParent->scene : *scene, keepWorldPose);
}

void Object::MoveToScene(Scene& target) { Relink(nullptr, target, true); }

void Object::KeepAcrossScenes() { MoveToScene(Scenes::Persistent()); }

void Object::Relink(Object* newParent, Scene& newScene, bool keepWorldPose) {
    if (newParent == parent && &newScene == scene) return;
    Lifecycle::NoteRearrangement();
    // A copy, since `world` is rebuilt for the new place. Reading it also clears `stale`, so that
    // MarkStale below does reach the children and watchers.
    const WorldPose before = World();
    // The old list must be left while `parent` and `scene` still lead to it; the new one is joined
    // after both have changed.
    std::erase(Siblings(), this);
    if (parent) parent->AnnounceChildren();
    parent = newParent;
    scene = &newScene;
    Siblings().push_back(this);
    if (parent) parent->AnnounceChildren();

    MarkStale();
    if (keepWorldPose) {
        SetPosition(before.matrix[3]);
        SetRotation(before.rotation);
        // With a world scale of 2 and a new parent of scale 4, the local scale becomes 0.5. On an
        // axis where the parent's scale is 0, the old local scale stays.
        SetLocalScale(parent ? DivideOr(before.scale, parent->WorldScale(), localScale) : before.scale);
    }
    AnnounceNewParent(newScene);
    Lifecycle::RefreshActivity(*this);
}

void Object::AnnounceNewParent(Scene& newScene) {
    scene = &newScene;
    for (const auto& component : components) component->OnParentChanged();
    for (Object* child : children) child->AnnounceNewParent(newScene);
}

void Object::AnnounceChildren() {
    for (const auto& component : components) component->OnChildrenChanged();
}

int Object::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after this object was taken out: of three siblings two remain, so 5
    // is cut to 2, the end, and -1 is raised to 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (parent) parent->AnnounceChildren();
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

// Each call takes one step off the path: "Body/Arm" gives "Body" and "Arm", then "Arm" and an
// empty rest, which returns the object reached. Of several children with the same name only the
// first is followed.
Object* Object::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Object*>(this);
    const std::string_view step = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") return Find(rest);
    if (step == "..") return parent ? parent->Find(rest) : nullptr;
    const auto child = std::ranges::find(children, step, &Object::name);
    return child == children.end() ? nullptr : (*child)->Find(rest);
}

// Checks the object's own children before descending. Further down, a deep match under the first
// child wins over a shallower one under the second.
Object* Object::FindBelow(std::string_view childName) const {
    if (const auto child = std::ranges::find(children, childName, &Object::name); child != children.end())
        return *child;
    for (const Object* child : children) {
        if (Object* found = child->FindBelow(childName)) return found;
    }
    return nullptr;
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    Component& added = Lifecycle::Attach(*this, std::move(component), true);
    Lifecycle::Validate(added);
    Lifecycle::Sync(added);
    return added;
}

void Object::ThrowMissingComponent(const std::type_info& type) const {
    throw DataError(Path() + " has no " + FullTypeName(type));
}

void Object::RefreshWorld() const {
    world = {Compose(localPosition, localRotation, localScale), localRotation, localScale};
    if (parent) {
        // The parent refreshes itself first if need be, so a fresh object has no stale parent.
        // MarkStale counts on this when it stops early.
        const WorldPose& above = parent->World();
        world = {above.matrix * world.matrix, above.rotation * localRotation, above.scale * localScale};
    }
    stale = false;
}

// Everything below a stale object is stale too, so the walk can stop there.
void Object::MarkStale() {
    // Watchers are thus told of the first change after a reading, and not again until the pose has
    // been read.
    if (std::exchange(stale, true)) return;
    for (Object* child : children) child->MarkStale();
    if (!hasWatchers) return;
    for (const auto& component : components) {
        if (component->watchesTransform) component->OnTransformChanged();
    }
}

void Object::SetLocalPosition(Vector3 value) {
    if (std::exchange(localPosition, value) != value) MarkStale();
}

void Object::SetLocalRotation(Quaternion value) {
    // Turning to face the same way every frame must not make everything below it stale.
    const Quaternion normal = glm::normalize(value);
    if (normal == localRotation) return;
    localRotation = normal;
    MarkStale();
}

void Object::SetLocalScale(Vector3 value) {
    if (std::exchange(localScale, value) != value) MarkStale();
}

// Marks once for three changes. Unlike SetLocalRotation it does not normalise, so the rotation
// must come as a unit quaternion.
void Object::SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    MarkStale();
}

void Object::SetPosition(Vector3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }

void Object::SetRotation(Quaternion value) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void Object::LookAt(Vector3 point) {
    const Vector3 direction = Normalized(point - Position());
    if (direction != Vector3(0)) SetRotation(LookRotation(direction));
}

// Undoes the levels from the root down, in each the position, then the rotation, then the scale.
// At position 10 with scale 2 and no rotation, 14 becomes 2.
Vector3 Object::InverseTransformPoint(Vector3 point) const {
    const Vector3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    return DivideOr(glm::conjugate(localRotation) * (inParent - localPosition), localScale, Vector3(0));
}

}  // namespace scrap
