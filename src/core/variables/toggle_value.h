#pragma once

#include "platform/base/curve.h"
#include "platform/base/shared.h"

namespace Brantel {

class Mesh;

/// An override that applies only when it is switched on. In content: `{ "on": true, "value": 18 }`.
template <class T>
struct ToggleValue {
    /// The override if it is on, else `otherwise`.
    T Or(const T& otherwise) const { return On ? Value : otherwise; }
    /// The override whether it is on or not; the caller tests `On`.
    explicit operator T() const { return Value; }

    bool On = false;
    T Value{};
};

using ToggleBool = ToggleValue<bool>;
using ToggleInt = ToggleValue<int>;
using ToggleFloat = ToggleValue<float>;
using ToggleAnimationCurve = ToggleValue<KeyframeCurve>;
using ToggleMesh = ToggleValue<Shared<Mesh>>;

}  // namespace Brantel
