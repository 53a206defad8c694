#pragma once

#include "ads/screens/rewarded_ad_watching_control.h"

namespace Brantel::Vovezur {

class BaseLocalized;

/// Free coins for the "FreeCoins" placement: the reward of the placement, given and shown as the base does.
class FreeCoinsAdWatchingControl final : public RewardedAdWatchingControl {
public:
    AdPlacementOptionsId GetAdPlacementOptionsId() const override { return AdPlacementOptionsId::FreeCoins; }

private:
    DESCRIBED(FreeCoinsAdWatchingControl);
};

/// The daily video offered as keys: its next reward, named in the sub-headline; watching it moves the daily video on.
class DailyKeysAdWatchingControl final : public RewardedAdWatchingControl {
public:
    AdPlacementOptionsId GetAdPlacementOptionsId() const override { return AdPlacementOptionsId::DailyVideo; }
    void UpdateVisuals() override;

protected:
    void WatchAdButton_OnWatchedAdSuccess() override;

private:
    DESCRIBED(DailyKeysAdWatchingControl);

    Ref<BaseLocalized> _subHeadlineText;
};

}  // namespace Brantel::Vovezur
