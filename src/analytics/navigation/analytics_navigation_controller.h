#pragma once

#include <string>
#include <vector>

#include "analytics/shared_ui_event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class NavigationContext;
struct GeneralData;
struct TabNavigation;
enum class UiClickButtonType;

/// Reports what the player sees and taps: every view shown (screen, tab or popup) with the view before it and the
/// time spent there, and every tap on a tracked button. Each goes to the own pipeline under the toggle
/// "analytics_ui_events" and to the mobile SDK, while the game data's `TrackScreenShownEvent` is set. The game data
/// names the views and tabs never reported and the views reported again when shown twice in a row. A tabbed screen
/// is not reported itself: its tabs are. A rewarded ad or an interstitial counts as a view, and the view under it is
/// reported again when it closes. Lives on the interface's root; its frame adds time and allocates nothing.
class AnalyticsNavigationController final : public Component {
    DESCRIBED(AnalyticsNavigationController);

public:
    static constexpr char UIShownParameterSeparator = '.';
    static constexpr auto RewardedVideoViewId = "ui_rewarded_video_view";
    static constexpr auto InterstitialViewId = "ui_interstitial_view";

    bool ShouldReportEvent() const;

    void HandleNavigatedToView(const Shared<NavigationContext>& context);
    void HandleNavigationToTab(const TabNavigation& tab);
    void HandleUiClicked(UiClickButtonType button);

    /// The view id, and ".tab" after it when there is a tab.
    static std::string GetViewName(const std::string& viewId, const std::string& tabName);
    static SharedUiType GetViewAnalyticsType(const NavigationContext& context);
    /// The tracking data of the context's analytics state info; empty without one.
    static std::string GetCurrentViewData(const NavigationContext& context);
    static std::string AppendScreenDataToView(const std::string& view, const std::string& screenData);
    /// The "btn_name" of the own pipeline's "ui_click": the SDK record's text, except that the AR toggles, like
    /// `None`, are sent as "default".
    static std::string GetButtonText(UiClickButtonType button);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;

    void OnPlayRewardedVideo();
    void OnPlayInterstitial();
    void OnAdClosed();
    void TrackView(const NavigationContext& context);
    void TrackClick(const NavigationContext& context, UiClickButtonType button);
    /// Sorted copies of the game data's lists, taken again when the game data is replaced.
    void RefreshLists();
    bool IsUntrackedView(const std::string& viewId);
    bool IsUntrackedTab(const std::string& tabName);
    bool IsDuplicateView(const std::string& viewId);

    bool _debug = false;
    UiShownEvent _uiShownEvent;
    UiClickEvent _uiClickEvent;
    std::string _previousViewId;
    std::string _currentViewId;
    std::string _previousTabName;
    /// No operation sets it, so the names of views are their ids.
    std::string _currentTabName;
    bool _timerActive = false;
    float _timeInCurrentView = 0;
    std::vector<std::string> _untrackedTabs;
    std::vector<std::string> _untrackedViews;
    std::vector<std::string> _duplicateViewIds;
    const GeneralData* _listsFrom = nullptr;
};

}  // namespace Brantel::Vovezur
