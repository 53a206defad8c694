/*
 * Runs the main menu in its variants: the full one, the one of the first-time experience and the
 * one of a city challenge. The base starts runs and announces that the menu is shown. The full
 * menu subscribes to the managers while it is on show and, two frames after it is fully shown,
 * looks for one thing to put before the player: codes, gifts, popups or an ad. The other two add
 * only the checks, banners and way back that they need.
 */
#include "ui/menu/main_menu_slice.h"

#include "ads/ad_manager.h"
#include "ads/screens/interstitials_control.h"
#include "ads/screens/rewarded_ad_watching_control.h"
#include "app/app_managers.h"
#include "app/scenes/scene_loading.h"
#include "core/events/event_provider.h"
#include "core/localization/localized_texts.h"
#include "identity/auth_manager.h"
#include "identity/social/social_provider_connection_helper.h"
#include "libs/core/crash_reports.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/milestone_display_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_header_widget.h"
#include "meta/challenges/screens/in_run/challenge_run_widgets.h"
#include "meta/events/season_hunt/screens/hunts_main_menu_widget.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "meta/shop/promo_codes/promo_codes_manager.h"
#include "meta/shop/promotions/screens/promotion_menu_buttons.h"
#include "platform/assets/content_attributes.h"
#include "platform/assets/preferences.h"
#include "platform/base/describe.h"
#include "platform/scene/routine.h"
#include "presentation/character/character_graphics_controller.h"
#include "profile/profile_manager.h"
#include "profile/stats/user_stats_model.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/ftue_popups/ftue_popup_notification.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "runner/track/cities/cities_manager.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/popups/automatic/popup_manager.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

namespace {

// Looked up at each call, so it follows a change of profile. There must be a current profile with
// stats when it is called.
UserStatsModel& Stats() {
    return *AppManagers::Profiles().Current()->Stats;
}

}  // namespace

DESCRIBE(BaseMainMenuSlice) {
    METHOD(StartRun);
}

DESCRIBE(MainMenuSlice) {
    FIELD(_highscoreText);
    FIELD(_interstitialsControl, OptionalReference());
    FIELD(_rewardedAdWatchingControl, OptionalReference());
    FIELD(_promotionsButtonWidget, OptionalReference());
    FIELD(_huntsWidget, OptionalReference());
    FIELD(_ftueSocialNotification, OptionalReference());
}

DESCRIBE(MainMenuFTUE_Slice) {}

DESCRIBE(SuccessBannerMapping) {
    FIELD(SuccessParameter);
    FIELD(RequiresGameDataKey);
    FIELD(BannerPrefab);
}

DESCRIBE(MainMenuCitySlice) {
    FIELD(_challengeHeader, OptionalReference());
    FIELD(_successBannerRoot, OptionalReference());
    FIELD(_successBannerMapping);
    FIELD(_backButton);
}

// Only graphics that are loading at this moment delay the run. Without a character system, a
// character or graphics, the event goes out at once.
void BaseMainMenuSlice::StartRun() {
    // A run that starts while the outfit loads waits for it. The earlier wait's listener goes first: a second tap
    // during the load would otherwise add another, and the run would be started twice when the outfit arrived.
    const Ref<MainCharacterSystem> characters = GetSystem<MainCharacterSystem>();
    _runCharacter = characters ? characters->MainCharacter() : nullptr;
    const Ref<CharacterGraphicsController> graphics = _runCharacter ? _runCharacter->Graphics() : nullptr;
    if (graphics && graphics->LoadingStatus() == AssetLoadingStatus::Loading) {
        graphics->OnLoadingDone.RemoveAll(this);
        // The player sees the wait; the hold lets the overlay go with the menu too.
        if (!_waitingForGraphics) _waitingForGraphics = ThinkingOverlay::ShowWhileHeld();
        // The flag that the event passes is ignored: the run starts whatever the loading reports.
        graphics->OnLoadingDone.Add(this, [this, graphics](bool) {
            graphics->OnLoadingDone.RemoveAll(this);
            _waitingForGraphics = {};
            EventProvider::State_PlayerStartedRun.DispatchEvent();
        });
        return;
    }
    EventProvider::State_PlayerStartedRun.DispatchEvent();
}

