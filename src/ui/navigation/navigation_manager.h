#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/hold.h"
#include "platform/scene/component.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/view_config.h"
#include "ui/navigation/view_config_loader.h"

namespace Brantel::Vovezur {

class InteractionBlocker;
class SliceManager;

/// The one gate through which views open and close. Requests start in order, at most one a frame and never during
/// another's transition; one whose configuration is still loading holds up those behind it.
///
///     NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiPauseView, MakeShared<PauseInfo>());
class NavigationManager : public Component {
public:
    /// One view on the stack. Entry i is shown by the slice manager's active slice i.
    struct HistoryInfo {
        std::string ViewConfigId;
        Shared<ViewConfig> View;
        Shared<NavigationContext> Context;
        int SliceIdentifier = 0;
    };

    /// At the start of every `GoBack`, even one that is then refused.
    Event<> OnGoBack;
    Event<> OnNavigationStarted;
    /// `HasAnyFullScreenInView` may have changed.
    Event<> OnOcclusionUpdate;
    /// After a go-back, the context is a new and empty one for the view that is now on top.
    Event<Shared<NavigationContext>> OnNavigationDone;

    /// That of the `UIManager`. Throws before the shared scene is active.
    static NavigationManager& Instance();
    /// The same, or null.
    static Ref<NavigationManager> TryGetInstance();

    void QueueNavigation(Shared<NavigationContext> context);
    void QueueNavigation(std::string_view viewConfigId, Shared<StateInfo> stateInfo = nullptr);
    /// With `UpdateCurrentFromStackStateInfo` among them, the top slice takes the context and nothing opens.
    void QueueNavigation(std::string_view viewConfigId, std::initializer_list<Shared<StateInfo>> stateInfos);
    void QueueNavigation(std::string_view viewConfigId, std::span<const Shared<StateInfo>> stateInfos);
    void QueueIfNotInView(std::string_view viewConfigId, Shared<StateInfo> stateInfo = nullptr);
    /// Updates the current view with `stateInfo` if it is one of `group`; else opens the view with its defaults alone.
    static void QueueOrUpdate(std::span<const std::string_view> group, std::string_view viewConfigId,
                              Shared<StateInfo> stateInfo);

    /// Closes the top view. Refused during a transition, and for the last view.
    void GoBack();
    /// Goes back now, or else at this point of the queue.
    void QueueGoBackNavigation();
    static void QueueGoBack() { Instance().QueueGoBackNavigation(); }
    /// Closes the slice at once, wherever it stands. Refused during a transition.
    void RemoveMe(Ref<Slice> slice);
    /// Closes every copy of the view at once. No event is raised and nothing is shown anew.
    void RemoveView(std::string_view viewConfigId);
    /// Drops every view and request. The caller queues the next view.
    void ClearAll();
    bool TryCustomBackButtonHandling();

    bool IsReadyForNavigation() const { return _isReadyForNavigation; }
    bool HasNavigationQueued() const { return !_navigationQueue.empty(); }
    bool IsLoadingAnyView() const { return HasNavigationQueued(); }
    bool HasCurrentView() const { return !_historyStack.empty(); }
    /// With no view these two warn, and give null and "".
    Shared<ViewConfig> CurrentView() const;
    std::string CurrentViewId() const;
    Shared<NavigationContext> CurrentViewContext() const;
    const std::vector<HistoryInfo>& HistoryStack() const { return _historyStack; }
    SliceManager& GetSliceManager() const { return *_sliceManager; }

    /// From the top down; all of them for a count below 1.
    std::vector<std::string> GetLastVisitedViewIds(int count) const;
    /// The topmost entry of that id, or null. Good until the history changes.
    const HistoryInfo* GetFromHistory(std::string_view viewConfigId) const;
    bool IsInHistory(std::string_view viewConfigId) const { return GetFromHistory(viewConfigId) != nullptr; }
    bool InNavigationQueue(std::string_view viewConfigId) const;
    /// On top, or queued.
    bool IsShowingOrLoadingView(std::string_view viewConfigId) const;
    /// Anywhere on the stack, or queued.
    bool HasViewActive(std::string_view viewConfigId) const;
    /// From the top down to the first that fills the screen.
    std::vector<Shared<ViewConfig>> GetVisibleViews() const;
    bool HasAnyFullScreenInView() const;
    /// The interstitial-dependent view that was seen before the latest one, or "".
    std::string GetPreviousViewId() const;
    Shared<TransitionConfig> GetShowTransitionFromView(const ViewConfig& view) const;
    Shared<TransitionConfig> GetHideTransitionFromView(const ViewConfig& view) const;

private:
    DESCRIBED(NavigationManager);

    struct Request {
        Shared<NavigationContext> context;
        /// The waiting overlay, while the request has had to wait for its configuration.
        Hold overlay;
    };

    void OnUpdate() override;

    void NavigateTo(Request& request);
    void OnViewLoaded(bool success, std::string viewConfigId, Shared<ViewConfig> view);
    void OnViewLoadFailed(const std::string& viewConfigId);
    void StartNavigation(const Shared<NavigationContext>& context);
    void HandleFinishNavigateTo(const Shared<NavigationContext>& context);
    void HandleFinishGoBack();
    void ShowUncoveredViewsAgain();
    void RemoveCopiesOf(std::string_view viewConfigId);
    void UpdateSliceLayout();
    bool CheckReady() const;
    void BlockInteraction();
    void UnblockInteraction();
    void BecomeReady();
    void UnloadUnneededViews();
    void NoteInterstitialDependent(const ViewConfig& view);

    Ref<SliceManager> _sliceManager;
    Shared<TransitionConfig> _instantTransition;
    Ref<InteractionBlocker> _interactionBlocker;

    std::vector<HistoryInfo> _historyStack;
    std::deque<Request> _navigationQueue;
    bool _isReadyForNavigation = true;
    bool _didBlockInteractionInLatestNavigation = false;
    /// The context whose show transition is running, if any.
    Shared<NavigationContext> _opening;
    ViewConfigLoader _viewLoader;
    std::vector<std::string> _loadedViews;
    /// Newest first.
    std::deque<std::string> _interstitialDependentViewHistory;
};

}  // namespace Brantel::Vovezur
