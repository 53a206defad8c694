/*
 * Runs particle effects by stepping a list of particles each late update and handing the live ones
 * to ParticleGeometry for drawing. Begin arms a system, OnLateUpdate turns frame time into
 * Simulate, and that moves the old particles before RunEmission spawns new ones. Three flags carry
 * the state: `_emitting` while new particles are due, `_playing` until the last one is gone, and
 * `_stopPending` until the end has been announced. Play, Stop and Clear walk the object's subtree,
 * so a parent reports its end after its descendants have run out too.
 */
#include "platform/render/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/base/describe.h"
#include "platform/render/particles/geometry_scratch.h"
#include "platform/render/particles/particle_geometry.h"
#include "platform/render/texture.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"

namespace Brantel {

DESCRIBE(ParticleSystem) {
    FIELD(Stopped, "onStopped");
    METHOD(Play);
    METHOD(Stop);
    METHOD(Clear);
    METHOD(StopAndClear);
    METHOD(Restart);
    METHOD(Emit);
}

namespace {

// Floor for cycles and lifetimes, which keeps the division and the fmod by the cycle away from
// zero.
constexpr float kMinDuration = 0.01f;
constexpr int kPrewarmSteps = 30;

// Each system draws from a stream of its own, seeded by where it sits and by how many systems at that same place came
// before it. A count over all systems would let an effect added on a screen change what every later one draws, the
// track's sparks included, and with them what a seeded run shows.
std::unordered_map<std::uint64_t, std::uint64_t> gSystemsAtPath;
// After a reset the counts start over, so the same scene built in the same order gets the same
// seeds again.
const ResetStep kResetSeeds([] { gSystemsAtPath.clear(); });

std::uint64_t SeedFor(const SceneObject& object) {
    // FNV-1a, which is the same in every build, unlike std::hash.
    std::uint64_t hash = 14695981039346656037u;
    for (const unsigned char letter : object.Path()) {
        hash = (hash ^ letter) * 1099511628211u;
    }
    // The count is raised before use, so two systems on one path add 1 and 2 times the constant
    // and draw from different seeds.
    return hash + ++gSystemsAtPath[hash] * 0x9E3779B97F4A7C15u;
}

/// Calls `visit` for the systems of an object and its descendants, without allocating.
template <class Visit>
void ForEachSystem(const SceneObject& object, const Visit& visit) {
    // The object's own systems come before those of its children. A visit must not add or remove
    // components or children, since the spans are being walked.
    for (const std::unique_ptr<Component>& component : object.ComponentSpan()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
    }
    for (const SceneObject* child : object.ChildSpan()) {
        ForEachSystem(*child, visit);
    }
}

}  // namespace

void ParticleSystem::Play() {
    // Begin itself skips systems that are inactive or already emitting, so one call may start just
    // part of the subtree.
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) {
        system._emitting = false;
        // With no live particles the system counts as finished at once. `_stopPending` is left
        // alone, so the next late update can still raise Stopped.
        system._playing = !system._particles.empty();
    });
}

void ParticleSystem::Clear() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) {
        system._particles.clear();
        // A system that is still emitting plays on with an empty list; one that had just been
        // running out is done.
        system._playing = system._emitting;
    });
}

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

void ParticleSystem::Restart() {
    StopAndClear();
    // Playing again before the next late update sets `_playing` back, so an active system restarts
    // without raising Stopped in between.
    Play();
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) return;
    Spawn(count, Math::kZero);
    // Even if the cap let nothing in, the next late update finds the list empty and ends the burst
    // in the usual way, Stopped included.
    _playing = _stopPending = true;
}

bool ParticleSystem::IsAlive() const {
    bool alive = false;
    ForEachSystem(GetObject(), [&](const ParticleSystem& system) { alive |= system._playing; });
    return alive;
}

std::optional<Bounds> ParticleSystem::WorldBounds() {
    return ParticleGeometry(*this).WorldBounds();
}

Renderer::Geometry ParticleSystem::PrepareGeometry(const Viewpoint& viewpoint) {
    if (_particles.empty()) return {};
    if (!_geometry) ReserveRoom();
    return {_geometry.Get(), ParticleGeometry(*this).Build(viewpoint, *_geometry)};
}

void ParticleSystem::OnWorldShifted(Vector3 offset) {
    // The remembered position moves along with the world, or the next step would take the shift
    // for travel and emit for it.
    if (_lastPosition) *_lastPosition += offset;
    // Particles in the object's own space move with the object and need no correction.
    if (!worldSpace) return;
    for (Particle& particle : _particles) {
        particle.position += offset;
    }
}

