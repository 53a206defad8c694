#include "ui/navigation/time_based_ui_close.h"

#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

TimeBasedUIClose::TimeBasedUIClose(ITimeBasedWidget& widget)
    : _updater(widget.GetTimeUpdaterReference()), _slice(widget.GetOwningSlice()) {
    if (_updater) _updater->OnTimeExpired.Add(this, &TimeBasedUIClose::OnExpired);
}

void TimeBasedUIClose::Destroy() {
    if (_updater) _updater->OnTimeExpired.RemoveAll(this);
    NavigationManager::Instance().OnNavigationDone.RemoveAll(this);
}

void TimeBasedUIClose::OnExpired() {
    NavigationManager::Instance().OnNavigationDone.Add(this, &TimeBasedUIClose::CloseIfOnTop);
    CloseIfOnTop();
}

void TimeBasedUIClose::CloseIfOnTop() {
    // During a transition it waits for the end, when it is told again. A go-back that was queued meanwhile could come
    // after another view's request, and close that view instead.
    NavigationManager& navigation = NavigationManager::Instance();
    if (!navigation.IsReadyForNavigation() || !navigation.HasCurrentView()) return;
    // By the slice itself, not its view's id: with a second copy of the view on top, the id would match and the go-back
    // would close that copy, whose countdown had not run out.
    if (navigation.HistoryStack().back().SliceIdentifier != _slice->Identifier()) return;
    Destroy();
    navigation.GoBack();
}

}  // namespace Brantel::Vovezur
