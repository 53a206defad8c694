/*
 * Drives the rewarded popups inside a running game with a simulated ad network, and checks when
 * offline earnings are offered, what a close, a claim or a video pays, and how the quick riches
 * bar runs. Open queues a record's view and keeps that popup's ad button, which WatchTheAd then
 * clicks, so Open has to come first. GoTo moves the clock by hours, while RunSeconds lets the game
 * itself run. Tests alter the game data records and the network's simulation in place, before the
 * step that reads them. The try-item test at the end needs no game and works on a record read from
 * JSON.
 */
#include <gtest/gtest.h>

#include "ads/placements/rewarded_popup_data.h"
#include "ads/placements/rewarded_popup_model.h"
#include "ads/placements/rewarded_popup_offering.h"
#include "ads/placements/try_item_popup_data.h"
#include "ads/screens/ads_button_widget.h"
#include "ads/screens/rewarded_popups.h"
#include "app/app_core.h"
#include "app/services/app_time.h"
#include "core/random/brantel_random.h"
#include "json/json_api.h"
#include "platform/scene/world.h"
#include "platform/sdk/ad_mediation_service.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {
namespace {

/// Over the simulated network, with the game data's records: offline earnings of 50 coins per 2 hours up to 400,
/// tripled by a video; quick riches with a bar of 15 s.
class RewardedPopupsTest : public Testing::EconomyFixture {
protected:
    static RewardedPopupDataCollection& Popups() { return *GameData().RewardedPopups; }
    static RewardedPopupModel& Model() { return *Profile().RewardedPopups; }
    static AdMediationService& Network() { return AdMediationService::Instance(); }
    static bool IsOpen(std::string_view viewId) { return NavigationManager::Instance().HasViewActive(viewId); }
    DateTime Now() const { return AppCore::Time().UTCTime(); }

    // Hands the record to the view through its state info, then looks the popup up by its slice
    // type, so the type asked for has to match the record's view.
    template <class Slice>
    Slice& Open(const Shared<RewardedPopupData>& record) {
        NavigationManager::Instance().QueueNavigation(record->ViewId,
                                                      {MakeShared<RewardedPopupStateInfo>(record, nullptr)});
        // The popup is up for part of this time, so a countdown in it has already begun when Open
        // returns.
        RunSeconds(1.5);
        const Ref<Slice> slice = World::FindFirst<Slice>();
        EXPECT_TRUE(slice) << record->ViewId;
        _button = slice->template GetComponentInChildren<AdsButtonWidget>();
        return *slice;
    }

    /// Plays the popup's ad to its end and closes it, as the player does.
    void WatchTheAd() {
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(_button);
        _button->HandleClicked();
        ASSERT_TRUE(RunUntil([&] { return Network().OnScreen().has_value(); }, 60 * 20));
        // One second more than the simulated length, so that the ad has run to its end before its
        // close is reported.
        RunSeconds(Network().Simulate.watchSeconds + 1);
        Network().ReportScreenClosed();
        RunSeconds(2);
    }