void BaseMainMenuSlice::ViewFullyShown() {
    Slice::ViewFullyShown();
    EventProvider::Ui_MainMenuShown.DispatchEvent();
}

// The shared delay of the checks that follow a showing; the caller resumes after the second end of
// frame.
Routine BaseMainMenuSlice::WaitTwoFrameEnds() {
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
}

// Each subscription made here has its removal in `PrepareHide`. A new one needs both, or it would
// be added again at the next showing.
void MainMenuSlice::OnPrepare() {
    BaseMainMenuSlice::OnPrepare();
    NavigationManager::Instance().OnNavigationStarted.Add(this, &MainMenuSlice::StopAfterShowCheck);
    Stats().OnChanged.Add(this, &MainMenuSlice::RefreshHighScore);
    AppManagers::Profiles().OnProfileMerged.Add(this, &MainMenuSlice::RefreshUI);
    AppManagers::Popups().OnExternalPopupRequest.Add(this, &MainMenuSlice::RefreshEligablePopupAndTryToShow);
    if (_interstitialsControl) {
        // Subscribed only when the control exists, so the listener need not test it.
        NavigationManager::Instance().OnGoBack.Add(this,
                                                   [this] { _interstitialsControl->HandleNavigationManagerGoBack(); });
    }
    Ads::AdManager::Instance().OnAnyAdClosed.Add(this, &MainMenuSlice::OnAnyAdClosed);
    AppManagers::IAP().OnDeferredPurchaseArrived.Add(this, &MainMenuSlice::RefreshEligablePopupAndTryToShow);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, [this] {
        // A multiplier that changes in the middle of a run brings up no tooltips.
        if (!AppManagers::CoreRunner().IsInActiveRun()) TryShowTooltips();
    });
    RefreshUI();
}

void MainMenuSlice::PrepareHide() {
    BaseMainMenuSlice::PrepareHide();
    StopAfterShowCheck();
    NavigationManager::Instance().OnNavigationStarted.RemoveAll(this);
    NavigationManager::Instance().OnGoBack.RemoveAll(this);
    Ads::AdManager::Instance().OnAnyAdClosed.RemoveAll(this);
    if (_rewardedAdWatchingControl) _rewardedAdWatchingControl->DismissDailyVideo();
    Stats().OnChanged.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    AppManagers::Popups().OnExternalPopupRequest.RemoveAll(this);
    AppManagers::IAP().OnDeferredPurchaseArrived.RemoveAll(this);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
}

// Lighter than `RefreshUI`: the high score and the collected popups stay as they are.
void MainMenuSlice::UpdateContext() {
    BaseMainMenuSlice::UpdateContext();
    if (_rewardedAdWatchingControl) _rewardedAdWatchingControl->RefreshDailyVideo();
    if (_promotionsButtonWidget) _promotionsButtonWidget->ShowPromotions();
    if (_ftueSocialNotification && AppManagers::Auth().IsConnectedToProvider(AuthProvider::Facebook)) {
        _ftueSocialNotification->GetObject().SetActive(_ftueSocialNotification->ShouldShow());
    }
}

// Also runs after a profile merge, when the score, the offers and the eligible popups may all be
// different.
void MainMenuSlice::RefreshUI() {
    if (_huntsWidget) _huntsWidget->Refresh();
    RefreshHighScore();
    if (_promotionsButtonWidget) _promotionsButtonWidget->ShowPromotions();
    if (_rewardedAdWatchingControl) _rewardedAdWatchingControl->RefreshDailyVideo();
    RefreshEligablePopups();
}

void MainMenuSlice::RefreshHighScore() {
    _highscoreText->SetValue(Stats().GetDefaultHighScore());
}

