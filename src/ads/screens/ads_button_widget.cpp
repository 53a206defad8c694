/*
 * Drives a rewarded ad button from press to outcome. Initialize sets the placement and the resting
 * look; HandleClicked checks the network and the caps, then RequestOrPlay asks the placements
 * manager for a video. OnAdResponse plays it if the press is still wanted, and closing the ad
 * reports the result and calls Initialize again. _hasRequestedToWatch ties these steps together:
 * it blocks a second press and tells a late response whether anyone still waits. Dismiss clears
 * it, cancels the request and lifts the interaction blocker.
 */
#include "ads/screens/ads_button_widget.h"

#include "ads/ad_manager.h"
#include "ads/placements/ad_placement_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_info_popup.h"
#include "ads/screens/revive_bonus_animator.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/assets/image_loaders.h"
#include "core/events/event_provider.h"
#include "libs/analytics/wrapper/analytics_wrapper.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "ui/navigation/interaction_blocker.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/notices/user_warning.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(AdVisualState, Active, Inactive, Failure, Hidden);
DESCRIBE_ENUM(AdsInfoType, None, Internet, NoAds, AdCapped);

// The optional references may be empty in a given scene, so the code tests each of them before
// use.
DESCRIBE(AdsButtonWidget) {
    FIELD(_button);
    FIELD(_visualsRoot, OptionalReference());
    FIELD(_enabledState);
    FIELD(_loadingStateGray, OptionalReference());
    FIELD(_loadingState);
    FIELD(_failureState);
    FIELD(_singleBonusRoot, OptionalReference());
    FIELD(_bonusIconLoader, OptionalReference());
    FIELD(_bonusName, OptionalReference());
    FIELD(_rareBonusRoot, OptionalReference());
    FIELD(_rareBonusIconLoaders);
    FIELD(_rareBonusName, OptionalReference());
    FIELD(_reviveBonusAnimator, OptionalReference());
    METHOD(HandleClicked);
}

DESCRIBE(AdsButtonMultiplierWidget) {
    FIELD(_multiplierGroup);
}

namespace {

// Built on first use and shared by all ads buttons; its level lets errors and warnings through.
Log& AdsLog() {
    static Log log(LogChannels::Engine("Ads", LogLevel::Error | LogLevel::Warning));
    return log;
}

bool NetworkAvailable() {
    return AppCore::Network().IsAvailable();
}

// Accepts an empty reference, so callers can switch optional parts without testing each one.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void AdsButtonWidget::OnCreated() {
    AppManagers::AdPlacements().OnAdVisualizationFinished.Add(this, &AdsButtonWidget::UpdateVisibility);
    if (const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance()) {
        // Any navigation drops a pending press, so a video that arrives late does not start over
        // another screen.
        navigation->OnNavigationStarted.Add(this, &AdsButtonWidget::Dismiss);
        navigation->OnNavigationDone.Add(this, &AdsButtonWidget::OnNavigationDone);
    }
    // Both toggles are read once here and kept for the life of the widget; a later change of them
    // does not reach IsOfflineBlocked or IsLenient.
    _offlineAdsEnabled = FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::OfflineAds);
    _showAdButtonsWhileOffline = FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::ClickableAdButtonsWhileOffline);
}

void AdsButtonWidget::OnEnabled() {
    if (_button) _button->OnClick.Add(this, &AdsButtonWidget::HandleClicked);
    // An enabled button returns to its resting look only if it has a placement and that placement
    // is not capped; otherwise it keeps the look it had.
    if (_adPlacement && !AppManagers::AdPlacements().IsAdPlacementCapped(_adPlacement.As<BaseAdPlacementData>())) {
        Initialize(_adPlacement, _requestType);
    }
}

void AdsButtonWidget::OnDisabled() {
    if (_button) _button->OnClick.RemoveAll(this);
    Dismiss();
}

void AdsButtonWidget::OnDestroyed() {
    Dismiss();
    // Ad callbacks can arrive after this point; each of them tests the flag first and returns.
    _hasBeenDestroyed = true;
    if (AppManagers::HasInstance()) AppManagers::AdPlacements().OnAdVisualizationFinished.RemoveAll(this);
    if (const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance()) {
        navigation->OnNavigationStarted.RemoveAll(this);
        navigation->OnNavigationDone.RemoveAll(this);
    }
}

std::string AdsButtonWidget::PlacementId() const {
    return _adPlacement ? _adPlacement->AdPlacementID : std::string();
}