void ParticleSystem::OnCreated() {
    _random = RandomSource(SeedFor(GetObject()));
    // A material that is already set wins. Otherwise a mesh brings its first default material, and
    // flat particles get one from the texture or the look.
    if (SharedMaterial()) return;
    if (mesh) {
        SetSharedMaterial(mesh->DefaultMaterials().empty() ? MakeShared<Material>() : mesh->DefaultMaterials().front());
    } else {
        SetSharedMaterial(MakeEffectMaterial(texture ? texture : TextureOf(look), additive));
    }
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    ReserveRoom();
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    _particles.clear();
    // Dropping `_stopPending` too means that switching a system off does not raise Stopped.
    _emitting = _playing = _stopPending = false;
}

void ParticleSystem::OnLateUpdate() {
    if (_playing) {
        // Unscaled time is capped here so that a long stall does not become one huge step.
        const float delta =
            unscaledTime ? std::min(FrameTime::UnscaledDelta(), FrameTime::kMaximumDelta) : FrameTime::Delta();
        Simulate(delta * std::max(simulationSpeed, 0.0f));
        _playing = _emitting || !_particles.empty();
    }
    // IsAlive looks through the whole subtree, so a parent that has run out keeps waiting, and
    // asks again next frame, while a child still plays.
    if (_stopPending && !_playing && !IsAlive()) NotifyStopped();
}

void ParticleSystem::Begin() {
    if (_emitting || !IsActiveAndEnabled()) return;
    _emitting = _playing = _stopPending = true;
    // Time starts below zero and emission waits until it passes zero: a delay of 0.5 begins at
    // -0.5.
    _time = -startDelay;
    _owed = 0;
    // A pooled effect is placed after it is switched on, and that is no travel.
    _lastPosition.reset();
    if (!prewarm || !looping) return;

    // Runs one longest lifetime in 30 steps, so a lifetime of 3 gives steps of 0.1 s. A start
    // delay uses up part of that: with a delay of 1, emission covers the last 2 s.
    for (int step = 0; step < kPrewarmSteps; ++step) {
        Simulate(lifetime.max / kPrewarmSteps);
    }
    // The warm-up steps recorded a position, which is forgotten for the same reason as above.
    _lastPosition.reset();
}

int ParticleSystem::MostAlive() const {
    const int allowed = std::max(maxParticles, 0);
    if (rateOverDistance > 0) return allowed;
    const float life = std::max({lifetime.min, lifetime.max, kMinDuration});
    const float cycle = std::max(duration, kMinDuration);
    const float emitting = looping ? life : std::min(life, cycle);
    // The extra particle covers the carried fraction. Looping at rate 10 with a lifetime of 2
    // gives 21; a burst of 5 in a 1 s cycle counts 3 times, for 36 in all. The sum is a double, so
    // large settings cannot overflow before the cap is applied.
    double most = std::ceil(std::max(rate, 0.0f) * emitting) + 1;
    // A looping cycle shorter than a lifetime brings its bursts round again before the last ones are gone.
    const double cycles = looping ? std::ceil(life / cycle) + 1 : 1;
    for (const ParticleBurst& burst : bursts) {
        most += std::clamp(burst.count, 0, allowed) * cycles;
    }
    return static_cast<int>(std::min(most, static_cast<double>(allowed)));
}

void ParticleSystem::ReserveRoom() {
    const auto most = static_cast<std::size_t>(MostAlive());
    // A flat particle is a quad of 4 vertices and two triangles, hence 6 indices.
    const std::size_t vertices = most * (mesh ? mesh->Vertices().size() : 4);
    const std::size_t indices = most * (mesh ? mesh->Indices().size() : 6);
    _particles.reserve(most);
    if (!_geometry) _geometry = MakeShared<Mesh>();
    _geometry->Reserve(vertices, indices);
    GeometryScratch::Reserve(vertices, indices);
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0)) return;
    // Moving comes first, so particles born in this step are drawn at their starting point with
    // age 0.
    MoveParticles(seconds);
    if (_emitting) RunEmission(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    const Vector3 acceleration =
        worldSpace ? gravity * GetTransform().WorldScale().y : GetTransform().InverseTransformDirection(gravity);
    // Exponential decay gives the same loss however the time is cut into frames. A drag of 2 over
    // 0.5 s keeps about 0.37 of the speed.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + acceleration * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
    const Vector3 position = GetTransform().Position();
    const Vector3 travel = position - _lastPosition.value_or(position);
    // Recorded even during the start delay, so travel made before emission begins is not paid for
    // later.
    _lastPosition = position;

    const float cycle = std::max(duration, kMinDuration);
    const float from = _time;
    _time += seconds;
    if (_time <= 0) return;

    // Counts just the part of the step in which emission runs. From 0.9 to 1.1 in a cycle of 1, a
    // looping system gets 0.2 s and a single run 0.1 s.
    const float emittingSeconds = (looping ? _time : std::min(_time, cycle)) - std::max(from, 0.0f);
    _owed += rate * emittingSeconds + rateOverDistance * glm::length(travel);
    const int steady = Math::FloorToInt(_owed);
    // Carries the fraction over: rate 50 for 0.05 s owes 2.5, spawns 2 and keeps 0.5. Whole
    // particles refused by the cap are not owed again.
    _owed -= static_cast<float>(steady);
    Spawn(steady, travel);
    Spawn(CountBursts(from, _time), Math::kZero);

    if (_time < cycle) return;
    _emitting = looping;
    _time = std::fmod(_time, cycle);
    // The wrapped part of the step needs its own count. Going from 0.98 to 1.03 in a cycle of 1
    // leaves 0.03, and a burst at time 0 fires now.
    if (looping) Spawn(CountBursts(0, _time), Math::kZero);
}

