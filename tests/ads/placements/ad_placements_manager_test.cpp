/*
 * Drives the placements manager over the simulated economy, profile and ad network, and checks the
 * answers that screens ask it for: whether a placement is capped, which daily prize comes next,
 * how far a meter has advanced and whether an interstitial may show. The manager reads its rules
 * from the game data and keeps its daily counters in the profile's model, so the tests change
 * those two directly and then look at both the manager's answer and the model. Session counts
 * belong to the manager, while the daily video's sequence has to survive a new one. Time moves
 * through the fixture's clock.
 */
#include <gtest/gtest.h>

#include "ads/ad_manager.h"
#include "ads/placements/ad_placement_data.h"
#include "ads/placements/ad_placements_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/placements/ad_placements_model.h"
#include "ads/placements/interstitial_placement_data.h"
#include "app/app_core.h"
#include "app/services/app_time.h"
#include "backend/gamedata/data_processor.h"
#include "core/gamedata/vovezur_game_data.h"
#include "identity/identity_model.h"
#include "platform/sdk/ad_mediation_service.h"
#include "privacy/dataprotection/data_consent_model.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

class AdPlacementsManagerTest : public Testing::EconomyFixture {
protected:
    static AdPlacementsManager& Ads() { return AppManagers::AdPlacements(); }
    static AdPlacementsModel& Model() { return *Profile().AdPlacement; }

    // Flattens rewards to text such as "Coins 250", so that whole sequences compare and print as
    // strings; a null reward becomes "none" instead of being dereferenced.
    static std::vector<std::string> Names(const std::vector<Shared<RewardItemData>>& rewards) {
        std::vector<std::string> names;
        for (const auto& reward : rewards) {
            names.push_back(reward ? fmt::format("{} {}", reward->ID, reward->Value) : "none");
        }
        return names;
    }
};

TEST_F(AdPlacementsManagerTest, EveryScreenPlacementHasARecordAndTheRulesBeforeTheLibraryCapThem) {
    for (const AdPlacementOptionsId* id :
         {&AdPlacementOptionsId::DailyVideo, &AdPlacementOptionsId::ReviveWithAd, &AdPlacementOptionsId::CoinKing,
          &AdPlacementOptionsId::RewardDoubler, &AdPlacementOptionsId::FreeCoins,
          &AdPlacementOptionsId::RewardedPopupOfflineEarnings, &AdPlacementOptionsId::HurdleDoubler}) {
        EXPECT_NE(Ads().GetAdPlacementData(*id), nullptr) << id->Value;
    }
    // No record is named after the number itself: 7 lands on the record for five and higher, and 1
    // lands on the tripler's.
    EXPECT_EQ(Ads().GetAdPlacementForMultiplier(7)->AdPlacementID, "RewardMultiplierFiveAndHigher");
    EXPECT_EQ(Ads().GetAdPlacementForMultiplier(1)->AdPlacementID, "RewardTripler");

    EXPECT_TRUE(Ads().IsAdPlacementCapped("NoSuchPlacement")) << "an id without a record";
    // Borrows the id of a placement that does have a record, so the answer comes from the caps on
    // the object passed in and not from an unknown id.
    auto never = MakeShared<AdPlacementData>();
    never->AdPlacementID = "FreeCoins";
    never->DailyCap = -1;
    never->SessionCap = 0;
    EXPECT_TRUE(Ads().IsAdPlacementCapped(never.As<BaseAdPlacementData>()));

    // The regional cap is reached at 8 views: 7 still pass and the eighth closes it. The last
    // check keeps those 8 views and changes just the letter case of the region, which lifts the
    // cap, so the region is matched case-sensitively.
    Profile().DataConsent->Region = "de";
    Model().GlobalAdViewsPerDay = 7;
    EXPECT_FALSE(Ads().IsAdCappedByRegion());
    Model().GlobalAdViewsPerDay = 8;
    EXPECT_TRUE(Ads().IsAdCappedByRegion());
    Profile().DataConsent->Region = "DE";
    EXPECT_FALSE(Ads().IsAdCappedByRegion());
}