// Both placements come in one collection, which replaces the earlier one. `AfterShowCheck` tries
// the Pre popups before an interstitial and the Post ones after it.
void MainMenuSlice::RefreshEligablePopups() {
    _eligablePopups = AppManagers::Popups().GetEligiblePopups(PopupPlacement::Pre | PopupPlacement::Post);
}

// Goes through the whole showing again and not just the check, so `Ui_MainMenuShown` is dispatched
// once more too.
void MainMenuSlice::RefreshEligablePopupAndTryToShow() {
    RefreshEligablePopups();
    ViewFullyShown();
}

void MainMenuSlice::ViewFullyShown() {
    // A menu reached by a shortcut skips the automatic popups and ads. The mark is taken out of
    // the context, so it counts for this showing only.
    if (const auto shortcut = FindStateInfo<GameShortcutInfo>()) {
        GetNavigationContext()->Clear(shortcut);
    } else {
        StopAfterShowCheck();
        // Null here means that `OnAnyAdClosed` has dropped a used-up collection.
        if (!_eligablePopups) RefreshEligablePopups();
        _interstitialsNextFrameCheck = StartRoutine(AfterShowCheck());
        MainMenuAdWatchingControl::SetBackFromAdWatch(false);
    }
    BaseMainMenuSlice::ViewFullyShown();
}

// A ladder in order of priority: the first step that has something to show ends the routine. With
// both a pending code and a Pre popup, the code is handled and the popup is not even tried.
Routine MainMenuSlice::AfterShowCheck() {
    co_await WaitTwoFrameEnds();
    // While rewards are on display or a view is loading, the check gives up and does not wait. The
    // next `ViewFullyShown` without a shortcut starts a new one.
    if (const auto rewards = GetSystem<RewardViewSystem>(); rewards && rewards->IsDisplaying()) co_return;
    if (NavigationManager::Instance().IsLoadingAnyView()) co_return;
    if (TryToShowPendingRedeemCodes()) co_return;
    // A kill between a provider's link and its gift would otherwise lose the gift until the player linked again.
    if (SocialProviderConnectionHelper::GiveOwedConnectionRewards()) co_return;
    if (_eligablePopups && _eligablePopups->TryOpenFirstOfPlacement(PopupPlacement::Pre)) co_return;
    // Closing the interstitial, as any other ad, opens the first Post popup.
    if (_interstitialsControl && _interstitialsControl->AttemptShowInterstitial()) co_return;
    // No interstitial came up, so no closing ad will lead to the Post popups; they are tried
    // directly.
    OnAnyAdClosed();
}

// True tells the caller that codes were waiting and have been handed on, so nothing else should
// open. The first-time menu has nothing further to try and ignores the result.
bool BaseMainMenuSlice::TryToShowPendingRedeemCodes() {
    PromoCodesManager& promoCodes = AppManagers::PromoCodes();
    if (!promoCodes.HasPendingClaims()) return false;
    promoCodes.ConsumePending();
    return true;
}

void MainMenuSlice::OnAnyAdClosed() {
    // The copy keeps the collection alive through the calls below, even if opening a popup leads
    // to the member being replaced.
    const Shared<PopupCollection> popups = _eligablePopups;
    // Dropped only when no Post popup opened and the collection has been emptied. One that still
    // holds popups is kept for a later check.
    if (popups && !popups->TryOpenFirstOfPlacement(PopupPlacement::Post) && popups->HasBeenEmptied())
        _eligablePopups = nullptr;
}

// Subscribed at creation and not at each showing, so repeated showings do not add the listener
// again.
void MainMenuFTUE_Slice::OnCreated() {
    BaseMainMenuSlice::OnCreated();
    AppManagers::Profiles().OnProfileMerged.Add(this, &MainMenuFTUE_Slice::OnProfileMerged);
}

void MainMenuFTUE_Slice::OnPrepare() {
    BaseMainMenuSlice::OnPrepare();
    // Stops the wait of an earlier showing, so that two of them cannot both reach the codes.
    _nextFrameCheckRoutine.Stop();
    _nextFrameCheckRoutine = StartRoutine(ShowPendingRedeemCodes());
}

