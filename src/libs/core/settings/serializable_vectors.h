#pragma once

#include "platform/base/maths.h"

namespace Brantel {

/// A vector as settings files hold it: {"a": x, "b": y, "c": z}.
struct SerializableVector3 {
    SerializableVector3() = default;
    SerializableVector3(const Vector3& vector) : a(vector.x), b(vector.y), c(vector.z) {}

    Vector3 AsVector3() const { return {a, b, c}; }

    float a = 0;
    float b = 0;
    float c = 0;
};

/// The same with a fourth component, "d".
struct SerializableVector4 {
    SerializableVector4() = default;
    SerializableVector4(const Vector4& vector) : a(vector.x), b(vector.y), c(vector.z), d(vector.w) {}

    float a = 0;
    float b = 0;
    float c = 0;
    float d = 0;
};

}  // namespace Brantel
