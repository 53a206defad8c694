#include <gtest/gtest.h>

#include "ads/placements/ad_placements_model.h"
#include "ads/screens/ads_button_widget.h"
#include "backend/gamedata/general_data.h"
#include "platform/scene/world.h"
#include "platform/sdk/ad_mediation_service.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {
namespace {

class AdsButtonWidgetTest : public Testing::EconomyFixture {
protected:
    static void SetToggle(const char* id, bool enabled) {
        FeatureToggleEntry entry;
        entry.Enabled = enabled;
        GameData().General->FeatureToggles.Set(id, entry);
    }

    /// The first ads button of the daily video's ladder, which the toggles of that moment govern.
    AdsButtonWidget& OpenButton() {
        NavigationManager::Instance().QueueNavigation("ui_daily_video_popup_view");
        RunSeconds(1.5);
        const Ref<AdsButtonWidget> button = World::FindFirst<AdsButtonWidget>();
        EXPECT_TRUE(button);
        return *button;
    }
};

// With "offlineAds" off a time-out left the press flag set, so that a button that looked active ignored every press.
TEST_F(AdsButtonWidgetTest, AfterATimeoutWithOfflineAdsOffTheNextPressAsksAgain) {
    SetToggle("offlineAds", false);
    SetToggle("clickableAdButtonsWhileOffline", true);
    AdMediationService::Instance().SetBehaviour(AdNetworkBehaviour::NoFill);
    AdsButtonWidget& button = OpenButton();
    int presses = 0;
    int failures = 0;
    Object listener;
    button.OnAdRequestedManually.Add(&listener, [&] { ++presses; });
    button.OnAdRequestFailure.Add(&listener, [&] { ++failures; });

    button.HandleClicked();
    EXPECT_EQ(button.CurrentState(), AdVisualState::Inactive);
    EXPECT_TRUE(RunUntil([&] { return failures == 1; }, 60 * 20));
    EXPECT_EQ(button.CurrentState(), AdVisualState::Active) << "clickable while offline";
    button.HandleClicked();
    EXPECT_EQ(presses, 2) << "the second press is served";
    EXPECT_EQ(button.CurrentState(), AdVisualState::Inactive);
}

TEST_F(AdsButtonWidgetTest, AWatchedAdCountsItsViewOnceAndAnEarlyCloseNone) {
    AdsButtonWidget& button = OpenButton();
    int watched = 0;
    int failed = 0;
    Object listener;
    button.OnWatchedAdSuccess.Add(&listener, [&] { ++watched; });
    button.OnWatchedAdFailure.Add(&listener, [&] { ++failed; });
    AdMediationService& network = AdMediationService::Instance();

    network.SetBehaviour(AdNetworkBehaviour::EarlyClose);
    button.HandleClicked();
    ASSERT_TRUE(RunUntil([&] { return network.OnScreen().has_value(); }, 60 * 20));
    button.HandleClicked();  // Ignored: a press is being served.
    network.ReportScreenClosed();
    EXPECT_TRUE(RunUntil([&] { return failed == 1; }, 60 * 5));
    EXPECT_EQ(Profile().AdPlacement->AdPlacementsDailyViews.GetAdsShown("DailyVideo"), 0);

    network.SetBehaviour(AdNetworkBehaviour::Fill);
    button.HandleClicked();
    ASSERT_TRUE(RunUntil([&] { return network.OnScreen().has_value(); }, 60 * 20));
    RunSeconds(network.Simulate.watchSeconds + 1);
    network.ReportScreenClosed();
    EXPECT_TRUE(RunUntil([&] { return watched == 1; }, 60 * 5));
    RunSeconds(1);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(Profile().AdPlacement->AdPlacementsDailyViews.GetAdsShown("DailyVideo"), 1);
    EXPECT_EQ(Profile().AdPlacement->GlobalAdViewsPerDay, 1);
}

}  // namespace
}  // namespace Brantel::Vovezur
