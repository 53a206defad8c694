#include <gtest/gtest.h>

#include "meta/progress/top_run/screens/top_run_panel.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {
namespace {

class TopRunPanelTest : public Testing::EconomyFixture {};

// The panel hears its screen's full showing only while it is the tab shown: a listener left at each leaving would
// scroll the list to the player once more for every earlier visit of the tab.
TEST_F(TopRunPanelTest, LeavingTheTabAndComingBackLeavesOneListenerOfTheScreensShowing) {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiTopRunAndLeaderboardsView);
    RunSeconds(2);
    const Ref<TopRunPanel> panel = World::FindFirst<TopRunPanel>();
    ASSERT_TRUE(panel);
    const Ref<Slice> screen = panel->GetComponentInParent<Slice>();
    ASSERT_TRUE(screen);
    const int before = screen->OnViewFullyShown.Count();
    for (int visit = 0; visit < 3; ++visit) {
        panel->GetObject().SetActive(false);
        RunFrames(1);
        panel->GetObject().SetActive(true);
        RunFrames(1);
    }
    EXPECT_EQ(screen->OnViewFullyShown.Count(), before);
}

}  // namespace
}  // namespace Brantel::Vovezur