TEST_F(AdPlacementsManagerTest, AWatchedAdCountsForTheSessionTheDayTheRunAndTheMeters) {
    std::vector<std::string> finished;
    Object listener;
    Ads().OnAdVisualizationFinished.Add(&listener, [&](const std::string& id) { finished.push_back(id); });

    // Two different placements are watched once each, so a per-placement count must read 1 while
    // the global daily count reads 2.
    Ads().NotifyRewardedAdShown(*Ads().GetAdPlacementData(AdPlacementOptionsId::FreeCoins));
    Ads().NotifyRewardedAdShown(*Ads().GetAdPlacementData(AdPlacementOptionsId::ReviveWithAd));

    EXPECT_EQ(finished, (std::vector<std::string>{"FreeCoins", "ReviveWithAd"}));
    EXPECT_EQ(Ads().GetSessionViews("FreeCoins"), 1);
    EXPECT_EQ(Model().AdPlacementsDailyViews.GetAdsShown("ReviveWithAd"), 1);
    EXPECT_EQ(Model().GlobalAdViewsPerDay, 2);
    EXPECT_EQ(Ads().GetInRunViews(), 0) << "neither was watched in a run";
    EXPECT_EQ(Ads().GetCurrentMeterById("shop_ad_meter"), 1) << "the meter leaves out the revive";
}

TEST_F(AdPlacementsManagerTest, AMeterCountsThePlacementsItsListsAllowUntilItIsFull) {
    // This is a reference to the live game data. Clearing it removes the configured meters, so the
    // events below can come just from the five added here.
    OrderedMap<std::string, Shared<AdMeterData>>& meters = GameData().AdPlacements->AdMeter;
    meters.Clear();
    const auto add = [&](std::string id, bool active, std::vector<std::string> only, std::vector<std::string> allBut) {
        // A fresh object is made per call because the map keeps a shared pointer to it; a single
        // reused object would leave the five ids pointing at the same settings.
        auto meter = MakeShared<AdMeterData>();
        meter->Id = id;
        meter->AdsRequired = 2;
        meter->IsActive = active;
        meter->ActivePlacementIds = std::move(only);
        meter->InactivePlacementIds = std::move(allBut);
        meters.Set(id, meter);
    };
    add("every", true, {}, {});
    add("onlyFree", true, {"FreeCoins"}, {});
    add("allButFree", true, {}, {"FreeCoins"});
    // The same id on both lists shows which one wins: this meter advances for FreeCoins and stays
    // put for CoinKing, so a filled allow list decides and the exclusion list is not consulted.
    add("bothLists", true, {"FreeCoins"}, {"FreeCoins"});
    add("off", false, {}, {});
    std::vector<std::string> advanced;
    Object listener;
    Ads().OnAdMeterProgressUpdated.Add(&listener, [&](const std::string& id) { advanced.push_back(id); });

    // The counts after each call are, for FreeCoins, every 1, onlyFree 1 and bothLists 1; for the
    // first CoinKing, every 2 and allButFree 1; for the second CoinKing, allButFree 2. Events
    // arrive in the order in which the meters were added.
    Ads().TryUpdateAdMeterVisualizations("FreeCoins");
    EXPECT_EQ(advanced, (std::vector<std::string>{"every", "onlyFree", "bothLists"}));
    advanced.clear();
    Ads().TryUpdateAdMeterVisualizations("CoinKing");
    EXPECT_EQ(advanced, (std::vector<std::string>{"every", "allButFree"}));
    advanced.clear();
    // Full now ("every" at 2 of 2): more ads leave it where it is.
    Ads().TryUpdateAdMeterVisualizations("CoinKing");
    EXPECT_EQ(advanced, (std::vector<std::string>{"allButFree"}));
    for (const auto& [id, count] : std::vector<std::pair<std::string, int>>{
             {"every", 2}, {"onlyFree", 1}, {"allButFree", 2}, {"bothLists", 1}, {"off", 0}}) {
        // Read after the third ad, this confirms that the missing event for "every" also meant no
        // change to its count, and that an inactive meter stayed at 0.
        EXPECT_EQ(Ads().GetCurrentMeterById(id), count) << id;
    }
}

