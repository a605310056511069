#include "playtest/layout/LayoutCheck.h"

#include <fmt/core.h>

#include <filesystem>
#include <regex>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "playtest/Driver.h"

namespace scrap {
namespace {

LayoutCheck* current = nullptr;

/// Fainter than this cannot be read at all; anything stronger counts, a ghost as well. A widget fainter than `solid`
/// hides nothing.
constexpr float seen = 0.05f;
constexpr float solid = 0.5f;
/// A panel that covers this much of the screen is a backdrop: what lies under it is out of play.
constexpr float backdropShare = 0.85f;
/// A picture wider than this part of the screen's shorter side is decoration, such as rays behind a banner.
constexpr float decorationShare = 0.4f;
/// Pixels that two things may share, or by which the screen's edge may cut, before it counts.
constexpr float tolerance = 1.5f;

struct Seen {
    DrawnPiece piece;
    const Canvas* canvas;
    bool inWorld;
    const Object* object;
    std::string what;
};

std::string Plain(const std::string& text) {
    static const std::regex tags("<[^>]*>");
    return std::regex_replace(text, tags, " ");
}

std::string Describe(const DrawnPiece& piece) {
    const Object& object = piece.graphic->GetObject();
    std::string what = object.Path();
    if (piece.kind == DrawnPiece::Kind::Text) {
        what += " \"" + Plain(static_cast<const Text*>(piece.graphic)->GetText()) + "\"";
    }
    return what;
}

/// All that is drawn, in the order of drawing: the world's canvases under the screen's.
std::vector<Seen> Look() {
    std::vector<Seen> all;
    const Camera* camera = Camera::Main();
    const auto add = [&all, camera](const Canvas& canvas) {
        for (const DrawnPiece& piece : canvas.DrawnPieces(camera)) {
            if (piece.alpha < seen || !(piece.area.min.x < piece.area.max.x)) continue;
            all.push_back({piece, &canvas, !canvas.IsOnScreen(), &piece.graphic->GetObject(), Describe(piece)});
        }
    };
    for (const Canvas* canvas : Canvas::All(CanvasSpace::World)) add(*canvas);
    for (const Canvas* canvas : Canvas::All(CanvasSpace::Screen)) add(*canvas);
    return all;
}

float AreaOf(const Area& area) { return std::max(0.0f, area.Size().x) * std::max(0.0f, area.Size().y); }

/// Letters set side by side may touch; it counts when they share a good part of the smaller one on the screen.
bool Share(const Area& a, const Area& b, const Area& screen) {
    constexpr float part = 0.2f;
    const Area common = a.Intersection(b).Intersection(screen);
    const Vector2 smaller = glm::min(a.Size(), b.Size());
    return common.Size().x > std::max(tolerance, part * smaller.x) &&
           common.Size().y > std::max(tolerance, part * smaller.y);
}

bool IsLabel(const Seen& seenPiece, float shorterSide) {
    if (seenPiece.piece.kind == DrawnPiece::Kind::Text) return true;
    return seenPiece.piece.kind == DrawnPiece::Kind::Icon &&
           seenPiece.piece.area.Size().x < decorationShare * shorterSide;
}

Json Where(const Area& area) {
    const float height = static_cast<float>(Screen::Height());
    return Json::Array{std::round(area.min.x), std::round(height - area.max.y), std::round(area.Size().x),
                       std::round(area.Size().y)};
}

struct Finding {
    const char* list;
    const Seen* what;
    const Seen* by;
};

/// Marks the findings on a picture of the view.
void Frame(Bitmap& picture, const Area& area, Pixel color) {
    const int height = picture.Height();
    const auto clampX = [&](float x) { return std::clamp(static_cast<int>(x), 0, picture.Width() - 1); };
    const auto clampY = [&](float y) { return std::clamp(height - 1 - static_cast<int>(y), 0, height - 1); };
    const int left = clampX(area.min.x), right = clampX(area.max.x);
    const int top = clampY(area.max.y), bottom = clampY(area.min.y);
    for (int thick = 0; thick < 2; ++thick) {
        for (int x = left; x <= right; ++x) {
            picture.At(x, std::min(top + thick, height - 1)) = color;
            picture.At(x, std::max(bottom - thick, 0)) = color;
        }
        for (int y = top; y <= bottom; ++y) {
            picture.At(std::min(left + thick, picture.Width() - 1), y) = color;
            picture.At(std::max(right - thick, 0), y) = color;
        }
    }
}

Pixel ColorOf(std::string_view list) {
    if (list == "clipped") return {255, 0, 0, 255};
    if (list == "covered") return {255, 140, 0, 255};
    if (list == "overlaps") return {255, 0, 255, 255};
    return {0, 220, 255, 255};
}

std::string FileName(int number, const std::string& view) {
    std::string name = fmt::format("{:03}-{}", number, view);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    }
    return name + ".png";
}

}  // namespace

LayoutCheck* LayoutCheck::Current() { return current; }

void LayoutCheck::MakeCurrent() { current = this; }

LayoutCheck::~LayoutCheck() {
    if (current == this) current = nullptr;
}

