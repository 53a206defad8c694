/*
 * Converts colours from HSV and HTML text, writes them as hex digits, and samples gradients. Named
 * colours are stored as hex digits too, so names and '#' codes share one parser. Hex passes
 * through eight-bit channels in both directions. A gradient sorts its keys once when built, and
 * Evaluate depends on that order for its binary search.
 */
#include "platform/base/color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include <fmt/core.h>

namespace Brantel {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "0FF"},      {"black", "000"},   {"blue", "00F"},      {"brown", "A52A2A"},  {"cyan", "0FF"},
    {"fuchsia", "F0F"},   {"gray", "808080"}, {"green", "008000"},  {"grey", "808080"},   {"lime", "0F0"},
    {"magenta", "F0F"},   {"navy", "000080"}, {"maroon", "800000"}, {"olive", "808000"},  {"orange", "FFA500"},
    {"purple", "800080"}, {"red", "F00"},     {"teal", "008080"},   {"silver", "C0C0C0"}, {"white", "FFF"},
    {"yellow", "FF0"},
};

std::optional<Color> ParseHex(std::string_view digits) {
    const std::size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
    const std::size_t width = count <= 4 ? 1 : 2;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    // Alpha stays at 255 unless a fourth channel is given.
    for (std::size_t i = 0; i * width < count; ++i) {
        const char* first = digits.data() + i * width;
        // Parsing must use up the whole channel, so a stray letter such as 'G' rejects the text.
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
        // Repeats the single digit: "A" is 10, and 10 * 17 = 170, which is "AA".
        if (width == 1) channels[i] *= 0x11;
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]).ToColor();
}

}  // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float shift) {
        // Each channel is the same wave over the hue circle, shifted. Hue 0.5 gives 3 for red, so
        // |3 - 3| - 1 clamps to 0, while green (7, wrapped to 1) and blue (5) both reach 1: cyan.
        const float pure = Math::Clamp01(std::abs(Math::Repeat(hue * 6.0f + shift, 6.0f) - 3.0f) - 1.0f);
        return value * Math::Lerp(1.0f, pure, saturation);
    };
    return {channel(0.0f), channel(4.0f), channel(2.0f)};
}

std::optional<Color> Color::ParseHtml(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    // The given character is taken as unsigned because tolower is undefined for negative values.
    const auto sameLetter = [](unsigned char given, char known) { return std::tolower(given) == known; };
    for (const auto& [name, digits] : kNamedColors) {
        if (std::ranges::equal(text, name, sameLetter)) return ParseHex(digits);
    }
    return std::nullopt;
}

std::string Color::ToHtmlRgb() const {
    return ToHtmlRgba().substr(0, 6);
}

std::string Color::ToHtmlRgba() const {
    const Color32 bytes(*this);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

ColorGradient::ColorGradient(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys with equal times keep the order they were given in, which decides the
    // colours on each side of a hard step.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Color ColorGradient::Evaluate(float time) const {
    if (_keys.empty()) return Color::White();
    // Finds the first key later than the time. With two keys at 0.5, a time of exactly 0.5 starts
    // from the second one.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().color;
    if (next == _keys.end()) return _keys.back().color;
    const Key& previous = *(next - 1);
    // Here previous.time <= time < next->time, so the interval is never empty.
    return Math::Lerp(previous.color, next->color, Math::InverseLerp(previous.time, next->time, time));
}

}  // namespace Brantel
