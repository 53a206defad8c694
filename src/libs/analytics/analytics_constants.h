#pragma once

#include <string_view>

#include "libs/core/logging/log.h"

namespace Brantel::Analytics::AnalyticsConstants {

/// The library's logger: errors, warnings and information on the channel "analytics".
const Log& Logger();
inline constexpr std::string_view EncryptionPath = "enc";
inline constexpr std::string_view NonEncryptionPath = "raw";

}  // namespace Brantel::Analytics::AnalyticsConstants