// Blocked only when both toggles are off and there is no network. Either toggle alone lets the
// press through, and the request then decides.
bool AdsButtonWidget::IsOfflineBlocked() const {
    return !_offlineAdsEnabled && !_showAdButtonsWhileOffline && !NetworkAvailable();
}

// Drops whatever a press has started, but leaves the look alone: a caller that needs another state
// sets it afterwards.
void AdsButtonWidget::Dismiss() {
    if (_tokenSource) _tokenSource->Cancel();
    _tokenSource.reset();
    InteractionBlocker::SetIsBlocking(false);
    _hasRequestedToWatch = false;
    if (_reviveBonusAnimator) _reviveBonusAnimator->Dismiss();
}

void AdsButtonWidget::Initialize(Shared<AdPlacementData> data, Ads::RequestType requestType) {
    // Comes first so that a request for the previous placement cannot go on to play under the new
    // one.
    Dismiss();
    if (const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance()) {
        // With no current view the last known screen name is kept, and the analytics events go on
        // using it.
        if (navigation->HasCurrentView()) _screenName = navigation->CurrentViewId();
    }
    // The record is taken by value, so passing in _adPlacement itself, as OnEnabled and
    // OnRewardedAdClosed do, works with this move.
    _adPlacement = std::move(data);
    _requestType = requestType;
    ResetVisualState();
}

// The region cap wins over a lost network. A capped placement is not tested here: the button still
// looks active, and the press explains the cap in a popup.
void AdsButtonWidget::ResetVisualState() {
    if (AppManagers::AdPlacements().IsAdCappedByRegion()) {
        SetState(AdVisualState::Hidden);
    } else if (IsOfflineBlocked()) {
        SetState(AdVisualState::Failure);
    } else {
        SetState(AdVisualState::Active);
    }
}

// Can only hide the button. Bringing it back is left to ResetVisualState.
void AdsButtonWidget::UpdateVisibility(const std::string&) {
    if (AppManagers::AdPlacements().IsAdCappedByRegion()) SetState(AdVisualState::Hidden);
}

void AdsButtonWidget::OnNavigationDone(const Shared<NavigationContext>& context) {
    // Only the ads info popup matters here: reaching it puts the button behind it back to its
    // resting look.
    if (context && context->ViewConfigId() == AdsInfoPopupStateInfo::ViewId) ResetVisualState();
}

void AdsButtonWidget::HandleClicked() {
    // One press at a time: until an outcome or Dismiss clears the flag, further presses do
    // nothing.
    if (_hasRequestedToWatch) return;
    if (IsOfflineBlocked()) {
        Dismiss();
        SetState(AdVisualState::Failure);
        EventProvider::Ui_UserWarning.DispatchEvent(
            UserWarning{Translate("ui.dropdown.connectionError"), Translate("ui.dropdown.checkSettings")});
        return;
    }
    if (AppManagers::AdPlacements().IsAdPlacementCapped(_adPlacement.As<BaseAdPlacementData>())) {
        ShowErrorResponse(AdsInfoType::AdCapped);
        return;
    }
    // Set before the event below, so a listener that presses the button again is ignored.
    _hasRequestedToWatch = true;
    OnAdRequestedManually.Invoke();
    Analytics::Wrapper::AnalyticsWrapper::PostAdClickedEvent(
        std::string(AdUnit), PlacementId(), _screenName,
        AppManagers::AdPlacements().GetRVNativeStatus() == AdNativeStatus::Ready);
    RequestOrPlay();
}

void AdsButtonWidget::RequestOrPlay() {
    StartDelayedBlockerActivation();
    if (IsOfflineBlocked()) {
        OnAdRequestFailure.Invoke();
        SetState(AdVisualState::Failure);
        return;
    }
    // Cancels an older request, but also clears the flag set by HandleClicked. It has to be set
    // again on the next line, or a successful response would make the button active without
    // playing the video.
    Dismiss();
    _hasRequestedToWatch = true;
    SetState(AdVisualState::Inactive);
    Request();
}

void AdsButtonWidget::StartDelayedBlockerActivation() {
    InteractionBlocker::SetIsBlocking(true);
    // An earlier timer is stopped first, or its release would cut this new block short.
    _interactionBlockerRoutineHandler.Stop();
    // The timer starts only on an object active in the hierarchy. Without it the block lasts until
    // Dismiss or one of the outcome handlers lifts it.
    if (GetObject().IsActiveInHierarchy()) _interactionBlockerRoutineHandler = StartRoutine(ReleaseBlockerLater());
}

Routine AdsButtonWidget::ReleaseBlockerLater() {
    co_await Wait::RealSeconds(DelayDismissInteractionBlockerTime);
    InteractionBlocker::SetIsBlocking(false);
}

