#pragma once

#include <string>
#include <string_view>

namespace Brantel::Vovezur {

/// The text of a key in the player's language; empty for a key that has none.
std::string Translate(std::string_view key);

}  // namespace Brantel::Vovezur