int ParticleSystem::CountBursts(float from, float to) const {
    int count = 0;
    for (const ParticleBurst& burst : bursts) {
        // The range includes its start and excludes its end, so a burst on the border between two
        // steps fires once, in the later one.
        if (burst.time >= from && burst.time < to) count += std::clamp(burst.count, 0, std::max(maxParticles, 0));
    }
    return count;
}

void ParticleSystem::Spawn(int count, Vector3 travel) {
    // Fills just the room that is left: with 195 alive of 200, a request for 10 adds 5. The result
    // is negative if the cap was lowered below the live count.
    count = std::min(count, maxParticles - static_cast<int>(_particles.size()));
    if (count <= 0) return;

    const Transform& transform = GetTransform();
    for (int i = 0; i < count; ++i) {
        Particle& particle = _particles.emplace_back(MakeParticle());
        if (!worldSpace) continue;
        // Particle 0 sits at the emitter and the rest trail back along the way: 4 particles over a
        // travel of 2 start 0, 0.5, 1 and 1.5 behind.
        particle.position = transform.TransformPoint(particle.position) - travel * (static_cast<float>(i) / count);
        particle.velocity = transform.TransformVector(particle.velocity);
    }
}

Particle ParticleSystem::MakeParticle() {
    // The draws below come from one seeded stream, so adding, dropping or reordering one changes
    // what a seeded run shows.
    Color tint = Math::Lerp(color, colorMax.value_or(color), _random.Value());
    if (!colors.empty()) tint = tint * colors[_random.Range(0, static_cast<int>(colors.size()))];
    const Ray start = DrawStart();
    // Drawn once and kept, so that without `sizeX` the width equals the height.
    const float height = Draw(size);
    return {.position = start.origin,
            .velocity = start.direction * Draw(speed),
            .size = {sizeX.value_or(height), height},
            .color = tint,
            .rotation = Draw(rotation),
            .spin = Draw(spin),
            .axis = _random.OnUnitSphere(),
            .lifetime = std::max(Draw(lifetime), kMinDuration)};
}

Ray ParticleSystem::DrawStart() {
    const float turn = _random.Range(0.0f, 2 * Math::kPi);
    const Vector3 outward(std::cos(turn), std::sin(turn), 0);
    switch (shape) {
        case EmitterShape::Cone: {
            // The square root spreads points evenly over the disc: a draw of 0.25 lands at half
            // the radius, and the inner half holds a quarter of the area.
            const float offCenter = std::sqrt(_random.Value());
            // The tilt grows with the distance from the center, so at an angle of 25 a particle
            // born halfway out leaves at 12.5 degrees.
            const float tilt = glm::radians(angle) * offCenter;
            return {outward * (radius * offCenter), outward * std::sin(tilt) + Math::kForward * std::cos(tilt)};
        }
        case EmitterShape::Sphere: {
            const Vector3 point = _random.InsideUnitSphere();
            return {point * radius, point};
        }
        case EmitterShape::Ring:
            return {outward * radius, outward};
        case EmitterShape::Box:
            break;
    }
    // Braces make the three draws run from left to right; parentheses would leave their order to
    // the compiler and the seeded result with it.
    const Vector3 fractions{_random.Value(), _random.Value(), _random.Value()};
    return {(fractions - 0.5f) * box, Math::kForward};
}

void ParticleSystem::NotifyStopped() {
    // Cleared before the listeners run, because one that plays the system again sets it anew.
    _stopPending = false;
    Stopped.Invoke();
    if (_playing) return;  // A listener played it again.
    if (stopAction == ParticleStopAction::Deactivate) GetObject().SetActive(false);
    if (stopAction == ParticleStopAction::Destroy) GetObject().Destroy();
}

}  // namespace Brantel
