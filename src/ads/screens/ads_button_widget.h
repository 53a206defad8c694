#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/objects/rewarded_ad.h"
#include "ads/services/ad_request.h"
#include "platform/base/cancellation.h"
#include "platform/base/event.h"
#include "platform/base/listener.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class ImageLoader;
class NavigationContext;
class ReviveBonusAnimator;
class SimpleButton;
struct AdPlacementData;

/// The look of an ads button.
enum class AdVisualState {
    /// It can be pressed.
    Active = 0,
    /// A request runs.
    Inactive = 1,
    Failure = 2,
    /// The whole button is off.
    Hidden = 3,
};

/// Why the ads info popup opened.
enum class AdsInfoType { None = 0, Internet = 1, NoAds = 2, AdCapped = 3 };

/// The one button through which the player asks for a rewarded ad. A screen places it, calls `Initialize` with the
/// placement's record, and listens to its events; the button decides by itself whether a press may go ahead (network,
/// the "offlineAds" and "clickableAdButtonsWhileOffline" toggles, the placement's caps), requests the ad through
/// `AdPlacementsManager`, plays it, counts the view and reports the click and the outcome. A press that cannot be
/// served opens "ui_ads_info_popup_view", which says why. While it serves a press, further presses are ignored; any
/// navigation, a disable or a new `Initialize` drops the press. Main thread only.
class AdsButtonWidget : public Component, public Ads::IRewardedAdListener {
public:
    static constexpr float DelayDismissInteractionBlockerTime = 1.0f;
    static constexpr std::string_view AdUnit = "rewarded_video";

    void Initialize(Shared<AdPlacementData> data, Ads::RequestType requestType);
    void Hide() { SetState(AdVisualState::Hidden); }
    AdVisualState CurrentState() const { return _currentState; }
    const Shared<AdPlacementData>& Placement() const { return _adPlacement; }
    Ads::RequestType RequestType() const { return _requestType; }
    /// A press, from a button of the screen's own.
    void FakeClick() { HandleClicked(); }
    void SetupSingleBonus(const std::string& iconId, const std::string& text);
    void SetupRareBonus(const std::vector<std::string>& iconIds, const std::string& text);
    void HandleClicked();

    void OnRewardedAdClosed(Ads::RewardedAdStatus status, const std::optional<Ads::Placement>& placement) override;
    void OnRewardedAdWatchFailure() override;

    Event<> OnWatchedAdSuccess;
    Event<> OnWatchedAdFailure;
    Event<> OnAdStarted;
    Event<> OnAdAvailable;
    Event<> OnAdRequestFailure;
    Event<> OnAdRequestedManually;
    Event<> OnAdInfoShown;
    Event<> OnAdInfoSeen;
    Event<AdVisualState> OnStateChanged;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    virtual void SetState(AdVisualState state);

private:
    DESCRIBED(AdsButtonWidget);

    bool IsOfflineBlocked() const;
    bool IsLenient() const { return _offlineAdsEnabled || _showAdButtonsWhileOffline; }
    void Dismiss();
    void ResetVisualState();
    void UpdateVisibility(const std::string& placementId);
    void OnNavigationDone(const Shared<NavigationContext>& context);
    void RequestOrPlay();
    void Request();
    void OnAdResponse(const Ads::AdResponse& response);
    void PlayAd();
    void StartDelayedBlockerActivation();
    Routine ReleaseBlockerLater();
    void NotifySuccess();
    void NotifyFailure();
    void ShowErrorResponse(AdsInfoType type);
    void OnInfoPopupClosed();
    void HideAllVisuals();
    std::string PlacementId() const;

    Ref<SimpleButton> _button;
    Ref<SceneObject> _visualsRoot;
    Ref<SceneObject> _enabledState;
    Ref<SceneObject> _loadingStateGray;
    Ref<SceneObject> _loadingState;
    Ref<SceneObject> _failureState;
    Ref<SceneObject> _singleBonusRoot;
    Ref<ImageLoader> _bonusIconLoader;
    Ref<TextLabel> _bonusName;
    Ref<SceneObject> _rareBonusRoot;
    std::vector<Ref<ImageLoader>> _rareBonusIconLoaders;
    Ref<TextLabel> _rareBonusName;
    Ref<ReviveBonusAnimator> _reviveBonusAnimator;

    bool _hasTrackExistence = false;
    Shared<Ads::AbstractRewardedAd> _rewardedAd;
    std::string _screenName;
    Shared<AdPlacementData> _adPlacement;
    Ads::RequestType _requestType = Ads::RequestType::Single;
    std::optional<CancellationTokenSource> _tokenSource;
    RoutineHandle _interactionBlockerRoutineHandler;
    bool _hasRequestedToWatch = false;
    bool _hasBeenDestroyed = false;
    bool _infoPopupOpened = false;
    bool _offlineAdsEnabled = true;
    bool _showAdButtonsWhileOffline = true;
    AdVisualState _currentState = AdVisualState::Active;
};

/// An ads button with a multiplier badge, shown while the button can serve.
class AdsButtonMultiplierWidget final : public AdsButtonWidget {
public:
    bool ShowsMultiplier() const { return _multiplierGroup && _multiplierGroup->IsActiveSelf(); }

protected:
    void SetState(AdVisualState state) override;

private:
    DESCRIBED(AdsButtonMultiplierWidget);

    Ref<SceneObject> _multiplierGroup;
};

}  // namespace Brantel::Vovezur
