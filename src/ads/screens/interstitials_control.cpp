/*
 * Decides whether an interstitial may play at a point in the navigation, plays it and records it.
 * A control takes its view rules from the game data when it is created, going back updates
 * `_ignoreInterstitials`, and AttemptShowInterstitial weighs both before it asks the helper. The
 * helper checks readiness and the placement limits, plays through InterstitialAd and counts the
 * showing only if the play was accepted. InterstitialUIFeedback wraps such an attempt as a queue
 * step that stays open until an ad closes.
 */
#include "ads/screens/interstitials_control.h"

#include "ads/ad_manager.h"
#include "ads/placements/ad_placements_data.h"
#include "ads/placements/interstitial_placement_data.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "libs/analytics/wrapper/analytics_wrapper.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(InterstitialsControl) {
    FIELD(_viewIdKey);
}
DESCRIBE(MainMenuInterstitialsControl) {}
DESCRIBE(EndRunInterstitialsControl) {}

namespace {

constexpr std::string_view kEndRunViewId = "ui_end_run_view";

// Compares exactly, including case.
bool Lists(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

bool BaseInterstitialAd::IsReady(const std::string& id) {
    const Ads::AdManager& ads = Ads::AdManager::Instance();
    return ads.IsInitialized() && ads.HasInterstitialReady(id);
}

// True means that the play was accepted, not that the ad was watched. A refused play runs the done
// callback before false is returned; while the ad manager is not initialized, false comes back
// without it.
bool BaseInterstitialAd::TryPlayInterstitial(const std::string& id) {
    Ads::AdManager& ads = Ads::AdManager::Instance();
    if (!ads.IsInitialized()) return false;
    if (ads.PlayLoadedInterstitial(id)) {
        EventProvider::AdPlayedInterstitial.DispatchEvent();
        return true;
    }
    NotifyDone();
    return false;
}

void BaseInterstitialAd::NotifyDone() {
    if (_onDone) _onDone();
}

void BaseInterstitialAd::OnInterstitialClosed(Ads::InterstitialStatus) {
    NotifyDone();
}

void BaseInterstitialAd::OnInterstitialWatchFailure() {
    NotifyDone();
}

bool InterstitialAd::TryShowInterstitial(const std::string& id) {
    if (!TryPlayInterstitial(id)) return false;
    Analytics::Wrapper::AnalyticsWrapper::PostAdServedEvent("interstitial", id, "", true, false);
    return true;
}

bool InterstitialsHelper::TryShowInterstitial(InterstitialLocation location) {
    const std::string id(AdPlacementsManager::LocationName(location));
    // TryShowPlacement tests neither readiness nor the limits itself, so both have to pass here
    // first.
    return InterstitialAd::IsReady(id) && AppManagers::AdPlacements().ShouldShowInterstitial(id) &&
           TryShowPlacement(id);
}

bool InterstitialsHelper::TryShowPlacement(const std::string& id) {
    if (!_interstitialAd.TryShowInterstitial(id)) return false;
    AppManagers::AdPlacements().InterstitialShownAt(id, AppCore::Time().UTCTime());
    return true;
}

void InterstitialsControl::OnCreated() {
    const Shared<VovezurGameData>& data = GameDataManager::Instance().DataObject();
    // Without game data or an entry for the key, `_control` stays null, which means no view rules:
    // AttemptShowInterstitial skips the Checked test and going back ignores nothing.
    if (data && data->AdPlacements && data->AdPlacements->InterstitialsData) {
        _control = data->AdPlacements->InterstitialsData->ViewControls.GetOrDefault(_viewIdKey);
    }
}

bool InterstitialsControl::AttemptShowInterstitial() {
    if (_ignoreInterstitials) return false;
    NavigationManager& navigation = NavigationManager::Instance();
    // Where there are rules, having no current view counts as not being listed.
    if (_control && !(navigation.HasCurrentView() && Lists(_control->Checked, navigation.CurrentViewId()))) {
        return false;
    }
    if (navigation.HasNavigationQueued()) return false;
    return _interstitialsHelper.TryShowInterstitial(GetInterstitialLocation());
}

void InterstitialsControl::HandleNavigationManagerGoBack() {
    // The flag is worked out afresh on each go-back and holds until the next one, so attempts in
    // between all see the same answer.
    _ignoreInterstitials = false;
    if (!_control) return;
    NavigationManager& navigation = NavigationManager::Instance();
    const std::vector<std::string> last = navigation.GetLastVisitedViewIds(2);
    if (last.empty()) return;
    // One match among the last two views is enough. If neither matches, the current view's config
    // ID is tried below, this time without regard to case.
    for (const std::string& id : last) {
        if (Lists(_control->Ignored, id)) {
            _ignoreInterstitials = true;
            return;
        }
    }
    if (const Shared<NavigationContext> context = navigation.CurrentViewContext()) {
        for (const std::string& ignored : _control->Ignored) {
            if (Strings::EqualsIgnoreCase(ignored, context->ViewConfigId())) _ignoreInterstitials = true;
        }
    }
}

InterstitialLocation MainMenuInterstitialsControl::GetInterstitialLocation() const {
    return Strings::EqualsIgnoreCase(NavigationManager::Instance().GetPreviousViewId(), kEndRunViewId)
               ? InterstitialLocation::ReturnFromRun
               : InterstitialLocation::ReturnToMain;
}

void InterstitialUIFeedback::Execute() {
    // With no ad to wait for, the step must end itself here, or the queue would stay on it.
    if (!_control || !_control->AttemptShowInterstitial()) {
        Terminate();
        return;
    }
    Ads::AdManager::Instance().OnAnyAdClosed.Add(this, &InterstitialUIFeedback::Terminate);
}

void InterstitialUIFeedback::Dismiss() {
    // Takes off the handler that Execute added, so that a later ad's closing cannot end this step
    // again.
    Ads::AdManager::Instance().OnAnyAdClosed.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