    /// The open popup's own.
    Ref<AdsButtonWidget> _button;
};

TEST_F(RewardedPopupsTest, OfflineEarningsAreOfferedOnceCoinsHavePiledUpAndTheAdIsNotCapped) {
    // A jump of the clock ends the token of a mail fetch that is under way, and the backend refuses it: the mailbox
    // logs the failed fetch.
    const Testing::ExpectError expiredToken("The token is unknown or has expired");
    const CustomPopupRequirementOfflineEarnings requirement;
    // Validate is const but changes the model: this first call stores the present time as the
    // start and refuses, so the hours below count from here.
    EXPECT_FALSE(requirement.Validate(PopupPlacement::Post)) << "the first check only starts the clock";
    EXPECT_EQ(Model().LastTimeOfflineEarningsGiven, Now());

    const DateTime started = Now();
    // The hours count from the start, not from the step before. At 50 coins per 2 hours, 1 h fills
    // no step and earns nothing, while 2.5 h fills one and earns 50.
    const struct {
        double hours;
        bool offered;
    } cases[] = {{1, false}, {2.5, true}, {-3, false} /* the clock went back */};
    for (const auto& step : cases) {
        GoTo(started.AddHours(step.hours));
        EXPECT_EQ(requirement.Validate(PopupPlacement::Post), step.offered) << step.hours << " h";
    }

    // Five hours are enough for an offer, so the refusal that follows can come only from the cap.
    GoTo(started.AddHours(5));
    Network().Simulate.cappedPlacements.insert(Popups().OfflineEarningsPopup->AdPlacementID);
    EXPECT_FALSE(requirement.Validate(PopupPlacement::Post)) << "the ad library caps its placement";
    Popups().OfflineEarningsPopup->AdPlacementID.clear();
    EXPECT_TRUE(requirement.Validate(PopupPlacement::Post)) << "an empty placement is never capped";
}

TEST_F(RewardedPopupsTest, OfflineEarningsAreClaimedAsTheyAreOrTripledByAVideoAndEveryCloseRestartsTheClock) {
    const Shared<OfflineEarningsRewardedPopupData> record = Popups().OfflineEarningsPopup;
    const DateTime start = Now();
    Model().ResetOfflineEarningsDate(start);

    GoTo(start.AddHours(5));
    Open<OfflineEarningsRewardedPopupSlice>(record);
    // Read after Open has let its 1.5 s pass and with no frames run before the close, so the new
    // start can be compared for equality.
    const DateTime closedAt = Now();
    World::FindFirst<OfflineEarningsRewardedPopupSlice>()->HandleOnClosePopup();
    RunSeconds(1);
    EXPECT_FALSE(IsOpen(record->ViewId));
    EXPECT_EQ(Model().LastTimeOfflineEarningsGiven, closedAt) << "closed with nothing given";
    // The balance that the fixture starts with; the later sums build on it.
    EXPECT_EQ(Coins(), 500);

    // Five hours hold two whole steps of 2 hours, which makes 2 x 50 = 100. Counted from the first
    // start it would be over ten hours and 250.
    GoTo(Now().AddHours(5));
    OfflineEarningsRewardedPopupSlice& claimed = Open<OfflineEarningsRewardedPopupSlice>(record);
    EXPECT_EQ(claimed.Earnings(), 100) << "five hours from the close, not from the start";
    claimed.HandleOnClaimRewards();
    RunSeconds(3);
    EXPECT_EQ(Coins(), 600);
    EXPECT_FALSE(IsOpen(record->ViewId));

    GoTo(Now().AddHours(5));
    Open<OfflineEarningsRewardedPopupSlice>(record);
    WatchTheAd();
    RunSeconds(3);
    // 600 from before, plus 100 tripled to 300.
    EXPECT_EQ(Coins(), 900) << "100 as they are and 200 for the video";
    EXPECT_FALSE(IsOpen(record->ViewId));
    // Two jumps of five hours and some running time lie after the first close. Had the video not
    // restarted the clock, the start would still be that of the second claim, about five hours
    // after the close.
    EXPECT_GT(Model().LastTimeOfflineEarningsGiven, closedAt.AddHours(10));
}

// The earnings reach the disk with their popup's new start: written apart, a kill between them paid the same hours
// again at the next start.
TEST_F(RewardedPopupsTest, ClaimedOfflineEarningsReachTheDiskWithTheClocksNewStart) {
    const Shared<OfflineEarningsRewardedPopupData> record = Popups().OfflineEarningsPopup;
    Model().ResetOfflineEarningsDate(Now());
    GoTo(Now().AddHours(5));
    // Opened ahead of the check, so that only the claim itself happens while the writes are
    // watched.
    OfflineEarningsRewardedPopupSlice& popup = Open<OfflineEarningsRewardedPopupSlice>(record);
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().RewardedPopups.Get()},
                          [&] { popup.HandleOnClaimRewards(); });
}

TEST_F(RewardedPopupsTest, TheQuickRichesBarStandsStillWhileAnAdIsAskedForAndClosesThePopupWhenItRunsOut) {
    const Shared<TimedRichesRewardedPopupData> record = Popups().TimedRichesPopup;
    // Set before the popup opens, since the bar takes its length from the record.
    record->Countdown = 10;
    // With no ad to show, the request ends in failure, which lets the test see the bar both stop
    // and go on.
    Network().SetBehaviour(AdNetworkBehaviour::NoFill);
    TimedRichesRewardedPopupSlice& riches = Open<TimedRichesRewardedPopupSlice>(record);
    RunSeconds(5);
    const float left = riches.SecondsLeft();
    // About 4.5 s: 10 less the 5 just run and roughly 0.5 of the time spent in Open. The wide
    // tolerance covers how long the view takes to appear.
    EXPECT_NEAR(left, 10 - 5 - 0.5, 1.0);

    _button->HandleClicked();
    EXPECT_TRUE(riches.IsTimerPaused());
    RunSeconds(2);
    // Equal after two more seconds, so the bar stands still and does not merely slow down.
    EXPECT_FLOAT_EQ(riches.SecondsLeft(), left);
    ASSERT_TRUE(RunUntil([&] { return !riches.IsTimerPaused(); }, 60 * 30)) << "the request failed";
    EXPECT_NEAR(riches.SecondsLeft(), left, 0.1) << "it goes on from where it stopped";
    RunSeconds(1);
    ASSERT_TRUE(IsOpen("ui_ads_info_popup_view")) << "which says why";
    NavigationManager::Instance().GoBack();

    const int coins = Coins();
    // Long enough for all that was left when the bar stopped, whatever has run off since.
    RunSeconds(left + 1);
    EXPECT_FALSE(IsOpen(record->ViewId));
    EXPECT_EQ(Coins(), coins) << "nothing given";
}

