/*
 * Gives each shader keyword a bit, in the order in which they are first asked for, and turns a set
 * of bits back into `#define` lines. Both directions read one list that only grows, so a bit keeps
 * its meaning while the program runs.
 */
#include "platform/render/backend/keywords.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include "platform/base/errors.h"

namespace Brantel::Keywords {

namespace {

std::vector<std::string>& Known() {
    static std::vector<std::string> known;
    return known;
}

bool IsIdentifier(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

std::uint64_t Bit(std::string_view keyword) {
    std::vector<std::string>& known = Known();
    const std::size_t index = std::ranges::find(known, keyword) - known.begin();
    if (index == known.size()) {
        if (!IsIdentifier(keyword)) throw ArgumentException(fmt::format("'{}' cannot be a shader keyword.", keyword));
        // Indices 0 to 63 fit. A shift by 64 would be undefined.
        if (index == std::numeric_limits<std::uint64_t>::digits) {
            throw InvalidOperationException("There are too many shader keywords.");
        }
        known.emplace_back(keyword);
    }
    return std::uint64_t{1} << index;
}

std::string Defines(std::uint64_t mask) {
    std::string lines;
    for (const std::string& keyword : Known()) {
        // A mask of 5 picks the keywords at 0 and 2.
        if (mask & 1) lines += fmt::format("#define {} 1\n", keyword);
        mask >>= 1;
    }
    return lines;
}

}  // namespace Brantel::Keywords
