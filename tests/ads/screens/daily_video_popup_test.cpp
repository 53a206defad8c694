// The daily video's ladder of fixed prizes, as the popup lays it out for the videos watched today.

#include <gtest/gtest.h>

#include "ads/placements/ad_placements_manager.h"
#include "ads/placements/ad_placements_model.h"
#include "ads/screens/ads_button_widget.h"
#include "ads/screens/daily_video_popup.h"
#include "ads/screens/rewarded_ad_watching_control.h"
#include "platform/assets/preferences.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/sdk/ad_mediation_service.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {
namespace {

class DailyVideoPopupTest : public Testing::EconomyFixture {};

/// Which of a step's parts show: claimed, the watch button, its frame, the final text, the lock, the lock's own mark.
std::string Shown(const DailyVideoWidget& step) {
    std::string shown;
    for (const char* part : {"claimedContainer", "adsButtonRoot", "frame", "final", "locked", "locked/lock"}) {
        const Ref<SceneObject> object = step.GetObject().Find(part);
        shown += object && object->IsActiveSelf() ? '1' : '0';
    }
    return shown;
}

TEST_F(DailyVideoPopupTest, StepsBeforeTodaysCountAreClaimedTheNextIsCurrentAndTheLastIsFinal) {
    const int fixed = AppManagers::AdPlacements().DailyVideoFixedPrizesCount();
    ASSERT_GE(fixed, 4) << "the content's ladder";
    Profile().AdPlacement->TotalDailyCount = 2;
    NavigationManager::Instance().QueueNavigation("ui_daily_video_popup_view");
    ASSERT_TRUE(RunUntil([] { return NavigationManager::Instance().CurrentViewId() == "ui_daily_video_popup_view"; }));
    RunFrames(10);

    std::vector<std::string> steps;
    for (const Ref<DailyVideoWidget>& step : World::FindAll<DailyVideoWidget>())
        steps.push_back(Shown(*step));
    ASSERT_EQ(steps.size(), static_cast<size_t>(fixed));
    EXPECT_EQ(steps[0], "100000");
    EXPECT_EQ(steps[1], "100000");
    EXPECT_EQ(steps[2], "011000");
    for (int index = 3; index < fixed - 1; ++index)
        EXPECT_EQ(steps[static_cast<size_t>(index)], "000011");
    EXPECT_EQ(steps.back(), "000110") << "the last step is ahead, without the mark of a step that is not the last";
}

// A step's prize reaches the disk with the ladder's move to the next step: written apart, a kill between them moved the
// ladder on and lost the prize.
TEST_F(DailyVideoPopupTest, AWatchedStepsPrizeReachesTheDiskWithTheLaddersNextStep) {
    NavigationManager::Instance().QueueNavigation("ui_daily_video_popup_view");
    ASSERT_TRUE(RunUntil([] { return NavigationManager::Instance().CurrentViewId() == "ui_daily_video_popup_view"; }));
    RunFrames(10);
    const std::vector<Ref<DailyVideoWidget>> steps = World::FindAll<DailyVideoWidget>();
    ASSERT_FALSE(steps.empty());
    const Ref<AdsButtonWidget> button = steps.front()->GetObject().GetComponentInChildren<AdsButtonWidget>();
    ASSERT_TRUE(button);
    AdMediationService& network = AdMediationService::Instance();
    button->HandleClicked();
    ASSERT_TRUE(RunUntil([&] { return network.OnScreen().has_value(); }, 60 * 20));
    RunSeconds(network.Simulate.watchSeconds + 1);
    const int watched = Profile().AdPlacement->TotalDailyCount;
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().AdPlacement.Get()}, [&] { network.ReportScreenClosed(); });
    EXPECT_EQ(Profile().AdPlacement->TotalDailyCount, watched + 1);
}

// The mark that a watch from the menu ended is cleared once the menu is shown, on the disk too, so that a kill then
// does not bring it back at the next start.
TEST_F(DailyVideoPopupTest, TheMenuClearsTheMarkOfAnEndedWatchOnTheDisk) {
    const std::string key(MainMenuAdWatchingControl::BackFromAdWatchKey);
    MainMenuAdWatchingControl::SetBackFromAdWatch(true);
    Restart();
    RunFrames(10);
    EXPECT_EQ(Preferences::GetInt(key, -1), 0);
    Preferences::Forget();  // Read again from the disk.
    EXPECT_EQ(Preferences::GetInt(key, -1), 0);
}

}  // namespace
}  // namespace Brantel::Vovezur