Routine MainMenuFTUE_Slice::ShowPendingRedeemCodes() {
    co_await WaitTwoFrameEnds();
    TryToShowPendingRedeemCodes();
}

// A merged profile that has already finished the first run does not belong in this menu. The
// navigation is cleared and the main menu queued; any other profile stays here.
void MainMenuFTUE_Slice::OnProfileMerged() {
    if (!AppManagers::Profiles().Current()->Tutorial->IsTutorialSetCompleted(TutorialID::FTUERun)) return;
    NavigationManager::Instance().ClearAll();
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiMainMenuView);
}

void MainMenuCitySlice::OnPrepare() {
    BaseMainMenuSlice::OnPrepare();
    // Null when no challenge is set for the run; the menu then shows neither a refreshed header
    // nor banners, but its back button still works.
    _challengeInstance = ChallengeManager::RunChallenge();
    // The banners of the last showing go first: a slice is prepared at each showing, and they would pile up under the
    // header, one set more each time that the player came back to the city's menu.
    ClearSuccessBanners();
    if (_challengeInstance) {
        if (_challengeHeader) {
            _challengeHeader->Initialize(_challengeInstance);
            _challengeHeader->UpdateVisuals(true);
        }
        ShowSuccessBanners();
    }
    _backButton->OnClick.Add(this, &MainMenuCitySlice::ReturnToWorldTour);
}

void MainMenuCitySlice::PrepareHide() {
    BaseMainMenuSlice::PrepareHide();
    // `Clear` drops all listeners of the button, not just this slice's, so one added elsewhere
    // would not outlast a hide either.
    _backButton->OnClick.Clear();
}

void MainMenuCitySlice::ShowSuccessBanners() {
    if (!_successBannerRoot) return;
    // The loop goes on after a match, so several mappings with the same parameter each give a
    // banner.
    for (const SuccessBannerMapping& mapping : _successBannerMapping) {
        // A mapping that content left without its template would throw at the copy and cost the later banners.
        if (mapping.SuccessParameter != _challengeInstance->SuccessParameter || !mapping.BannerPrefab) continue;
        // Fetched for each banner, because the pointer is moved into the banner below.
        Shared<ChallengeUIData> ui = AppManagers::Challenges().GetChallengeUIData(_challengeInstance->ChallengeID);
        if (mapping.RequiresGameDataKey && (!ui || ui->TapToPlayTipKey.empty())) return;
        const Ref<ChallengeSuccessBanner> banner = Instantiate(mapping.BannerPrefab, _successBannerRoot);
        banner->GetObject().SetActive(true);
        banner->SetData(std::move(ui));
        // Remembered so that `ClearSuccessBanners` can destroy it at the next showing.
        _successBanners.push_back(banner);
    }
}

void MainMenuCitySlice::ClearSuccessBanners() {
    for (const Ref<ChallengeSuccessBanner>& banner : _successBanners) {
        if (banner) banner->GetObject().Destroy();
    }
    _successBanners.clear();
}

// The back key does the same as the button on the screen.
bool MainMenuCitySlice::TryCustomBackButtonHandling() {
    ReturnToWorldTour();
    return true;
}

void MainMenuCitySlice::ReturnToWorldTour() {
    // Tested before anything is changed: without a city to return to, the problem is logged, the
    // run is not cancelled and the player stays in this menu.
    if (!AppManagers::Cities().GetFeaturedOrBuiltInCity()) {
        CrashReports::LogVovezurException(
            "MainMenuCitySlice : Trying to return but there is no featured or built-in city!");
        return;
    }
    // The prepared run is cancelled before the load, so the world tour does not open with this
    // challenge's run still set up.
    AppManagers::CoreRunner().CancelRun();
    SceneLoadingDefault::Load(nullptr, nullptr, ViewConfigIds::UiWorldTourView);
}

}  // namespace Brantel::Vovezur
