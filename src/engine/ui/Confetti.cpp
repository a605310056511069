#include "engine/ui/Confetti.h"

#include <random>

#include "engine/core/Lists.h"
#include "engine/ui/Painter.h"

namespace scrap {
namespace {

/// How fast the air slows a particle, per second.
constexpr float drag = 2.5f;
constexpr float fastestSpin = 540;
constexpr float tumbleRate = 9;
/// The last part of its life, in which a particle fades.
constexpr float fadingPart = 0.3f;

}  // namespace

REGISTER_TYPE(Confetti);

void Confetti::Describe(Fields<Confetti>& fields) {
    fields.Base<Graphic>();
    FIELDS(sprite, colors, count, loop, lifetime, speed, size, spread, gravity);
    ACTIONS(Play);
}

void Confetti::Play() { startTime = Time::Now(Clock::Real); }

// Each particle's place follows from its number and the time alone, so nothing runs while it is not drawn.
void Confetti::Paint(Painter& painter, const Area& area) {
    const float lives = float(Time::Now(Clock::Real) - startTime) / lifetime;
    for (int i = 0; i < count; ++i) {
        const float ownLives = loop ? lives - float(i) / float(count) : lives;
        if (ownLives < 0 || (!loop && ownLives >= 1)) continue;
        const int number = i + TruncateToInt(ownLives) * count;
        std::minstd_rand dice(uint32_t(number + 1) * uint32_t(number + 7) * 2654435761u);
        const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(dice); };

        const float progress = ownLives - std::floor(ownLives);
        const float age = progress * lifetime;
        const float heading = glm::radians(between(-spread, spread));
        const float coasted = (1 - std::exp(-drag * age)) / drag;
        Vector2 position = area.At({between(0, 1), between(0, 1)});
        position += Vector2(std::sin(heading), std::cos(heading)) * between(speed.x, speed.y) * coasted;
        position.y -= gravity * (age - coasted) / drag;

        const float spin = between(-1, 1);
        Vector2 shape(between(size.x, size.y));
        shape *= sprite ? Vector2(std::sqrt(std::sin(progress * pi)))
                        : Vector2(0.6f, std::cos(age * tumbleRate + spin * pi));
        Color color = colors.empty() ? GetColor() : GetColor() * colors[i % Count(colors)];
        color.a *= Clamp01((1 - progress) / fadingPart);
        painter.DrawSprite(sprite, Area::Around(position, shape), color, spin * (180 + age * fastestSpin));
    }
}

}  // namespace scrap
