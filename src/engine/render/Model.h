#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/serial/Codec.h"

namespace scrap {

struct Mesh;

/// A model of the content (docs/models.md), or none. Cheap to copy; as a field it is written by name.
class Model {
public:
    Model() = default;
    /// The name may be followed by colour swaps: "city/cars/Van body=red". Each is built once.
    /// An empty name gives no model; a mistake throws `DataError`.
    explicit Model(const std::string& name);
    /// A mesh made at run time, whose bounds are up to date.
    explicit Model(std::shared_ptr<const Mesh> mesh) : mesh(std::move(mesh)) {}

    /// The names of all the content's models that start with `prefix`.
    static std::vector<std::string> Names(const std::string& prefix = {});

    const std::string& Name() const { return name; }
    /// Null for no model.
    const Mesh* GetMesh() const { return mesh.get(); }
    /// The box round it at rest; the origin for no model.
    Bounds LocalBounds() const;
    explicit operator bool() const { return mesh != nullptr; }
    bool operator==(const Model&) const = default;

    void Read(const Json& json, ReadContext& context);
    Json Write(WriteMode mode) const;

private:
    std::string name;
    std::shared_ptr<const Mesh> mesh;
};

}  // namespace scrap
