/*
 * Matches keys regardless of case and throws the key errors of the ordered containers. Hash and
 * Equal both read through NextFolded, so keys that compare equal also hash equally, which the
 * table's lookup depends on. Characters are folded one by one, without building a folded copy.
 */
#include "platform/base/ordered_map.h"

#include <fmt/core.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

#include "platform/base/errors.h"

namespace Brantel {
namespace {

/// Reads one character in its case-free form. A byte that is not UTF-8 stands for itself, as a negative number.
UChar32 NextFolded(std::string_view text, std::size_t& position) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t start = position;
    UChar32 character = 0;
    U8_NEXT(bytes, position, text.size(), character);
    if (character < 0) {
        // Steps over a single byte, whatever U8_NEXT consumed, so reading resumes at the very next
        // one.
        position = start + 1;
        return -bytes[start];
    }
    if (character >= 0x80) return u_foldCase(character, U_FOLD_CASE_DEFAULT);
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

}  // namespace

std::size_t CaseBlindKeys::Hash(std::string_view key) {
    constexpr std::size_t kFnvOffset = 14695981039346656037ULL;
    constexpr std::size_t kFnvPrime = 1099511628211ULL;
    std::size_t hash = kFnvOffset;
    for (std::size_t position = 0; position < key.size();) {
        hash = (hash ^ static_cast<std::size_t>(NextFolded(key, position))) * kFnvPrime;
    }
    return hash;
}

bool CaseBlindKeys::Equal(std::string_view a, std::string_view b) {
    if (a == b) return true;
    std::size_t inA = 0;
    std::size_t inB = 0;
    while (inA < a.size() && inB < b.size()) {
        // The positions move separately because equal characters can differ in length: the Kelvin
        // sign takes three bytes, its folded k one.
        if (NextFolded(a, inA) != NextFolded(b, inB)) return false;
    }
    return inA == a.size() && inB == b.size();
}

void Detail::ThrowKeyNotFound(std::string_view key) {
    throw KeyNotFoundException(fmt::format("The key '{}' is not in the map.", key));
}

void Detail::ThrowDuplicateKey(std::string_view key) {
    throw ArgumentException(fmt::format("The key '{}' is already in the map.", key));
}

}  // namespace Brantel
