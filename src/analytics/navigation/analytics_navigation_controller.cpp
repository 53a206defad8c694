/*
 * Reports which views, tabs and ads the player sees and which buttons are clicked, along with the
 * time gathered on the view before. Navigation, tab changes and ads lead to TrackView, and clicks
 * to TrackClick, once the game data allows reporting and the name is not on an untracked list.
 * TrackView shifts the current view to the previous one, sends the time that OnUpdate has added up
 * and sets it back to zero. TrackClick only reads these names, so it depends on the views tracked
 * before it.
 */
#include "analytics/navigation/analytics_navigation_controller.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_manager.h"
#include "analytics/analytics_manager.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "backend/gamedata/general_data.h"
#include "core/events/event_provider.h"
#include "core/events/ui_click_button_type.h"
#include "core/gamedata/game_data_manager.h"
#include "core/time/vovezur_time.h"
#include "libs/analytics/generated/app_events.h"
#include "libs/core/logging/log.h"
#include "platform/base/describe.h"
#include "ui/navigation/analytics_state_info.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/state_info.h"
#include "ui/navigation/view_config.h"
#include "ui/tabs/tab_navigation.h"

namespace Brantel::Vovezur {
namespace {

namespace Generated = Brantel::Analytics::Generated;

// Decides only whether the generated UI events are posted; _uiShownEvent and _uiClickEvent are
// logged either way.
constexpr auto kUiToggle = "analytics_ui_events";

// The log is built at the first call and kept, so the returned reference stays valid for later
// callers.
const Brantel::Log& DebugLog() {
    static const Brantel::Log log{LogChannels::Engine("AnalyticsNavigationController", LogLevel::All)};
    return log;
}

// Takes the names by value, so the list in the game data keeps its own order.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::ranges::sort(names);
    return names;
}

// The list must come from Sorted: a binary search in an unsorted list can miss a name that is
// there. Names must match exactly, including case.
bool Contains(const std::vector<std::string>& sorted, const std::string& name) {
    return std::ranges::binary_search(sorted, name);
}

}  // namespace

DESCRIBE(AnalyticsNavigationController) {
    FIELD(_debug, "debug");
}

// Each subscription here needs its counterpart in OnDestroyed; a listener left behind would be
// called on a destroyed object.
void AnalyticsNavigationController::OnCreated() {
    NavigationManager::Instance().OnNavigationDone.Add(this, &AnalyticsNavigationController::HandleNavigatedToView);
    EventProvider::Ui_ChannelTabNavigation.AddListener(this, &AnalyticsNavigationController::HandleNavigationToTab);
    EventProvider::Ui_TrackClicks.AddListener(this, &AnalyticsNavigationController::HandleUiClicked);
    EventProvider::AdPlayedRV.AddListener(this, &AnalyticsNavigationController::OnPlayRewardedVideo);
    EventProvider::AdPlayedInterstitial.AddListener(this, &AnalyticsNavigationController::OnPlayInterstitial);
    Ads::AdManager::Instance().OnAnyAdClosed.Add(this, &AnalyticsNavigationController::OnAdClosed);
    // Does nothing if the game data is not there yet; the lookups below call it again.
    RefreshLists();
}

// The two managers may be gone before this object at shutdown, so their existence is checked
// before they are used.
void AnalyticsNavigationController::OnDestroyed() {
    if (const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance()) {
        navigation->OnNavigationDone.RemoveAll(this);
    }
    if (Ads::AdManager::HasInstance()) Ads::AdManager::Instance().OnAnyAdClosed.RemoveAll(this);
    EventProvider::Ui_ChannelTabNavigation.RemoveListeners(this);
    EventProvider::Ui_TrackClicks.RemoveListeners(this);
    EventProvider::AdPlayedRV.RemoveListeners(this);
    EventProvider::AdPlayedInterstitial.RemoveListeners(this);
}

// Stopping the timer keeps the seconds gathered so far; they wait for the next view that TrackView
// reports.
void AnalyticsNavigationController::OnUpdate() {
    if (_timerActive) _timeInCurrentView += VovezurTime::unscaledDeltaTime;
}