// A full meter's rewards reach the disk with its reset: written apart, a kill between them kept the reset and lost
// the rewards.
TEST_F(AdPlacementsManagerTest, AMetersRewardsReachTheDiskWithItsReset) {
    const Shared<AdMeterData> meter = GameData().AdPlacements->AdMeter.At("shop_ad_meter");
    ASSERT_TRUE(meter);
    // Fills the meter to exactly its requirement, whatever number the game data holds, so the
    // claim below has rewards to give.
    for (int view = 0; view < meter->AdsRequired; ++view)
        Ads().TryUpdateAdMeterVisualizations("FreeCoins");
    ASSERT_EQ(Ads().GetCurrentMeterById("shop_ad_meter"), meter->AdsRequired);
    // The wallet receives the rewards and the placement model holds the meter's count, so these
    // are the two models whose writes must go together. The claim is passed as a callback, for the
    // helper to run it while it watches the writes.
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().AdPlacement.Get()},
                          [&] { Ads().ClaimAdMeterRewards("shop_ad_meter"); });
    EXPECT_EQ(Ads().GetCurrentMeterById("shop_ad_meter"), 0);
}

TEST_F(AdPlacementsManagerTest, TheDailyVideoGivesTheSameSequenceAllDayStartingWithItsFixedPrizes) {
    ASSERT_EQ(Ads().DailyVideoFixedPrizesCount(), 4);
    const std::vector<std::string> cycle = Names(Ads().GetPreloadedDailyVideoRewards());
    ASSERT_EQ(cycle.size(), 5u);
    // The fifth prize is left out of this literal list and is compared further down with what
    // watching really gives.
    EXPECT_EQ(std::vector<std::string>(cycle.begin(), cycle.begin() + 4),
              (std::vector<std::string>{"Coins 250", "mini_mystery_box 1", "mystery_box 1", "Keys 3"}));
    // A daily reset leaves the seed at 0, so a nonzero value here shows that one was stored by the
    // time the rewards were read.
    EXPECT_NE(Model().DailyVideoRewardsSeed, 0u);

    // Watching goes along the cycle, and after a restart (a new manager) the same prizes lie ahead.
    std::vector<std::string> given;
    // Seven watches run through the cycle of five and two steps into the next one: the daily total
    // ends at 7 and the index at 7 - 5 = 2. The fixed prizes count as used up after the first
    // four, even when a second cycle begins.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Ads().HasDailyVideoFixedPrizeLeft(), i < 4);
        given.push_back(Names({Ads().GetNextDailyVideoReward()}).front());
        Ads().HandleDailyVideoWatchedSuccessfully();
    }
    EXPECT_EQ(std::vector<std::string>(given.begin(), given.begin() + 5), cycle);
    EXPECT_EQ(Model().TotalDailyCount, 7);
    EXPECT_EQ(Model().DailyVideoRewardIndex, 2);

    // The second manager starts with no state of its own and shares the profile, so equal
    // sequences prove that the seed and the index in the model are enough to rebuild them.
    AdPlacementsManager restarted;
    const std::vector<std::string> before = Names(Ads().GetPreloadedDailyVideoRewards());
    EXPECT_EQ(Names(restarted.GetPreloadedDailyVideoRewards()), before) << "the second cycle survives a restart";
    EXPECT_EQ(Names({restarted.GetNextDailyVideoReward()}), Names({Ads().GetNextDailyVideoReward()}));

    // A new UTC day starts the sequence again, with a new seed.
    const uint32_t seed = Model().DailyVideoRewardsSeed;
    // After the clock moves, the game data is processed and two frames run before the model is
    // read; the counters are expected to have been reset by then.
    GoTo(AppCore::Time().UTCTime().AddDays(1));
    DataProcessor::ProcessData();
    RunFrames(2);
    EXPECT_EQ(Model().TotalDailyCount, 0);
    EXPECT_EQ(Names({Ads().GetNextDailyVideoReward()}).front(), "Coins 250");
    EXPECT_NE(Model().DailyVideoRewardsSeed, seed);
}

