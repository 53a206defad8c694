#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/maths.h"

namespace Brantel {

/// A small, fast generator that gives the same numbers everywhere for one seed. Not for secrets.
class RandomSource {
public:
    /// Seeded from the system's entropy.
    RandomSource();
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    std::uint32_t NextBits();
    /// In 0..1, both ends included.
    float Value();
    /// `max` is excluded; an empty range gives `min`. A reversed range is drawn from (max, min].
    int Range(int min, int max);
    /// Both ends are included.
    float Range(float min, float max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    friend class ScopedRandomValues;

    std::uint64_t _state;
    std::function<float()> _scriptedValue;
};

/// The source that the game's rules share. Main thread only. Effects that are merely seen (particles, shakes) keep a
/// source of their own, so that drawing never changes the course of a game.
RandomSource& GlobalRandom();
void SeedGlobalRandom(std::uint64_t seed);

/// While it lives, every draw from the global source is made from `value()`, a fraction (0..1) of the range asked for.
class ScopedRandomValues {
public:
    explicit ScopedRandomValues(std::function<float()> value);
    ~ScopedRandomValues();
    ScopedRandomValues(const ScopedRandomValues&) = delete;
    ScopedRandomValues& operator=(const ScopedRandomValues&) = delete;

private:
    std::function<float()> _previous;
};

}  // namespace Brantel
