#pragma once

#include "core/models/model_base.h"
#include "core/time/vovezur_time.h"

namespace Brantel::Vovezur {

/// When the offline earnings popup last closed, from which the next earnings count.
class RewardedPopupModel final : public ModelBase {
public:
    std::string_view Identifier() const override { return "rewardedPopups"; }
    std::string_view FileName() const override { return "rewarded_popups.json"; }

    void ResetOfflineEarningsDate(DateTime now);

    DateTime LastTimeOfflineEarningsGiven = VovezurTime::MinValueUTC;
};

}  // namespace Brantel::Vovezur
