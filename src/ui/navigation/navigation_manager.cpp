/*
 * Runs view requests through a queue and keeps the history stack in step with the slices on
 * screen. A request gets its configuration at once or waits for the loader's callback; the
 * per-frame update then takes the front request and either opens its view or goes back. Both ways
 * lower the ready flag, hand a transition to the slice manager and end in a callback that raises
 * the flag again, announces the result and unloads configurations no longer wanted. Queue,
 * history, ready flag and blocker are shared by all of this, so a path that ends early has to
 * restore what it changed.
 */
#include "ui/navigation/navigation_manager.h"

#include <algorithm>
#include <ranges>

#include "core/audio/sound_player.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/interaction_blocker.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/transitions/transition.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/translate.h"
#include "ui/ui_log.h"
#include "ui/ui_manager.h"

namespace Brantel::Vovezur {

namespace {

// A fifth entry pushes out the oldest. `GetPreviousViewId` reads only the second.
constexpr size_t kInterstitialDependentViewsKept = 4;

void WarnOfEmptyHistory(std::string_view query) {
    UiLog().WarningFormat(
        "{0} was requested at a time where no views are available in history. Will return null. You may want to check "
        "if a current view is available before trying to fetch it.",
        query);
}

}  // namespace

DESCRIBE(NavigationManager) {
    FIELD(_sliceManager);
    // Stands in for every view that names no transition of its own, and closes slices that must go
    // at once, so content has to supply it.
    FIELD(_instantTransition, RequiredInContent());
    FIELD(_interactionBlocker);
}

NavigationManager& NavigationManager::Instance() {
    return UIManager::Instance()->GetNavigationManager();
}

Ref<NavigationManager> NavigationManager::TryGetInstance() {
    return UIManager::Instance() ? &Instance() : nullptr;
}

void NavigationManager::QueueNavigation(Shared<NavigationContext> context) {
    if (!context) return Diagnostics::Error("Trying to Navigate with empty NavigationContext");
    // The request has to be in the queue before `NavigateTo` runs: that call stores the overlay in
    // the queued element, and a failure erases requests from the queue by id.
    _navigationQueue.push_back({std::move(context), {}});
    NavigateTo(_navigationQueue.back());
}

void NavigationManager::QueueNavigation(std::string_view viewConfigId, Shared<StateInfo> stateInfo) {
    QueueNavigation(NavigationContext::Build(viewConfigId, std::move(stateInfo)));
}

void NavigationManager::QueueNavigation(std::string_view viewConfigId,
                                        std::initializer_list<Shared<StateInfo>> stateInfos) {
    QueueNavigation(viewConfigId, std::span(stateInfos));
}

void NavigationManager::QueueNavigation(std::string_view viewConfigId, std::span<const Shared<StateInfo>> stateInfos) {
    const Shared<NavigationContext> context = NavigationContext::Build(viewConfigId);
    for (const Shared<StateInfo>& stateInfo : stateInfos) {
        context->Set(stateInfo);
    }
    const Ref<Slice> top = _sliceManager->TryGetActiveSlice();
    // An update goes straight to the top slice, past the queue. The history entry keeps its old id
    // and context, and default state infos are not filled in here, as that happens in
    // `StartNavigation`. With no active slice the request is queued like any other.
    if (top && context->TryGet<UpdateCurrentFromStackStateInfo>()) return top->UpdateNavigationContext(context);
    QueueNavigation(context);
}

void NavigationManager::QueueIfNotInView(std::string_view viewConfigId, Shared<StateInfo> stateInfo) {
    if (!HasViewActive(viewConfigId)) QueueNavigation(viewConfigId, std::move(stateInfo));
}

void NavigationManager::QueueOrUpdate(std::span<const std::string_view> group, std::string_view viewConfigId,
                                      Shared<StateInfo> stateInfo) {
    NavigationManager& manager = Instance();
    // With no view open the current id is "", which matches only a group that contains "", so the
    // view is normally opened.
    if (std::ranges::find(group, manager.CurrentViewId()) == group.end()) return manager.QueueNavigation(viewConfigId);
    manager.QueueNavigation(viewConfigId, {std::move(stateInfo), UpdateCurrentFromStackStateInfo::Instance()});
}

void NavigationManager::NavigateTo(Request& request) {
    // Keeps the context alive by itself, because a failed load erases the queued request and
    // leaves `request` dangling.
    const Shared<NavigationContext> context = request.context;
    if (!context->GetViewConfig()) context->SetViewConfig(_viewLoader.TryGetConfig(context->ViewConfigId()));
    // A configuration already at hand needs neither blocker nor overlay; the request simply waits
    // for its turn in `OnUpdate`.
    if (context->GetViewConfig()) return;
    // No load starts for an empty id, and so none would ever fail.
    if (context->ViewConfigId().empty()) return OnViewLoadFailed({});

    BlockInteraction();
    // The request holds the overlay, so taking it off the queue lets go of the overlay too,
    // whether the load succeeded or failed.
    request.overlay = ThinkingOverlay::ShowWhileHeld();
    _viewLoader.RequestView(context->ViewConfigId(), {this, &NavigationManager::OnViewLoaded});
}

void NavigationManager::OnViewLoaded(bool success, std::string viewConfigId, Shared<ViewConfig> view) {
    if (!success) return OnViewLoadFailed(viewConfigId);
    // Noted so that `UnloadUnneededViews` can release it later. A failed load never gets this far
    // and is unloaded at once.
    _loadedViews.push_back(viewConfigId);
    // Ignoring case, as the loader's ids do: a request for another casing of a view that was already loading started
    // no load of its own, and so would wait for ever.
    for (const Request& request : _navigationQueue) {
        if (Strings::EqualsIgnoreCase(request.context->ViewConfigId(), viewConfigId))
            request.context->SetViewConfig(view);
    }
}

void NavigationManager::OnViewLoadFailed(const std::string& viewConfigId) {
    // Every request of the failed view goes, not only the last: the others would head the queue with no configuration
    // and no load under way, and hold up every later view for good.
    std::erase_if(_navigationQueue, [&](const Request& request) {
        // Go-back requests carry an empty id, so without this test the failure of a request with
        // an empty id would drop them as well.
        return !request.context.As<GoBackNavigationContext>() &&
               Strings::EqualsIgnoreCase(request.context->ViewConfigId(), viewConfigId);
    });
    _viewLoader.Unload(viewConfigId);
    // A transition that is running lowers the blocker and makes the manager ready when it ends. Doing either now would
    // let a tap or the next view start in the middle of that transition, whose end would then act on the wrong slice.
    if (_isReadyForNavigation) UnblockInteraction();
    // An error dialog that fails to load would queue itself again, and fail again, in every frame for ever.
    if (Strings::EqualsIgnoreCase(viewConfigId, ViewConfigIds::UiDialogWindowPopupView)) return;

    // The dialog takes the ordinary way through the queue, so it opens after the requests that are
    // still waiting.
    QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsMessage(Translate("ui.errors.errorHeaderOops"), Translate("ui.myData.dataError"),
                                           UIDialogWindowHelper::DefaultOKText()));
}

