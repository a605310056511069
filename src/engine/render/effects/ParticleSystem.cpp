/*
 * Plays particle effects without any work between drawings. Play, Stop and Clear mostly set times;
 * when quads are wanted, BuildQuads calls CatchUp, which creates the births due since the last
 * call and removes the dead, and then poses each survivor by its age. BirthTimes decides when
 * births fall due, from the start time alone. Validate must come first, since it sets the reach,
 * the longest life and the random stream that the rest relies on.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/audio/Audio.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/effects/Quads.h"

namespace scrap {

REGISTER_TYPE(ParticleSystem);

namespace {

/// Seeds the effects apart from the game's own generator.
struct EffectSeeds {
    RandomStream stream{0x5eed};
};

/// The step over which a streak's direction is measured.
constexpr float streakStep = 0.02f;
/// Chips and paper are lit from here.
const Vector3 towardsLight = glm::normalize(Vector3(-0.4f, 0.85f, -0.35f));

/// A particle at one moment, in the space that it is drawn in.
struct Posed {
    Vector3 position;
    // The way covered in the next `streakStep` seconds; filled in only for streaks.
    Vector3 heading;
    Vector2 halfSize;
    // In degrees, with the spin up to this age included.
    float angle;
    Color color;
};

Posed Pose(const ParticleEmitter& emitter, const Particle& particle, float age, const Matrix& frame) {
    const Vector3 position = frame * Vector4(emitter.PositionAt(particle, age), 1);
    // Size 0.4 in a frame scaled by 2 gives a half width of 0.4, and an aspect of 1.5 then makes
    // the half height 0.6.
    const float half = emitter.SizeAt(particle, age) * Quads::LargestScale(frame) / 2;
    Posed posed{position,
                {},
                {half, half * emitter.aspect},
                particle.angle + particle.spin * age,
                emitter.ColorAt(particle, age)};
    if (emitter.look == ParticleLook::Streak) {
        // Taken from two positions, not from the birth velocity, so that gravity, drag and orbit
        // bend the streak too.
        posed.heading = Vector3(frame * Vector4(emitter.PositionAt(particle, age + streakStep), 1)) - position;
    }
    return posed;
}

// Light runs from 0.62 for a face turned away, through 0.86 side on, to 1.10 for one facing the
// light; the clamp keeps bright channels within 1. Alpha is left alone.
Color Lit(Color color, Vector3 normal) {
    const float light = 0.86f + 0.24f * glm::dot(normal, towardsLight);
    return {Clamp01(color.r * light), Clamp01(color.g * light), Clamp01(color.b * light), color.a};
}

/// The rotation that takes a sprite from the XY plane to how it is shown.
Quaternion Orientation(ParticleLook look, const Particle& particle, const Posed& posed, Quaternion view) {
    // Turns the sprite within its own plane, so it has to be applied before the turn towards the
    // viewer.
    const Quaternion roll = AngleAxis(posed.angle, Axis::forward);
    const Vector3 forward = view * Axis::forward;
    switch (look) {
        case ParticleLook::Billboard:
            return view * roll;
        case ParticleLook::Upright:
            // Dropping the height of the view direction keeps the sprite vertical when the camera
            // looks down. The particle's angle is not used.
            return LookRotation({forward.x, 0, forward.z});
        case ParticleLook::Ground:
            return AngleAxis(90, Axis::right) * roll;
        case ParticleLook::Streak: {
            // In view space only x and y matter, so the streak follows its path as seen on screen.
            // A heading of (1, 0) gives -90 degrees, which turns the sprite's up to the right.
            const Vector3 seen = glm::inverse(view) * posed.heading;
            return view * AngleAxis(glm::degrees(std::atan2(-seen.x, seen.y)), Axis::forward);
        }
        case ParticleLook::Paper:
        case ParticleLook::Chip:
            // Each particle's own axis sets both its resting pose and the axis it spins about, so
            // pieces with equal angles still look different.
            return AngleAxis(posed.angle, particle.tumbleAxis) * LookRotation(particle.tumbleAxis + Axis::right);
    }
    return view;
}

/// The three faces of a block that the viewer sees.
std::array<Quads::Quad, 3> ChipFaces(const Posed& posed, Quaternion turn, Vector3 viewForward) {
    // The depth reuses the half width, so `aspect` changes only the block's height.
    const std::array<Vector3, 3> axes{turn * Axis::right * posed.halfSize.x, turn * Axis::up * posed.halfSize.y,
                                      turn * Axis::forward * posed.halfSize.x};
    std::array<Quads::Quad, 3> faces;
    for (int i = 0; i < 3; ++i) {
        // Of two opposite faces, the one whose outward direction runs against the view is picked.
        const Vector3 out = glm::dot(axes[i], viewForward) < 0 ? axes[i] : -axes[i];
        // The other two axes span the face: for i = 2 they are axes 0 and 1.
        faces[i] = Quads::Centered({}, posed.position + out, axes[(i + 1) % 3], axes[(i + 2) % 3],
                                   Lit(posed.color, Normalized(out)));
    }
    return faces;
}

Quads::Quad FlatFace(const ParticleEmitter& emitter, const Posed& posed, Quaternion turn) {
    const Vector3 right = turn * Axis::right * posed.halfSize.x;
    const Vector3 up = turn * Axis::up * posed.halfSize.y;
    // Raised by half its height, so that the lower edge stands on the position.
    const Vector3 center = emitter.look == ParticleLook::Upright ? posed.position + up : posed.position;
    const Vector3 normal = turn * Axis::forward;
    // Paper is lit on whichever side faces the light, so its factor stays between 0.86 and 1.10 as
    // it tumbles.
    const Vector3 litSide = glm::dot(normal, towardsLight) > 0 ? normal : -normal;
    const Color color = emitter.look == ParticleLook::Paper ? Lit(posed.color, litSide) : posed.color;
    return Quads::Centered(emitter.sprite, center, right, up, color);
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Base<Renderer>();
    FIELDS(duration, loop, playOnEnable, space, sound, volume, emitters);
    INSPECT(IsPlaying);
    ACTIONS(Play, Stop, Clear);
}

void ParticleSystem::Play() { ForThisAndBelow(&ParticleSystem::PlayAlone); }

void ParticleSystem::Stop() { ForThisAndBelow(&ParticleSystem::StopAlone); }

void ParticleSystem::Clear() { ForThisAndBelow(&ParticleSystem::ClearAlone); }

// `stopTime` is infinity while a loop runs and -infinity after a clear that found nothing
// emitting.
bool ParticleSystem::IsEmitting() const { return Time::Now() < stopTime; }

// The last births may live on for `longestLife` after emission ends.
bool ParticleSystem::IsPlaying() const { return Time::Now() < stopTime + longestLife; }

// Hands every quad to `sink`, with `frame` as the emitter's present pose and `view` as the
// viewer's rotation. It also advances the effect, so it is not const.
void ParticleSystem::BuildQuads(const Matrix& frame, Quaternion view, const QuadSink& sink) {
    if (!IsPlaying()) return;
    // Has to come before the loop: it gives each emitter its particle list and removes the dead,
    // which leaves ages from 0 up to but without the lifetime.
    CatchUp(frame);
    const double now = Time::Now();
    for (size_t i = 0; i < particles.size(); ++i) {
        const ParticleEmitter& emitter = emitters[i];
        const DrawStyle style = Quads::StyleOf(emitter.sprite, emitter.additive, emitter.onTop);
        for (const Particle& particle : particles[i]) {
            const auto age = static_cast<float>(now - particle.birthTime);
            // In world space a particle keeps the pose it was born with; otherwise it moves along
            // with the emitter.
            Posed posed = Pose(emitter, particle, age, space == ParticleSpace::World ? particle.frame : frame);
            posed.color = posed.color * GetMaterial().tint;
            const Quaternion turn = Orientation(emitter.look, particle, posed, view);
            if (emitter.look == ParticleLook::Chip) {
                for (const Quads::Quad& face : ChipFaces(posed, turn, view * Axis::forward)) sink(style, face);
            } else {
                sink(style, FlatFace(emitter, posed, turn));
            }
        }
    }
}

// Starts from the present position as well as the known birth places, because births are worked
// out only on drawing and new ones may be due here.
Bounds ParticleSystem::WorldBounds() const {
    Bounds sources{Position(), Position()};
    if (!IsPlaying() || space == ParticleSpace::Canvas) return sources;
    if (!birthPlaces.IsEmpty()) sources.Add(birthPlaces);
    return Quads::Grown(sources, reach * Quads::LargestScale(GetObject().WorldMatrix()));
}

void ParticleSystem::Draw(DrawContext& context) {
    if (space == ParticleSpace::Canvas) return;
    DrawList& list = context.List();
    BuildQuads(GetObject().WorldMatrix(), context.GetCamera().GetObject().Rotation(),
               [&list](const DrawStyle& style, const Quads::Quad& quad) { list.AddQuad(style, quad); });
}

void ParticleSystem::Validate() {
    // BirthTimes divides by the duration to find which burst comes next.
    if (duration <= 0) throw DataError("an effect's duration must be above 0");
    if (!sound.empty() && Audio::Loops(sound)) throw DataError("an effect's sound must not loop");
    for (const ParticleEmitter& emitter : emitters) {
        // The shorter end counts, since SizeAt and ColorAt divide by the lifetime that was drawn.
        if (std::min(emitter.lifetime.x, emitter.lifetime.y) <= 0)
            throw DataError("a particle's lifetime must be above 0");
        reach = std::max(reach, emitter.Reach());
        longestLife = std::max(longestLife, emitter.LongestLife());
    }
    // Each system gets its own stream, so how often one is drawn does not change the numbers
    // another gets.
    random = RandomStream(RunLocal<EffectSeeds>().stream.Next());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Only this system starts; those below decide by their own `playOnEnable` when they are
    // enabled.
    if (playOnEnable) PlayAlone();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Stopping has to come first: ClearAlone ends the effect outright only if it no longer emits.
    StopAlone();
    ClearAlone();
}

void ParticleSystem::PlayAlone() {
    // A running loop is left as it is. A one-shot effect starts again, and its living particles
    // stay.
    if (!IsActiveAndEnabled() || (loop && IsEmitting())) return;
    startTime = caughtUpTo = Time::Now();
    stopTime = loop ? infinity : startTime + duration;
    // Forgets the old place, so that the first births are not strewn along the way from there.
    lastPosition.reset();
    if (!sound.empty() && (space == ParticleSpace::Canvas || IsVisible())) Audio::Play(sound, volume);
}

// The earlier time wins: an effect that ended at 5 and is stopped at 8 keeps 5, so it does not
// seem to play longer.
void ParticleSystem::StopAlone() { stopTime = std::min(stopTime, Time::Now()); }

void ParticleSystem::ClearAlone() {
    particles.clear();
    birthPlaces = {};
    // Births due before now are skipped, or the next CatchUp would bring them back. An effect that
    // still emits goes on from here.
    caughtUpTo = Time::Now();
    lastPosition.reset();
    // Without this IsPlaying would stay true for up to `longestLife` with nothing to show.
    if (!IsEmitting()) stopTime = -infinity;
}

void ParticleSystem::ForThisAndBelow(void (ParticleSystem::*operation)()) {
    for (const Ref<ParticleSystem>& system : GetObject().GetComponentsInChildren<ParticleSystem>()) {
        (*system.*operation)();
    }
}

// Makes up for all the time since the last call, however long. A second call at the same moment
// adds no births.
void ParticleSystem::CatchUp(const Matrix& frame) {
    const double now = Time::Now();
    // Births at this very moment are due too, so that a burst shows in the frame in which it starts.
    const double until = std::nextafter(now, now + 1);
    const Vector3 position = frame[3];
    particles.resize(emitters.size());
    birthPlaces = {};
    for (size_t i = 0; i < emitters.size(); ++i) {
        const ParticleEmitter& emitter = emitters[i];
        // Earlier births would be dead by now. After being unseen from 10 to 100 with a longest
        // life of 2, only births from 98 on are created.
        const double from = std::max(caughtUpTo, now - emitter.LongestLife());
        for (double birthTime : BirthTimes(emitter, from, std::min(until, stopTime))) {
            Particle& particle = particles[i].emplace_back(emitter.Emit(random));
            // Spreads births along the way moved since the last call, so a fast emitter leaves an
            // even trail. Between 10 and 10.1, a birth at 10.05 lies halfway.
            const auto progress = static_cast<float>((birthTime - caughtUpTo) / (until - caughtUpTo));
            particle.birthTime = birthTime;
            particle.frame = frame;
            particle.frame[3] = Vector4(Lerp(lastPosition.value_or(position), position, progress), 1);
        }
        // Lifetimes differ, so a particle created just above may already be past its own.
        std::erase_if(particles[i],
                      [now](const Particle& particle) { return now >= particle.birthTime + particle.lifetime; });
        if (space != ParticleSpace::World) continue;
        for (const Particle& particle : particles[i]) birthPlaces.Add(Vector3(particle.frame[3]));
    }
    // Set to `until` and not `now`: BirthTimes includes its lower end, so a birth at exactly `now`
    // would otherwise be created twice.
    caughtUpTo = until;
    lastPosition = position;
}

// Lists the births from `from` up to but without `to`, so that adjoining spans neither miss nor
// repeat one.
std::vector<double> ParticleSystem::BirthTimes(const ParticleEmitter& emitter, double from, double to) const {
    std::vector<double> times;
    const double first = startTime + emitter.delay;
    const auto addEvery = [&](double interval, int count) {
        // Starts at or just before `from`. With first 10, interval 0.5 and `from` 11.2, n begins
        // at 2; 11.0 is passed over and 11.5 is the first taken. Multiplying by n avoids the
        // rounding errors that repeated adding would gather.
        for (double n = std::max(0.0, std::floor((from - first) / interval)); first + n * interval < to; ++n) {
            const double time = first + n * interval;
            if (time >= from) times.insert(times.end(), count, time);
        }
    };
    // A loop repeats its burst once per duration. For a single run `to` is no later than the start
    // plus the duration, so with no delay only the first burst falls due.
    if (emitter.burst > 0) addEvery(duration, emitter.burst);
    // A rate of 20 gives one birth every 0.05 seconds, the first as soon as the delay is over.
    if (emitter.rate > 0) addEvery(1.0 / emitter.rate, 1);
    return times;
}

}  // namespace scrap
