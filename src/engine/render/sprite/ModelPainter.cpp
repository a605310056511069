/*
 * Draws a mesh into a bitmap without the GPU. See turns the vertices to the view and colours them,
 * ExtentOf measures them, and a Canvas fits them in, fills the triangles against a depth buffer
 * and averages the samples down to pixels. Icons and pictures are lit squares with an outline,
 * which has to be added after drawing and before Result. Front and top views are unlit and take
 * the mesh's proportions, while a plan is lit, drawn to scale and sheared to show height.
 */
#include "engine/render/sprite/ModelPainter.h"

#include "engine/render/Mesh.h"

namespace scrap {

namespace {

// Each result pixel averages 2 by 2 samples, which smooths the edges.
constexpr int oversampling = 2;
constexpr int iconSize = 128;
constexpr int pictureSize = 376;
constexpr int frontSize = 128;
constexpr int topSize = 248;
constexpr float outlineWidth = 4.5f;
const Vector3 outlineColor(0.16f, 0.13f, 0.24f);

/// A vertex as seen: x right, y up and z away from the viewer.
struct SeenVertex {
    Vector3 position;
    Vector4 color;
};

/// A depth-buffered picture of premultiplied colours, larger than the result by `oversampling`.
class Canvas {
public:
    explicit Canvas(Vector2Int resultSize)
        : size(resultSize * oversampling), colors(size.x * size.y), depths(colors.size(), infinity) {}

    /// Draws the mesh centred and as large as fits within `margin` pixels of the result's edges.
    void DrawFitted(const Mesh& mesh, std::vector<SeenVertex> vertices, const Bounds& extent, float margin) {
        // The margin is in result pixels and counts on both sides: an icon has 256 samples across,
        // and a margin of 5.5 leaves 234.
        const Vector2 room = Vector2(size) - 2 * margin * oversampling;
        const Vector2 fit = room / glm::max(Vector2(extent.Size()), 1e-4f);
        // The tighter direction decides, so proportions hold.
        const float scale = std::min(fit.x, fit.y);
        for (SeenVertex& vertex : vertices) {
            // Y is flipped because rows run downwards. Z keeps the model's units, which the
            // tolerance in Plot is measured in.
            vertex.position = (vertex.position - extent.Center()) * Vector3(scale, -scale, 1);
            vertex.position += Vector3(Vector2(size) / 2.0f, 0);
        }
        for (const auto& surface : mesh.indices) {
            for (size_t i = 0; i < surface.size(); i += 3) {
                Fill(vertices[surface[i]], vertices[surface[i + 1]], vertices[surface[i + 2]]);
            }
        }
    }

    void AddOutline() {
        std::vector<float> distances(colors.size());
        for (size_t i = 0; i < colors.size(); ++i) distances[i] = colors[i].w > 0 ? 0 : infinity;
        // Two sweeps in opposite directions let distances spread from painted samples to all
        // sides.
        SpreadDistances(distances, 1);
        SpreadDistances(distances, -1);
        for (size_t i = 0; i < colors.size(); ++i) {
            // What is see-through gets a light backing, not the outline's dark one.
            const Vector4 backing(distances[i] == 0 ? Vector3(1) : outlineColor, 1);
            // Laid underneath, so opaque samples don't change. The edge lies at 9 samples: up to 8
            // the outline is full, at 8.5 it is half, from 9 on there is none.
            colors[i] += backing * Clamp01(outlineWidth * oversampling - distances[i]) * (1 - colors[i].w);
        }
    }

