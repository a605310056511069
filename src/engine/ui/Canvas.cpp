#include "engine/ui/Canvas.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Lists.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeptInSight.h"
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
        DrawEvents::OnAskScreenCovered().Subscribe(this, [this](bool& covered) {
            covered |= std::ranges::any_of(onScreen, [](const Canvas* canvas) { return canvas->CoversScreen(); });
        });
    }

    std::vector<Canvas*>& In(CanvasSpace space) { return space == CanvasSpace::Screen ? onScreen : inWorld; }

    std::vector<Canvas*> onScreen;
    std::vector<Canvas*> inWorld;
};

}  // namespace

/// Where the labels of the world are placed each frame; kept from frame to frame, so that placing them allocates
/// nothing once it has room.
struct Canvas::Placing {
    struct Look {
        std::optional<InView> view;
        /// Where it is drawn, for those that give way.
        std::optional<Area> area;
        bool beyond = false;
        bool hidden = false;
    };
    std::vector<Look> looks;
    std::vector<KeptInSight::Sight> kept;
    std::vector<Canvas*> shown;
    std::vector<std::optional<Area>> hangs;
    std::vector<size_t> ranked;
    std::vector<Area> barred;
    std::vector<const Canvas*> gaveWayTo;
    std::vector<const Object*> aboveIgnoring;
    const Camera* camera = nullptr;
};

REGISTER_TYPE(Canvas);

void Canvas::Describe(Fields<Canvas>& fields) {
    FIELDS(space, order, unit, faceCamera, depthTest, keepInView, giveWay, clearsThings, queue);
    INSPECT(wayAlpha, wayLift, viewAlpha);
}

const std::vector<Canvas*>& Canvas::All(CanvasSpace space) { return RunLocal<Canvases>().In(space); }

