#pragma once

#include <string_view>
#include <vector>

#include "meta/events/season_hunt/season_hunt_data.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// The section "hunts": the seasons and what they share. In array order, the first happening season runs.
struct HuntData {
    /// The first season of that time slot; null for none.
    Shared<SeasonHuntData> GetSeason(std::string_view timeSlotId) const;

    Shared<SeasonHuntConfigurationData> SeasonHuntConfiguration;
    std::vector<Shared<SeasonHuntData>> SeasonHunts;
};

}  // namespace Brantel::Vovezur
