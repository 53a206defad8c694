/*
 * Keeps the open slices in a vector, bottom first, and carries each from instantiation through its
 * show and hide transitions to destruction. InstantiateSlice has to come before ShowSlice, because
 * it registers the cameras that drawing looks up later. Closing takes the slice off the stack
 * first and destroys it when the hide transition ends. A slice has at most one running transition,
 * whose end callback continues the life cycle. After a navigation the positions of background,
 * full-screen view and top bar are worked out from the visible views, and UpdateRendering turns
 * them into depths.
 */
#include "ui/navigation/slice_manager.h"

#include <algorithm>
#include <limits>

#include "libs/core/crash_reports.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "platform/scene/transform.h"
#include "ui/cameras/ui_camera_controller.h"
#include "ui/cameras/view_background.h"
#include "ui/navigation/screen_covers.h"
#include "ui/navigation/top_bar.h"
#include "ui/navigation/transitions/transition.h"
#include "ui/navigation/view_config.h"
#include "ui/ui_log.h"
#include "ui/widgets/animation/animation_targets.h"

namespace Brantel::Vovezur {

namespace {

/// A fault in one screen must not leave the navigation waiting for ever.
void RunHook(Ref<Slice> slice, void (Slice::*hook)()) {
    // The dereference sits inside the guarded call too, since an earlier hook may have destroyed
    // the slice.
    Diagnostics::Guard([&] { ((*slice).*hook)(); });
}

void FinishClosing(Ref<Slice> slice) {
    RunHook(slice, &Slice::Hide);
    RunHook(slice, &Slice::Cleanup);
    if (slice) slice->GetObject().Destroy();
}

}  // namespace

DESCRIBE(SliceManager) {
    FIELD(_sliceRoot);
    FIELD(_topBarRoot);
    FIELD(_viewBackground);
    FIELD(_renderingDepthStartAt);
    FIELD(_offsetBetweenSlices);
}

void SliceManager::OnCreated() {
    // The controller has to exist before anything registers with it; until then
    // AssignOverlayComponent returns without effect.
    _dynamicCameraController = MakeShared<UICameraController>(GetObject());
    _viewBackgroundCamera = _dynamicCameraController->Register(_viewBackground);
    SplashCover::OnHidden.Add(this, [this] { _dynamicCameraController->SolveRenderingOrder(); });
}

void SliceManager::OnUpdate() {
    // By index, because a slice may close itself or others.
    for (int index = static_cast<int>(_activeSlices.size()) - 1; index >= 0; --index) {
        // If the top slice of three closes all of them, indices 1 and 0 yield null here and are
        // skipped.
        if (const Ref<Slice> slice = SliceAt(index)) RunHook(slice, &Slice::UpdateSlice);
    }
}

void SliceManager::AddAllActiveSlices(std::vector<Ref<Slice>>& slices) const {
    slices.insert(slices.end(), _activeSlices.begin(), _activeSlices.end());
}

Ref<Slice> SliceManager::GetActiveSliceIfContains(std::string_view sliceName) const {
    // Both sides are lowered, so "shop" finds a slice named "MainShopView".
    const std::string wanted = Strings::ToLower(sliceName);
    const auto found = std::ranges::find_if(_activeSlices, [&](const Ref<Slice>& slice) {
        return Strings::Contains(Strings::ToLower(slice->SliceName()), wanted);
    });
    return found == _activeSlices.end() ? nullptr : *found;
}

std::string SliceManager::GetAnalyticsId() const {
    const Ref<Slice> top = TryGetActiveSlice();
    return top ? top->GetAnalyticsId() : std::string();
}

bool SliceManager::IsTopBarShowing() const {
    return _topMenuBar && _topMenuBar.As<Component>()->IsActiveAndEnabled();
}

void SliceManager::AssignTopBarTemplate(Ref<Component> topBarTemplate) {
    const Ref<Component> bar = Instantiate(topBarTemplate, _topBarRoot);
    bar->GetObject().SetActive(false);
    _topMenuBar = bar.As<ITopBar>();
    _topBarCamera = _dynamicCameraController->Register(_topMenuBar);
}

void SliceManager::AssignOverlayComponent(Ref<IUiCanvasProvider> provider) {
    if (!_dynamicCameraController) return;
    _overlayCamera = _dynamicCameraController->Register(provider);
    // Other depths count up from _renderingDepthStartAt, so the largest int stays above them.
    _overlayCamera->Depth = std::numeric_limits<int>::max();
    // The waiting overlay and the notices have to draw before the first view has opened.
    _dynamicCameraController->SolveRenderingOrder();
}

Ref<Slice> SliceManager::InstantiateSlice(Ref<Slice> sliceTemplate) {
    const Ref<Slice> slice = Instantiate(sliceTemplate, _sliceRoot);
    slice->GetObject().SetName(sliceTemplate->ObjectName());
    // The counter only goes up, so two copies of one view get different ids, such as 0 and 1, and
    // ViewFullyShown can tell them apart.
    slice->SetIdentifier(_sliceIdentifier++);
    RunHook(slice, &Slice::Initialize);
    _dynamicCameraController->Register(slice);
    return slice;
}

void SliceManager::ShowSlice(Ref<Slice> slice, Shared<Transition> transition, Shared<NavigationContext> context,
                             Callback onShown) {
    // Pushed before the preparation, so that the check below can tell whether the hook closed the
    // slice.
    _activeSlices.push_back(slice);
    try {
        slice->SetNavigationContext(std::move(context));
        slice->PrepareShow();
    } catch (...) {
        // A failed preparation is only logged: the slice stays on the stack and its transition
        // still runs, so onShown is still reached.
        CrashReports::LogVovezurException("Slice Creation Failed", std::current_exception());
    }
    // A preparation that cleared the navigation has destroyed the slice: a transition would move a destroyed object,
    // and its end would finish a navigation on an empty history.
    if (!IsActive(slice)) return;
    DoSliceTransition(slice, std::move(transition), [this, slice, onShown = std::move(onShown)] {
        // The callback may close the slice, which is why the stack is checked again before the
        // Show hook.
        onShown();
        if (IsActive(slice)) RunHook(slice, &Slice::Show);
    });
}

void SliceManager::DestroySlice(Ref<Slice> slice, Shared<Transition> transition, Callback onClosed) {
    if (!slice) {
        UiLog().Warning("Trying to close null slice");
        // The callback still runs, so a caller that waits for the closing can go on.
        if (onClosed) onClosed();
        return;
    }
    // It leaves the stack first, so that a hook which clears the navigation does not close it a second time.
    std::erase(_activeSlices, slice);
    _dynamicCameraController->Unregister(slice);
    RunHook(slice, &Slice::PrepareHide);
    // If the slice is still on its way in, this stops that show transition, and its onShown is
    // never called.
    DoSliceTransition(slice, std::move(transition), [slice, onClosed = std::move(onClosed)] {
        FinishClosing(slice);
        if (onClosed) onClosed();
    });
}

void SliceManager::DestroySliceAt(int index, Shared<Transition> transition, Callback onClosed) {
    // An index outside the stack does nothing, and onClosed is not called then.
    if (const Ref<Slice> slice = SliceAt(index)) DestroySlice(slice, std::move(transition), std::move(onClosed));
}

void SliceManager::DestroySlices(std::string_view viewConfigId, const Shared<TransitionConfig>& transitionConfig) {
    // Going down, a removal shifts only positions already visited: closing index 2 of four moves
    // index 3 and leaves 1 and 0 in place.
    for (int index = static_cast<int>(_activeSlices.size()) - 1; index >= 0; --index) {
        const Ref<Slice> slice = SliceAt(index);
        const Shared<NavigationContext> context = slice ? slice->GetNavigationContext() : nullptr;
        if (context && context->ViewConfigId() == viewConfigId)
            DestroySlice(slice, transitionConfig->GetHideTransition());
    }
}

void SliceManager::HideAllSlices() {
    // Both lists are emptied before any hook runs, so a hook that calls back into the manager
    // finds none of these slices to close twice.
    const std::vector<Ref<Slice>> slices = std::exchange(_activeSlices, {});
    for (const auto& [slice, transition] : std::exchange(_activeTransitions, {})) {
        // Cleared before the stop, so that stopping cannot set off onShown or onClosed.
        transition->OnDone.Clear();
        transition->StopTransition();
        // DestroySlice takes a slice off the stack before its hide transition, so one that is
        // missing here has already had PrepareHide and been unregistered. Slices still on their
        // way in are closed in full by the next loop.
        const bool wasClosing = std::ranges::find(slices, slice) == slices.end();
        if (wasClosing) FinishClosing(slice);
    }
    for (const Ref<Slice>& slice : slices) {
        RunHook(slice, &Slice::PrepareHide);
        _dynamicCameraController->Unregister(slice);
        FinishClosing(slice);
    }
    // No layout follows until the next view opens, so a popup's dim would stay over the emptied screen meanwhile.
    _viewBackground->Hide();
}

void SliceManager::ViewFullyShown(int sliceIdentifier, Shared<NavigationContext> context) {
    // By the slice's own id, not by its name: two copies of one view are open at once when dialogs stack, and by
    // name the lower copy would take the upper one's context and the upper one would never hear that it is shown.
    const auto found = std::ranges::find(_activeSlices, sliceIdentifier, &Slice::Identifier);
    if (found == _activeSlices.end()) {
        // The config may be null; the view id then names the slice in the log.
        const Shared<ViewConfig>& view = context->GetViewConfig();
        return UiLog().ErrorFormat("Attempting to inform slice is fully shown, but the slice is not active. - {0}",
                                   view ? view->SliceName() : context->ViewConfigId());
    }
    (*found)->SetNavigationContext(std::move(context));
    // Runs after the new context is set, so that the hook can read it.
    RunHook(*found, &Slice::ViewFullyShown);
}

void SliceManager::UpdateContextOfSlice(int index) {
    if (const Ref<Slice> slice = SliceAt(index)) RunHook(slice, &Slice::UpdateContext);
}

bool SliceManager::TryCustomBackButtonHandling(int index) {
    const Ref<Slice> slice = SliceAt(index);
    return slice && slice->TryCustomBackButtonHandling();
}

void SliceManager::UpdateSlicesAfterNavigation(std::span<const Shared<ViewConfig>> visibleViews) {
    const int topIndex = static_cast<int>(_activeSlices.size()) - 1;
    const bool hasBackground =
        !visibleViews.empty() && _viewBackground->PrepareBackgroundForView(*visibleViews.front());
    if (!hasBackground) _viewBackground->Hide();
    // The background belongs to the top slice, and UpdateRendering gives it the depths just below
    // that slice.
    _backgroundPosition = hasBackground ? topIndex : kNoPosition;
    _fullScreenPosition = kNoPosition;
    _topBarPosition = kNoPosition;
    if (_topMenuBar) PlaceTopBar(visibleViews);

    UpdateRendering();
    _dynamicCameraController->SolveRenderingOrder();
    OnVirtualCamerasApplied();
}

void SliceManager::PlaceTopBar(std::span<const Shared<ViewConfig>> visibleViews) {
    // Views run from the top, so with four slices the first view is index 3 and the next is 2.
    int index = static_cast<int>(_activeSlices.size());
    for (const Shared<ViewConfig>& view : visibleViews) {
        --index;
        // A lower full-screen view overwrites a higher one. This comes before the continue below,
        // which would skip it once the bar is placed.
        if (view->Occlusion() == ViewOcclusion::FullScreen) _fullScreenPosition = index;
        // The topmost view that wants the bar gets it; later views no longer change its elements.
        if (_topBarPosition != kNoPosition || !view->TopBarVisible()) continue;
        _topBarPosition = index;
        _topMenuBar->Show(view->TopBarElements());
        OnTopMenuBarShown();
    }
    if (_topBarPosition == kNoPosition) _topMenuBar->Hide();
}

void SliceManager::UpdateRendering() {
    const int count = static_cast<int>(_activeSlices.size());
    // Worked example: start at 10, two slices with two canvases and one, and a background and bar
    // on slice 1 that take one depth each. Slice 0 gets 10, the background 12, slice 1 13 and the
    // bar 14.
    int depth = _renderingDepthStartAt;
    for (int index = 0; index < count; ++index) {
        const Ref<Slice> slice = _activeSlices[index];
        // Used without a check, so each slice on the stack must still be registered.
        const Shared<GenericCameraInstance> cameras = _dynamicCameraController->Find(slice);
        slice->GetTransform().SetLocalPosition({0, 0, _offsetBetweenSlices * static_cast<float>(index)});
        // Slices below the full-screen one are switched off. Without one the position is -1, so
        // every index passes.
        cameras->SetActive(index >= _fullScreenPosition);
        if (index == _backgroundPosition) depth += SetBackgroundDepth(depth);
        cameras->Depth = depth;
        depth += slice->CanvasCount();
        if (index == _topBarPosition) depth += SetTopBarDepth(depth);
    }
    // The bar's position dates from the last navigation, and the stack may have shrunk since. The
    // loop then never reached it, so the bar goes on top of what is left.
    if (_topBarPosition >= count) SetTopBarDepth(depth);
}

int SliceManager::SetBackgroundDepth(int depth) {
    _viewBackgroundCamera->Depth = depth;
    return _viewBackground->UpdateBackgroundDepth(depth);
}

int SliceManager::SetTopBarDepth(int depth) {
    _topBarCamera->Depth = depth;
    return _topMenuBar->SetRenderingDepth(depth);
}

Ref<Slice> SliceManager::SliceAt(int index) const {
    // The top of an empty stack is asked for as index -1, which gives null here.
    return index >= 0 && index < static_cast<int>(_activeSlices.size()) ? _activeSlices[index] : nullptr;
}

bool SliceManager::IsActive(Ref<Slice> slice) const {
    return std::ranges::find(_activeSlices, slice) != _activeSlices.end();
}

void SliceManager::DoSliceTransition(Ref<Slice> slice, Shared<Transition> transition, Callback onDone) {
    StopTransitionOf(slice);
    // Without a transition the end callback runs inside this call, before the caller continues.
    if (!transition) return onDone();

    // Recorded before the start, because a transition may finish during StartTransition, and its
    // end has to find the record to remove it.
    _activeTransitions.push_back({slice, transition});
    transition->OnDone.Add(this, [this, slice, onDone = std::move(onDone)] {
        std::erase_if(_activeTransitions, [&](const ActiveTransition& active) { return active.slice == slice; });
        // The targets are reset before onDone, which may destroy the slice.
        if (const Ref<AnimationTargets> targets = slice->GetAnimationTargets()) targets->ResetAnimationTargets();
        onDone();
    });
    transition->Initialize(slice->GetAnimationTargets());
    transition->StartTransition();
}

void SliceManager::StopTransitionOf(Ref<Slice> slice) {
    const auto found = std::ranges::find(_activeTransitions, slice, &ActiveTransition::slice);
    if (found == _activeTransitions.end()) return;
    // Dropping the handlers also drops the callback that they carry, so the caller of the stopped
    // transition hears nothing.
    found->transition->OnDone.Clear();
    found->transition->StopTransition();
    _activeTransitions.erase(found);
}

}  // namespace Brantel::Vovezur