void Canvas::OnEnable() {
    std::vector<Canvas*>& canvases = RunLocal<Canvases>().In(space);
    canvases.push_back(this);
    if (IsOnScreen()) SortBy(canvases, [](const Canvas* canvas) { return canvas->order; });
    GetRect().MarkLayoutDirty();
    hasGivenWay = false;
    gaveWayTo.clear();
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

GroupState Canvas::GroupsAbove() const {
    const Object* above = GetObject().Parent();
    return above ? groupsAbove.Of(*above) : GroupState();
}

bool Canvas::CoversScreen() const {
    const Area screen{Vector2(0), Vector2(Screen::Size())};
    const auto covers = [&screen](const Object& object) {
        const auto* panel = object.GetComponent<Image>();
        if (!panel || !panel->IsEnabled() || panel->GetSprite() || panel->Alpha() < 1) return false;
        if (!object.IsActive() || GroupState::Of(object).alpha < 1) return false;
        const Area area = Rect::Of(const_cast<Object&>(object)).ScreenArea();
        return area.Contains(screen.min) && area.Contains(screen.max);
    };
    if (covers(GetObject())) return true;
    return std::ranges::any_of(GetObject().Children(), [&covers](const Object* child) { return covers(*child); });
}

void Canvas::DrawOnScreen(DrawList& list) const {
    Painter painter(list, 1 / ScreenScale(), false);
    CanvasWalk(*this, ScreenMatrix(), CanvasWalk::Purpose::Drawing).Paint(painter);
}

std::vector<DrawnPiece> Canvas::DrawnPieces(const Camera* camera) const {
    if (IsOnScreen()) {
        return CanvasWalk(*this, ScreenMatrix(), CanvasWalk::Purpose::Drawing).Pieces([](Vector3 point) {
            return Vector2(point);
        });
    }
    if (!camera) return {};
    const std::optional<InView> view = ViewIn(*camera, true, true);
    if (!view || camera->WorldToScreenPoint(Vector3(view->matrix[3])).z <= 0) return {};
    return CanvasWalk(*this, view->matrix, CanvasWalk::Purpose::Drawing, DrawnAlpha()).Pieces([camera](Vector3 point) {
        return Vector2(camera->WorldToScreenPoint(point));
    });
}

std::optional<Canvas::InView> Canvas::ViewIn(const Camera& camera, bool keptInView, bool lifted, bool* beyond,
                                             bool measured, const Frustum* frustum) const {
    const Object& object = GetObject();
    Vector3 center = Position();
    const Vector3 scale = object.WorldScale() * unit;
    const float metresPerUnit = std::max(std::abs(scale.x), std::abs(scale.y));
    const float reach = (glm::length(GetRect().Size()) + overhang) * metresPerUnit;
    if (!camera.cullingMask.Contains(object.GetLayer())) return {};
    if (!(frustum ? *frustum : camera.ViewFrustum()).Touches({center - reach, center + reach})) return {};

    const Object& eye = camera.GetObject();
    const Vector3 place = camera.WorldToScreenPoint(center);
    const float pixelsPerUnit = camera.WorldToScreenPoint(center + eye.Up() * metresPerUnit).y - place.y;
    constexpr float smallestVisible = 0.02f;
    if (!(pixelsPerUnit > smallestVisible)) return {};

    const Quaternion rotation = faceCamera ? eye.Rotation() : object.Rotation();
    // Kept in view, it is gone while its place is off the screen, and is not worth measuring.
    const Vector2 screen = Vector2(Screen::Size());
    if (beyond && keptInView && keepInView && faceCamera &&
        !(place.x >= 0 && place.y >= 0 && place.x <= screen.x && place.y <= screen.y)) {
        *beyond = true;
        return InView{Compose(center, rotation, scale), pixelsPerUnit};
    }
    const float metresPerPixel = metresPerUnit / pixelsPerUnit;
    // Facing the camera, it keeps its size on the screen as it is moved across it, so that one walk over its widgets
    // tells where it is drawn after every move. Its plane is the screen's, which shows it without perspective: a
    // scale and a move lead from its units to the screen's pixels.
    std::optional<Area> area;
    if (faceCamera && (measured || (keptInView && keepInView))) {
        // The screen's pixels are square.
        const float pixelsPerMetre = pixelsPerUnit / metresPerUnit;
        area = AreaIn(Compose(Vector3(Vector2(place), 0), noRotation, Vector3(Vector2(scale) * pixelsPerMetre, 0)));
    } else if (keptInView && keepInView) {
        area = AreaIn(camera, Compose(center, rotation, scale));
    }
    const auto move = [&](Vector2 pixels) {
        center += (eye.Right() * pixels.x + eye.Up() * pixels.y) * metresPerPixel;
        if (area) area = area->Moved(pixels);
    };
    // Out of the way of what it was measured to cover where it is kept in view, and then still in view.
    if (keptInView && keepInView && area) move(IntoView(camera, center, *area, beyond));
    const std::optional<Area> unlifted = area;
    if (lifted && wayLift != 0) {
        move({0, wayLift});
        if (area && keptInView) move(IntoView(camera, center, *area, nullptr));
    }
    if (!faceCamera) return InView{Compose(center, rotation, scale), pixelsPerUnit};
    return InView{Compose(center, rotation, scale), pixelsPerUnit, area, unlifted};
}

Vector2 Canvas::IntoView(const Camera& camera, Vector3 center, const Area& area, bool* beyond) const {
    const Vector2 screen = Vector2(Screen::Size());
    // One that lies in the world, such as a button on a map, stays where it is and fades away while the edge cuts it.
    if (!faceCamera) {
        if (beyond && !(area.min.x >= 0 && area.min.y >= 0 && area.max.x <= screen.x && area.max.y <= screen.y)) {
            *beyond = true;
        }
        return Vector2(0);
    }
    // It is read as its owner's, so it goes with its place rather than stand on the screen's edge with nobody there.
    const Vector3 place = camera.WorldToScreenPoint(center);
    if (beyond && !(place.z > 0 && place.x >= 0 && place.y >= 0 && place.x <= screen.x && place.y <= screen.y)) {
        *beyond = true;
    }
    const float margin = 6 * ScreenScale();
    Vector2 shift{0};
    for (int axis : {0, 1}) {
        const float low = area.min[axis] - margin;
        const float high = area.max[axis] + margin;
        const float most = high - low;
        const float needed = low < 0 ? -low : std::min(0.0f, screen[axis] - high);
        if (beyond && std::abs(needed) > most) *beyond = true;
        shift[axis] = std::clamp(needed, -most, most);
    }
    return shift;
}

void Canvas::DrawInWorld(DrawContext& context) const {
    const std::optional<InView> view = ViewIn(context.GetCamera(), true, true);
    if (!view) return;
    context.BeginGroup(Vector3(view->matrix[3]), queue, order);
    Painter painter(context.List(), 1 / view->pixelsPerUnit, depthTest);
    CanvasWalk(*this, view->matrix, CanvasWalk::Purpose::Drawing, DrawnAlpha()).Paint(painter);
}

std::optional<Area> Canvas::AreaOnScreen(const Camera& camera, bool lifted) const {
    const std::optional<InView> view = ViewIn(camera, true, lifted);
    if (!view) return {};
    return view->area ? view->area : AreaIn(camera, view->matrix);
}

std::optional<Area> Canvas::AreaIn(const Camera& camera, const Matrix& matrix) const {
    const Area area = CanvasWalk(*this, matrix, CanvasWalk::Purpose::Drawing).DrawnArea([&](Vector3 point) {
        return Vector2(camera.WorldToScreenPoint(point));
    });
    if (area.min.x > area.max.x) return {};
    return area;
}

std::optional<Area> Canvas::AreaIn(const Matrix& toPixels) const {
    const Area area = CanvasWalk(*this, toPixels, CanvasWalk::Purpose::Drawing).DrawnArea();
    if (area.min.x > area.max.x) return {};
    return area;
}

void Canvas::GiveWayAll() {
    const Camera* camera = Camera::Main();
    const std::vector<Canvas*>& all = RunLocal<Canvases>().inWorld;
    Placing& placing = RunLocal<Placing>();
    placing.camera = camera;
    // Each is measured once, where it hangs now, lifted and not.
    std::vector<Placing::Look>& looks = placing.looks;
    looks.assign(all.size(), {});
    for (size_t i = 0; i < all.size(); ++i) all[i]->lookIndex = i;
    if (camera) {
        const Frustum& frustum = camera->ViewFrustum();
        const Vector3 eye = camera->GetObject().Position();
        std::vector<const Object*>& aboveIgnoring = placing.aboveIgnoring;
        CanvasGroup::AboveShownIgnoring(aboveIgnoring);
        for (size_t i = 0; i < all.size(); ++i) {
            // Faded out by its own group, it draws nothing, and covers nothing, wherever it is.
            const CanvasGroup* group = all[i]->GetRect().Group();
            if (group && group->IsEnabled() && group->Alpha() <= 0 &&
                std::ranges::find(aboveIgnoring, &all[i]->GetObject()) == aboveIgnoring.end()) {
                looks[i].hidden = true;
                continue;
            }
            looks[i].view =
                all[i]->ViewIn(*camera, true, true, &looks[i].beyond, all[i]->giveWay != GiveWay::Never, &frustum);
            if (looks[i].view) all[i]->eyeDistance = Distance(all[i]->Position(), eye);
        }
    }
    for (size_t i = 0; i < all.size(); ++i) {
        const std::optional<InView>& view = looks[i].view;
        if (!view || all[i]->giveWay == GiveWay::Never) continue;
        looks[i].area = all[i]->faceCamera ? view->area : all[i]->AreaIn(*camera, view->matrix);
    }
    // Where a canvas stands among them, or past them all.
    const auto indexOf = [&all](const Canvas& canvas) {
        return canvas.lookIndex < all.size() && all[canvas.lookIndex] == &canvas ? canvas.lookIndex : all.size();
    };
    // Small enough to be held without allocating.
    const auto areaOf = [&placing, &indexOf](const Canvas& canvas) -> std::optional<Area> {
        const size_t at = indexOf(canvas);
        if (at == placing.looks.size() || canvas.giveWay == GiveWay::Never) {
            return canvas.AreaOnScreen(*placing.camera, true);
        }
        return placing.looks[at].area;
    };
    std::vector<KeptInSight::Sight>& kept = placing.kept;
    kept.clear();
    if (camera) KeptInSight::OnScreen(*camera, areaOf, kept);
    // Quick enough to clear the way as one walks in, slow enough not to flicker at an edge.
    constexpr float fadeSeconds = 0.25f;
    constexpr float moveRate = 20;
    // Over a thing it stays readable; over a widget or a label, letters on letters, it goes altogether, since a ghost
    // that can still be read only muddles what lies over it.
    constexpr float fadedOverThing = 0.4f;
    constexpr float fadedOverWidget = 0;
    constexpr float gapUnits = 4;
    // In heights of what it gives way to, or of itself under a widget.
    constexpr float farthestMove = 2;
    const float delta = Time::RealDelta();
    const float gap = gapUnits * ScreenScale();
    const float step = delta / fadeSeconds;

    // Those that give way and show anything; one out of view, hidden by its group or shrunk to nothing costs little,
    // and is placed afresh when it shows again.
    std::vector<Canvas*>& shown = placing.shown;
    shown.clear();
    kept.reserve(kept.size() + all.size());
    // Those kept in sight by themselves are listed already.
    const size_t keptByThemselves = kept.size();
    const auto isKept = [&kept, keptByThemselves](const Canvas* canvas) {
        return std::any_of(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(keptByThemselves),
                           [canvas](const KeptInSight::Sight& sight) { return sight.canvas == canvas; });
    };
    // Where each of them hangs, kept in view but not lifted out of the way.
    std::vector<std::optional<Area>>& hangs = placing.hangs;
    hangs.clear();
    const std::optional<Area> nowhere;
    for (size_t i = 0; i < all.size(); ++i) {
        Canvas* canvas = all[i];
        const std::optional<InView>& view = looks[i].view;
        if (canvas->keepInView) {
            // Gone at once, back gradually, so that it does not flicker on an edge; faded out, it shows straight away
            // when it is faded in, unless it is beyond the edge then.
            canvas->viewAlpha = looks[i].hidden            ? 1
                                : looks[i].beyond || !view ? 0
                                                           : std::min(1.0f, canvas->viewAlpha + step);
        }
        if (canvas->giveWay == GiveWay::Never) continue;
        const std::optional<Area>& area = looks[i].area;
        if (!area) {
            canvas->hasGivenWay = false;
            canvas->gaveWayTo.clear();
            continue;
        }
        shown.push_back(canvas);
        hangs.push_back(canvas->wayLift == 0 ? area : view->unlifted ? view->unlifted : canvas->AreaOnScreen(*camera));
        // Every label of the world that gives way is also one that others give way to, so that of two signs or
        // bubbles on each other one clears the other.
        if (canvas->DrawnAlpha() > 0 && !isKept(canvas)) kept.push_back({*area, false, canvas});
    }
    // Placed from those that the others give way to, the nearest of the first queue, down to the farthest of the last,
    // so that each is measured against where those it gives way to are drawn now rather than a frame ago.
    std::vector<size_t>& ranked = placing.ranked;
    ranked.resize(shown.size());
    std::iota(ranked.begin(), ranked.end(), size_t{0});
    if (camera) {
        std::ranges::stable_sort(ranked, [&](size_t a, size_t b) {
            if (shown[a]->queue != shown[b]->queue) return shown[a]->queue < shown[b]->queue;
            return shown[a]->eyeDistance < shown[b]->eyeDistance;
        });
    }
    // Where it is drawn once placed, for those placed after it.
    const auto placed = [&kept](const Canvas* canvas, const std::optional<Area>& area) {
        if (!area) return;
        const Area moved = area->Moved({0, canvas->wayLift});
        const auto sight = std::ranges::find(kept, canvas, &KeptInSight::Sight::canvas);
        if (sight != kept.end()) {
            sight->area = moved;
        } else if (canvas->DrawnAlpha() > 0) {
            kept.push_back({moved, false, canvas});
        }
    };
    // Whether the one being placed gives way to each of those kept in sight.
    std::vector<Area>& barred = placing.barred;
    std::vector<const Canvas*>& gaveWayTo = placing.gaveWayTo;
    for (const size_t index : ranked) {
        Canvas* canvas = shown[index];
        // Measured where it hangs, kept in view, not where it was moved to, so that it stays moved while it would
        // cover.
        const std::optional<Area>& area = kept.empty() ? nowhere : hangs[index];
        float lift = 0;
        float drop = 0;
        bool fade = false;
        float faded = fadedOverThing;
        const bool rises = canvas->giveWay == GiveWay::Rise;
        const auto givesWayTo = [canvas, &indexOf](const Canvas& label) {
            // Of two labels of the world, one gives way to the other: that of a later queue, such as a damage
            // number to a speech bubble, and in the same queue the farther to the nearer, which is drawn over it.
            if (&label == canvas) return false;
            // While two still meet, the one that gave way goes on giving way, so that the two do not trade places as
            // they move, such as a counter that rises past another, the one sliding back onto the other.
            if (std::ranges::find(canvas->gaveWayTo, &label) != canvas->gaveWayTo.end()) return true;
            if (std::ranges::find(label.gaveWayTo, canvas) != label.gaveWayTo.end()) return false;
            if (label.queue != canvas->queue) return label.queue < canvas->queue;
            if (label.eyeDistance != canvas->eyeDistance) return label.eyeDistance < canvas->eyeDistance;
            // At one place, such as two counters that pop up together, the later gives way.
            return indexOf(label) < indexOf(*canvas);
        };
        // Where it may not end up: on a widget, or on a label that it gives way to.
        barred.clear();
        gaveWayTo.clear();
        for (size_t k = 0; area && k < kept.size(); ++k) {
            const KeptInSight::Sight& sight = kept[k];
            // Moved only up or down, it never meets what lies beside it.
            if (std::max(sight.area.min.x, area->min.x) > std::min(sight.area.max.x, area->max.x)) continue;
            const bool gives = sight.canvas && givesWayTo(*sight.canvas);
            if (sight.isWidget || gives) barred.push_back(sight.area);
            if (!sight.area.Overlaps(*area)) continue;
            if (sight.canvas && !gives) continue;
            if (sight.canvas) gaveWayTo.push_back(sight.canvas);
            if (!sight.isWidget && !sight.canvas && !canvas->clearsThings) continue;
            // A thing is cleared by rising over it and a widget of the interface by sinking below it, unless that
            // would take it far from its place.
            if (sight.isWidget) {
                // Below a widget at the top of the screen, above one at the bottom.
                const bool isLow = sight.area.Center().y < 0.5f * static_cast<float>(Screen::Height());
                const float needed =
                    isLow ? sight.area.max.y + gap - area->min.y : area->max.y - sight.area.min.y + gap;
                if (rises && needed <= farthestMove * area->Size().y) {
                    (isLow ? lift : drop) = std::max(isLow ? lift : drop, needed);
                } else {
                    fade = true;
                    faded = fadedOverWidget;
                }
            } else {
                const float needed = sight.area.max.y + gap - area->min.y;
                // A label kept in view at the top edge goes below another label rather than out of view.
                const float below = area->max.y + gap - sight.area.min.y;
                const bool isAtTop =
                    canvas->keepInView && sight.canvas && area->max.y + needed > static_cast<float>(Screen::Height());
                if (rises && isAtTop && below <= farthestMove * sight.area.Size().y) {
                    drop = std::max(drop, below);
                } else if (rises && !isAtTop && needed <= farthestMove * sight.area.Size().y) {
                    lift = std::max(lift, needed);
                } else {
                    fade = true;
                }
            }
        }
        // Caught between the two, or moved onto another widget or label, or left on a label, it stays and fades, as
        // far as under a widget: letters on letters are read as neither.
        const bool endsOnOther = area && std::ranges::any_of(barred, [&](const Area& other) {
                                     return other.Overlaps(area->Moved({0, lift - drop}));
                                 });
        // Kept in view, it cannot be moved out of it.
        const float height = static_cast<float>(Screen::Height());
        const bool endsOutOfView = area && canvas->keepInView && (lift > 0 || drop > 0) &&
                                   (area->max.y + lift - drop > height || area->min.y + lift - drop < 0);
        if ((lift > 0 && drop > 0) || endsOnOther || endsOutOfView) {
            fade = true;
            faded = fadedOverWidget;
        }
        const float shift = fade ? 0 : lift - drop;
        canvas->gaveWayTo.assign(gaveWayTo.begin(), gaveWayTo.end());
        if (!canvas->hasGivenWay) {
            canvas->wayLift = shift;
            canvas->wayAlpha = fade ? faded : 1;
            // Until it draws something, such as while it grows from nothing, it has not been placed yet.
            canvas->hasGivenWay = area.has_value() || kept.empty();
            placed(canvas, area);
            continue;
        }
        // Out of the way it moves at once, since sliding there it would cross what it clears; back to its place, where
        // nothing is left to clear, it slides.
        const bool isOutward = std::abs(shift) > std::abs(canvas->wayLift) || shift * canvas->wayLift < 0;
        float next = isOutward ? shift : canvas->wayLift + (shift - canvas->wayLift) * std::min(1.0f, delta * moveRate);
        // What it cleared, or another label, may have moved across its way back, such as a counter that rises as it
        // hides: rather than slide over it, it goes straight to its place, which those after it clear.
        const bool crosses = area && std::ranges::any_of(kept, [&](const KeptInSight::Sight& sight) {
                                 return (sight.isWidget || (sight.canvas && sight.canvas != canvas)) &&
                                        sight.area.Overlaps(area->Moved({0, next}));
                             });
        if (crosses) next = shift;
        canvas->wayLift = next;
        // What it covers is read at once, so it goes at once, and comes back gradually.
        canvas->wayAlpha = fade ? std::min(canvas->wayAlpha, faded) : std::min(1.0f, canvas->wayAlpha + step);
        placed(canvas, area);
    }
}

}  // namespace scrap
