// How content writes vectors, rotations and colours.

#include <fmt/core.h>

#include "platform/assets/content_reader.h"
#include "platform/base/color.h"
#include "platform/base/maths.h"

namespace Brantel {
namespace {

/// A list with a number for each axis, or one number for all.
template <class Vector>
bool ReadVector(const ContentNode& node, void* value, ContentReader&) {
    if (node.IsMap()) return false;
    Vector& vector = *static_cast<Vector*>(value);
    if (node.IsNumber()) {
        vector = Vector(node.AsFloat());
        return true;
    }
    const std::vector<float> numbers = node.AsFloats(Vector::length());
    for (int axis = 0; axis < Vector::length(); ++axis) {
        vector[axis] = numbers[axis];
    }
    return true;
}

/// Euler degrees, or one number for a turn about z.
bool ReadRotation(const ContentNode& node, void* value, ContentReader& reader) {
    if (node.IsMap()) return false;
    // A lone number is taken here, since `Read<Vector3>` would put it on all three axes: 90 has to
    // give (0, 0, 90), not (90, 90, 90).
    const Vector3 degrees = node.IsNumber() ? Vector3(0.0f, 0.0f, node.AsFloat()) : reader.Read<Vector3>(node);
    *static_cast<Quaternion*>(value) = Math::FromEuler(degrees);
    return true;
}

Color ParseColor(const ContentNode& node) {
    if (node.IsList()) {
        // Three channels get an alpha of 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1). From four items
        // on, four numbers are asked for.
        const bool hasAlpha = node.Items().size() > 3;
        const std::vector<float> channels = node.AsFloats(hasAlpha ? 4 : 3);
        return {channels[0], channels[1], channels[2], hasAlpha ? channels[3] : 1.0f};
    }
    const std::optional<Color> color = Color::ParseHtml(node.AsText());
    if (!color) node.Fail(fmt::format("\"{}\" is no colour", node.AsText()));
    return *color;
}

// Parses a `Color` first and converts it at the end, so content writes a `Color32` in just the
// same ways.
template <class AnyColor>
bool ReadColor(const ContentNode& node, void* value, ContentReader&) {
    if (node.IsMap()) return false;
    *static_cast<AnyColor*>(value) = AnyColor(ParseColor(node));
    return true;
}

// The readers get a bare pointer and cast it, so the type in `TypeOf` must be the one that the
// function writes. The compiler cannot catch a mismatched pair.
const ContentForm kVector2(TypeOf<Vector2>(), &ReadVector<Vector2>);
const ContentForm kVector3(TypeOf<Vector3>(), &ReadVector<Vector3>);
const ContentForm kVector4(TypeOf<Vector4>(), &ReadVector<Vector4>);
const ContentForm kRotation(TypeOf<Quaternion>(), &ReadRotation);
const ContentForm kColor(TypeOf<Color>(), &ReadColor<Color>);
const ContentForm kColor32(TypeOf<Color32>(), &ReadColor<Color32>);

}  // namespace
}  // namespace Brantel
