#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/navigation/slice.h"

namespace Brantel::Vovezur {

class GenericCameraInstance;
class ITopBar;
class Transition;
class TransitionConfig;
class UICameraController;
class ViewBackgroundController;
class ViewConfig;

/// Owns the stack of slices: makes them, runs their transitions and hooks, and orders them for drawing along with the
/// popup background and the top bar. Only `NavigationManager` opens and closes through it.
class SliceManager : public Component {
public:
    using Callback = std::function<void()>;

    Event<> OnTopMenuBarShown;
    Event<> OnVirtualCamerasApplied;

    /// Bottom first. A slice leaves when its hide transition starts.
    const std::vector<Ref<Slice>>& ActiveSlices() const { return _activeSlices; }
    void AddAllActiveSlices(std::vector<Ref<Slice>>& slices) const;
    /// The top slice, or null.
    Ref<Slice> TryGetActiveSlice() const { return SliceAt(static_cast<int>(_activeSlices.size()) - 1); }
    /// The lowest slice that is a `T`, or null.
    template <class T>
    Ref<T> TryGetActiveSliceAs() const {
        for (const Ref<Slice>& slice : _activeSlices) {
            if (const Ref<T> match = slice.As<T>()) return match;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> TryGetTopMostSliceAs() const {
        return TryGetActiveSlice().As<T>();
    }
    /// The lowest slice whose name contains the text in any case, or null.
    Ref<Slice> GetActiveSliceIfContains(std::string_view sliceName) const;
    std::string GetAnalyticsId() const;

    Ref<ITopBar> TopBar() const { return _topMenuBar; }
    bool IsTopBarShowing() const;
    /// A popup's dim is up behind the top view.
    bool IsBackgroundShown() const { return _backgroundPosition != kNoPosition; }
    /// The component must be an `ITopBar`.
    void AssignTopBarTemplate(Ref<Component> topBarTemplate);
    /// Its canvases draw above all others.
    void AssignOverlayComponent(Ref<IUiCanvasProvider> provider);

    Ref<Slice> InstantiateSlice(Ref<Slice> sliceTemplate);
    /// `onShown` is not called for a slice that is closed before its transition ends.
    void ShowSlice(Ref<Slice> slice, Shared<Transition> transition, Shared<NavigationContext> context,
                   Callback onShown);
    void DestroySlice(Ref<Slice> slice, Shared<Transition> transition, Callback onClosed = nullptr);
    void DestroySliceAt(int index, Shared<Transition> transition, Callback onClosed);
    /// From the top down, every slice whose context has exactly that view id; one transition of the config each.
    void DestroySlices(std::string_view viewConfigId, const Shared<TransitionConfig>& transitionConfig);
    /// At once, with no transitions and none of their callbacks. It includes the slices that are on their way out.
    void HideAllSlices();

    /// Gives the slice of that id its context and tells it that it is shown. Logs an error, naming the slice, when it
    /// is not active.
    void ViewFullyShown(int sliceIdentifier, Shared<NavigationContext> context);
    void UpdateContextOfSlice(int index);
    bool TryCustomBackButtonHandling(int index);

    /// `visibleViews` runs from the top down.
    void UpdateSlicesAfterNavigation(std::span<const Shared<ViewConfig>> visibleViews);
    void UpdateRendering();

protected:
    int ExecutionOrder() const override { return kExecutionOrder; }
    void OnCreated() override;

private:
    DESCRIBED(SliceManager);

    /// Ahead of the `UIManager`, which hands over the overlay as it is created.
    static constexpr int kExecutionOrder = -110;
    static constexpr int kNoPosition = -1;

    struct ActiveTransition {
        Ref<Slice> slice;
        Shared<Transition> transition;
    };

    void OnUpdate() override;

    Ref<Slice> SliceAt(int index) const;
    bool IsActive(Ref<Slice> slice) const;
    void DoSliceTransition(Ref<Slice> slice, Shared<Transition> transition, Callback onDone);
    void StopTransitionOf(Ref<Slice> slice);
    void PlaceTopBar(std::span<const Shared<ViewConfig>> visibleViews);
    /// These two return the number of depths that they take.
    int SetBackgroundDepth(int depth);
    int SetTopBarDepth(int depth);

    Ref<SceneObject> _sliceRoot;
    Ref<SceneObject> _topBarRoot;
    Ref<ViewBackgroundController> _viewBackground;
    int _renderingDepthStartAt = 10;
    float _offsetBetweenSlices = 5000;

    int _sliceIdentifier = 0;
    int _backgroundPosition = kNoPosition;
    int _fullScreenPosition = kNoPosition;
    int _topBarPosition = kNoPosition;
    std::vector<Ref<Slice>> _activeSlices;
    std::vector<ActiveTransition> _activeTransitions;
    Ref<ITopBar> _topMenuBar;
    Shared<UICameraController> _dynamicCameraController;
    Shared<GenericCameraInstance> _viewBackgroundCamera;
    Shared<GenericCameraInstance> _topBarCamera;
    Shared<GenericCameraInstance> _overlayCamera;
};

}  // namespace Brantel::Vovezur