void NavigationManager::OnUpdate() {
    if (_navigationQueue.empty() || !_isReadyForNavigation) return;
    const Shared<NavigationContext> context = _navigationQueue.front().context;
    const bool isGoBack = static_cast<bool>(context.As<GoBackNavigationContext>());
    // A go-back never gets a configuration, so it must be exempt from this wait or it would block
    // the queue.
    if (!isGoBack && !context->GetViewConfig()) return;

    // Taken off before the work starts, so that handlers which queue views or call `ClearAll` find
    // the request already gone. The local `context` keeps it usable.
    _navigationQueue.pop_front();
    isGoBack ? GoBack() : StartNavigation(context);
}

void NavigationManager::StartNavigation(const Shared<NavigationContext>& context) {
    const Shared<ViewConfig> view = context->GetViewConfig();
    // Comes before the slice and the marker tests below see the context, so a default state info
    // can, for example, also select the instant transition.
    if (context->ShouldApplyDefaults()) context->ApplyDefaultContextsFrom(view);
    Diagnostics::Guard(OnNavigationStarted);
    if (!view->GetSlice()) {
        UiLog().ErrorFormat("NavigationManager will not navigate to {0} because the view has no associated slice.",
                            context->ViewConfigId());
        // The blocker raised while its configuration loaded has no finish to lower it, and would lock the screen.
        return UnblockInteraction();
    }

    NoteInterstitialDependent(*view);
    // From here until the finish callback no other request starts, and `GoBack` and `RemoveMe` are
    // refused.
    _isReadyForNavigation = false;
    // A blocker raised while the configuration loaded stays up either way until `BecomeReady`,
    // even if the view itself asks for none.
    if (view->BlockInteractionDuringTransition()) BlockInteraction();
    // Older copies go before the new entry is pushed: the removal works by id and would take the
    // new one along.
    if (context->TryGet<RemoveCurrentFromStackStateInfo>()) RemoveCopiesOf(context->ViewConfigId());

    const Ref<Slice> slice = _sliceManager->InstantiateSlice(view->GetSlice());
    _historyStack.push_back({context->ViewConfigId(), view, context, slice->Identifier()});
    // Marks the running transition as an opening. `RemoveView` needs this to tell whether it is
    // destroying the slice whose finish is awaited.
    _opening = context;
    const Shared<TransitionConfig> transition =
        context->TryGet<InstantTransitionState>() ? _instantTransition : GetShowTransitionFromView(*view);
    _sliceManager->ShowSlice(slice, transition->GetShowTransition(), context,
                             [this, context] { HandleFinishNavigateTo(context); });
    SoundPlayer::Play(view->ShowTransitionSound());
    UpdateSliceLayout();
}

