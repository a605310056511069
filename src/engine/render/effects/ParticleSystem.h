#pragma once

#include <array>
#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleEmitter.h"

namespace scrap {

/// Local particles move with their object and world particles stay behind. Those on a canvas are local,
/// are measured in canvas units, and are painted by a `CanvasParticles` on the same object.
NAMED_ENUM(ParticleSpace, Local, World, Canvas);

/// A particle effect (docs/effects.md). Particles exist only for drawing: an effect that nobody sees costs
/// nothing per frame. It follows its object's scale, and is cleared when switched off.
class ParticleSystem : public Renderer {
public:
    using QuadSink = std::function<void(const DrawStyle&, const std::array<DrawVertex, 4>&)>;

    static void Describe(Fields<ParticleSystem>& fields);

    // These three also reach the effects on the objects below.

    /// Starts over, keeping the particles in the air; a loop that is running just goes on.
    void Play();
    /// Emits no more; the particles in the air live out their time.
    void Stop();
    /// Removes the particles in the air.
    void Clear();

    /// Seconds of emission, or of one loop.
    float Duration() const { return duration; }
    /// Emitting, or with particles that may still be in the air.
    bool IsPlaying() const;
    bool IsEmitting() const;

    /// Hands out the particles as they are now, placed by `frame` and seen by a viewer turned by `view`.
    void BuildQuads(const Matrix& frame, Quaternion view, const QuadSink& sink);
    Bounds WorldBounds() const override;
    void Draw(DrawContext& context) override;

protected:
    void Validate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayAlone();
    void StopAlone();
    void ClearAlone();
    void ForThisAndBelow(void (ParticleSystem::*operation)());
    /// Gives birth to all that came due since it was last drawn, and drops the dead.
    void CatchUp(const Matrix& frame);
    std::vector<double> BirthTimes(const ParticleEmitter& emitter, double from, double to) const;

    std::vector<ParticleEmitter> emitters;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    ParticleSpace space = ParticleSpace::Local;
    /// Heard when it starts in view.
    std::string sound;
    float volume = 1;

    /// One list for each emitter.
    std::vector<std::vector<Particle>> particles;
    RandomStream random;
    float reach = 0;
    float longestLife = 0;
    double startTime = 0;
    double stopTime = -infinity;
    double caughtUpTo = 0;
    /// Where it stood when it was last drawn, since it started.
    std::optional<Vector3> lastPosition;
    /// The places that the world particles in the air came from.
    Bounds birthPlaces;
};

}  // namespace scrap
