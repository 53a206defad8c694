#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/rewards/reward_item_data.h"
#include "platform/base/ordered_map.h"
#include "runner/session/run_configuration_data.h"

namespace Brantel::Vovezur {

/// The bonus that comes with one revive offer by ad, and the revive screen's times while it is offered.
class ActiveReviveBonus {
public:
    ActiveReviveBonus(ReviveData reviveData, RewardList bonus) : _reviveData(reviveData), BonusData(std::move(bonus)) {}
    ActiveReviveBonus(ReviveData reviveData, Shared<RewardItemData> bonus)
        : ActiveReviveBonus(reviveData, RewardList{std::move(bonus)}) {}

    const RewardList& ReviveBonus() const { return BonusData; }
    float ReviveTimeoutOverride() const { return _reviveData.ReviveTimeoutOverride; }
    float ReviveDelayBeforeInputOverride() const { return _reviveData.ReviveDelayBeforeInputOverride; }
    std::vector<std::string> GetReviveBonusIds() const;
    /// Only the first item counts: it must exist and name something.
    bool HasBonus() const;
    /// Each non-empty id, to 1.
    OrderedMap<std::string, int> GetAnalyticsBonusDict() const;

private:
    ReviveData _reviveData;

public:
    RewardList BonusData;
    /// The text of a bonus of several items; absent when it comes from no table.
    std::optional<std::string> Text;
};

}  // namespace Brantel::Vovezur
