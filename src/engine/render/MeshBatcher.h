#pragma once

#include <array>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/Mesh.h"

namespace scrap {

/// Turns a frame's meshes into few draws. Small and skinned meshes are posed on the processor into one
/// stream of world-space vertices; large ones stay where they are and get a draw each.
class MeshBatcher {
public:
    struct Call {
        /// Null for the stream.
        const Mesh* mesh = nullptr;
        /// A mesh's surfaces count as one list of indices, in order.
        size_t firstIndex = 0;
        size_t indexCount = 0;
        Matrix transform{1};
        Color tint;
        /// Set when it has a flash or a hole.
        const Material* effects = nullptr;
    };

    void Build(const DrawContext& context);

    const std::vector<MeshVertex>& StreamVertices() const { return vertices; }
    const std::vector<uint32_t>& StreamIndices() const { return indices; }
    /// In the order to draw them.
    const std::vector<Call>& Calls(Mesh::Surface surface) const { return calls[surface]; }
    const std::vector<Call>& ShadowCalls() const { return shadowCalls; }

private:
    using Item = DrawContext::MeshItem;

    void AddStanding(const Item& item, const Matrix& transform);
    void AddStreamed(const Item& item, const Matrix* transforms);
    void Pose(const Item& item, const Matrix* transforms);
    /// Moves `shared` to the end of the stream and draws it before the other calls of `target`.
    void Flush(std::vector<uint32_t>& shared, std::vector<Call>& target);

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::array<std::vector<uint32_t>, Mesh::SurfaceCount> sharedIndices;
    std::vector<uint32_t> sharedShadowIndices;
    std::vector<glm::mat3> normalMatrices;
    std::array<std::vector<Call>, Mesh::SurfaceCount> calls;
    std::vector<Call> shadowCalls;
};

}  // namespace scrap
