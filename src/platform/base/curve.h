#pragma once

#include <vector>

namespace Brantel {

/// A point of a curve, with the slopes (value per unit of time) that arrive at it and leave it. An infinite slope holds
/// the earlier value until the next key.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const CurveKey&) const = default;
};

/// A value over time: cubic between its keys, constant outside them, and 0 with no keys.
class KeyframeCurve {
public:
    KeyframeCurve() = default;
    explicit KeyframeCurve(std::vector<CurveKey> keys);

    static KeyframeCurve Constant(float value);
    static KeyframeCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static KeyframeCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// Straight lines between the keys, whose tangents are ignored.
    static KeyframeCurve Polyline(std::vector<CurveKey> keys);
    /// A rounded line through the keys that is level at both ends and never overshoots a key.
    static KeyframeCurve Smooth(std::vector<CurveKey> keys);

    float Evaluate(float time) const;
    void AddKey(CurveKey key);
    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    /// The time of the last key, or 0.
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

    bool operator==(const KeyframeCurve&) const = default;

private:
    std::vector<CurveKey> _keys;
};

}  // namespace Brantel
