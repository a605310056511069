/*
 * Flattens a canvas's tree of rectangles into a list of placements, parents before children, and
 * then answers from that list. The constructor does the whole walk, passing group state, clip and,
 * for drawing, the matrix down by value. Painting and measuring read the list forwards, while a
 * press reads it backwards so that the topmost widget answers first. Rectangles marked as on top
 * are put off until the rest of the tree is listed.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/Errors.h"
#include "engine/core/RunLocal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Text.h"

namespace scrap {
namespace {

// A child below this in x or y is skipped with all under it: a scale of 0.001 by 1 is enough.
constexpr float smallestScale = 0.002f;

// The result is upright even if the rectangle is turned: a square of side 100 turned by 45 degrees
// gives a box about 141 wide.
Area BoundsOnScreen(const Area& area, const Matrix& matrix) {
    const Bounds bounds = Bounds{Vector3(area.min, 0), Vector3(area.max, 0)}.Transformed(matrix);
    return {bounds.min, bounds.max};
}

/// The room of walks that have ended, for those to come: there are many a frame, each soon over.
struct SparePlacements : std::vector<std::vector<Placement>> {};

}  // namespace

CanvasWalk::CanvasWalk(const Canvas& canvas, const Matrix& rootMatrix, Purpose purpose, float alpha)
    : purpose(purpose), onScreen(canvas.IsOnScreen()) {
    GroupState groups = canvas.GroupsAbove();
    groups.alpha *= alpha;
    if (auto& spare = RunLocal<SparePlacements>(); !spare.empty()) {
        placements = std::move(spare.back());
        spare.pop_back();
    } else {
        // Enough for most labels at once, rather than growing step by step.
        placements.reserve(32);
    }
    // The root starts with the canvas's own matrix and with the groups above it already counted
    // in.
    Visit({.rect = &canvas.GetRect(), .matrix = rootMatrix, .groups = groups});
    // The list can grow while it is walked.
    for (size_t i = 0; i < putOnTop.size(); ++i) Visit(putOnTop[i]);
}

CanvasWalk::~CanvasWalk() {
    constexpr size_t mostKept = 8;
    auto& spare = RunLocal<SparePlacements>();
    if (spare.size() >= mostKept) return;
    // Clearing keeps the storage, which is what the next walk is after. Beyond eight spare lists
    // the storage is simply freed.
    placements.clear();
    spare.push_back(std::move(placements));
}

// Takes a copy, so what is changed here reaches the children but not the siblings, and survives
// growth of the list it came from.
void CanvasWalk::Visit(Placement placement) {
    Rect& rect = *placement.rect;
    placement.groups = placement.groups.Through(rect.group.Get());
    if (purpose == Purpose::Drawing) {
        // A faded branch is dropped whole unless a group below it ignores its parents and shows.
        // In that case the faded rectangles on the way are still listed, and painting passes over
        // them by their alpha.
        if (placement.groups.alpha <= 0 && !CanvasGroup::IsAnyIgnoringBelow(rect.GetObject())) return;
        if (rect.control) {
            // Once set it stays set for everything below, whatever the controls there say.
            placement.greyedOut |= !rect.control->IsInteractable();
            // Applied before the children are visited, so they grow and shrink with the control.
            placement.matrix *= Compose(Vector3(0), noRotation, Vector3(rect.control->FeedbackScale()));
        }
    } else if (!placement.groups.blocksRays && !CanvasGroup::IsAnyIgnoringBelow(rect.GetObject(), true)) {
        // Presses pass through all of it, as through a hidden panel.
        return;
    }
    // Listed before its own clip is applied: a clipping rectangle cuts its children, not itself.
    placements.push_back(placement);

    if (rect.clip && onScreen) {
        // A walk for presses does not carry the matrix down, so there the rectangle has to give
        // its own area on the screen. Nested clips narrow each other: 0 to 100 and 50 to 200 leave
        // 50 to 100.
        const Area own =
            purpose == Purpose::Drawing ? BoundsOnScreen(rect.LocalArea(), placement.matrix) : rect.ScreenArea();
        placement.clip = placement.clip ? placement.clip->Intersection(own) : own;
    }
    for (const Ref<Rect>& child : rect.ChildRects()) VisitChild(*child, placement);
}

void CanvasWalk::VisitChild(Rect& child, const Placement& parent) {
    const Object& object = child.GetObject();
    const Vector3 scale = object.LocalScale();
    if (std::min(std::abs(scale.x), std::abs(scale.y)) < smallestScale) return;

    Placement placement = parent;
    placement.rect = &child;
    // A press is tested against each rectangle as the objects place it; only drawing needs the way down.
    if (purpose == Purpose::Drawing) {
        placement.matrix *= Compose(object.LocalPosition(), object.LocalRotation(), scale);
        // Takes the larger axis and multiplies on the way down: a child of 0.5 by 1.5 under a
        // scale of 2 gets 3.
        placement.scale *= std::max(std::abs(scale.x), std::abs(scale.y));
    }
    // It escapes the clips above it but keeps its parent's matrix, groups and greying.
    if (child.onTop) {
        placement.clip.reset();
        putOnTop.push_back(placement);
    } else {
        Visit(placement);
    }
}

void CanvasWalk::Paint(Painter& painter) const {
    for (const Placement& placement : placements) {
        const Rect& rect = *placement.rect;
        if (placement.groups.alpha <= 0 || rect.graphics.empty()) continue;
        // Skips a rectangle that lies wholly outside its clip, before the painter is moved to it.
        if (placement.clip && !placement.clip->Overlaps(BoundsOnScreen(rect.LocalArea(), placement.matrix))) continue;
        painter.MoveTo(placement);
        for (const Ref<Graphic>& graphic : rect.graphics) {
            if (!graphic || !graphic->IsEnabled() || graphic->Alpha() <= 0) continue;
            Errors::Guard(graphic, [&] { graphic->Paint(painter, rect.LocalArea()); });
        }
    }
}

// Reports what would be drawn without regard to clips. All four corners are projected, since after
// a turn or a perspective any of them may be the outermost.
template <class Project, class Take>
void CanvasWalk::EachPiece(const Project& project, const Take& take) const {
    const auto through = [&](const Matrix& matrix, const Area& area) {
        Area drawn{Vector2(infinity), Vector2(-infinity)};
        for (const Vector2& corner :
             {area.min, area.max, Vector2(area.min.x, area.max.y), Vector2(area.max.x, area.min.y)}) {
            const Vector2 point = project(matrix * Vector4(corner, 0, 1));
            drawn.min = glm::min(drawn.min, point);
            drawn.max = glm::max(drawn.max, point);
        }
        return drawn;
    };
    for (const Placement& placement : placements) {
        if (placement.groups.alpha <= 0) continue;
        const Area own = placement.rect->LocalArea();
        for (const Ref<Graphic>& held : placement.rect->graphics) {
            Graphic* graphic = held.Get();
            if (!graphic || !graphic->IsEnabled() || graphic->Alpha() <= 0) continue;
            const float alpha = graphic->Alpha() * placement.groups.alpha;
            if (auto* text = dynamic_cast<Text*>(graphic)) {
                // A text without ink yields no piece. Graphics other than texts, images and
                // particles are not reported either.
                if (const std::optional<Area> ink = text->InkArea(own)) {
                    take(DrawnPiece{DrawnPiece::Kind::Text, graphic, through(placement.matrix, *ink), alpha});
                }
            } else if (auto* image = dynamic_cast<Image*>(graphic)) {
                const DrawnPiece::Kind kind = image->GetSprite() ? DrawnPiece::Kind::Icon : DrawnPiece::Kind::Panel;
                take(DrawnPiece{kind, graphic, through(placement.matrix, own), alpha});
            } else if (auto* particles = dynamic_cast<CanvasParticles*>(graphic)) {
                for (const Area& quad : particles->QuadAreas(own)) {
                    take(DrawnPiece{DrawnPiece::Kind::Particle, graphic, through(placement.matrix, quad), alpha});
                }
            }
        }
    }
}

// With nothing to measure, the area stays inside out, its minimum at infinity and its maximum at
// minus infinity, so a caller has to test for that.
template <class Project>
Area CanvasWalk::DrawnAreaThrough(const Project& project) const {
    // By the ink of its texts rather than their rectangles, which may be far wider.
    Area drawn{Vector2(infinity), Vector2(-infinity)};
    EachPiece(project, [&drawn](const DrawnPiece& piece) {
        if (piece.kind == DrawnPiece::Kind::Particle) return;
        drawn.min = glm::min(drawn.min, piece.area.min);
        drawn.max = glm::max(drawn.max, piece.area.max);
    });
    return drawn;
}

Area CanvasWalk::DrawnArea(const std::function<Vector2(Vector3)>& project) const { return DrawnAreaThrough(project); }

Area CanvasWalk::DrawnArea() const {
    return DrawnAreaThrough([](Vector3 point) { return Vector2(point); });
}

std::vector<DrawnPiece> CanvasWalk::Pieces(const std::function<Vector2(Vector3)>& project) const {
    std::vector<DrawnPiece> pieces;
    EachPiece(project, [&pieces](const DrawnPiece& piece) { pieces.push_back(piece); });
    return pieces;
}

// Group, clip and kind are tested before the point is brought into the rectangle's own space. A
// point that cannot be brought there counts as a miss. The reach widens the area for a catching
// control, not for a merely solid graphic.
bool CanvasWalk::Catches(const Placement& placement, Vector2 pixels) {
    if (!placement.groups.blocksRays || (placement.clip && !placement.clip->Contains(pixels))) return false;
    const Rect& rect = *placement.rect;
    const bool isControl = rect.control && rect.control->IsEnabled() && rect.control->CatchesPresses();
    const bool isSolid = std::ranges::any_of(rect.graphics, [](const Ref<Graphic>& graphic) {
        return graphic && graphic->IsEnabled() && graphic->BlocksRays();
    });
    if (!isControl && !isSolid) return false;
    const std::optional<Vector2> point = rect.ScreenToLocal(pixels);
    return point && rect.LocalArea().Grown(isControl ? rect.control->reach : 0).Contains(*point);
}

// Children are listed after their parents, so going backwards lets a button win over the panel it
// lies on. Null means that nothing here caught the press.
Object* CanvasWalk::ObjectAt(Vector2 pixels) const {
    for (auto placement = placements.rbegin(); placement != placements.rend(); ++placement) {
        if (Catches(*placement, pixels)) return &placement->rect->GetObject();
    }
    return nullptr;
}

}  // namespace scrap