// Sorted copies, taken again whenever the game data is replaced: the object may wake before the game data has loaded,
// and lists taken only then would stay empty, so that every untracked view and tab would be reported all session.
void AnalyticsNavigationController::RefreshLists() {
    const Shared<GeneralData>& general = GameDataManager::Instance().General();
    // Comparing addresses makes this cheap enough to run before every lookup, but a list edited
    // inside the same object is not noticed. While there is no game data, the lists taken earlier
    // stay in use.
    if (!general || general.Get() == _listsFrom) return;
    _listsFrom = general.Get();
    _untrackedViews = Sorted(general->UntrackedViews);
    _untrackedTabs = Sorted(general->UntrackedTabs);
    _duplicateViewIds = Sorted(general->DuplicateViews);
}

bool AnalyticsNavigationController::IsUntrackedView(const std::string& viewId) {
    RefreshLists();
    return Contains(_untrackedViews, viewId);
}

bool AnalyticsNavigationController::IsUntrackedTab(const std::string& tabName) {
    RefreshLists();
    return Contains(_untrackedTabs, tabName);
}

bool AnalyticsNavigationController::IsDuplicateView(const std::string& viewId) {
    RefreshLists();
    return Contains(_duplicateViewIds, viewId);
}

// False until the game data has loaded, so views and clicks before that are not reported.
bool AnalyticsNavigationController::ShouldReportEvent() const {
    const Shared<GeneralData>& general = GameDataManager::Instance().General();
    return general && general->TrackScreenShownEvent;
}

// A context that is null or has no view id is ignored, which lets callers pass on whatever they
// hold. An untracked view changes nothing: the last tracked view stays current and its timer is
// left as it was.
void AnalyticsNavigationController::HandleNavigatedToView(const Shared<NavigationContext>& context) {
    if (!context || context->ViewConfigId().empty()) return;
    if (const Shared<ViewConfig>& config = context->GetViewConfig()) {
        // Tabbed slices are left to HandleNavigationToTab, which reports the tab itself; tracking
        // them here too would add a second event.
        if (const Ref<Slice> slice = config->GetSlice(); slice && slice->Kind() == SliceKind::Tabbed) return;
    }
    if (_debug) DebugLog().Info("HandleNavigatedToView " + context->ViewConfigId());
    if (ShouldReportEvent() && !IsUntrackedView(context->ViewConfigId())) TrackView(*context);
}

// An ad is treated as a view of its own, so the time gathered before it is sent with the ad's
// event and counting starts again from zero.
void AnalyticsNavigationController::OnPlayRewardedVideo() {
    HandleNavigatedToView(NavigationContext::Build(RewardedVideoViewId));
}

void AnalyticsNavigationController::OnPlayInterstitial() {
    HandleNavigatedToView(NavigationContext::Build(InterstitialViewId));
}

void AnalyticsNavigationController::OnAdClosed() {
    // The view under the ad is shown again.
    if (const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance()) {
        HandleNavigatedToView(navigation->CurrentViewContext());
    }
}

void AnalyticsNavigationController::HandleNavigationToTab(const TabNavigation& tab) {
    if (_debug) DebugLog().Info("HandleNaviationToTab. View: " + tab.SliceAndTabName);
    if (!ShouldReportEvent()) return;
    // The seconds already counted are not lost: the next tracked view starts the timer again and
    // sends them, unless it repeats the current one.
    if (IsUntrackedTab(tab.SliceAndTabName)) {
        _timerActive = false;  // Time on an untracked tab is not counted.
        return;
    }
    // The combined slice and tab name serves as the view id, so two tabs of one slice count as
    // different views.
    TrackView(NavigationContext(tab.SliceAndTabName));
}

void AnalyticsNavigationController::HandleUiClicked(UiClickButtonType button) {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    const Shared<NavigationContext> context = navigation ? navigation->CurrentViewContext() : nullptr;
    if (!context) return;
    if (_debug) DebugLog().Info("HandleNavigatedToView " + context->ViewConfigId());
    if (ShouldReportEvent() && !IsUntrackedView(context->ViewConfigId())) TrackClick(*context, button);
}

// "shop" with tab "skins" gives "shop.skins", and "shop" alone stays "shop". Without a view id the
// result is empty, even if a tab is given.
std::string AnalyticsNavigationController::GetViewName(const std::string& viewId, const std::string& tabName) {
    if (viewId.empty()) return {};
    if (tabName.empty()) return viewId;
    return viewId + '.' + tabName;
}

// A view without a config counts as full screen. A popup is automatic only if its context carries
// AutomaticallyOpenedStateInfo.
SharedUiType AnalyticsNavigationController::GetViewAnalyticsType(const NavigationContext& context) {
    const Shared<ViewConfig>& config = context.GetViewConfig();
    if (!config || config->Occlusion() != ViewOcclusion::Popup) return SharedUiType::FullScreen;
    return context.TryGet<AutomaticallyOpenedStateInfo>() ? SharedUiType::AutomaticPopup : SharedUiType::ManualPopup;
}