void AdsButtonWidget::Request() {
    if (_tokenSource) _tokenSource->Cancel();
    _tokenSource = CancellationTokenSource();
    // The last argument is true for the first request and false for repeats until an ad closes: a
    // press that times out passes true, the next one false, and the first after a closed ad true
    // again.
    AppManagers::AdPlacements().RequestRewardedVideo(PlacementId(), _requestType, _tokenSource,
                                                     {this, &AdsButtonWidget::OnAdResponse}, !_hasTrackExistence);
    _hasTrackExistence = true;
}

void AdsButtonWidget::OnAdResponse(const Ads::AdResponse& response) {
    if (_hasBeenDestroyed) return;
    switch (response.Status) {
        case Ads::ResponseStatus::Success:
            SetState(AdVisualState::Active);
            OnAdAvailable.Invoke();
            // Tested after the event, since a listener may have navigated away and so dropped the
            // press. In that case the button just stays active.
            if (_hasRequestedToWatch) PlayAd();
            break;
        case Ads::ResponseStatus::Cancel:
            InteractionBlocker::SetIsBlocking(false);
            _hasRequestedToWatch = false;
            SetState(IsLenient() ? AdVisualState::Active : AdVisualState::Failure);
            OnAdRequestFailure.Invoke();
            break;
        case Ads::ResponseStatus::Timeout:
            if (!_offlineAdsEnabled) {
                // Cleared as a cancel clears it; left set, every later press of a button that looks active was lost.
                InteractionBlocker::SetIsBlocking(false);
                _hasRequestedToWatch = false;
                // Offline ads are off in this branch, so the other toggle alone decides whether
                // the button still looks usable.
                SetState(_showAdButtonsWhileOffline ? AdVisualState::Active : AdVisualState::Failure);
            } else if (_hasRequestedToWatch) {
                // With offline ads on, a waiting player is told why: NoAds if there is a network,
                // Internet if not. ShowErrorResponse also clears the press. If nobody waits, only
                // the failure event goes out.
                ShowErrorResponse(NetworkAvailable() ? AdsInfoType::NoAds : AdsInfoType::Internet);
            }
            OnAdRequestFailure.Invoke();
            break;
    }
}

void AdsButtonWidget::PlayAd() {
    StartDelayedBlockerActivation();
    OnAdStarted.Invoke();
    Ads::AdManager& ads = Ads::AdManager::Instance();
    // An ad manager that is not initialized gives no ad, and the code below treats that like an ad
    // that refuses to play.
    _rewardedAd = ads.IsInitialized() ? ads.CreateRewardedAd(PlacementId(), this) : nullptr;
    if (_rewardedAd && ads.Play(_rewardedAd)) {
        EventProvider::AdPlayedRV.DispatchEvent();
        return;
    }
    // The release timer is not needed here, as the failure handler lifts the block at once.
    _interactionBlockerRoutineHandler.Stop();
    OnRewardedAdWatchFailure();
}

void AdsButtonWidget::OnRewardedAdClosed(Ads::RewardedAdStatus status, const std::optional<Ads::Placement>&) {
    if (_hasBeenDestroyed) return;
    InteractionBlocker::SetIsBlocking(false);
    _hasTrackExistence = false;
    _hasRequestedToWatch = false;
    // A status that is neither success nor failure sends no event; the button only returns to
    // rest.
    if (status == Ads::RewardedAdStatus::Success) {
        NotifySuccess();
    } else if (status == Ads::RewardedAdStatus::Failure) {
        NotifyFailure();
    }
    // Comes last so that the resting look is judged after NotifySuccess has reported the view,
    // which may have brought on the region cap.
    Initialize(_adPlacement, _requestType);
}

void AdsButtonWidget::NotifySuccess() {
    // The view is reported before the screen hears of the success, and both come before the joint
    // write. A prize is part of that write only if the listener gives it during the event, not
    // later.
    if (_adPlacement) AppManagers::AdPlacements().NotifyRewardedAdShown(*_adPlacement);
    Analytics::Wrapper::AnalyticsWrapper::PostAdServedEvent(std::string(AdUnit), PlacementId(), _screenName, true,
                                                            true);
    OnWatchedAdSuccess.Invoke();
    // The view's count and the prize that the screen has just given are written as one, before their own writes in
    // the queue: a kill in between would otherwise keep a count without its prize, or a prize to be given again.
    AppManagers::Profiles().WriteAllTogether();
}

