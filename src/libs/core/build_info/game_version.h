#pragma once

#include <string_view>

namespace Brantel::Build {

/// The game's version, as players and the backend see it.
constexpr std::string_view GameVersion = "1.0.0";

}  // namespace Brantel::Build
