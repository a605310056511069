#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Layer.h"
#include "engine/tween/Tween.h"

namespace scrap {

class Component;
class Scene;

/// Whether a search takes in inactive objects.
enum class Search { ActiveOnly, All };

/// A node of a scene: a name, a pose, components and children.
class Object final : public Tracked {
public:
    /// A new empty object, under `parent` or at the root of the main scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    Scene& GetScene() const { return *scene; }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);

    // Activity and lifetime

    void SetActive(bool value);
    /// Its own switch, whatever its parents say.
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }
    /// Takes effect at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const;

    // Hierarchy

    Object* Parent() const { return parent; }
    /// The live list: copy it before a loop that reparents.
    const std::vector<Object*>& Children() const { return children; }
    /// Moves to the parent's scene. Null makes it a root of the scene that it is in.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    /// Makes it a root of `target`.
    void MoveToScene(Scene& target);
    /// Makes it a root that no scene load removes.
    void KeepAcrossScenes();
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsUnder(const Object& ancestor) const;
    /// By a path such as "Body/Arm" or "../Door"; null when there is none. Not for every frame.
    Object* Find(std::string_view path) const;
    /// The first object of this name anywhere below.
    Object* FindBelow(std::string_view childName) const;

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }

    /// The first component that is a `T`, which may be a base or an interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = ComponentCast<T>(component.get())) return match;
        }
        return nullptr;
    }

    /// Like `GetComponent`, but a missing one throws.
    template <class T>
    T& RequireComponent() const {
        if (T* match = GetComponent<T>()) return *match;
        ThrowMissingComponent(typeid(T));
    }

    /// Looks on this object and then below it, depth first.
    template <class T>
    T* GetComponentInChildren(Search search = Search::All) const {
        if (T* match = GetComponent<T>()) return match;
        for (const Object* child : children) {
            if (search == Search::ActiveOnly && !child->activeSelf) continue;
            if (T* match = child->GetComponentInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::All) const {
        std::vector<Ref<T>> found;
        Collect(found, search);
        return found;
    }

    /// Looks on this object and then above it.
    template <class T>
    T* GetComponentInParent() const {
        if (T* match = GetComponent<T>()) return match;
        return parent ? parent->GetComponentInParent<T>() : nullptr;
    }

    // Pose

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 value);
    void SetLocalScale(float value) { SetLocalScale(Vector3(value)); }
    void SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);

    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const { return World().rotation; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down.
    Vector3 WorldScale() const { return World().scale; }
    const Matrix& WorldMatrix() const { return World().matrix; }
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns +Z towards a point; does nothing for its own position.
    void LookAt(Vector3 point);
    /// Turns about its own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }

    Vector3 Forward() const { return Rotation() * Axis::forward; }
    Vector3 Right() const { return Rotation() * Axis::right; }
    Vector3 Up() const { return Rotation() * Axis::up; }
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix() * Vector4(local, 1); }
    /// An axis of scale 0 gives 0, never NaN.
    Vector3 InverseTransformPoint(Vector3 point) const;

    // Tweens, all with this object as their target

    Tween TweenPosition(Vector3 end, float duration);
    Tween TweenLocalPosition(Vector3 end, float duration);
    Tween TweenY(float end, float duration);
    Tween TweenLocalY(float end, float duration);
    Tween TweenScale(Vector3 end, float duration);
    Tween TweenScale(float end, float duration) { return TweenScale(Vector3(end), duration); }
    /// The shortest way to these Euler angles.
    Tween TweenRotation(Vector3 degrees, float duration);
    Tween TweenLocalRotation(Vector3 degrees, float duration);
    /// Turns about its own axes by these angles, which may exceed 360.
    Tween TweenSpin(Vector3 degrees, float duration);
    /// Turns about the vertical only, unless `tilt` is set.
    Tween TweenLookAt(Vector3 point, float duration, bool tilt = false);
    /// A Catmull-Rom path from where it stands through `points`, at an even pace. With `faceAhead`
    /// it looks along the path.
    Tween TweenPath(std::vector<Vector3> points, float duration, bool faceAhead = false);
    Tween TweenLocalPath(std::vector<Vector3> points, float duration, bool faceAhead = false);
    /// Punches and shakes are local, and end where they began.
    Tween PunchScale(Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween PunchPosition(Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween PunchRotation(Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween ShakePosition(float duration, Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    Tween ShakeRotation(float duration, Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    Tween ShakeScale(float duration, Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    void KillTweens() { Tweens::Kill(*this); }
    void CompleteTweens() { Tweens::Complete(*this); }

private:
    friend class Component;
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class Scene;

    struct WorldPose {
        Matrix matrix{1};
        Quaternion rotation = noRotation;
        Vector3 scale{1};
    };

    Object(std::string objectName, Scene& home, Object* above);

    const WorldPose& World() const {
        if (stale) RefreshWorld();
        return world;
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Search search) const {
        for (const auto& component : components) {
            if (auto* match = ComponentCast<T>(component.get())) found.emplace_back(match);
        }
        for (const Object* child : children) {
            if (search == Search::All || child->activeSelf) child->Collect(found, search);
        }
    }

    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    void RefreshWorld() const;
    void MarkStale();
    std::vector<Object*>& Siblings() const;
    void Relink(Object* newParent, Scene& newScene, bool keepWorldPose);
    void AnnounceNewParent(Scene& newScene);
    void AnnounceChildren();

    std::string name;
    Scene* scene;
    Object* parent;
    /// Owned, as the roots are by their scene; only `Lifecycle` deletes an object.
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    Vector3 localPosition{0};
    Quaternion localRotation = noRotation;
    Vector3 localScale{1};
    mutable WorldPose world;
    Layer layer;
    mutable bool stale = true;
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;
    /// Told of its end; it cannot become active again.
    bool retired = false;
    bool hasWatchers = false;
};

}  // namespace scrap