LayoutCheck::LayoutCheck(std::string shotFolder, bool everyView)
    : shotFolder(std::move(shotFolder)), everyView(everyView) {
    for (const char* list : lists) found[list] = Json::Members{{"count", 0}, {"list", Json::Array{}}};
}

int LayoutCheck::Survey(Driver& driver, const std::string& view) {
    ++views;
    const std::vector<Seen> all = Look();
    const Vector2 screenSize = Vector2(Screen::Size());
    const Area screen{Vector2(0), screenSize};
    const float shorterSide = std::min(screenSize.x, screenSize.y);

    // What lies under a backdrop is out of play.
    size_t first = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const Seen& piece = all[i];
        if (!piece.inWorld && piece.piece.kind == DrawnPiece::Kind::Panel && piece.piece.alpha >= solid &&
            AreaOf(piece.piece.area.Intersection(screen)) >= backdropShare * AreaOf(screen)) {
            first = i + 1;
        }
    }

    std::vector<Finding> findings;
    for (size_t i = first; i < all.size(); ++i) {
        const Seen& piece = all[i];
        if (piece.piece.kind == DrawnPiece::Kind::Particle) {
            // Particles over a panel's text that was drawn before them.
            for (size_t j = first; j < i; ++j) {
                const Seen& text = all[j];
                if (text.inWorld || piece.inWorld || text.piece.kind != DrawnPiece::Kind::Text) continue;
                if (!Share(piece.piece.area, text.piece.area, screen)) continue;
                findings.push_back({"particles", &text, &piece});
            }
            continue;
        }
        if (!IsLabel(piece, shorterSide)) continue;
        const Area& area = piece.piece.area;
        const Area within = screen.Grown(tolerance);
        if (area.Overlaps(screen) && !(within.Contains(area.min) && within.Contains(area.max))) {
            findings.push_back({"clipped", &piece, nullptr});
        }
        for (size_t j = i + 1; j < all.size(); ++j) {
            const Seen& over = all[j];
            if (over.object == piece.object || !Share(area, over.piece.area, screen)) continue;
            const bool isText = piece.piece.kind == DrawnPiece::Kind::Text;
            const bool overText = over.piece.kind == DrawnPiece::Kind::Text;
            if (isText && overText && piece.inWorld == over.inWorld) {
                // Texts set side by side in one row may touch at a leaning letter.
                if (over.object->Parent() != piece.object->Parent()) findings.push_back({"overlaps", &piece, &over});
                continue;
            }
            const bool overDecoration = over.piece.kind == DrawnPiece::Kind::Icon && !IsLabel(over, shorterSide);
            if (over.piece.alpha < solid || over.piece.kind == DrawnPiece::Kind::Particle || overDecoration ||
                AreaOf(over.piece.area) >= backdropShare * AreaOf(screen)) {
                continue;
            }
            if (over.inWorld) {
                // A bar or an icon of another label of the world, such as a health bar, crosses a text as a widget
                // does.
                if (isText && !overText && over.canvas != piece.canvas) findings.push_back({"covered", &piece, &over});
                continue;
            }
            // Anything of the interface hides a label of the world. On the screen, a picture may carry a badge, but
            // a text must not lie under a later panel or picture.
            if (piece.inWorld ? (overText || IsLabel(over, shorterSide) || over.piece.kind == DrawnPiece::Kind::Panel)
                              : (isText && !overText)) {
                findings.push_back({"covered", &piece, &over});
            }
        }
    }

    int added = 0;
    bool isNew = false;
    for (const Finding& finding : findings) {
        const std::string key = std::string(finding.list) + finding.what->what + (finding.by ? finding.by->what : "");
        // A view looked at again and again, as a camera move is, lists each fault once.
        if (!reported.insert(view + '\n' + key).second) continue;
        Json entry = Json::Members{{"view", view}, {"what", finding.what->what}};
        if (finding.by && finding.by->piece.kind != DrawnPiece::Kind::Particle) entry["by"] = finding.by->what;
        entry["where"] = Where(finding.what->piece.area);
        Json& list = found[finding.list];
        list["list"].Append(std::move(entry));
        list["count"] = list["count"].AsInt() + 1;
        ++added;
        isNew |= shown.insert(key).second;
    }

    constexpr int mostShots = 400;
    if ((isNew || everyView) && !shotFolder.empty() && shots < mostShots) {
        Bitmap picture = driver.GetGraphics().Capture();
        for (const Finding& finding : findings) {
            Frame(picture, finding.what->piece.area, ColorOf(finding.list));
            if (finding.by) Frame(picture, finding.by->piece.area, ColorOf(finding.list));
        }
        std::filesystem::create_directories(shotFolder);
        picture.SavePng((std::filesystem::path(shotFolder) / FileName(++shots, view)).string());
    }
    return added;
}

void LayoutCheck::AddFigures(Json& figures) const {
    figures["views"] = views;
    for (const char* list : lists) figures[list] = found.At(list);
}

int LayoutCheck::Findings() const {
    int total = 0;
    for (const char* list : lists) total += found.At(list).At("count").AsInt();
    return total;
}

}  // namespace scrap