void NavigationManager::HandleFinishNavigateTo(const Shared<NavigationContext>& context) {
    _opening = nullptr;
    _sliceManager->ViewFullyShown(_historyStack.back().SliceIdentifier, _historyStack.back().Context);
    // Ready comes before the done event, so that a handler may call `GoBack` or `RemoveMe` without
    // being refused.
    BecomeReady();
    Diagnostics::Guard([&] { OnNavigationDone(context); });
    // Last, so that views which the handlers have just queued count as needed and keep their
    // configurations.
    UnloadUnneededViews();
}

void NavigationManager::GoBack() {
    OnGoBack();
    if (!CheckReady()) return;
    // Tested before the flag and the blocker change, so a refusal has nothing to restore.
    if (_historyStack.size() <= 1) {
        return UiLog().Warning("Unable to GoBack because the current view is the last recorded one in history.");
    }

    _isReadyForNavigation = false;
    // Held by a copy, since the pop destroys the entry and the view is still asked for its
    // blocking and hide transition.
    const Shared<ViewConfig> view = _historyStack.back().View;
    _historyStack.pop_back();
    if (view->BlockInteractionDuringTransition()) BlockInteraction();
    Diagnostics::Guard(OnNavigationStarted);
    // After the pop the size equals the index of the slice to close: of three views, entries 0 and
    // 1 remain and the slice at 2 goes.
    _sliceManager->DestroySliceAt(static_cast<int>(_historyStack.size()),
                                  GetHideTransitionFromView(*view)->GetHideTransition(),
                                  [this] { HandleFinishGoBack(); });
}

void NavigationManager::QueueGoBackNavigation() {
    // A ready manager goes back at once, even ahead of requests that still wait for their
    // configuration.
    if (_isReadyForNavigation) return GoBack();
    _navigationQueue.push_back({MakeShared<GoBackNavigationContext>(), {}});
}

void NavigationManager::HandleFinishGoBack() {
    UpdateSliceLayout();
    ShowUncoveredViewsAgain();
    // `RemoveMe` ends here too and may have closed the only view, so there may be no top. Asking
    // first also avoids the warning of `CurrentView`.
    const Shared<ViewConfig> top = HasCurrentView() ? CurrentView() : nullptr;
    // The uncovered view counts as seen again. Going from A to B and back, both
    // interstitial-dependent, leaves A, B, A, and the previous view is B.
    if (top) NoteInterstitialDependent(*top);
    BecomeReady();
    if (top) Diagnostics::Guard([&] { OnNavigationDone(MakeShared<NavigationContext>(top)); });
    UnloadUnneededViews();
    _sliceManager->UpdateRendering();
}

void NavigationManager::ShowUncoveredViewsAgain() {
    // Any hook may change the history.
    for (size_t index = _historyStack.size(); index-- > 0 && index < _historyStack.size();) {
        // A copy, because the hooks below may change the stack and move or destroy the entry.
        const HistoryInfo entry = _historyStack[index];
        _sliceManager->UpdateContextOfSlice(static_cast<int>(index));
        if (index >= _historyStack.size()) return;
        _sliceManager->ViewFullyShown(entry.SliceIdentifier, entry.Context);
        // A view that hides nothing leaves the one beneath in sight, so the walk goes on. With A
        // and B full screen and C on top without occlusion, C and then B are notified, and A is
        // not.
        if (entry.View->Occlusion() != ViewOcclusion::None) return;
    }
}

