/*
 * Gives every view object its common behaviour: it holds the navigation context, finds the
 * canvases and ties tooltips and timed closing to the life of the view. Creation sets up the timed
 * closing, the first full showing starts the tooltips a frame later, and the hide steps take both
 * down again.
 */
#include "ui/navigation/slice.h"

#include "core/systems/provided.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/render/camera.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/time_based_ui_close.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/ui_log.h"
#include "ui/widgets/animation/animation_targets.h"

namespace Brantel::Vovezur {

DESCRIBE(Slice) {
    FIELD(_sliceName);
    FIELD(_canvases);
    FIELD(_animationTargets);
    METHOD(GoBack);
    METHOD(TryShowTooltips);
}

std::string Slice::ToString() const {
    return Format("[Slice (ID:{0}, Name:{1})]", _identifier, SliceName());
}

std::string Slice::GetAnalyticsId() const {
    return NavigationManager::Instance().CurrentViewId();
}

const std::vector<Ref<Canvas>>& Slice::Canvases() {
    // `CanvasCount` reads this list without filling it; `OnCreated` fills it through this call.
    if (_canvases.empty()) _canvases = GetComponentsInChildren<Canvas>(Inactive::Include);
    return _canvases;
}

void Slice::SetNavigationContext(Shared<NavigationContext> context) {
    if (!context) return UiLog().WarningFormat("Slice {0} got a null NavigationContext parsed in.", SliceName());
    _navigationContext = std::move(context);
}

void Slice::UpdateNavigationContext(Shared<NavigationContext> context) {
    _navigationContext = std::move(context);
    OnNavigationContextReplace();
}

void Slice::PrepareShow() {
    OnPrepare();
    // Set between the two, so `OnPrepare` still sees the old value while listeners of
    // `OnPrepareShow` see true.
    HasBeenPrepared = true;
    OnPrepareShow();
}

void Slice::ViewFullyShown() {
    // Runs again whenever the view is uncovered, but only the first time starts the tooltips.
    if (!std::exchange(_shownOnce, true)) _delayedTooltips = StartRoutine(ShowTooltipsAfterFrame());
    OnViewFullyShown();
}

void Slice::PrepareHide() {
    OnPrepareHide();
    // A view closed before its first frame has ended must not bring up tooltips while it hides.
    _delayedTooltips.Stop();
    if (_timeBasedUI) _timeBasedUI->Destroy();
}

void Slice::Hide() {
    Provided<TooltipManager>::Current().HideTooltips(SliceName());
    OnHide();
}

void Slice::TryShowTooltips() {
    Provided<TooltipManager>::Current().TryShowTooltips(SliceName());
}

void Slice::GoBack() {
    NavigationManager::Instance().GoBack();
}

void Slice::OnCreated() {
    for (const Ref<Canvas>& canvas : Canvases()) {
        if (const Ref<Camera> templateCamera = canvas->GetCamera()) templateCamera->GetObject().SetActive(false);
    }
    // Slices without that interface keep a null here, which `PrepareHide` tests for.
    if (auto* widget = dynamic_cast<ITimeBasedWidget*>(this)) _timeBasedUI = MakeShared<TimeBasedUIClose>(*widget);
}

Routine Slice::ShowTooltipsAfterFrame() {
    co_await Wait::EndOfFrame();
    TryShowTooltips();
}

}  // namespace Brantel::Vovezur
