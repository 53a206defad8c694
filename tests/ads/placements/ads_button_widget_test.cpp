/*
 * Presses the real ad buttons, in a popup and as separately created widgets, while a simulated
 * network fills, refuses, delays or cuts short the ad. A press sends a request, the network puts
 * an ad on screen, the test reports that screen closed, and the button then announces success or
 * failure. The tests follow that path through events, the button's look, the profile's view counts
 * and the mixer's gains. Feature toggles and the network's behaviour are set before the step that
 * reads them, because a button keeps part of what it read when it was made.
 */
#include <gtest/gtest.h>

#include "ads/placements/ad_placements_manager.h"
#include "ads/placements/ad_placements_model.h"
#include "ads/screens/ads_button_widget.h"
#include "ads/screens/rewarded_ad_watching_control.h"
#include "app/app_core.h"
#include "app/services/app_network.h"
#include "backend/gamedata/general_data.h"
#include "core/audio/mixer_controller.h"
#include "platform/audio/audio_mixer.h"
#include "platform/device/network.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/world.h"
#include "platform/sdk/ad_mediation_service.h"
#include "presentation/audio/audio_manager.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {
namespace {

class AdsButtonWidgetTest : public Testing::EconomyFixture {
protected:
    // Replaces the whole entry in the live game data, so other fields of that toggle go back to
    // their defaults. Widgets that already exist may have read the old value.
    static void SetToggle(const char* id, bool enabled) {
        FeatureToggleEntry entry;
        entry.Enabled = enabled;
        GameData().General->FeatureToggles.Set(id, entry);
    }

