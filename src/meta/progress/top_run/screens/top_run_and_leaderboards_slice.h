#pragma once

#include "ui/tabs/tabbed_slice.h"

namespace Brantel::Vovezur {

class LeaderboardsPanel;
class TopRunPanel;

/// The screen of the tournament and the friends' leaderboard, a tab each.
class TopRunAndLeaderboardsSlice final : public TabbedSlice {
public:
    void UpdateContext() override;

private:
    DESCRIBED(TopRunAndLeaderboardsSlice);

    Ref<TopRunPanel> _topRunPanel;
    Ref<LeaderboardsPanel> _leaderboardsPanel;
};

}  // namespace Brantel::Vovezur
