/*
 * Turns colour notation into RGBA values and back into hexadecimal text. Take does the reading for
 * both Add and Resolve: it looks up a name or parses digits, then applies the shading steps that
 * follow. Since Add reads through the same map that it fills, a colour has to be added before
 * others refer to it.
 */
#include "bake/palette.h"

#include <algorithm>
#include <charconv>

#include "bake/bake_error.h"
#include "bake/text.h"

namespace Brantel::Bake {
namespace {

constexpr glm::vec3 kLight{1.0f, 1.0f, 0.94f};
// Darkening by half leaves about 0.55 of red, 0.5 of green and 0.62 of blue, so blue fades least.
constexpr glm::vec3 kShadowExponents{0.85f, 1.0f, 0.7f};
constexpr float kShadowRichness = 1.5f;

std::optional<glm::vec4> ParseHexadecimal(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const size_t width = digits.size() == 3 ? 1 : 2;
    glm::vec4 color(1);
    for (int channel = 0; !digits.empty(); ++channel, digits.remove_prefix(width)) {
        unsigned value = 0;
        // Parsing must use up the full width, which rejects a pair such as 1g.
        if (std::from_chars(digits.data(), digits.data() + width, value, 16).ptr != digits.data() + width) return {};
        color[channel] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return color;
}

std::string ToHexadecimal(glm::vec4 color) {
    const glm::u8vec4 bytes = ToBytes(color);
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
    return bytes.a == 255 ? opaque : fmt::format("{}{:02x}", opaque, bytes.a);
}

bool CanPrecedeColor(std::string_view before) {
    if (before.empty()) return true;
    // In XML, an ampersand before the sign begins a numeric character reference, not a colour.
    return !IsNameCharacter(before.back()) && !before.ends_with('&') && !before.ends_with("url(") &&
           !before.ends_with("href=\"");
}

}  // namespace

void Palette::Add(const std::string& name, std::string_view color) {
    const auto value = Take(color);
    // Take has moved past what it understood, so anything left over is an error too.
    if (!value || !color.empty()) throw BakeError(fmt::format("{} is not given a colour", name));
    if (!_colors.emplace(name, *value).second) throw BakeError(fmt::format("the colour {} is named twice", name));
}

// Leaves the text untouched when it returns nothing.
std::optional<glm::vec4> Palette::Take(std::string_view& text) const {
    if (!text.starts_with('#')) return std::nullopt;
    const std::string_view name = text.substr(1, NameLength(text.substr(1)));
    const auto named = _colors.find(name);
    std::optional<glm::vec4> color = named != _colors.end() ? named->second : ParseHexadecimal(name);
    if (!color) return std::nullopt;

    text.remove_prefix(1 + name.size());
    // Steps apply from left to right, and alpha steps multiply: /50/50 leaves a quarter. A sign
    // without a digit after it stays in the text.
    while (text.size() > 1 && std::string_view("+-/").find(text[0]) != text.npos && IsDigit(text[1])) {
        float percent = 0;
        const char* end = std::from_chars(text.data() + 1, text.data() + text.size(), percent).ptr;
        if (text[0] == '/') {
            color->a *= percent / 100;
        } else {
            color = Shade(*color, text[0] == '+' ? percent : -percent);
        }
        text.remove_prefix(end - text.data());
    }
    return color;
}

std::string Palette::Resolve(std::string_view text) const {
    std::string result;
    for (size_t at = text.find('#'); at != text.npos; at = text.find('#')) {
        result += text.substr(0, at);
        text.remove_prefix(at);
        std::string_view rest = text;
        const auto color = CanPrecedeColor(result) ? Take(rest) : std::nullopt;
        // If no colour was read, only the # is consumed, so the search moves on.
        const std::string_view written = text.substr(0, color ? text.size() - rest.size() : 1);
        // Plain hexadecimal colours keep their spelling, while #fff/50 becomes #ffffff80.
        result += color && !ParseHexadecimal(written.substr(1)) ? ToHexadecimal(*color) : std::string(written);
        text.remove_prefix(written.size());
    }
    return result += text;
}

glm::vec4 Shade(glm::vec4 color, float percent) {
    const float amount = glm::min(glm::abs(percent) / 100, 1.0f);
    const glm::vec3 rgb(color);
    // Taking the maximum keeps lightening from lowering a channel that is already above the
    // light's, such as a full blue.
    if (percent >= 0) return {glm::mix(rgb, glm::max(rgb, kLight), amount), color.a};
    // Weak channels fall faster than the strongest, so that yellow deepens to amber and not to olive.
    const glm::vec3 richness =
        glm::pow(rgb / std::max({rgb.r, rgb.g, rgb.b, 1e-3f}), glm::vec3(kShadowRichness * amount + 1e-6f));
    return {rgb * richness * glm::pow(glm::vec3(1 - amount), kShadowExponents), color.a};
}

glm::u8vec4 ToBytes(glm::vec4 color) {
    // Adding a half makes the truncating conversion round, so 0.5 becomes 128; clamping first
    // keeps values within a byte.
    return glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace Brantel::Bake
