#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meta/challenges/challenge_info.h"
#include "meta/rewards/reward_with_fallback.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/automatic/popup_opening.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class Camera;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AdsButtonWidget;
class BaseLocalized;
class ChallengeHeaderWidgetColorSchemaReceiver;
class ChallengeTab;
class ChallengeTravelWidget;
class EventSunsetWidget;
class ImageLoader;
class ModularRewardWidget;
class SimpleButton;
class UITimeUpdater;
struct ChallengeInstanceData;

struct SunsetChallengeInfo;

/// Which challenge a started or completed popup shows.
struct ChallengePopupStateInfo final : UIPopupBaseStateInfo {
    std::string ChallengeId;
    /// Where it was opened from; "ui_end_run_view" from the end of a run.
    std::string PreviousViewId;
};

/// The offer to multiply a tier's rewards by an ad. `Callback` runs once, with true after a watched ad and false when
/// the player takes the plain reward; leaving the popup another way answers nothing.
struct ChallengeAdrewardStateInfo final : StateInfo {
    RewardWithFallbackList Rewards;
    std::function<void(bool watchedAd)> Callback;
    int Multiplier = 1;
};

/// Opens the popup entry's view on the next challenge to advertise; with none it opens nothing.
class PopupOpeningChallengeStarted final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

/// "ui_challenge_started_popup_view": a challenge that has just begun, with its time left and a button to see it.
/// Opening it records the challenge as the last start popup seen.
class ChallengeStartedPopup final : public ComposedPopupSliceOf<ChallengePopupStateInfo> {
public:
    void PrepareHide() override;
    void HandleViewClicked();

protected:
    void OnPrepare(ChallengePopupStateInfo& stateInfo) override;

private:
    DESCRIBED(ChallengeStartedPopup);

    void Populate(const std::string& challengeId);

    Ref<BaseLocalized> _descriptionText;
    Ref<UITimeUpdater> _timeIndicator;
    Ref<ImageLoader> _mainImageLoader;
    Ref<SimpleButton> _viewButton;
    Ref<ChallengeHeaderWidgetColorSchemaReceiver> _colorReceiver;
    Shared<ChallengeInstanceData> _challengeInstance;
    std::string _popupTextKey;
};

/// "ui_challenge_completed_popup_view": a challenge already completed and claimed, which may be played again.
class ChallengeCompletedPopup final : public ComposedPopupSliceOf<ChallengePopupStateInfo> {
protected:
    void OnPrepare(ChallengePopupStateInfo& stateInfo) override;

private:
    DESCRIBED(ChallengeCompletedPopup);

    void Populate();

    Ref<ImageLoader> _mainImageLoader;
    Ref<ChallengeTravelWidget> _challengeTravelWidget;
    Shared<ChallengeInstanceData> _challengeInstance;
};

/// "ui_generic_challenge_popup_view": one challenge in a popup, through a challenge tab of its own. It closes itself
/// once a game-data update ends the challenge, and tells `ChallengeStateInfo::OnClose` when it goes. An unknown id
/// shows the tab with no challenge.
class ChallengePopupSlice final : public ComposedPopupSliceOf<ChallengeStateInfo> {
public:
    /// The challenge's information page: its city or trophy, what entry costs, and what coins do in it.
    void ShowInfo();
    void ViewFullyShown() override;
    void PrepareHide() override;
    void Hide() override;

protected:
    void OnPrepare(ChallengeStateInfo& stateInfo) override;

private:
    DESCRIBED(ChallengePopupSlice);

    void OnGameDataProcessed();

    Ref<ChallengeTab> _genericChallengeTab;
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;
    Shared<ChallengeStateInfo> _info;
    Shared<ChallengeInstanceData> _challenge;
};

/// "ui_challenge_ad_reward_popup_view": a tier's rewards, multiplied for an ad or taken as they are.
class ChallengeAdRewardSlice final : public ComposedPopupSliceOf<ChallengeAdrewardStateInfo> {
public:
    void ClaimBasicReward();
    /// "ui.common.xmultiplier" with the multiplier.
    std::string BadgeText() const;
    /// What the ad gives: double or x-times for several rewards, the multiplied amount for one.
    std::string WatchButtonText() const;

protected:
    void OnPrepare(ChallengeAdrewardStateInfo& stateInfo) override;
    void OnDestroyed() override;

private:
    DESCRIBED(ChallengeAdRewardSlice);

    void OnAdDonePlaying();
    void Answer(bool watchedAd);

    std::vector<Ref<ModularRewardWidget>> _rewardWidgets;
    Ref<AdsButtonWidget> _adsButton;
    Ref<SimpleButton> _cancelButton;
    Ref<BaseLocalized> _watchAdText;
    Ref<BaseLocalized> _multiplierText;
    std::function<void(bool)> _callback;
    int _multiplier = 1;
    RewardWithFallbackList _rewardsWithFallback;
};

/// "ui_popup_events_missed_rewards": the rewards of ended challenges that were never claimed, under dividers of the
/// time they have left, and one button that claims them all.
class MissedEventRewardsSlice final : public Slice {
public:
    void Hide() override;
    void OnClaimAllRewards();

    /// Whether two end times fall under one divider: the same days and hours left, measured afresh for each.
    static bool SameGroup(DateTime first, DateTime second);
    /// "ui.challenge.sunset_started" with the time left, rounded up to whole seconds.
    static std::string DividerText(DateTime endTime);

protected:
    void OnPrepare() override;

private:
    DESCRIBED(MissedEventRewardsSlice);

    void BuildContent();

    Ref<EventSunsetWidget> _eventSunsetWidget;
    Ref<BaseLocalized> _dividerWidget;
    Ref<SimpleButton> _claimAllButton;
    Ref<Transform> _spawnFlyingRoot;
    Ref<Transform> _contentRoot;
    bool _showTimers = true;
};

/// The information page of a challenge: its city or default top image, the note on paid access and the coin part.
class ChallengeInfoSlice final : public Slice {
protected:
    void OnPrepare() override;

private:
    DESCRIBED(ChallengeInfoSlice);

    Ref<BaseLocalized> _headerText;
    Ref<SceneObject> _defaultTopImageRoot;
    Ref<SceneObject> _cityTopImageRoot;
    Ref<ImageLoader> _imageLoader;
    Ref<SceneObject> _currencyAccessRoot;
    Ref<BaseLocalized> _currencyAccessText;
    Ref<SceneObject> _coinChallengeRoot;
};

}  // namespace Brantel::Vovezur
