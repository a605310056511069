/*
 * Builds up meshes from parts and keeps their derived data in step. Vertices, their bone indices
 * and the three index lists grow together, while the bounds are worked out only on request, so
 * `UpdateBounds` has to follow the last change to the vertices. The matrix helpers at the end keep
 * normals and triangle winding right under scaling and mirroring.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <limits>

#include "engine/serial/Json.h"

namespace scrap {

int Mesh::TriangleCount() const {
    size_t count = 0;
    for (const auto& surface : indices) count += surface.size() / 3;
    return int(count);
}

uint8_t Mesh::BoneIndex(const std::string& name) {
    const size_t index = std::ranges::find(bones, name, &Bone::name) - bones.begin();
    // The index must fit a byte, so 255 is the last one and a mesh holds at most 256 bones, the
    // unnamed first one included.
    if (index > std::numeric_limits<uint8_t>::max()) throw DataError("too many bones");
    if (index == bones.size()) bones.push_back({name, {}});
    return uint8_t(index);
}

void Mesh::Append(const Mesh& part, const Matrix& transform, Vector4 tint) {
    const auto first = uint32_t(vertices.size());
    const glm::mat3 normalMatrix = NormalMatrix(transform);
    for (MeshVertex vertex : part.vertices) {
        vertex.position = transform * Vector4(vertex.position, 1);
        vertex.normal = normalMatrix * vertex.normal;
        // The lower limit avoids a division by zero: a normal of length 0 stays 0 instead of
        // becoming NaN.
        vertex.normal /= std::max(glm::length(vertex.normal), std::numeric_limits<float>::min());
        vertex.color = Pixel::From(vertex.color.ToVector() * tint);
        vertices.push_back(vertex);
    }
    // The new entries are 0, the unnamed bone.
    vertexBones.resize(vertices.size());

    const bool isMirrored = IsMirroring(transform);
    for (int surface = 0; surface < SurfaceCount; ++surface) {
        std::vector<uint32_t>& target = indices[surface];
        const size_t start = target.size();
        for (uint32_t index : part.indices[surface]) target.push_back(first + index);
        // Mirroring reverses the winding, so two corners of each new triangle change places to
        // keep its front outside.
        for (size_t i = start; isMirrored && i < target.size(); i += 3) std::swap(target[i + 1], target[i + 2]);
    }
}

void Mesh::UpdateBounds() {
    const Vector3 start = vertices.empty() ? Vector3(0) : vertices.front().position;
    bounds = {start, start};
    for (Bone& bone : bones) bone.bounds = {};
    for (size_t i = 0; i < vertices.size(); ++i) bones[vertexBones[i]].bounds.Add(vertices[i].position);
    for (const Bone& bone : bones) {
        if (!bone.bounds.IsEmpty()) bounds.Add(bone.bounds);
    }
}

void Mesh::ShrinkToFit() {
    vertices.shrink_to_fit();
    vertexBones.shrink_to_fit();
    for (auto& surface : indices) surface.shrink_to_fit();
}

glm::mat3 NormalMatrix(const Matrix& transform) {
    const Vector3 x = transform[0], y = transform[1], z = transform[2];
    // Cofactors are the inverse transpose times the determinant, found without dividing. A scale
    // of (2, 1, 1) gives the diagonal (1, 2, 2), which leans normals the right way. The
    // determinant's sign is taken out below, or mirrored normals would point inwards.
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return IsMirroring(transform) ? -cofactors : cofactors;
}

bool IsMirroring(const Matrix& transform) { return glm::determinant(glm::mat3(transform)) < 0; }

}  // namespace scrap
