#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace scrap {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Pixel color;
    float glow = 0;  ///< 1 ignores the light
};

/// Vertex-coloured triangles, usually built from a model (see `Model`).
struct Mesh {
    /// The ways in which triangles are drawn.
    enum Surface { Solid, Water, Translucent, SurfaceCount };

    struct Bone {
        std::string name;
        std::optional<Vector3> joint;  ///< where it stands in the rest pose
        Bounds bounds;                 ///< of its vertices at rest; empty when it has none
    };

    std::vector<MeshVertex> vertices;
    std::array<std::vector<uint32_t>, SurfaceCount> indices;
    Bounds bounds;

    /// The first bone has no name: it holds whatever moves with the renderer's own object.
    std::vector<Bone> bones{1};
    std::vector<uint8_t> vertexBones;

    Vector3 iconAngles{30, 25, 0};  ///< yaw, pitch and roll of its icon

    /// Stands for its copy on the graphics card. A mesh must not change once it has been drawn.
    mutable std::shared_ptr<const void> token;

    int TriangleCount() const;
    /// The index of the named bone, which is added if it is new.
    uint8_t BoneIndex(const std::string& name);
    /// Adds the triangles of `part`, bound to no bone.
    void Append(const Mesh& part, const Matrix& transform, Vector4 tint = Vector4(1));
    void UpdateBounds();
    /// Gives back the room that growing it left over, for a mesh that is kept.
    void ShrinkToFit();
};

/// The matrix that turns normals along with `transform`; finite even at scale 0. Normalise what it gives.
glm::mat3 NormalMatrix(const Matrix& transform);
/// Whether `transform` turns triangles inside out.
bool IsMirroring(const Matrix& transform);

}  // namespace scrap