void NavigationManager::RemoveMe(Ref<Slice> slice) {
    if (!CheckReady()) return;
    OnNavigationStarted();
    const auto removed = std::erase_if(
        _historyStack, [&](const HistoryInfo& entry) { return entry.SliceIdentifier == slice->Identifier(); });
    // A slice that has already left the stack (its view removed, or closed twice in one frame) would show the views
    // below it again and announce a second finished navigation for one close.
    if (removed == 0) return;
    // Shares its finish with `GoBack`, which brings the layout, the hooks of the views in sight,
    // the done event and the unloading.
    _sliceManager->DestroySlice(slice, _instantTransition->GetHideTransition(), [this] { HandleFinishGoBack(); });
}

void NavigationManager::RemoveView(std::string_view viewConfigId) {
    if (!IsInHistory(viewConfigId)) return;
    const bool cutsOpeningShort = _opening && _opening->ViewConfigId() == viewConfigId;
    // Only an opening and a go-back lower the ready flag, so busy with nothing opening means a
    // go-back, whose own finish updates the layout.
    const bool isGoingBack = !_isReadyForNavigation && !_opening;
    RemoveCopiesOf(viewConfigId);
    // The popup background must not outlive its popup.
    if (!isGoingBack) UpdateSliceLayout();
    if (!cutsOpeningShort) return;
    // The show transition of a destroyed slice never completes, so the manager would stay busy and every later request
    // would wait for ever.
    _opening = nullptr;
    BecomeReady();
}

// Cuts the history first and destroys the slices afterwards, so code that runs while they close
// already sees a history without the view.
void NavigationManager::RemoveCopiesOf(std::string_view viewConfigId) {
    std::vector<int> removed;
    std::erase_if(_historyStack, [&](const HistoryInfo& entry) {
        if (entry.ViewConfigId != viewConfigId) return false;
        removed.push_back(entry.SliceIdentifier);
        return true;
    });
    // By the removed entries' own slices, not by the slices' contexts (`SliceManager::DestroySlices`): a slice that
    // `QueueOrUpdate` updated in place holds another view's context, so by context it would stay while its entry went,
    // or go while its entry stayed, and every later go-back would close a slice other than the top view's.
    std::vector<Ref<Slice>> slices;
    // Collected first, so that the active slices are not being walked while some of them are
    // destroyed.
    for (const Ref<Slice>& slice : _sliceManager->ActiveSlices()) {
        if (std::ranges::find(removed, slice->Identifier()) != removed.end()) slices.push_back(slice);
    }
    // Active slices run from the bottom up like the history, so the reverse closes the topmost
    // copy first.
    for (const Ref<Slice>& slice : slices | std::views::reverse) {
        _sliceManager->DestroySlice(slice, _instantTransition->GetHideTransition());
    }
}

void NavigationManager::ClearAll() {
    _navigationQueue.clear();
    // Emptied before the slices are hidden, so code that they run on closing finds no current
    // view.
    _historyStack.clear();
    _opening = nullptr;
    _sliceManager->HideAllSlices();
    // What the closing slices have queued goes too, since its load is about to be dropped.
    std::erase_if(_navigationQueue, [](const Request& request) { return !request.context->GetViewConfig(); });
    _loadedViews.clear();
    _viewLoader.UnloadAll();
    // Lowered directly, because `UnblockInteraction` does nothing unless this manager's own flag
    // is set. `BecomeReady` then resets that flag.
    _interactionBlocker->SetActiveState(false);
    BecomeReady();
}

bool NavigationManager::TryCustomBackButtonHandling() {
    // The index of the top slice, or -1 with an empty history.
    return _sliceManager->TryCustomBackButtonHandling(static_cast<int>(_historyStack.size()) - 1);
}

Shared<ViewConfig> NavigationManager::CurrentView() const {
    if (HasCurrentView()) return _historyStack.back().View;
    WarnOfEmptyHistory("CurrentView");
    return nullptr;
}

std::string NavigationManager::CurrentViewId() const {
    if (HasCurrentView()) return _historyStack.back().ViewConfigId;
    WarnOfEmptyHistory("CurrentViewId");
    return {};
}

Shared<NavigationContext> NavigationManager::CurrentViewContext() const {
    return HasCurrentView() ? _historyStack.back().Context : nullptr;
}

std::vector<std::string> NavigationManager::GetLastVisitedViewIds(int count) const {
    std::vector<std::string> ids;
    for (const HistoryInfo& entry : _historyStack | std::views::reverse) {
        ids.push_back(entry.ViewConfigId);
        // Tested after the push, so a count of 0 or less never matches and the walk runs to the
        // end. On a stack of A, B, C a count of 2 gives C, B.
        if (std::ssize(ids) == count) break;
    }
    return ids;
}

