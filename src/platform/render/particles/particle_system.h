#pragma once

#include <span>
#include <vector>

#include "platform/base/random.h"
#include "platform/render/particles/particle_settings.h"
#include "platform/render/renderer.h"
#include "platform/scene/callback_list.h"

namespace Brantel {

struct Particle {
    /// In the world, or relative to the system's object.
    Vector3 position;
    Vector3 velocity;
    Vector2 size;
    Color color;
    float rotation = 0;
    float spin = 0;
    /// What a mesh particle turns about.
    Vector3 axis;
    float age = 0;
    float lifetime = 0;
};

/// Emits, moves and draws particles. It runs with no window too, and never touches the game's random numbers.
/// Playing, stopping and clearing also reach the systems on its descendants. Deactivating it drops its particles.
class ParticleSystem : public Renderer, public ParticleSettings {
    DESCRIBED(ParticleSystem);

public:
    /// Starts emitting from the beginning, unless it is emitting already. Live particles go on.
    void Play();
    /// Ends the emission; live particles run their course.
    void Stop();
    /// Drops the live particles.
    void Clear();
    void StopAndClear();
    /// Clears, rewinds and plays.
    void Restart();
    /// Adds particles to this system alone, now.
    void Emit(int count);

    bool IsEmitting() const { return _emitting; }
    /// From `Play` until the last particle is gone.
    bool IsPlaying() const { return _playing; }
    /// Whether this system or one below it is playing.
    bool IsAlive() const;
    std::span<const Particle> Particles() const { return _particles; }

    /// Raised when this system and all below it have run out.
    CallbackList<> Stopped;

    std::optional<Bounds> WorldBounds() override;
    Geometry PrepareGeometry(const Viewpoint& viewpoint) override;
    void OnWorldShifted(Vector3 offset) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// After the scripts that move the emitter.
    int ExecutionOrder() const override { return 1000; }
    void OnLateUpdate() override;

    void Begin();
    /// The most particles that the settings can have alive at once, counting the emission over a lifetime and the
    /// bursts that overlap; all that are allowed while it emits along its travel.
    int MostAlive() const;
    /// Sizes the particles, the mesh and the shared scratch for the most alive, so that a system playing behind a
    /// screen at rest grows none of them.
    void ReserveRoom();
    void Simulate(float seconds);
    void MoveParticles(float seconds);
    void RunEmission(float seconds);
    int CountBursts(float from, float to) const;
    /// Spreads them evenly along the way, in the world, that the emitter has just come.
    void Spawn(int count, Vector3 travel);
    Particle MakeParticle();
    Ray DrawStart();
    float Draw(ParticleRange range) { return _random.Range(range.min, range.max); }
    void NotifyStopped();

    std::vector<Particle> _particles;
    RandomSource _random{0};
    bool _emitting = false;
    bool _playing = false;
    bool _stopPending = false;
    /// Within the cycle; negative during the start delay.
    float _time = 0;
    /// The fraction of a particle that is still to be emitted.
    float _owed = 0;
    std::optional<Vector3> _lastPosition;
    Shared<Mesh> _geometry;
};

}  // namespace Brantel
