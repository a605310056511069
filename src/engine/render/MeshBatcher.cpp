/*
 * Sorts a frame's meshes by distance and turns them into draw calls for each surface and for the
 * shadows. Skinned and small meshes are posed into one vertex stream, and large ones are referred
 * to where they stand. Streamed triangles that need no effects gather in shared lists, which
 * `Flush` moves into the stream's indices as a single call once all items are in. The buffers are
 * members that are refilled by each `Build`, so what the getters return holds only until the next
 * one.
 */
#include "engine/render/MeshBatcher.h"

#include "engine/core/Lists.h"
#include "engine/render/Material.h"

namespace scrap {

namespace {

using Item = DrawContext::MeshItem;

/// Up to here, posing a mesh costs less than a draw of its own.
constexpr size_t mostStreamedVertices = 2500;
constexpr float leastShadowAlpha = 0.5f;

// Null unless the material has a flash or a hole to show. Only a null lets streamed triangles join
// a shared call, since a call carries one set of effects.
const Material* EffectsOf(const Item& item) {
    return item.material && (item.material->flash.a > 0 || item.material->HasHole()) ? item.material : nullptr;
}

/// A fading mesh is see-through all over.
int DrawnAs(int surface, const Item& item) { return item.tint.a < 1 ? Mesh::Translucent : surface; }

bool CastsShadow(const Item& item) { return item.castsShadow && item.tint.a >= leastShadowAlpha; }

// Copies triangles, shifting their indices by `base`, where the mesh's vertices begin in the
// stream. With `flip`, the triangle 0, 1, 2 at a base of 100 becomes 100, 102, 101, which undoes
// the reversed winding of a mirrored pose.
void AppendTriangles(std::vector<uint32_t>& target, const std::vector<uint32_t>& source, uint32_t base, bool flip) {
    const size_t start = target.size();
    target.resize(start + source.size());
    uint32_t* out = target.data() + start;
    for (size_t i = 0; i < source.size(); i += 3) {
        out[i] = base + source[i];
        out[i + 1] = base + source[i + (flip ? 2 : 1)];
        out[i + 2] = base + source[i + (flip ? 1 : 2)];
    }
}

}  // namespace

void MeshBatcher::Build(const DrawContext& context) {
    vertices.clear();
    indices.clear();
    shadowCalls.clear();
    for (auto& surfaceCalls : calls) surfaceCalls.clear();

    // Near things first: what they hide is then never shaded.
    std::vector<Item> items = context.Meshes();
    SortBy(items, [](const Item& item) { return item.distance; });
    for (const Item& item : items) {
        // An item out of view is still needed when its shadow may fall into the picture.
        if (item.tint.a <= 0 || (!item.isInView && !CastsShadow(item))) continue;
        const Matrix* transforms = &context.Matrices()[item.firstMatrix];
        if (item.isSkinned || item.mesh->vertices.size() <= mostStreamedVertices) {
            AddStreamed(item, transforms);
        } else {
            AddStanding(item, *transforms);
        }
    }

    Flush(sharedShadowIndices, shadowCalls);
    for (int surface = 0; surface < Mesh::SurfaceCount; ++surface) Flush(sharedIndices[surface], calls[surface]);
    // The calls were added from near to far, but see-through things must be laid over what is
    // behind them, so the far ones go first. The shared call, which `Flush` put at the front, is
    // thereby drawn last.
    std::ranges::reverse(calls[Mesh::Translucent]);
}

void MeshBatcher::AddStanding(const Item& item, const Matrix& transform) {
    size_t first = 0;
    for (int surface = 0; surface < Mesh::SurfaceCount; ++surface) {
        const Call call{item.mesh, first, item.mesh->indices[surface].size(), transform, item.tint, EffectsOf(item)};
        // Moves on even past surfaces that get no call, because the offset counts through all the
        // mesh's indices: with 300 solid, 0 water and 60 translucent ones, the translucent call
        // starts at 300.
        first += call.indexCount;
        if (call.indexCount == 0) continue;
        if (item.isInView) calls[DrawnAs(surface, item)].push_back(call);
        if (surface == Mesh::Solid && CastsShadow(item)) shadowCalls.push_back(call);
    }
}

void MeshBatcher::AddStreamed(const Item& item, const Matrix* transforms) {
    const auto base = uint32_t(vertices.size());
    // The first matrix decides for the whole mesh, also when it is skinned.
    const bool flip = IsMirroring(*transforms);
    Pose(item, transforms);

    // This comes before the view test, since an item out of view was posed for its shadow alone.
    // Only solid surfaces cast one.
    if (CastsShadow(item)) AppendTriangles(sharedShadowIndices, item.mesh->indices[Mesh::Solid], base, flip);
    if (!item.isInView) return;
    const Material* effects = EffectsOf(item);
    for (int surface = 0; surface < Mesh::SurfaceCount; ++surface) {
        const std::vector<uint32_t>& source = item.mesh->indices[surface];
        if (source.empty()) continue;
        const int drawnAs = DrawnAs(surface, item);
        if (effects) {
            // The call must be recorded before the triangles are appended, while the size of
            // `indices` is still the place where they will start.
            calls[drawnAs].push_back({.firstIndex = indices.size(), .indexCount = source.size(), .effects = effects});
        }
        AppendTriangles(effects ? indices : sharedIndices[drawnAs], source, base, flip);
    }
}

void MeshBatcher::Pose(const Item& item, const Matrix* transforms) {
    const Mesh& mesh = *item.mesh;
    // A mesh that is not skinned has a single matrix, and its vertices' bones are ignored.
    normalMatrices.resize(item.isSkinned ? mesh.bones.size() : 1);
    for (size_t i = 0; i < normalMatrices.size(); ++i) normalMatrices[i] = NormalMatrix(transforms[i]);

    const size_t start = vertices.size();
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    const bool isTinted = item.tint != Colors::white;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        MeshVertex& vertex = vertices[start + i];
        const size_t bone = item.isSkinned ? mesh.vertexBones[i] : 0;
        vertex.position = transforms[bone] * Vector4(vertex.position, 1);
        // The normal is left at whatever length the matrix gives it.
        vertex.normal = normalMatrices[bone] * vertex.normal;
        if (isTinted) vertex.color = Pixel::From(vertex.color.ToVector() * ToVector(item.tint));
    }
}

void MeshBatcher::Flush(std::vector<uint32_t>& shared, std::vector<Call>& target) {
    if (shared.empty()) return;
    // `firstIndex` has to be read before the shared indices are added behind it. Clearing the list
    // afterwards keeps its room for the next frame.
    target.insert(target.begin(), {.firstIndex = indices.size(), .indexCount = shared.size()});
    indices.insert(indices.end(), shared.begin(), shared.end());
    shared.clear();
}

}  // namespace scrap