const NavigationManager::HistoryInfo* NavigationManager::GetFromHistory(std::string_view viewConfigId) const {
    for (const HistoryInfo& entry : _historyStack | std::views::reverse) {
        if (Strings::EqualsIgnoreCase(entry.ViewConfigId, viewConfigId)) return &entry;
    }
    return nullptr;
}

bool NavigationManager::InNavigationQueue(std::string_view viewConfigId) const {
    return std::ranges::any_of(_navigationQueue, [&](const Request& request) {
        return Strings::EqualsIgnoreCase(request.context->ViewConfigId(), viewConfigId);
    });
}

bool NavigationManager::IsShowingOrLoadingView(std::string_view viewConfigId) const {
    const Shared<ViewConfig> current = CurrentView();
    // Both are compared, since the id that was asked for can differ from the configuration's own
    // name.
    const bool isShowing = current && (Strings::EqualsIgnoreCase(current->Name(), viewConfigId) ||
                                       Strings::EqualsIgnoreCase(_historyStack.back().ViewConfigId, viewConfigId));
    return isShowing || std::ranges::any_of(_navigationQueue, [&](const Request& request) {
               return request.context->ViewConfigId() == viewConfigId;
           });
}

bool NavigationManager::HasViewActive(std::string_view viewConfigId) const {
    return IsShowingOrLoadingView(viewConfigId) || IsInHistory(viewConfigId);
}

std::vector<Shared<ViewConfig>> NavigationManager::GetVisibleViews() const {
    std::vector<Shared<ViewConfig>> views;
    for (const HistoryInfo& entry : _historyStack | std::views::reverse) {
        views.push_back(entry.View);
        // The view that fills the screen is itself included: with A and B full screen and C a
        // popup on top, the result is C, B.
        if (entry.View->Occlusion() == ViewOcclusion::FullScreen) break;
    }
    return views;
}

bool NavigationManager::HasAnyFullScreenInView() const {
    return std::ranges::any_of(
        _historyStack, [](const HistoryInfo& entry) { return entry.View->Occlusion() == ViewOcclusion::FullScreen; });
}

std::string NavigationManager::GetPreviousViewId() const {
    return _interstitialDependentViewHistory.size() < 2 ? std::string() : _interstitialDependentViewHistory[1];
}

Shared<TransitionConfig> NavigationManager::GetShowTransitionFromView(const ViewConfig& view) const {
    return view.ShowTransitionConfig() ? view.ShowTransitionConfig() : _instantTransition;
}

Shared<TransitionConfig> NavigationManager::GetHideTransitionFromView(const ViewConfig& view) const {
    return view.HideTransitionConfig() ? view.HideTransitionConfig() : _instantTransition;
}

void NavigationManager::UpdateSliceLayout() {
    _sliceManager->UpdateSlicesAfterNavigation(GetVisibleViews());
}

bool NavigationManager::CheckReady() const {
    if (!_isReadyForNavigation) {
        UiLog().Warning("NavigationManager is not ready for navigation, a navigation is currently in progress.");
    }
    return _isReadyForNavigation;
}

void NavigationManager::BlockInteraction() {
    _didBlockInteractionInLatestNavigation = true;
    _interactionBlocker->SetActiveState(true);
}

void NavigationManager::UnblockInteraction() {
    // However often the blocker was raised, for loading and again for the transition, one call
    // lowers it, and further calls do nothing.
    if (std::exchange(_didBlockInteractionInLatestNavigation, false)) _interactionBlocker->SetActiveState(false);
}

void NavigationManager::BecomeReady() {
    UnblockInteraction();
    _isReadyForNavigation = true;
    // Raised last, so handlers already find the manager ready and the blocker dealt with.
    Diagnostics::Guard(OnOcclusionUpdate);
}

void NavigationManager::UnloadUnneededViews() {
    std::erase_if(_loadedViews, [this](const std::string& id) {
        // The queue counts as well, so a view that was requested again while it closed keeps its
        // configuration.
        const bool isNeeded = IsInHistory(id) || InNavigationQueue(id);
        if (!isNeeded) _viewLoader.Unload(id);
        return !isNeeded;
    });
}

void NavigationManager::NoteInterstitialDependent(const ViewConfig& view) {
    if (!view.InterstitialDependent()) return;
    _interstitialDependentViewHistory.push_front(view.Name());
    if (_interstitialDependentViewHistory.size() > kInterstitialDependentViewsKept)
        _interstitialDependentViewHistory.pop_back();
}

}  // namespace Brantel::Vovezur