// An empty string stands for no tracking data, and AppendScreenDataToView then leaves the name as
// it is.
std::string AnalyticsNavigationController::GetCurrentViewData(const NavigationContext& context) {
    const Shared<AnalyticsStateInfo> info = context.TryGet<AnalyticsStateInfo>();
    return info ? info->TrackingData : std::string();
}

std::string AnalyticsNavigationController::AppendScreenDataToView(const std::string& view,
                                                                  const std::string& screenData) {
    if (screenData.empty()) return view;
    return view + UIShownParameterSeparator + screenData;
}

// After 3 seconds on "home", moving to "shop" reports "shop" with previous name "home" and 3000
// milliseconds, and the count restarts at 0.
void AnalyticsNavigationController::TrackView(const NavigationContext& context) {
    const std::string oldViewId = _currentViewId;
    // The previous names must be taken before _currentViewId is overwritten below.
    _previousViewId = _currentViewId;
    _previousTabName = _currentTabName;
    // Set before the check for a repeated view, so returning from an untracked tab to the same
    // view resumes its count although nothing is sent.
    _timerActive = true;
    // The same view again is reported only when the game data asks for it; its time goes on counting.
    if (oldViewId == context.ViewConfigId() && !IsDuplicateView(context.ViewConfigId())) return;
    _currentViewId = context.ViewConfigId();

    const std::string viewName = GetViewName(_currentViewId, _currentTabName);
    const std::string previousName = GetViewName(_previousViewId, _previousTabName);
    // Halves go to the even neighbour.
    const auto milliseconds = static_cast<int32_t>(std::nearbyint(_timeInCurrentView * 1000.0));
    const SharedUiType kind = GetViewAnalyticsType(context);
    const std::string screenData = GetCurrentViewData(context);
    if (FeaturesToggleManager::IsFeatureOn(kUiToggle)) {
        Generated::UiShowParameters parameters;
        parameters.SetType(SharedUiEvent::GetTypeValue(kind));
        parameters.SetName(AppendScreenDataToView(viewName, screenData));
        parameters.SetPrevName(previousName);
        parameters.SetPrevMs(milliseconds);
        Generated::AnalyticsPostEventHelper::PostUiShowEvent(parameters);
    }
    // This event takes the view name and the screen data separately, while the generated one gets
    // them joined in its name.
    _uiShownEvent.Configure(kind, viewName, screenData, previousName, milliseconds);
    AppManagers::Analytics().LogSampledEvent(_uiShownEvent);
    // Reached only after a report; a repeat that returned early keeps its seconds for the next
    // one.
    _timeInCurrentView = 0;
}

// Both AR toggle buttons share one text, so the generated click event does not tell on from off.
std::string AnalyticsNavigationController::GetButtonText(UiClickButtonType button) {
    if (button == UiClickButtonType::ARToggledOn || button == UiClickButtonType::ARToggledOff) return "default";
    return UiClickButtonText(button);
}

// The type and screen data come from the context passed in, but the names come from the last view
// tracked. Nothing here changes the view state or the timer.
void AnalyticsNavigationController::TrackClick(const NavigationContext& context, UiClickButtonType button) {
    if (_debug) DebugLog().Info("tracking view click on " + context.ViewConfigId());
    const SharedUiType kind = GetViewAnalyticsType(context);
    const std::string viewName = GetViewName(_currentViewId, _currentTabName);
    const std::string previousName = GetViewName(_previousViewId, _previousTabName);
    const std::string screenData = GetCurrentViewData(context);
    if (FeaturesToggleManager::IsFeatureOn(kUiToggle)) {
        Generated::UiClickParameters parameters;
        parameters.SetName(AppendScreenDataToView(viewName, screenData));
        parameters.SetPrevName(previousName);
        parameters.SetBtnName(GetButtonText(button));
        parameters.SetType(SharedUiEvent::GetTypeValue(kind));
        Generated::AnalyticsPostEventHelper::PostUiClickEvent(parameters);
    }
    // Gets the button value itself, not the text from GetButtonText.
    _uiClickEvent.Configure(kind, viewName, screenData, previousName, button);
    AppManagers::Analytics().LogEvent(_uiClickEvent);
}

}  // namespace Brantel::Vovezur
