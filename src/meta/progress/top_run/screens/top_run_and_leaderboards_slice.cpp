/*
 * Passes each context update on to both tabs' panels, after the tab base has handled it.
 */
#include "meta/progress/top_run/screens/top_run_and_leaderboards_slice.h"

#include "meta/progress/leaderboards/screens/leaderboards_panel.h"
#include "meta/progress/top_run/screens/top_run_panel.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(TopRunAndLeaderboardsSlice) {
    FIELD(_topRunPanel);
    FIELD(_leaderboardsPanel);
}

void TopRunAndLeaderboardsSlice::UpdateContext() {
    TabbedSlice::UpdateContext();
    _topRunPanel->RefreshFacebookWidget();
    _topRunPanel->UpdateWhenEnabled();
    // The leaderboards panel may be left unset, while the tournament panel is used unchecked and
    // must be bound.
    if (_leaderboardsPanel) {
        _leaderboardsPanel->RefreshFacebookWidget();
        _leaderboardsPanel->UpdateWhenEnabled();
    }
}

}  // namespace Brantel::Vovezur