    Bitmap Result() const {
        Bitmap picture(size.x / oversampling, size.y / oversampling);
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = Average(x * oversampling, y * oversampling);
        }
        return picture;
    }

private:
    // Twice the signed area. Fill divides by the whole triangle's value, so the sign cancels and
    // both windings are drawn.
    static float Area(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

    /// The steps along a row, up to `last`, at which no corner's weight is negative.
    static std::pair<int, int> StepsInside(Vector3 weights, Vector3 perStep, int last) {
        // Without it, rounding could leave a sample on a shared edge outside both triangles and
        // open a gap.
        constexpr float seamTolerance = 1e-5f;
        float from = 0, to = float(last);
        for (int corner = 0; corner < 3; ++corner) {
            const float room = weights[corner] + seamTolerance;
            // A rising weight limits the start and a falling one the end: from -0.5 at 0.25 per
            // step, the row begins at step 2. A constant negative weight rules out the row.
            if (perStep[corner] > 0) from = std::max(from, -room / perStep[corner]);
            if (perStep[corner] < 0) to = std::min(to, -room / perStep[corner]);
            if (perStep[corner] == 0 && room < 0) to = -1;
        }
        // An empty range, so that the caller's loop doesn't run.
        if (from > to) return {0, -1};
        return {int(std::ceil(from)), int(to)};
    }

    void Fill(const SeenVertex& a, const SeenVertex& b, const SeenVertex& c) {
        const Vector2 pa = a.position, pb = b.position, pc = c.position;
        const float area = Area(pa, pb, pc);
        // Seen edge-on or without area; the divisions below would fail.
        if (area == 0) return;
        const Vector2Int low = glm::max(Vector2Int(glm::min(pa, glm::min(pb, pc))), 0);
        const Vector2Int high = glm::min(Vector2Int(glm::max(pa, glm::max(pb, pc))), size - 1);
        const Vector3 perStep = Vector3(pb.y - pc.y, pc.y - pa.y, pa.y - pb.y) / area;
        const Vector3 depthOfCorners(a.position.z, b.position.z, c.position.z);
        // Mixing could round an alpha of 1 to slightly less, and Plot would then blend instead of
        // replace. A plain colour is passed on exactly.
        const bool isPlain = a.color == b.color && b.color == c.color;
        for (int y = low.y; y <= high.y; ++y) {
            // Samples are taken at their centres.
            const Vector2 p(low.x + 0.5f, y + 0.5f);
            const Vector3 first = Vector3(Area(p, pb, pc), Area(pa, p, pc), Area(pa, pb, p)) / area;
            const auto [from, to] = StepsInside(first, perStep, high.x - low.x);
            for (int step = from; step <= to; ++step) {
                // Worked out from the first weight rather than summed up, so rounding errors don't
                // build up along the row.
                const Vector3 weights = first + perStep * float(step);
                Plot(y * size.x + low.x + step, glm::dot(weights, depthOfCorners),
                     isPlain ? a.color : a.color * weights.x + b.color * weights.y + c.color * weights.z);
            }
        }
    }

    void Plot(int index, float depth, Vector4 color) {
        // Of two shapes in one plane the later wins.
        constexpr float samePlane = 1e-5f;
        if (depth > depths[index] + samePlane) return;
        // Translucent samples count as well, so what is drawn later behind them is dropped.
        depths[index] = depth;
        // Premultiplied blending: half-transparent red over an empty sample gives (0.5, 0, 0,
        // 0.5).
        colors[index] = color.w == 1 ? color : Vector4(Vector3(color), 1) * color.w + colors[index] * (1 - color.w);
    }

    /// One sweep of a chamfer distance transform, forwards (1) or backwards (-1).
    void SpreadDistances(std::vector<float>& distances, int way) const {
        // Neighbours that a forward sweep has already passed; multiplied by -1 they fit the
        // backward one. The longer, slanted steps bring the distances closer to true ones.
        static const Vector2Int earlier[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {-2, -1}, {2, -1}, {-1, -2}, {1, -2}};
        const int count = int(distances.size());
        for (int step = 0; step < count; ++step) {
            const int index = way > 0 ? step : count - 1 - step;
            if (distances[index] == 0) continue;
            const Vector2Int point(index % size.x, index / size.x);
            for (Vector2Int offset : earlier) {
                const Vector2Int other = point + offset * way;
                if (other.x < 0 || other.y < 0 || other.x >= size.x || other.y >= size.y) continue;
                const float through = distances[other.y * size.x + other.x] + glm::length(Vector2(offset));
                distances[index] = std::min(distances[index], through);
            }
        }
    }

    Pixel Average(int left, int top) const {
        Vector4 sum(0);
        for (int y = top; y < top + oversampling; ++y) {
            for (int x = left; x < left + oversampling; ++x) sum += colors[y * size.x + x];
        }
        if (sum.w <= 0) return {};
        // Dividing by the summed alpha keeps empty samples from darkening the edge: one opaque red
        // sample of four gives full red at alpha 0.25.
        return Pixel::From(Vector4(Vector3(sum) / sum.w, sum.w / (oversampling * oversampling)));
    }

    // Has to be declared before the two buffers, as the constructor sizes them from it and members
    // are initialised in this order.
    Vector2Int size;
    std::vector<Vector4> colors;
    std::vector<float> depths;
};

/// A key light from the upper left with a small highlight; `normal` is as seen.
Vector3 Lit(Vector3 color, Vector3 normal) {
    const Vector3 toLight = glm::normalize(Vector3(-0.45f, 0.75f, -0.55f));
    // Z points away from the viewer, so minus forward is the direction towards them.
    const Vector3 halfway = glm::normalize(toLight - Axis::forward);
    // Faces at right angles to the light still get 0.3, and those that look straight at it are
    // held at 1.
    const float key = Clamp01(glm::dot(normal, toLight) * 0.75f + 0.3f);
    const float highlight = std::pow(Clamp01(glm::dot(normal, halfway)), 16.0f) * 0.14f;
    // Shade is cool and light is warm. The result can exceed 1, which See cuts off.
    return color * glm::mix(Vector3(0.66f, 0.66f, 0.78f), Vector3(1.14f, 1.12f, 1.06f), key) + highlight;
}

std::vector<SeenVertex> See(const Mesh& mesh, const glm::mat3& view, bool isLit) {
    std::vector<SeenVertex> seen;
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vector4 color = vertex.color.ToVector();
        // Glow fades the lighting out, and an unlit view treats each vertex as fully glowing.
        const Vector3 lit = glm::mix(Lit(color, view * vertex.normal), Vector3(color), isLit ? vertex.glow : 1);
        seen.push_back({view * vertex.position, {glm::min(lit, 1.0f), color.w}});
    }
    return seen;
}

// Maps (x, y, z) to (x, z, -y): Z points up the picture, and higher points are nearer.
glm::mat3 FromAbove() { return {Axis::right, -Axis::forward, Axis::up}; }

Bounds ExtentOf(const std::vector<SeenVertex>& vertices) {
    // Without vertices the extent is a point, and callers raise its size to 1e-4 before dividing.
    if (vertices.empty()) return {Vector3(0), Vector3(0)};
    Bounds extent;
    for (const SeenVertex& vertex : vertices) extent.Add(vertex.position);
    return extent;
}

Bitmap PaintFlat(const Mesh& mesh, const glm::mat3& view, int longestSide) {
    const std::vector<SeenVertex> vertices = See(mesh, view, false);
    const Bounds extent = ExtentOf(vertices);
    const Vector2 size = glm::max(Vector2(extent.Size()), 1e-4f);
    // The longer side gets `longestSide` and the other follows: 2 by 1 metres at 248 gives 248 by
    // 124. A thin mesh still gets one pixel.
    Canvas canvas(glm::max(Vector2Int(glm::round(size / std::max(size.x, size.y) * float(longestSide))), 1));
    canvas.DrawFitted(mesh, vertices, extent, 0);
    return canvas.Result();
}

Bitmap PaintLit(const Mesh& mesh, int size) {
    const Quaternion viewer = FromEuler({mesh.iconAngles.y, 180 + mesh.iconAngles.x, mesh.iconAngles.z});
    // `viewer` is the rotation of the viewer, so its inverse takes the model into the view.
    const std::vector<SeenVertex> vertices = See(mesh, glm::mat3_cast(glm::inverse(viewer)), true);
    Canvas canvas({size, size});
    // Leaves room for the outline and one pixel more, so that the edge doesn't cut it.
    canvas.DrawFitted(mesh, vertices, ExtentOf(vertices), outlineWidth + 1);
    canvas.AddOutline();
    return canvas.Result();
}

}  // namespace