    /// The first ads button of the daily video's ladder, which the toggles of that moment govern.
    AdsButtonWidget& OpenButton() {
        // The navigation is only queued here; the popup and its buttons exist after the time below
        // has run, and looking for them earlier would find nothing.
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
    // Nothing can be filled, so the request ends in a time-out, which is the path that has to
    // release the press.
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
    // Back to the active look although the request failed: the second toggle keeps the button
    // clickable, and so it must also accept the press that follows.
    EXPECT_EQ(button.CurrentState(), AdVisualState::Active) << "clickable while offline";
    button.HandleClicked();
    // The look alone would not prove this. The count of manual requests rises to 2 only if the
    // second click got past the guard against double presses.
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
    // The close can be reported only once the ad is on screen, so the test waits for it instead of
    // assuming how long the load takes.
    ASSERT_TRUE(RunUntil([&] { return network.OnScreen().has_value(); }, 60 * 20));
    button.HandleClicked();  // Ignored: a press is being served.
    network.ReportScreenClosed();
    EXPECT_TRUE(RunUntil([&] { return failed == 1; }, 60 * 5));
    // A closed ad that was not watched to the end raises the failure event and must not use up the
    // player's daily cap.
    EXPECT_EQ(Profile().AdPlacement->AdPlacementsDailyViews.GetAdsShown("DailyVideo"), 0);

    network.SetBehaviour(AdNetworkBehaviour::Fill);
    button.HandleClicked();
    ASSERT_TRUE(RunUntil([&] { return network.OnScreen().has_value(); }, 60 * 20));
    // The network counts an ad as watched after its simulated duration; the extra second puts the
    // close clearly past that limit.
    RunSeconds(network.Simulate.watchSeconds + 1);
    network.ReportScreenClosed();
    EXPECT_TRUE(RunUntil([&] { return watched == 1; }, 60 * 5));
    // Leaves time for a second success event to arrive, so the counts below also catch a view that
    // is reported twice.
    RunSeconds(1);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(Profile().AdPlacement->AdPlacementsDailyViews.GetAdsShown("DailyVideo"), 1);
    EXPECT_EQ(Profile().AdPlacement->GlobalAdViewsPerDay, 1);
}

// The game's sound is silent for as long as an ad is on screen, watched or closed early, and comes back after.
TEST_F(AdsButtonWidgetTest, TheGameIsSilentWhileAnAdIsOpen) {
    AdsButtonWidget& button = OpenButton();
    int ended = 0;
    Object listener;
    // Both outcomes raise the same counter, since this test cares that the ad has ended and not
    // how.
    button.OnWatchedAdSuccess.Add(&listener, [&] { ++ended; });
    button.OnWatchedAdFailure.Add(&listener, [&] { ++ended; });
    AdMediationService& network = AdMediationService::Instance();
    // Reads the current gains of the three groups anew at each call, in a fixed order, so that two
    // results can be compared as a whole.
    const auto gains = [] {
        std::vector<float> levels;
        MixerController& mixer = AudioManager::Instance()->MixerController();
        for (const VovezurMixerGroup group :
             {VovezurMixerGroup::UI, VovezurMixerGroup::Effects, VovezurMixerGroup::Music})
            levels.push_back(mixer.GetAudioMixerGroup(group)->Gain());
        return levels;
    };
    const std::vector<float> before = gains();
    // Without this check a game that was silent from the start would pass: the gains would be 0
    // during the ad and equal to the earlier ones after it.
    for (const float gain : before)
        ASSERT_GT(gain, 0.0f) << "the game sounds before the ad";

    // The same button serves both ads in turn, so the second round also shows that the first close
    // left neither the sound nor the press in a stuck state.
    for (const AdNetworkBehaviour behaviour : {AdNetworkBehaviour::EarlyClose, AdNetworkBehaviour::Fill}) {
        network.SetBehaviour(behaviour);
        const int endedBefore = ended;
        button.HandleClicked();
        ASSERT_TRUE(RunUntil([&] { return network.OnScreen().has_value(); }, 60 * 20));
        RunSeconds(1);
        for (const float gain : gains())
            EXPECT_EQ(gain, 0.0f) << "silent while the ad is open";
        // An early close is reported at once; a filled ad first has to run its full time to end as
        // watched.
        if (behaviour == AdNetworkBehaviour::Fill) RunSeconds(network.Simulate.watchSeconds + 1);
        network.ReportScreenClosed();
        ASSERT_TRUE(RunUntil([&] { return ended == endedBefore + 1; }, 60 * 5));
        RunSeconds(1);
        EXPECT_EQ(gains(), before) << "the sound is back once the ad has closed";
    }
}

// A screen chooses whether its control's load is tried again after a time-out: the shop's free-coins card does, the
// not-enough offer's does not, so with no ad to be had the offer gives up after one time-out and the card keeps trying.
TEST_F(AdsButtonWidgetTest, AScreenThatAsksForRetriesKeepsTryingAfterATimeout) {
    AdMediationService::Instance().SetBehaviour(AdNetworkBehaviour::NoFill);
    const Shared<AdPlacementData> data =
        AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId::FreeCoins);
    ASSERT_TRUE(data);
    // Keeps together what one card is made from, the request type expected of it, and what the
    // test observes on it. The last three members are filled in as the test runs.
    struct Card {
        const char* templateKey;
        Ads::RequestType expected;
        int failures = 0;
        Ref<RewardedAdWatchingControl> control;
        Ref<SceneObject> object;
    };
    Card cards[] = {{"widget_freeCoinsAd", Ads::RequestType::Multiple},
                    {"not_enough_free_coins_ad", Ads::RequestType::Single}};
    Object listener;
    // Iterates by reference because the handler added below writes to this element's failure
    // count, and the later steps need the control and object stored in it. With copies both would
    // be lost.
    for (Card& card : cards) {
        card.object = Assets::Load<SceneTemplate>(card.templateKey)->Instantiate();
        card.control = card.object->GetComponent<RewardedAdWatchingControl>();
        ASSERT_TRUE(card.control) << card.templateKey;
        // The control needs its placement before its button's request type is checked, as the
        // expected value is that of a control ready for use.
        card.control->Initialize(data);
        EXPECT_EQ(card.control->WatchAdButton()->RequestType(), card.expected) << card.templateKey;
        card.control->OnAdRequestFailed.Add(&listener, [&card] { ++card.failures; });
    }
    // Both are pressed in the same moment, so the time-out of the single request also marks that
    // the retrying one has waited just as long.
    cards[0].control->WatchAdButton()->HandleClicked();
    cards[1].control->WatchAdButton()->HandleClicked();
    EXPECT_TRUE(RunUntil([&] { return cards[1].failures == 1; }, 60 * 30));
    // A few more seconds cover a failure of the retrying card that would come slightly after the
    // other's.
    RunSeconds(5);
    EXPECT_EQ(cards[0].failures, 0) << "still trying";
    // These objects were created by the test and not by a view, so the test removes them itself
    // and lets two frames pass for that.
    for (Card& card : cards)
        card.object->Destroy();
    RunFrames(2);
}

// The badge of a button that multiplies a reward shows while the button can serve: with "offlineAds" on in every look
// but the unavailable one, with it off only in the ready look. The toggle counts as it reads when the look changes,
// while the button's own leniency was read when it was made.
TEST_F(AdsButtonWidgetTest, TheMultiplierBadgeShowsWhileTheButtonCanServe) {
    const Shared<AdPlacementData> data =
        AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId::FreeCoins);
    ASSERT_TRUE(data);
    // A slow network keeps a request open, so a pressed button is still asking when its look is
    // read straight after the click.
    AdMediationService::Instance().SetBehaviour(AdNetworkBehaviour::Slow);
    // The first two toggles apply while the button is made, and offlineAdsAfterwards replaces the
    // first one before the button is initialized. That separates what is remembered from what is
    // read when the look changes.
    struct Case {
        const char* name;
        bool offlineAds;
        bool clickableWhileOffline;
        bool online;
        bool press;
        bool offlineAdsAfterwards;
        AdVisualState state;
        bool badge;
    };
    // The second and fifth rows differ just in the later toggle, and the badge follows it: shown
    // when it is on, hidden when off. The last two differ in the same way, yet neither shows a
    // badge, because the unavailable look rules it out.
    const Case cases[] = {
        {"ready, offline ads", true, true, true, false, true, AdVisualState::Active, true},
        {"asking, offline ads", true, true, true, true, true, AdVisualState::Inactive, true},
        {"ready, no offline ads", false, true, true, false, false, AdVisualState::Active, true},
        {"asking, no offline ads", false, true, true, true, false, AdVisualState::Inactive, false},
        {"asking, offline ads switched off since", true, true, true, true, false, AdVisualState::Inactive, false},
        {"unavailable offline", false, false, false, false, false, AdVisualState::Failure, false},
        {"unavailable, offline ads switched on since", false, false, false, false, true, AdVisualState::Failure, false},
    };
    for (const Case& c : cases) {
        SetToggle("offlineAds", c.offlineAds);
        SetToggle("clickableAdButtonsWhileOffline", c.clickableWhileOffline);
        Brantel::Network::SetOffline(!c.online);
        // The app's own view of the connection may lag behind the device switch, so the button is
        // made only after the two agree; otherwise it could start in the look of the previous
        // case.
        ASSERT_TRUE(RunUntil([&] { return AppCore::Network().IsAvailable() == c.online; }, 60 * 20)) << c.name;
        const Ref<SceneObject> object = Assets::Load<SceneTemplate>("ads_button_multiplier")->Instantiate();
        const Ref<AdsButtonMultiplierWidget> button = object->GetComponent<AdsButtonMultiplierWidget>();
        ASSERT_TRUE(button) << c.name;
        // This has to stay between Instantiate and Initialize: earlier, the button would be made
        // under the new value; later, its first look would have been chosen under the old one.
        SetToggle("offlineAds", c.offlineAdsAfterwards);
        button->Initialize(data, Ads::RequestType::Single);
        if (c.press) button->HandleClicked();
        EXPECT_EQ(button->CurrentState(), c.state) << c.name;
        EXPECT_EQ(button->ShowsMultiplier(), c.badge) << c.name;
        object->Destroy();
        RunFrames(2);
    }
    // The last case ends offline, and the switch is static and would outlast this test, so the
    // connection is restored and awaited here.
    Brantel::Network::SetOffline(false);
    ASSERT_TRUE(RunUntil([] { return AppCore::Network().IsAvailable(); }, 60 * 20));
}

}  // namespace
}  // namespace Brantel::Vovezur
