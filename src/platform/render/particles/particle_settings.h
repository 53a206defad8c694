#pragma once

#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/curve.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/render/particles/particle_looks.h"

namespace Brantel {

class Mesh;

/// Each particle draws a value of its own from the range. Content may write a single number.
struct ParticleRange {
    float min = 0;
    float max = 0;

    static constexpr ParticleRange Constant(float value) { return {value, value}; }
};

struct ParticleBurst {
    int count = 0;
    /// Seconds into each cycle.
    float time = 0;
};

/// Where particles start, and which way they go.
enum class EmitterShape {
    /// From a disc of `radius` in the xy plane, within `angle` of +z.
    Cone,
    /// From a ball of `radius`, outwards.
    Sphere,
    /// From a circle of `radius` in the xy plane, outwards.
    Ring,
    /// From within `box`, along +z.
    Box,
};

enum class ParticleFacing {
    Camera,
    /// Faces the camera with its x along the velocity, and grows with the speed by `stretch`.
    Velocity,
    /// Lies flat, facing up.
    Ground,
};

/// What becomes of the object once its last particle is gone.
enum class ParticleStopAction { None, Deactivate, Destroy };

/// How a particle system emits, moves and looks. Code may change any of it at any time, except for the fields that
/// make the material (`look`, `texture`, `additive`), which are read once.
struct ParticleSettings {
    /// The length of one cycle of emission, in seconds.
    float duration = 1;
    bool looping = true;
    bool playOnEnable = true;
    /// Starts a looping system as if it had been running for a lifetime.
    bool prewarm = false;
    float startDelay = 0;
    float simulationSpeed = 1;
    bool unscaledTime = false;
    /// Particles stay behind when the object moves.
    bool worldSpace = false;
    ParticleStopAction stopAction = ParticleStopAction::None;

    /// Particles a second, and for each unit that the object travels.
    float rate = 0;
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float angle = 25;
    Vector3 box;

    ParticleRange lifetime = ParticleRange::Constant(1);
    ParticleRange speed = ParticleRange::Constant(5);
    ParticleRange size = ParticleRange::Constant(1);
    /// The width, where it is to differ from `size`.
    std::optional<float> sizeX;
    /// In degrees, and degrees a second.
    ParticleRange rotation;
    ParticleRange spin;
    /// A particle gets a blend of `color` and `colorMax`, or else one of `colors` tinted by that.
    Color color = Color::White();
    std::optional<Color> colorMax;
    std::vector<Color> colors;

    /// An acceleration along the world's axes.
    Vector3 gravity;
    /// How quickly speed is lost, a second.
    float drag = 0;
    /// Factors over a particle's life, from 0 to 1. An empty curve changes nothing.
    KeyframeCurve sizeOverLife;
    ColorGradient colorOverLife;

    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0;
    ParticleLook look = ParticleLook::Glow;
    /// Replaces the look.
    Shared<Texture> texture;
    bool additive = false;
    /// Makes each particle a tumbling copy of this mesh.
    Shared<Mesh> mesh;
};

}  // namespace Brantel
