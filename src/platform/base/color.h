#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/maths.h"

namespace Brantel {

/// A colour with straight (not premultiplied) alpha, nominally 0..1 a channel. `Color{}` is all zero, so transparent;
/// `Color(r, g, b)` is opaque.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f}; }
    static constexpr Color Clear() { return {}; }
    static constexpr Color FromVector(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
    /// All three arguments are in 0..1.
    static Color FromHsv(float hue, float saturation, float value);
    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and the basic colour names, in any case.
    static std::optional<Color> ParseHtml(std::string_view text);

    /// "RRGGBB" and "RRGGBBAA", with no leading '#'.
    std::string ToHtmlRgb() const;
    std::string ToHtmlRgba() const;
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

/// A colour of eight bits a channel. Converting from `Color` rounds and saturates.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        return channel > 0.0f ? static_cast<std::uint8_t>(Math::Clamp01(channel) * 255.0f + 0.5f) : 0;
    }
};

namespace Math {
constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
}  // namespace Math

/// Colours blended linearly between keys, and held outside them. With no keys it is white.
class ColorGradient {
public:
    struct Key {
        float time = 0.0f;
        Color color;
        bool operator==(const Key&) const = default;
    };

    ColorGradient() = default;
    explicit ColorGradient(std::vector<Key> keys);
    ColorGradient(Color from, Color to) : _keys{{0.0f, from}, {1.0f, to}} {}

    Color Evaluate(float time) const;
    /// In order of time.
    const std::vector<Key>& Keys() const { return _keys; }

    bool operator==(const ColorGradient&) const = default;

private:
    std::vector<Key> _keys;
};

}  // namespace Brantel
