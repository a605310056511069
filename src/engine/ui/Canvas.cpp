#include "engine/ui/Canvas.h"

#include "engine/core/Lists.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Painter.h"

namespace scrap {
namespace {

/// How far, in units, the widgets of a world canvas may stick out of its rectangle and still be drawn.
constexpr float overhang = 250;

/// The enabled canvases; it has them drawn.
struct Canvases : Tracked {
    Canvases() {
        DrawEvents::OnDrawScreen().Subscribe(this, [this](DrawList& list) {
            for (const Canvas* canvas : onScreen) canvas->DrawOnScreen(list);
        });
        DrawEvents::OnDrawWorld().Subscribe(this, [this](DrawContext& context) {
            for (const Canvas* canvas : inWorld) canvas->DrawInWorld(context);
        });
    }

    std::vector<Canvas*>& In(CanvasSpace space) { return space == CanvasSpace::Screen ? onScreen : inWorld; }

    std::vector<Canvas*> onScreen;
    std::vector<Canvas*> inWorld;
};

}  // namespace

REGISTER_TYPE(Canvas);

void Canvas::Describe(Fields<Canvas>& fields) { FIELDS(space, order, unit, faceCamera, depthTest, keepInView, queue); }

const std::vector<Canvas*>& Canvas::All(CanvasSpace space) { return RunLocal<Canvases>().In(space); }

void Canvas::OnEnable() {
    std::vector<Canvas*>& canvases = RunLocal<Canvases>().In(space);
    canvases.push_back(this);
    if (IsOnScreen()) SortBy(canvases, [](const Canvas* canvas) { return canvas->order; });
    GetRect().MarkLayoutDirty();
}

void Canvas::OnDisable() { std::erase(RunLocal<Canvases>().In(space), this); }

float Canvas::ScreenScale() {
    const Vector2 ratio = Vector2(Screen::Size()) / referenceSize;
    return std::min(ratio.x, ratio.y);
}

Vector2 Canvas::ScreenSize() { return Vector2(Screen::Size()) / ScreenScale(); }

Matrix Canvas::ScreenMatrix() {
    return Compose(Vector3(Vector2(Screen::Size()) * 0.5f, 0), noRotation, Vector3(ScreenScale(), ScreenScale(), 0));
}

Vector3 Canvas::FromScreen(Vector2 pixels) const {
    return GetObject().TransformPoint(Vector3(pixels / ScreenScale() - ScreenSize() * 0.5f, 0));
}

Vector2 Canvas::ToScreen(Vector3 position) const {
    return ScreenMatrix() * Vector4(GetObject().InverseTransformPoint(position), 1);
}

void Canvas::DrawOnScreen(DrawList& list) const {
    Painter painter(list, 1 / ScreenScale(), false);
    CanvasWalk(*this, ScreenMatrix(), CanvasWalk::Purpose::Drawing).Paint(painter);
}

void Canvas::DrawInWorld(DrawContext& context) const {
    const Object& object = GetObject();
    const Camera& camera = context.GetCamera();
    const Vector3 center = Position();
    const Vector3 scale = object.WorldScale() * unit;
    const float metresPerUnit = std::max(std::abs(scale.x), std::abs(scale.y));
    const float reach = (glm::length(GetRect().Size()) + overhang) * metresPerUnit;
    if (!camera.cullingMask.Contains(object.GetLayer())) return;
    if (!camera.ViewFrustum().Touches({center - reach, center + reach})) return;

    const Vector3 oneUnitUp = center + camera.GetObject().Up() * metresPerUnit;
    const float pixelsPerUnit = camera.WorldToScreenPoint(oneUnitUp).y - camera.WorldToScreenPoint(center).y;
    constexpr float smallestVisible = 0.02f;
    if (!(pixelsPerUnit > smallestVisible)) return;

    const Quaternion rotation = faceCamera ? camera.GetObject().Rotation() : object.Rotation();
    const Vector3 drawnAt = DrawnCenter(camera, pixelsPerUnit, metresPerUnit);
    context.BeginGroup(drawnAt, queue, order);
    Painter painter(context.List(), 1 / pixelsPerUnit, depthTest);
    CanvasWalk(*this, Compose(drawnAt, rotation, scale), CanvasWalk::Purpose::Drawing).Paint(painter);
}

Vector3 Canvas::DrawnCenter(const Camera& camera, float pixelsPerUnit, float metresPerUnit) const {
    const Vector3 center = Position();
    if (!keepInView || !faceCamera) return center;
    const Area area = GetRect().LocalArea();
    const Vector2 anchor = Vector2(camera.WorldToScreenPoint(center));
    const Vector2 screen = Vector2(Screen::Size());
    Vector2 shift{0};
    for (int axis : {0, 1}) {
        const float low = anchor[axis] + area.min[axis] * pixelsPerUnit;
        const float high = anchor[axis] + area.max[axis] * pixelsPerUnit;
        const float most = high - low;
        if (low < 0) {
            shift[axis] = std::min(-low, most);
        } else if (high > screen[axis]) {
            shift[axis] = -std::min(high - screen[axis], most);
        }
    }
    const Object& view = camera.GetObject();
    return center + (view.Right() * shift.x + view.Up() * shift.y) * (metresPerUnit / pixelsPerUnit);
}

}  // namespace scrap
