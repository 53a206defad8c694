/*
 * Converts UTF-8 text to UTF-16 or UTF-32 units and lays out their bytes for digesting.
 */
#include "core/utilities/checksum.h"

namespace Brantel::Checksum::Encodings {
namespace {

template <class Units>
std::string LittleEndianBytes(const Units& units) {
    std::string bytes;
    bytes.reserve(units.size() * sizeof(typename Units::value_type));
    for (const auto unit : units) {
        for (size_t byte = 0; byte < sizeof(unit); ++byte) {
            // Shifting takes the lowest byte first whatever the machine's own byte order: the
            // UTF-16 unit 0x20AC gives AC, then 20.
            bytes.push_back(static_cast<char>((static_cast<uint32_t>(unit) >> (8 * byte)) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace

std::string Utf16(std::string_view text) {
    return LittleEndianBytes(Strings::ToUtf16(text));
}

std::string Utf32(std::string_view text) {
    return LittleEndianBytes(Strings::ToUtf32(text));
}

}  // namespace Brantel::Checksum::Encodings