TEST_F(AdPlacementsManagerTest, InterstitialsWaitForTheGraceAndTheirInterval) {
    const DateTime created = Profile().Identity->CreationDate;
    EXPECT_TRUE(Ads().IsInGracePeriod(created.AddMinutes(10)));
    EXPECT_FALSE(Ads().IsInGracePeriod(created.AddDays(1)));

    const Shared<InterstitialsGlobalCapData> caps = Ads().GetInterstitialGlobalCapData();
    // The configured entry carries requirements and the fallback does not, so a null Requirements
    // tells which of the two was returned. After the grace the same call must give one that has
    // them.
    EXPECT_EQ(caps->Requirements == nullptr, true) << "a new player is inside the grace, so the fallback applies";
    EXPECT_EQ(caps->DailyCap, 30) << "the default global caps while no entry applies";
    EXPECT_EQ(caps->SessionCap, -1);
    EXPECT_EQ(caps->MinInterval, 120);
    EXPECT_EQ(caps->HourlyCap, -1);
    EXPECT_EQ(caps->DailyAdViews, -1);
    EXPECT_FALSE(Ads().ShouldShowInterstitial("ReturnFromRun")) << "its requirements: no new player";
    EXPECT_FALSE(Ads().IsInterstitialLocationActive(InterstitialLocation::ReturnToMain)) << "caps of 0";

    GoTo(created.AddDays(1));
    EXPECT_NE(Ads().GetInterstitialGlobalCapData()->Requirements, nullptr);
    EXPECT_TRUE(Ads().ShouldShowInterstitial("ReturnFromRun"));
    // The interval is 120 seconds. The first check comes 30 seconds after the showing and is
    // refused; the second comes another 91 later, at about 121, and passes.
    Ads().InterstitialShownAt("ReturnFromRun", AppCore::Time().UTCTime());
    GoTo(AppCore::Time().UTCTime().AddSeconds(30));
    EXPECT_FALSE(Ads().ShouldShowInterstitial("ReturnFromRun")) << "within the interval";
    GoTo(AppCore::Time().UTCTime().AddSeconds(91));
    EXPECT_TRUE(Ads().ShouldShowInterstitial("ReturnFromRun"));
    // Asking ShouldShowInterstitial several times has not counted as a showing: just the one
    // InterstitialShownAt call moved the session and daily counts.
    EXPECT_EQ(Ads().InterstitialsSessionCount, 1);
    EXPECT_EQ(Model().InterstitialViews.DailyShowCount, 1);
}

// The support form and the analytics report what the network itself holds, not which ad objects the library made:
// an interstitial that the network loaded for a location the library does not ask for yet still counts as ready.
TEST_F(AdPlacementsManagerTest, TheInterstitialStatusIsTheNetworksOwn) {
    AdMediationService& network = AdMediationService::Instance();
    ASSERT_TRUE(Ads::AdManager::Instance().IsInitialized());
    ASSERT_TRUE(Ads::AdManager::Instance().ReadyInterstitials().empty()) << "a new player is inside the grace";
    EXPECT_EQ(Ads().GetInterstitialNativeStatus(), AdNativeStatus::NonReady);

    // Loads straight through the network service and bypasses the library, so the library's list
    // stays empty while the network has an ad ready.
    network.LoadInterstitial();
    ASSERT_TRUE(RunUntil([&] { return network.IsInterstitialReady(); }, 60 * 20));
    EXPECT_TRUE(Ads::AdManager::Instance().ReadyInterstitials().empty());
    EXPECT_EQ(Ads().GetInterstitialNativeStatus(), AdNativeStatus::Ready);

    network.ShowInterstitial("ReturnToMain");
    EXPECT_EQ(Ads().GetInterstitialNativeStatus(), AdNativeStatus::NonReady) << "the shown one is used up";
    // Ends the ad that this test opened, then gives the closing time to be handled before the
    // fixture is torn down.
    network.ReportScreenClosed();
    RunSeconds(1);
}

}  // namespace
}  // namespace Brantel::Vovezur
