#pragma once

#include <vector>

#include "ads/placements/rewarded_popup_data.h"
#include "ads/placements/rewarded_popup_offering.h"
#include "meta/rewards/reward_origin.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class Image;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AdsButtonWidget;
class BaseLocalized;
class DetailedRewardOrigin;
class RewardItemWidget;
class SimpleButton;
struct RewardItemData;

/// A popup that offers a reward for one rewarded ad: its ads button plays the record's placement, and the concrete
/// popups give their reward and close through the steps here. It is opened with a `RewardedPopupStateInfo`; its close
/// button ends it through `ClosePopup`, as every other way out of it does.
class RewardedPopupSliceBase : public ComposedPopupSliceOf<RewardedPopupStateInfo> {
public:
    void HandleOnClosePopup();
    virtual void HandleOnAdButtonClicked() {}
    void PrepareHide() override;

protected:
    void OnPrepare(RewardedPopupStateInfo& stateInfo) override;
    /// Whether the record is of the screen's own type.
    virtual bool Accepts(const RewardedPopupData& data) const = 0;
    virtual void InitializeRewardedPopup();
    virtual void HandleOnWatchedAdSuccess() {}
    virtual void HandleOnWatchedAdFailure() {}
    virtual void ClosePopup();

    DetailedRewardOrigin GetDetailedOrigin(RewardOrigin origin) const;
    /// The coins fly from `outset`; the popup closes after the grant.
    void GiveCurrencyAndClosePopup(const Shared<RewardItemData>& item, const Ref<Transform>& outset,
                                   RewardOrigin origin);
    /// These close first, then give; without the reward view the result is dismissed.
    void GiveRewardAndClosePopup(const Shared<RewardItemData>& item, RewardOrigin origin, bool showRewardView);
    void GiveRewardsAndClosePopup(std::vector<Shared<RewardItemData>> items, RewardOrigin origin, bool showRewardView);

    Ref<AdsButtonWidget> _adsButtonWidget;
    Shared<Vovezur::RewardedPopupData> _data;

private:
    DESCRIBED(RewardedPopupSliceBase);

    void Unsubscribe();
    /// Writes the whole profile, so that a claim and what it pays reach the disk together.
    static void WriteClaim();

    bool _closed = false;
};

/// The rewarded popup of one record type; another type is an invalid cast when the popup is prepared.
template <class T>
class RewardedPopupSlice : public RewardedPopupSliceBase {
protected:
    T& RewardedPopupData() const { return static_cast<T&>(*_data); }
    bool Accepts(const Vovezur::RewardedPopupData& data) const override { return dynamic_cast<const T*>(&data); }
};

/// Coins that piled up while the player was away: claimed as they are, or multiplied by an ad. However it closes,
/// the offline clock starts again.
class OfflineEarningsRewardedPopupSlice final : public RewardedPopupSlice<OfflineEarningsRewardedPopupData> {
public:
    void HandleOnClaimRewards();
    int Earnings() const;

protected:
    void InitializeRewardedPopup() override;
    void HandleOnWatchedAdSuccess() override;
    void ClosePopup() override;
    void PrepareHide() override;

private:
    DESCRIBED(OfflineEarningsRewardedPopupSlice);

    void GiveReward(RewardOrigin origin, const Ref<Transform>& outset);
    void StampClock();

    Ref<BaseLocalized> _coinText;
    Ref<BaseLocalized> _adButtonText;
    Ref<BaseLocalized> _multiplerText;
    Ref<SimpleButton> _claimButton;
    Ref<Transform> _outset;
    Ref<Transform> _adOutset;
    Shared<RewardItemData> _reward;
};

/// A loot box for an ad; closing without watching gives nothing.
class SurpriseGiftRewardedPopupSlice final : public RewardedPopupSlice<SurpriseGiftRewardedPopupData> {
public:
    static constexpr std::string_view HeaderTextKey = "ui.popups.surpriseGiftHeader";

protected:
    void InitializeRewardedPopup() override;
    void HandleOnWatchedAdSuccess() override;

private:
    DESCRIBED(SurpriseGiftRewardedPopupSlice);

    Ref<BaseLocalized> _headerText;
    Ref<Image> _lootboxImage;
    Shared<RewardItemData> _reward;
};

/// Two loot-table rewards, drawn once when it opens, for an ad watched before the countdown ends. The countdown runs
/// in unscaled time and stands still from the press on the ads button until the ad fails.
class TimedRichesRewardedPopupSlice final : public RewardedPopupSlice<TimedRichesRewardedPopupData> {
public:
    void UpdateSlice() override;
    void HandleOnAdButtonClicked() override;
    float SecondsLeft() const { return _timer; }
    bool IsTimerPaused() const { return _timerPaused; }
    const std::vector<Shared<RewardItemData>>& Rewards() const { return _rewards; }

protected:
    void InitializeRewardedPopup() override;
    void HandleOnWatchedAdSuccess() override;
    void HandleOnWatchedAdFailure() override;

private:
    DESCRIBED(TimedRichesRewardedPopupSlice);

    Ref<Image> _timerImage;
    Ref<RewardItemWidget> _firstRewardWidget;
    Ref<RewardItemWidget> _secondRewardWidget;
    std::vector<Shared<RewardItemData>> _rewards;
    float _timer = 0;
    bool _timerPaused = false;
};

}  // namespace Brantel::Vovezur
