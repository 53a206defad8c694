#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/progress/missions/mission_condition.h"
#include "meta/progress/missions/mission_target.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct RewardItemData;

/// What fills "{0}" of a mission's text in place of its goal. The numbers are stored.
enum class LocalizationFiller { None = 0, GetCurrentCity = 1 };

/// One mission of a set in the game data: reach `Goal` of `Target` under `Condition`.
struct MissionData {
    virtual ~MissionData() = default;

    MissionTarget Target = MissionTarget::None;
    MissionCondition Condition = MissionCondition::None;
    int Goal = 0;
    /// Unused by missions, which take their icons from `MissionsData::Icons`.
    std::string Icon;
    LocalizationFiller TargetFiller = LocalizationFiller::None;
};

struct MissionSetData {
    /// A story set has no reward: it raises the score multiplier instead.
    bool IsStory() const { return !Reward; }

    std::vector<Shared<MissionData>> Missions;
    Shared<RewardItemData> Reward;
};

struct TargetIconMapping {
    MissionTarget Target = MissionTarget::None;
    std::string Icon;
};

/// The section "missions" of the game data: the story sets, played once in order, then the repeatable sets, cycled
/// for ever.
struct MissionsData {
    static constexpr int DefaultAdsHoursInterval = 8;

    /// Empty for a target without a mapping.
    std::string GetIconId(MissionTarget target) const;
    /// That of the mapping for `None`.
    std::string GetFallbackIcon() const;

    std::vector<Shared<MissionSetData>> StorySets;
    std::vector<Shared<MissionSetData>> RepeatableSets;
    /// Coins; see `MissionsManager::GetMissionSkipCost`.
    int SkipPriceMin = 0;
    int SkipPriceMax = 0;
    int SkipInflation = 0;
    std::vector<TargetIconMapping> Icons;
    int CompletedMissionsAdsHoursInterval = DefaultAdsHoursInterval;
};

}  // namespace Brantel::Vovezur
