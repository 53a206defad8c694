/*
 * Draws numbers, ranges and points from a 64-bit state, or from a scripted function while one is
 * set. Integer ranges are built on NextBits, float ranges and points on Value, and both look for
 * the script first. ScopedRandomValues installs such a script in the shared global source and puts
 * the previous one back when it ends, so nested scopes must end in reverse order.
 */
#include "platform/base/random.h"

#include <algorithm>
#include <random>
#include <utility>

namespace Brantel {

RandomSource::RandomSource() {
    std::random_device entropy;
    _state = std::uint64_t{entropy()} << 32 | entropy();
}

std::uint32_t RandomSource::NextBits() {
    if (_scriptedValue) return static_cast<std::uint32_t>(Math::Clamp01(_scriptedValue()) * double{UINT32_MAX});
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

float RandomSource::Value() {
    return _scriptedValue ? _scriptedValue() : static_cast<float>(NextBits() / double{UINT32_MAX});
}

int RandomSource::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // The bits act as a fraction below one, so the step stays short of the span: with the highest
    // bits, Range(0, 10) gives 9 and Range(10, 0) gives 1.
    const auto step = static_cast<std::int64_t>(static_cast<std::uint64_t>(std::abs(span)) * NextBits() >> 32);
    return static_cast<int>(span < 0 ? min - step : min + step);
}

float RandomSource::Range(float min, float max) {
    return Math::Clamp(Math::Lerp(min, max, Value()), std::min(min, max), std::max(min, max));
}

Vector2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Math::kPi);
    // The root spreads points evenly over the area: a quarter of them fall within radius 0.5,
    // which holds a quarter of the circle.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomSource::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomSource::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Math::kPi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomSource& GlobalRandom() {
    static RandomSource source;
    return source;
}

void SeedGlobalRandom(std::uint64_t seed) {
    GlobalRandom() = RandomSource(seed);
}

ScopedRandomValues::ScopedRandomValues(std::function<float()> value)
    : _previous(std::exchange(GlobalRandom()._scriptedValue, std::move(value))) {}

ScopedRandomValues::~ScopedRandomValues() {
    GlobalRandom()._scriptedValue = std::move(_previous);
}

}  // namespace Brantel
