/*
 * Makes, reads and prints 128-bit identifiers, held as 16 bytes in the order in which the text
 * shows them. One mutex guards the optional seeded generator, so identifiers can be drawn on one
 * thread while another changes the seed. Parsing and printing share the table of hyphen positions,
 * and both mixed-endian conversions share one byte swap.
 */
#include "platform/base/guid.h"

#include <algorithm>
#include <mutex>
#include <random>

#include "platform/base/format.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

// Indices in the finished text, so each counts the hyphens before it: 8, then 8 + 1 + 4 = 13.
constexpr std::array<size_t, 4> kHyphenPositions{8, 13, 18, 23};
constexpr size_t kHyphenatedLength = 36;

std::mutex generatorMutex;
std::optional<std::mt19937_64> seededGenerator;

Guid::Bytes DrawBytes(auto&& generator) {
    Guid::Bytes bytes;
    std::ranges::generate(bytes, [&] { return static_cast<uint8_t>(generator()); });
    return bytes;
}

// Its own inverse, so it serves both directions: 00 11 22 33 44 55 66 77 becomes 33 22 11 00 55 44
// 77 66, and the last eight bytes stay.
Guid::Bytes SwapLeadingGroups(Guid::Bytes bytes) {
    std::reverse(bytes.begin(), bytes.begin() + 4);
    std::swap(bytes[4], bytes[5]);
    std::swap(bytes[6], bytes[7]);
    return bytes;
}

}  // namespace

Guid Guid::NewGuid() {
    const std::lock_guard lock(generatorMutex);
    Bytes bytes = seededGenerator ? DrawBytes(*seededGenerator) : DrawBytes(std::random_device("/dev/urandom"));
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // The version.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // The variant.
    return Guid(bytes);
}

void Guid::SetSeed(std::optional<uint64_t> seed) {
    const std::lock_guard lock(generatorMutex);
    seededGenerator.reset();
    if (seed) seededGenerator.emplace(*seed);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    text = Strings::Trim(text);
    if ((text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')'))) {
        text = text.substr(1, text.size() - 2);
    }
    const bool isHyphenated = text.size() == kHyphenatedLength &&
                              std::ranges::all_of(kHyphenPositions, [&](size_t at) { return text[at] == '-'; });
    const auto parsed = Strings::FromHex(isHyphenated ? Strings::Replace(text, "-", "") : std::string(text));
    Bytes bytes;
    // The copy below relies on this check: the digits must give exactly 16 bytes.
    if (!parsed || parsed->size() != bytes.size()) return std::nullopt;
    std::ranges::copy(*parsed, bytes.begin());
    return Guid(bytes);
}

Guid Guid::FromMixedEndianBytes(const Bytes& bytes) {
    return Guid(SwapLeadingGroups(bytes));
}

Guid::Bytes Guid::ToMixedEndianBytes() const {
    return SwapLeadingGroups(_bytes);
}

std::string Guid::ToString(std::string_view format) const {
    std::string text = Strings::ToHex(std::string(_bytes.begin(), _bytes.end()));
    const std::string style = Strings::ToUpper(format);
    if (style == "N") return text;
    // Must run in ascending order, because each position allows for the hyphens already inserted.
    for (const size_t position : kHyphenPositions) {
        text.insert(position, 1, '-');
    }
    if (style.empty() || style == "D") return text;
    if (style == "B") return '{' + text + '}';
    throw FormatException(fmt::format("\"{}\" is no format for an identifier", format));
}

}  // namespace Brantel
