#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "ui/cameras/ui_canvas_provider.h"
#include "ui/navigation/navigation_context.h"

namespace Brantel::Vovezur {

class AnimationTargets;
class TimeBasedUIClose;

enum class SliceKind { Regular, Tabbed };

/// The live object of one view, and the base of every screen and popup. An override calls the base. The hooks run in
/// this order:
///
///     OnCreated, Initialize, OnPrepare, (show transition), ViewFullyShown, Show, UpdateSlice each frame,
///     UpdateContext and ViewFullyShown whenever it is uncovered, PrepareHide, (hide transition), Hide, Cleanup
class Slice : public Component, public IUiCanvasProvider {
public:
    Event<> OnInitialize;
    Event<> OnPrepareShow;
    Event<> OnShow;
    Event<> OnUpdateContext;
    Event<> OnViewFullyShown;
    Event<> OnUpdateSlice;
    Event<> OnPrepareHide;
    Event<> OnHide;
    Event<> OnCleanup;
    bool HasBeenPrepared = false;

    /// Names the slice's tooltips in the game data. Without one of its own it is the template's name: were it empty,
    /// every unnamed screen would share the one name "", so closing any of them would take down the tooltips of the
    /// others, and a tab's analytics name would lose its screen.
    const std::string& SliceName() const { return _sliceName.empty() ? ObjectName() : _sliceName; }
    int Identifier() const { return _identifier; }
    void SetIdentifier(int identifier) { _identifier = identifier; }
    virtual SliceKind Kind() const { return SliceKind::Regular; }
    virtual std::string ToString() const;
    virtual std::string GetAnalyticsId() const;

    /// Those that the template lists, or else all below the slice.
    const std::vector<Ref<Canvas>>& Canvases() override;
    int CanvasCount() const { return static_cast<int>(_canvases.size()); }
    Ref<AnimationTargets> GetAnimationTargets() const { return _animationTargets; }

    const Shared<NavigationContext>& GetNavigationContext() const { return _navigationContext; }
    void SetNavigationContext(Shared<NavigationContext> context);
    void UpdateNavigationContext(Shared<NavigationContext> context);
    /// The context's state info of exactly that class, or null.
    template <class T>
    Shared<T> FindStateInfo() const {
        return _navigationContext ? _navigationContext->TryGet<T>() : nullptr;
    }

    void Initialize() { OnInitialize(); }
    void PrepareShow();
    virtual void Show() { OnShow(); }
    virtual void UpdateContext() { OnUpdateContext(); }
    virtual void ViewFullyShown();
    virtual void UpdateSlice() { OnUpdateSlice(); }
    virtual void PrepareHide();
    virtual void Hide();
    virtual void Cleanup() { OnCleanup(); }
    /// Asked on the back key when the view's handling is `FireAndroidBackEvent`; true if the slice has dealt with it.
    virtual bool TryCustomBackButtonHandling() { return false; }

    void TryShowTooltips();
    /// Closes the top view. Content binds it as "Slice.GoBack".
    void GoBack();

protected:
    void OnCreated() override;
    /// The place to read state infos and fill the view.
    virtual void OnPrepare() {}
    virtual void OnNavigationContextReplace() {}

private:
    DESCRIBED(Slice);

    Routine ShowTooltipsAfterFrame();

    std::string _sliceName;
    std::vector<Ref<Canvas>> _canvases;
    Ref<AnimationTargets> _animationTargets;

    Shared<TimeBasedUIClose> _timeBasedUI;
    int _identifier = 0;
    Shared<NavigationContext> _navigationContext;
    RoutineHandle _delayedTooltips;
    bool _shownOnce = false;
};

}  // namespace Brantel::Vovezur
