#pragma once

#include <vector>

#include "ads/placements/ad_placement_options_id.h"
#include "ads/screens/ads_button_widget.h"
#include "meta/rewards/reward_origin.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class RewardItemWidget;
class SimpleButton;
class UITimeUpdater;
struct RewardItemData;

/// The block of a screen that offers one known reward for one ad placement: it shows the reward, owns an ads button,
/// and once the ad was watched gives the reward, or hands it to its owner. It stays inert until its owner calls
/// `Initialize`, usually with the record of `GetAdPlacementOptionsId`; from then on the ads button carries the state.
/// While it is enabled, game data processing and profile loads refresh the reward, and with "offlineAds" off a network
/// change initializes it again.
class RewardedAdWatchingControl : public Component {
public:
    virtual AdPlacementOptionsId GetAdPlacementOptionsId() const = 0;
    virtual void Initialize(Shared<AdPlacementData> data);
    virtual Shared<RewardItemData> GetNextVideoReward();
    virtual void UpdateVisuals();

    bool VisualsActive() const;
    void SetVisualsActive(bool active);
    AdVisualState CurrentAdVisualState() const;
    void SetShowRewardViewAfterWatch(bool show) { _showRewardViewAfterWatch = show; }
    const Ref<AdsButtonWidget>& WatchAdButton() const { return _watchAdButton; }
    /// Owners call it when they close.
    virtual void Dismiss() {}

    Event<Shared<RewardItemData>> OnAdWatchedSuccess;
    Event<> OnAdWatchedFailed;
    Event<> OnAdRequestFailed;

    Shared<RewardItemData> Reward;
    Shared<AdPlacementData> AdPlacementData;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void OnInnerEnabled() {}
    virtual void OnInnerDisable() {}
    virtual void OnAdButtonStateChanged(AdVisualState) {}
    virtual void WatchAdButton_OnAdStarted() {}
    virtual void WatchAdButton_OnWatchedAdSuccess();

    Ref<SceneObject> _visualsRoot;

private:
    DESCRIBED(RewardedAdWatchingControl);

    void OnNetworkChanged();
    void OnProfileLoaded();
    void WatchAdButton_OnWatchedAdFailure();
    void WatchAdButton_OnAdRequestFailure();
    void WatchAdButton_OnAdAvailable();

    Ads::RequestType _adRequestType = Ads::RequestType::Single;
    Ref<AdsButtonWidget> _watchAdButton;
    bool _showRewardViewAfterWatch = true;
};

/// The end of a run's offer to double the run's coins, at least `_minDoubleCoinsValueOffered` and at most
/// `_maxDoubleCoinsValueOffered`. It gives nothing itself: the owner grants the coins.
class DoubleCoinsAdWatchingControl final : public RewardedAdWatchingControl {
public:
    AdPlacementOptionsId GetAdPlacementOptionsId() const override { return AdPlacementOptionsId::CoinKing; }
    void Initialize(Shared<Vovezur::AdPlacementData> data) override;
    Shared<RewardItemData> GetNextVideoReward() override;
    void UpdateVisuals() override;
    /// The amount for a run that collected `coins`.
    int OfferFor(int coins) const;

protected:
    void WatchAdButton_OnWatchedAdSuccess() override;

private:
    DESCRIBED(DoubleCoinsAdWatchingControl);

    void UpdateCappedRewards(bool value);

    int _minDoubleCoinsValueOffered = 500;
    int _maxDoubleCoinsValueOffered = 3000;
    Ref<SceneObject> _freeCoinsGroup;
    Ref<TextLabel> _numberOfCoinsButtonText;
    Ref<SceneObject> _doubleCoinsGroup;
    bool _rewardCapped = false;
};

/// The reward view's offer to multiply a reward by an ad. The owner sets the reward and gives the multiplied amount.
class RewardMultiplierAdWatchingControl final : public RewardedAdWatchingControl {
public:
    static constexpr std::string_view HighMultiplierTextKey = "ui.rewardDetails.getHighMultiplier";
    static constexpr std::string_view MultiplierTextKey = "ui.common.xmultiplier";

    AdPlacementOptionsId GetAdPlacementOptionsId() const override { return AdPlacementOptionsId::RewardDoubler; }
    void SetReward(Shared<RewardItemData> reward, DetailedRewardOrigin origin);
    const DetailedRewardOrigin& GetRewardOrigin() const { return _rewardOrigin; }
    Shared<RewardItemData> GetNextVideoReward() override { return _reward; }
    void UpdateVisuals() override;

protected:
    void WatchAdButton_OnWatchedAdSuccess() override;

private:
    DESCRIBED(RewardMultiplierAdWatchingControl);

    void UpdateHighMultiplierVisuals();

    Ref<RewardItemWidget> _rewardVisuals;
    Ref<TextLabel> _highMultiplierText;
    Ref<TextLabel> _bonusAmountText;
    Shared<RewardItemData> _reward;
    DetailedRewardOrigin _rewardOrigin;
};

/// Which picture goes with a daily video reward, by the reward's id.
enum class DailyVideoRewardType { super_mystery_box = 0, mystery_box = 1, mini_mystery_box = 2, Keys = 3, Coins = 4 };

struct RewardTypeVisuals {
    Ref<SceneObject> Visual;
    DailyVideoRewardType Type = DailyVideoRewardType::Coins;
    bool ShowInfo = false;
    bool ShowAmountText = false;
};

/// The daily video's next prize, with a picture for each kind of reward; three keys are shown as the big prize.
class DailyVideoAdWatchingControl : public RewardedAdWatchingControl {
public:
    AdPlacementOptionsId GetAdPlacementOptionsId() const override { return AdPlacementOptionsId::DailyVideo; }
    void UpdateVisuals() override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnAdButtonStateChanged(AdVisualState state) override;
    void WatchAdButton_OnWatchedAdSuccess() override;
    void OnInfoButtonClick();

private:
    DESCRIBED(DailyVideoAdWatchingControl);

    void UpdateExtraInformation();
    /// The reward's amount in invariant digits; empty without a reward.
    std::string GetAmountText() const;
    void ShowSingleRewards();
    void SetExtraInformationFor(const RewardTypeVisuals& entry);

protected:
    Ref<SceneObject> _extraRewardsVisualsRoot;
    Ref<SceneObject> _highValueRewardVisuals;
    std::vector<RewardTypeVisuals> _extraRewardsVisuals;
    bool _hideRewardsInDisabledState = true;
    Ref<TextLabel> _amountLocalized;
    Ref<SimpleButton> _infoButton;
};

/// The main menu's daily video: also a countdown to the daily reset when it is near, and after a fixed prize was
/// watched and its reward view closed, the daily video popup.
class MainMenuAdWatchingControl final : public DailyVideoAdWatchingControl {
public:
    static constexpr std::string_view BackFromAdWatchKey = "BackFromAdWatchKey";

    void UpdateVisuals() override;
    void PrepareDailyVideo();
    void DismissDailyVideo();
    void RefreshDailyVideo();
    static void SetBackFromAdWatch(bool back);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void WatchAdButton_OnAdStarted() override;
    void WatchAdButton_OnWatchedAdSuccess() override;

private:
    DESCRIBED(MainMenuAdWatchingControl);

    void RefreshVisualState();
    void OnClaimedRewards();
    void HandleBackFromAdWatch(const Shared<RewardItemData>& reward);
    void HandleAdWatchCancelled();

    Ref<UITimeUpdater> _timer;
    Ref<SceneObject> _timerPadding;
    bool _wasTriggeredFromAFixedPrice = false;
};

}  // namespace Brantel::Vovezur
