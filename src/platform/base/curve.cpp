/*
 * Evaluates curves through keys sorted by time, using cubic Hermite interpolation between
 * neighbours. The factories differ in how they fill the tangents, and Evaluate finds the span
 * around a time and passes its two keys to Hermite. The constructor and AddKey keep the order that
 * the binary searches need.
 */
#include "platform/base/curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Brantel {
namespace {

// Keys at the same time give 0 instead of a division by zero.
float Slope(const CurveKey& from, const CurveKey& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

float Hermite(const CurveKey& from, const CurveKey& to, float time) {
    // Returns before the arithmetic, where an infinite tangent times zero would give NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    // Never zero from Evaluate, whose second key is strictly later than the time asked for.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float s = 1.0f - t;
    const float bulge = span * t * s * (from.outTangent * s - to.inTangent * t);
    return from.value + (to.value - from.value) * t * t * (3.0f - 2.0f * t) + bulge;
}

}  // namespace

KeyframeCurve::KeyframeCurve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    // Stable, so keys at the same time stay in the order given, and Evaluate at that time returns
    // the last one's value.
    std::ranges::stable_sort(_keys, {}, &CurveKey::time);
}

KeyframeCurve KeyframeCurve::Constant(float value) {
    return Linear(0.0f, value, 1.0f, value);
}

KeyframeCurve KeyframeCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

KeyframeCurve KeyframeCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Smooth({{startTime, startValue}, {endTime, endValue}});
}

KeyframeCurve KeyframeCurve::Polyline(std::vector<CurveKey> keys) {
    KeyframeCurve curve(std::move(keys));
    for (std::size_t i = 1; i < curve._keys.size(); ++i) {
        CurveKey& from = curve._keys[i - 1];
        CurveKey& to = curve._keys[i];
        from.outTangent = to.inTangent = Slope(from, to);
    }
    return curve;
}

KeyframeCurve KeyframeCurve::Smooth(std::vector<CurveKey> keys) {
    KeyframeCurve curve(std::move(keys));
    std::vector<CurveKey>& sorted = curve._keys;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const float before = i > 0 ? Slope(sorted[i - 1], sorted[i]) : 0.0f;
        const float after = i + 1 < sorted.size() ? Slope(sorted[i], sorted[i + 1]) : 0.0f;
        // The harmonic mean of the two slopes keeps each span monotonic.
        const float tangent = before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
        sorted[i].inTangent = sorted[i].outTangent = tangent;
    }
    return curve;
}

float KeyframeCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;
    return Hermite(*(next - 1), *next, time);
}

// Goes after keys of the same time. The neighbours' tangents are not recomputed.
void KeyframeCurve::AddKey(CurveKey key) {
    _keys.insert(std::ranges::upper_bound(_keys, key.time, {}, &CurveKey::time), key);
}

}  // namespace Brantel