TEST_F(RewardedPopupsTest, TheQuickRichesGiveTheTwoPrizesThatTheyShowed) {
    const Shared<TimedRichesRewardedPopupData> record = Popups().TimedRichesPopup;
    // Changed before Open because the popup has its prizes once it is shown. With the same table
    // for both, each prize is a currency whose sum can be checked.
    record->LootTableSecondRewardId = record->LootTableFirstRewardId;  // coins or keys, both times
    TimedRichesRewardedPopupSlice& riches = Open<TimedRichesRewardedPopupSlice>(record);
    ASSERT_EQ(riches.Rewards().size(), 2u);
    // The expected balances are worked out from the prizes on show before the ad plays, so a
    // second draw at the payout would be noticed.
    int coins = Coins();
    int keys = Keys();
    for (const Shared<RewardItemData>& reward : riches.Rewards()) {
        ASSERT_TRUE(reward && reward->IsCurrency());
        (reward->ID == "Coins" ? coins : keys) += reward->Value;
    }
    WatchTheAd();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Keys(), keys);
    EXPECT_FALSE(IsOpen(record->ViewId));
}

TEST_F(RewardedPopupsTest, ARecordOfAnotherTypeCannotBeShown) {
    const Testing::ExpectError error("cannot show the record");
    // The state info takes the base record type, so this mismatch compiles and comes to light only
    // when the view is given the record.
    NavigationManager::Instance().QueueNavigation(
        Popups().OfflineEarningsPopup->ViewId,
        {MakeShared<RewardedPopupStateInfo>(Popups().SurpriseGiftPopup.As<RewardedPopupData>(), nullptr)});
    RunSeconds(1.5);
}

// The weights add up to 4: outfit_a is drawn one time in four, outfit_c three times in four, and
// outfit_b never.
const char* const kTryItem = R"({"ID": "tryItem", "MinRunsCooldown": 3, "MaxRunsCooldown": 6,
    "ItemExpirationType": "Runs", "ItemExpirationValue": 2,
    "AvailableProducts": [{"ReferenceProductId": "courier_a", "ProductId": "outfit_a", "_Weight": 1},
                          {"ReferenceProductId": "courier_b", "ProductId": "outfit_b", "_Weight": 0},
                          {"ReferenceProductId": "courier_c", "ProductId": "outfit_c", "_Weight": 3}]})";

TEST(TryItemPopupDataTest, LoadsItsPoolAndDrawsOnlyProductsNotOfferedLately) {
    const Shared<TryItemPopupData> data = JsonApi::Deserialize<Shared<TryItemPopupData>>(kTryItem);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ItemExpirationType, ExpirationType::Runs);
    EXPECT_EQ(data->ItemExpirationValue, 2);
    ASSERT_EQ(data->AvailableProducts.size(), 3U);
    EXPECT_EQ(data->AvailableProducts[2].Weight(), 3);

    // The draw uses this shared generator; a fixed seed makes the 200 draws the same on every run.
    BrantelRandomContainer::Instance().Random = BrantelRandom(7);
    int drawnA = 0;
    for (int i = 0; i < 200; ++i) {
        const std::string product = data->GetNextProductId({});
        EXPECT_NE(product, "outfit_b") << "a weight of 0 is never drawn";
        drawnA += product == "outfit_a";
        const int cooldown = data->GetRandomCooldown();
        EXPECT_GE(cooldown, 3);
        // The upper bound is exclusive: with 3 and 6 the cooldown is 3, 4 or 5.
        EXPECT_LT(cooldown, 6);
    }
    // 200 draws at one in four give about 50, and the limits leave wide room around that.
    EXPECT_GT(drawnA, 20) << "one in four";
    EXPECT_LT(drawnA, 80);
    // With outfit_c held back, outfit_a is the only product left that has a weight.
    EXPECT_EQ(data->GetNextProductId({"outfit_c"}), "outfit_a");
    EXPECT_EQ(data->GetNextProductId({"outfit_a", "outfit_b", "outfit_c"}), "");

    // The lookup goes by product id alone, so a product of weight 0 still has its reference.
    EXPECT_EQ(data->GetReferenceProductId("outfit_b"), "courier_b");
    EXPECT_EQ(data->GetReferenceProductId("unknown"), "");
    // Equal bounds leave an empty range, and the minimum is returned.
    data->MaxRunsCooldown = data->MinRunsCooldown;
    EXPECT_EQ(data->GetRandomCooldown(), 3);

    // The cooldown comes from the engine's own range, so drawing it leaves the seeded stream where it was.
    data->MaxRunsCooldown = data->MinRunsCooldown + 5;
    BrantelRandomContainer::Instance().Random = BrantelRandom(11);
    // A second generator with the same seed shows what the shared one must give next if nothing
    // has drawn from it.
    BrantelRandom untouched(11);
    for (int i = 0; i < 5; ++i)
        data->GetRandomCooldown();
    EXPECT_EQ(BrantelRandomContainer::Instance().Random.NextUint(), untouched.NextUint());
}

}  // namespace
}  // namespace Brantel::Vovezur