void AdsButtonWidget::NotifyFailure() {
    Analytics::Wrapper::AnalyticsWrapper::PostAdServedEvent(std::string(AdUnit), PlacementId(), _screenName, true,
                                                            false);
    OnWatchedAdFailure.Invoke();
}

// Reached when an ad cannot be created or started, and through the listener interface. Unlike a
// closed ad it does not call Initialize, so it sets the look itself.
void AdsButtonWidget::OnRewardedAdWatchFailure() {
    if (_hasBeenDestroyed) return;
    AdsLog().ErrorFormat("Error encountered when trying to watch rewarded ad for placement {0}.", PlacementId());
    InteractionBlocker::SetIsBlocking(false);
    _hasRequestedToWatch = false;
    SetState(IsLenient() ? AdVisualState::Active : AdVisualState::Failure);
    OnWatchedAdFailure.Invoke();
}

void AdsButtonWidget::ShowErrorResponse(AdsInfoType type) {
    Dismiss();
    SetState(AdVisualState::Active);
    // A popup that is already open is not opened twice, and OnAdInfoShown is not sent again for
    // it.
    if (_infoPopupOpened) return;
    _infoPopupOpened = true;
    AdsInfoPopupStateInfo::Open(type, this, true, {this, &AdsButtonWidget::OnInfoPopupClosed});
    OnAdInfoShown.Invoke();
}

void AdsButtonWidget::OnInfoPopupClosed() {
    OnAdInfoSeen.Invoke();
    _infoPopupOpened = false;
    ResetVisualState();
}

void AdsButtonWidget::HideAllVisuals() {
    // Hidden switches off the whole object, so every change of state has to switch it on first;
    // SetState turns it off again if the new state is Hidden.
    GetObject().SetActive(true);
    if (_visualsRoot) {
        for (const Ref<SceneObject>& child : _visualsRoot->Children()) {
            child->SetActive(false);
        }
    }
    SetActive(_enabledState, false);
    SetActive(_loadingState, false);
    SetActive(_failureState, false);
    SetActive(_loadingStateGray, false);
}

void AdsButtonWidget::SetState(AdVisualState state) {
    HideAllVisuals();
    switch (state) {
        case AdVisualState::Active:
            SetActive(_enabledState, true);
            break;
        case AdVisualState::Inactive:
            // A lenient button shows the normal loading look and a strict one the gray look. The
            // gray object is optional, and without it nothing is shown while loading.
            if (IsLenient()) {
                SetActive(_loadingState, true);
            } else {
                SetActive(_loadingStateGray, true);
            }
            break;
        case AdVisualState::Failure:
            SetActive(_failureState, true);
            break;
        case AdVisualState::Hidden:
            GetObject().SetActive(false);
            break;
    }
    // Stored before the event, so listeners that ask CurrentState get the new value. The event is
    // sent even when the state is the same as before.
    _currentState = state;
    OnStateChanged.Invoke(state);
}

void AdsButtonWidget::SetupSingleBonus(const std::string& iconId, const std::string& text) {
    SetActive(_rareBonusRoot, false);
    SetActive(_singleBonusRoot, true);
    if (_bonusIconLoader) _bonusIconLoader->Request(iconId);
    if (_bonusName) _bonusName->SetText(text);
}

// Call this after Initialize, because the Dismiss in there also dismisses the animation started
// here.
void AdsButtonWidget::SetupRareBonus(const std::vector<std::string>& iconIds, const std::string& text) {
    SetActive(_rareBonusRoot, true);
    SetActive(_singleBonusRoot, false);
    // Stops at the shorter list: with 3 loaders and 2 ids, two icons are requested and the third
    // loader is left as it was.
    for (size_t i = 0; i < _rareBonusIconLoaders.size() && i < iconIds.size(); ++i) {
        if (_rareBonusIconLoaders[i]) _rareBonusIconLoaders[i]->Request(iconIds[i]);
    }
    if (_rareBonusName) _rareBonusName->SetText(text);
    if (_reviveBonusAnimator) _reviveBonusAnimator->Animate();
}

void AdsButtonMultiplierWidget::SetState(AdVisualState state) {
    AdsButtonWidget::SetState(state);
    const bool offlineAds = FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::OfflineAds);
    // With offline ads on, the badge also stays while a request runs and goes only on Failure;
    // with them off it shows only in the Active state. The toggle is read on each change, not
    // taken from the value the base keeps.
    const bool show = offlineAds ? state != AdVisualState::Failure : state == AdVisualState::Active;
    if (_multiplierGroup) _multiplierGroup->SetActive(show);
}

}  // namespace Brantel::Vovezur