Bitmap PaintIcon(const Mesh& mesh) { return PaintLit(mesh, iconSize); }

Bitmap PaintPicture(const Mesh& mesh) { return PaintLit(mesh, pictureSize); }

Bitmap PaintFront(const Mesh& mesh) { return PaintFlat(mesh, {Axis::right, Axis::up, -Axis::forward}, frontSize); }

Bitmap PaintTop(const Mesh& mesh) { return PaintFlat(mesh, FromAbove(), topSize); }

PlanPicture PaintPlan(const Mesh& mesh, float pixelsPerMetre) {
    constexpr float lean = 0.45f;
    std::vector<SeenVertex> vertices = See(mesh, FromAbove(), true);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 point = mesh.vertices[i].position;
        // Each metre of height moves a point 0.45 up the picture, so upright sides show. The light
        // was worked out before from straight above, and depth still follows height alone.
        vertices[i].position = {point.x, point.z + point.y * lean, -point.y};
    }
    const Bounds extent = ExtentOf(vertices);
    const Vector2 size = glm::max(Vector2(extent.Size()), 1e-4f);
    Canvas canvas(glm::max(Vector2Int(glm::round(size * pixelsPerMetre)), 1));
    canvas.DrawFitted(mesh, vertices, extent, 0);
    // The corner and size are in sheared metres, height included, and tell where the picture lies
    // on the plan.
    return {canvas.Result(), extent.min, size};
}

}  // namespace scrap
