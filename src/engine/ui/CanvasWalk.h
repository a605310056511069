#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawnPiece.h"

namespace scrap {

class Painter;

/// A rectangle with all that it takes from those above it.
struct Placement {
    Rect* rect = nullptr;
    /// From its own space to the screen's pixels, or to the world; only for drawing.
    Matrix matrix{1};
    /// Of that space against the canvas's; only for drawing.
    float scale = 1;
    GroupState groups{};
    std::optional<Area> clip{};
    bool greyedOut = false;
};

/// The rectangles of one canvas, in drawing order. It lasts for one call only.
class CanvasWalk {
public:
    /// Drawing leaves out what is faded out; pressing leaves out the feedback of controls.
    enum class Purpose { Drawing, Pressing };

    /// `alpha` fades the whole canvas.
    CanvasWalk(const Canvas& canvas, const Matrix& rootMatrix, Purpose purpose, float alpha = 1);
    ~CanvasWalk();
    CanvasWalk(const CanvasWalk&) = delete;
    CanvasWalk& operator=(const CanvasWalk&) = delete;

    void Paint(Painter& painter) const;
    /// The topmost object that catches a press; null when there is none.
    Object* ObjectAt(Vector2 pixels) const;
    /// What its texts, pictures and panels cover, through `project` from the root matrix's space; empty (min above
    /// max) if nothing.
    Area DrawnArea(const std::function<Vector2(Vector3)>& project) const;
    /// The same where the root matrix leads to the screen's pixels.
    Area DrawnArea() const;

    /// What it draws, in drawing order, through `project` from the root matrix's space.
    std::vector<DrawnPiece> Pieces(const std::function<Vector2(Vector3)>& project) const;

private:
    void Visit(Placement placement);
    void VisitChild(Rect& child, const Placement& parent);
    static bool Catches(const Placement& placement, Vector2 pixels);
    /// Each thing that it draws, through `project` from the root matrix's space, in drawing order.
    template <class Project, class Take>
    void EachPiece(const Project& project, const Take& take) const;
    template <class Project>
    Area DrawnAreaThrough(const Project& project) const;

    Purpose purpose;
    bool onScreen;
    std::vector<Placement> placements;
    std::vector<Placement> putOnTop;
};

}  // namespace scrap
