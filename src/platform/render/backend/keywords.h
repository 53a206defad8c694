#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Gives every shader keyword a bit, so that a set of them is one number.
namespace Brantel::Keywords {

/// Throws for a name that is no identifier, and when all 64 bits are taken.
std::uint64_t Bit(std::string_view keyword);
/// One `#define` line for each keyword of the set.
std::string Defines(std::uint64_t mask);

}  // namespace Brantel::Keywords
