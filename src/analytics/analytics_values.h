#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The values that many analytics events share, read afresh at each call. Main thread, once the managers exist.
namespace Brantel::Vovezur::AnalyticsValues {

/// The player's total number of runs; 0 before a profile is loaded.
int32_t GameNumber();
/// The id of the loaded world-tour city.
std::string Location();
/// The running season hunt's id, or none.
std::optional<std::string> SeasonId();
/// The permanent score multiplier.
int32_t Level();

}  // namespace Brantel::Vovezur::AnalyticsValues
