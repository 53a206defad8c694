/*
 * Plays the simulated ads of the editor against running scene time and checks what their events
 * and listeners report. The direct ad raises its own events, while the rewarded one reports to its
 * listener through the dispatcher, so those checks call Update on a dispatcher first. A simulated
 * press of the left control key stands for the player closing the ad. The last test covers the
 * settings that cap placements.
 */
#include <gtest/gtest.h>

#include "ads/services/ad_dispatcher.h"
#include "ads/simulation/editor_ad.h"
#include "ads/simulation/editor_ad_configuration.h"
#include "ads/simulation/editor_rewarded_ad.h"
#include "platform/base/describe.h"
#include "platform/base/random.h"
#include "platform/device/input.h"
#include "platform/scene/world.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Ads {
namespace {

using namespace Testing;

class EditorAdsTest : public SceneFixture {
protected:
    void TearDown() override {
        AdDispatcher::Clear();
        SceneFixture::TearDown();
    }

    // Takes two frames, one with the key down and one with it up, so that the next call is a new
    // press and not a key still held. Each change is followed by BeginFrame before the scene runs.
    void PressLeftControl() {
        InputFeed::PressKey(Key::LeftControl);
        InputFeed::BeginFrame();
        RunFrames(1);
        InputFeed::ReleaseKey(Key::LeftControl);
        InputFeed::BeginFrame();
        RunFrames(1);
    }

    // Looks the panel up in the world by its canvas name, so it tells what is on screen
    // independently of the ad's own state.
    static bool PanelShown() { return static_cast<bool>(World::FindObject(EditorAd::kCanvasName)); }
};

TEST_F(EditorAdsTest, AnAdClosedDuringItsOpenDelayNeverShows) {
    // The ad lasts five seconds and opens after a delay of one.
    EditorAd ad(5, 0, 1, 0, WatchFailureType::ManualClose, Color::White(), "Test", 0);
    int events = 0;
    ad.OnShow.Add(&ad, [&] { ++events; });
    ad.OnClosed.Add(&ad, [&] { ++events; });
    ad.Show();
    RunSeconds(0.5);
    ad.CloseAd();
    // The close came at 0.5 seconds, and this runs on to 2.5, well past the moment at 1 second
    // when the panel would have opened. An ad that never showed raises no close event either.
    RunSeconds(2);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(events, 0);
}

TEST_F(EditorAdsTest, AFailedWatchWaitsForTheKeyWhenItIsToBeClosedByHand) {
    // One second long, set to fail, with no open delay and a close delay of two seconds.
    EditorAd ad(1, 1, 0, 2, WatchFailureType::ManualClose, Color::White(), "Test", 0);
    int successes = 0;
    int closes = 0;
    ad.OnSuccess.Add(&ad, [&] { ++successes; });
    ad.OnClosed.Add(&ad, [&] { ++closes; });
    ad.Show();
    RunSeconds(1.5);
    ASSERT_TRUE(ad.TimerLabel());
    EXPECT_EQ(ad.TimerLabel()->Text(), "Test has failed");
    // Three more seconds without a key press show that a failed ad set to manual close does not
    // close by itself.
    RunSeconds(3);
    EXPECT_EQ(closes, 0);
    PressLeftControl();
    EXPECT_FALSE(ad.IsShowing());
    EXPECT_EQ(closes, 0) << "the close delay comes first";
    // IsShowing turns false at the key press, but OnClosed follows only after the two-second close
    // delay, and 2.1 seconds just covers it.
    RunSeconds(2.1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(successes, 0);
}

TEST_F(EditorAdsTest, ARewardedSimulationPaysWhenWatchedAndFailsWhenClosedEarly) {
    // Each call overwrites the last, so the failure of the second ad replaces the success of the
    // first. Declared before both ads, the listener is destroyed after them, as they are given a
    // plain pointer to it.
    struct Listener final : Object, IRewardedAdListener {
        void OnRewardedAdClosed(RewardedAdStatus s, const std::optional<Placement>& p) override {
            status = s;
            placement = p;
        }
        void OnRewardedAdWatchFailure() override {}
        std::optional<RewardedAdStatus> status;
        std::optional<Placement> placement;
    } listener;
    AdDispatcher dispatcher;
    const Log log(LogChannels::Engine("EditorAdsTest", LogLevel::Error));
    auto watched = MakeShared<EditorRewardedAd>(log, &listener, "Coins", 1, 0, 0, 0, WatchFailureType::ManualClose, 0,
                                                nullptr, nullptr);
    ASSERT_TRUE(watched->Play());
    RunSeconds(1.5);
    // The reward is settled once the one-second ad has run its length, before it is closed. The
    // listener hears of it only after the key press and an Update of the dispatcher.
    EXPECT_EQ(watched->Status(), RewardedAdStatus::Success);
    PressLeftControl();
    dispatcher.Update();
    EXPECT_EQ(listener.status, RewardedAdStatus::Success);
    ASSERT_TRUE(listener.placement);
    // The placement carries the editor's own names and an amount, not the "Coins" that the ad was
    // created with.
    EXPECT_EQ(listener.placement->ToString(), "editor_rewarded_ad : editor_reward : 1");

    auto early = MakeShared<EditorRewardedAd>(log, &listener, "Coins", 5, 0, 0, 0, WatchFailureType::ManualClose, 0,
                                              nullptr, nullptr);
    ASSERT_TRUE(early->Play());
    RunSeconds(1);
    // Closed after one of its five seconds, so the watch counts as failed.
    PressLeftControl();
    dispatcher.Update();
    EXPECT_EQ(listener.status, RewardedAdStatus::Failure);
}

TEST_F(EditorAdsTest, CappedPlacementSettingsNameNoneAllOrOne) {
    EditorRewardedAdRequestConfiguration configuration;
    EXPECT_FALSE(configuration.IsAdPlacementCapped("Coins"));
    configuration.CappedAdPlacement = "All";
    EXPECT_TRUE(configuration.IsAdPlacementCapped("Coins"));
    configuration.CappedAdPlacement = "Coins";
    EXPECT_TRUE(configuration.IsAdPlacementCapped("Coins"));
    // Apart from "All", the setting has to match the placement exactly, upper and lower case
    // included.
    EXPECT_FALSE(configuration.IsAdPlacementCapped("coins"));
    EXPECT_FALSE(configuration.IsAdPlacementCapped("Keys"));
    EXPECT_EQ(EditorAdConfiguration().MaxAdRequestRetries(), 10);
}

}  // namespace
}  // namespace Brantel::Ads
