#pragma once

#include <string_view>
#include <vector>

#include "meta/events/hunts/character_hunt_data.h"
#include "meta/events/hunts/word_hunt_data.h"
#include "meta/events/season_hunt/season_hunt_data.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// The section "hunts": the seasons and what they share, the word of the day and the character hunt. In array order,
/// the first happening season runs.
struct HuntData {
    /// The first season of that time slot; null for none.
    Shared<SeasonHuntData> GetSeason(std::string_view timeSlotId) const;

    Shared<SeasonHuntConfigurationData> SeasonHuntConfiguration;
    std::vector<Shared<SeasonHuntData>> SeasonHunts;
    Shared<WordHuntData> WordHunt;
    Shared<CharacterHuntData> CharacterHunt;
};

}  // namespace Brantel::Vovezur
