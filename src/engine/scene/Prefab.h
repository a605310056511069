#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Object.h"
#include "engine/serial/Codec.h"

namespace scrap {

/// A template of objects. As a field, content writes its content name ("prefabs/effects/puff"), or
/// an object description in place, such as {"prefab": "prefabs/can", "args": {...}}.
/// A new instance is posed first and then, if active, created before the call returns.
class Prefab {
public:
    Prefab() = default;
    /// Throws `DataError` when there is no such file.
    explicit Prefab(const std::string& contentName);
    static Prefab FromJson(Json description);

    explicit operator bool() const { return source != nullptr; }

    /// With its authored local pose, under `parent` or at the root of the main scene.
    Object& Instantiate(Object* parent = nullptr) const;
    /// At a world position, with its authored rotation unless one is given.
    Object& Instantiate(Vector3 position, std::optional<Quaternion> rotation = {}, Object* parent = nullptr) const;

    /// Instantiates and returns the `T` on the root.
    template <class T, class... Args>
    T& InstantiateAs(Args&&... args) const {
        return Instantiate(std::forward<Args>(args)...).template RequireComponent<T>();
    }

    void Read(const Json& json, ReadContext& context);
    Json Write(WriteMode mode) const;

private:
    struct Source;

    const Json& Expanded() const;

    std::shared_ptr<Source> source;
};

}  // namespace scrap
