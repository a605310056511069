#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace scrap {

class Texture;

struct DrawVertex {
    /// In the world; or on the screen, in pixels from the bottom left, with z = 0.
    Vector3 position{0};
    Vector2 uv{0};
    Color color;
};

enum class DrawMode {
    Plain,     ///< texture times colour, blended by alpha
    Additive,  ///< the same, added as light
    Text,      ///< the texture's alpha is a distance field: 0.5 on the edge, more inside
    Dissolve,  ///< plain, with a tint over a ragged part
};

/// A rectangle of the screen, in pixels from the bottom left; by default without limits.
struct ClipRect {
    Vector2 min{-infinity};
    Vector2 max{infinity};

    ClipRect Within(const ClipRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const ClipRect&) const = default;
};

struct DrawStyle {
    /// Null is plain white.
    const Texture* texture = nullptr;
    DrawMode mode = DrawMode::Plain;
    /// In the world: whether solid things in front hide it.
    bool depthTest = true;
    /// On the screen: nothing is drawn outside it.
    ClipRect clip;

    /// Text: the outline reaches `outlineWidth` (below 0.5) down the distance field, and fades with the
    /// vertices' alpha. `boldness` moves the edge itself the same way.
    Color outlineColor = Colors::black;
    float outlineWidth = 0;
    float boldness = 0;

    /// Dissolve: see `Material::dissolveAmount`.
    Color dissolveTint;
    float dissolveAmount = 0;
    /// Whether the ragged part vanishes instead.
    bool dissolveErases = false;
};

/// Unlit, blended, two-sided triangles for one frame. They appear in the order added; calls that look alike
/// are merged into few draws, so add things one by one without a care for batching.
class DrawList {
public:
    /// Groups are drawn by rising queue, then rising order, then from far to near; equals as added.
    struct GroupKey {
        int queue = 0;
        int order = 0;
        float nearness = 0;

        auto operator<=>(const GroupKey&) const = default;
    };

    /// A vertex as the shaders take it.
    struct PackedVertex {
        Vector3 position;
        Vector2 uv;
        Pixel color;
        /// The outline or the dissolve's tint.
        Pixel secondColor;
        /// Text: the edges of letter and outline. Others: the part that covers, and the dissolve's amount.
        Vector2 values;
    };

    /// What must be the same within one draw.
    struct State {
        const Texture* texture;
        DrawMode shader;
        bool depthTest;
        ClipRect clip;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::vector<uint32_t> indices;
    };

    /// `indices` count from the first of `corners`.
    void AddTriangles(const DrawStyle& style, std::span<const DrawVertex> corners, std::span<const uint32_t> indices);
    /// The corners go round the quad.
    void AddQuad(const DrawStyle& style, const std::array<DrawVertex, 4>& corners);
    /// What is added from now on is sorted as one.
    void BeginGroup(GroupKey key) { group = key; }
    void Clear();

    const std::vector<PackedVertex>& Vertices() const { return vertices; }
    /// The draws, in order. `projection` takes positions to clip space, to tell what overlaps.
    std::vector<Batch> Batches(const Matrix& projection) const;

private:
    /// Triangles that were added one after another in the same state and group.
    struct Run {
        GroupKey group;
        State state;
        size_t firstIndex;
        size_t indexCount;
    };

    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> allIndices;
    std::vector<Run> runs;
    GroupKey group;
};

}  // namespace scrap
