#pragma once

#include <nlohmann/json.hpp>

namespace Brantel::Testing {

/// The game's side of ads for the state key `ads`: each placement's views this session and today and whether it is
/// capped now, the daily video's place, the ad meters, and the interstitials shown this session, today and this hour.
nlohmann::json AdPlacementsState();

}  // namespace Brantel::Testing
