/*
 * Checks the profile's ad counters as plain models, with fixed dates instead of a game clock. The
 * merge tests build a local and a cloud copy, run them through the same registered merge rules and
 * see which side's values remain in the local one. The other tests cover the daily reset, the
 * counters for views, meters and revives, and the coins earned while away. Dates decide most of
 * these outcomes, so they are passed in explicitly.
 */
#include <gtest/gtest.h>

#include "ads/placements/ad_placements_model.h"
#include "ads/placements/rewarded_popup_data.h"
#include "ads/placements/rewarded_popup_model.h"
#include "profile/cloud/model_merger.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {
namespace {

// Nine in the morning leaves room on both sides of midnight: 14 hours 59 minutes later is 23:59 on
// the same date, and 15 hours later is the next one.
const DateTime kToday = DateTime(2026, 12, 28, 9, 0, 0, DateTimeKind::Utc);
const DateTime kYesterday = kToday.AddDays(-1);

// Collects the rules from the declared models once, on first use, and shares them between the
// tests. Merging through them also proves that the models under test have registered a merger.
const ProfileRules& Rules() {
    static const ProfileRules rules = [] {
        ProfileRules all;
        for (const ModelDeclarationBase* declaration : ModelDeclarationBase::All()) {
            declaration->Register(all);
        }
        return all;
    }();
    return rules;
}

// The result is written into local; cloud is left untouched, so it can still serve as the expected
// value afterwards.
void Merge(ModelBase& local, const ModelBase& cloud) {
    Rules().Mergers.Merge(local, cloud, {});
}

// Builds a day's counters whose origin can be recognised after a merge. The seed is the day of the
// month, 28 for today and 27 for yesterday, and the video count is also used as the reward index.
AdPlacementsModel DayOf(DateTime reset, int dailyVideos, int globalViews) {
    AdPlacementsModel model;
    model.AdPlacementsDailyViews.Reset(reset);
    model.AdPlacementsDailyViews.AddVisualization("FreeCoins", reset);
    model.TotalDailyCount = dailyVideos;
    model.DailyVideoRewardIndex = dailyVideos;
    model.DailyVideoRewardsSeed = static_cast<uint32_t>(reset.Day());
    model.GlobalAdViewsPerDay = globalViews;
    return model;
}

// The later day's counters win; an earlier rule let yesterday's cloud copy replace today's, which the daily reset then
// zeroed, so every daily cap started over.
TEST(AdPlacementsModelMerge, TheLaterDaysCountersWinAndWithinADayTheOneWithMoreDailyVideos) {
    struct Case {
        const char* name;
        DateTime localReset, cloudReset;
        int localVideos, cloudVideos;
        bool takesCloud;
    };
    const Case cases[] = {
        {"cloud from yesterday", kToday, kYesterday, 1, 4, false},
        {"cloud from today, local from yesterday", kYesterday, kToday, 4, 1, true},
        {"same day, cloud watched more", kToday, kToday, 1, 2, true},
        {"same day, equal counts", kToday, kToday, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdPlacementsModel local = DayOf(c.localReset, c.localVideos, 9);
        // The cloud has fewer global views, 3 against 9. When the cloud wins, the result must
        // therefore be 3: the day's counters move as one set, and a rule that kept the larger of
        // each would fail here.
        const AdPlacementsModel cloud = DayOf(c.cloudReset, c.cloudVideos, 3);
        Merge(local, cloud);
        // Merge has already changed local, so the unmerged local side is built anew from the same
        // inputs.
        const AdPlacementsModel& expected = c.takesCloud ? cloud : DayOf(c.localReset, c.localVideos, 9);
        EXPECT_EQ(local.AdPlacementsDailyViews.LastCapReset, expected.AdPlacementsDailyViews.LastCapReset);
        EXPECT_EQ(local.TotalDailyCount, expected.TotalDailyCount);
        EXPECT_EQ(local.DailyVideoRewardIndex, expected.DailyVideoRewardIndex);
        EXPECT_EQ(local.DailyVideoRewardsSeed, expected.DailyVideoRewardsSeed);
        EXPECT_EQ(local.GlobalAdViewsPerDay, expected.GlobalAdViewsPerDay);
    }
}

// The later hourly window wins, like the day's counters: an earlier window taken from the cloud would be reset at the
// next check and forget the interstitials shown in the window that is open now.
TEST(AdPlacementsModelMerge, HourlyWindowRevivesAndMeters) {
    AdPlacementsModel local;
    // Two showings open yesterday's window with a count of 2, against a count of 1 in the cloud's
    // window of today. The merged count must be 1, not 2 or a sum of 3, because it belongs to the
    // window that was taken.
    local.InterstitialViews.ShowNow(kYesterday);
    local.InterstitialViews.ShowNow(kYesterday);
    local.InterstitialViews.DailyShowCount = 7;
    local.MultipleReviveTimestamp = kYesterday;
    local.MultipleReviveCount = 2;
    local.AdMetersViews.AdsViews.Set("a", 3);
    local.AdMetersViews.AdsViews.Set("local", 1);

    AdPlacementsModel cloud;
    cloud.InterstitialViews.ShowNow(kToday);
    cloud.InterstitialViews.DailyShowCount = 1;
    cloud.MultipleReviveTimestamp = kToday;
    cloud.MultipleReviveCount = 1;
    cloud.AdMetersViews.AdsViews.Set("a", 5);
    cloud.AdMetersViews.AdsViews.Set("cloud", 2);

    Merge(local, cloud);
    EXPECT_EQ(local.InterstitialViews.LastHourlyCapReset, kToday);
    EXPECT_EQ(local.InterstitialViews.HourlyShowCount, 1);
    EXPECT_EQ(local.InterstitialViews.DailyShowCount, 7) << "the day's interstitials are never merged";
    EXPECT_EQ(local.MultipleReviveTimestamp, kToday);
    // The count goes with its timestamp: the later stamp brings its 1 along, although the local
    // copy had used 2.
    EXPECT_EQ(local.MultipleReviveCount, 1);
    // Meters merge key by key. The shared one ends at 5, not at 3 + 5, and those known to one side
    // alone are kept.
    EXPECT_EQ(local.AdMetersViews.GetAdsViews("a"), 5);
    EXPECT_EQ(local.AdMetersViews.GetAdsViews("local"), 1);
    EXPECT_EQ(local.AdMetersViews.GetAdsViews("cloud"), 2);
}

// Only the day of the year was compared, so the same date a year later, or a new model's stamp in year 1 on the
// first of January, did not reset.
TEST(AdPlacementsModel, TheDailyResetIsDueOnEveryOtherUtcDate) {
    AdPlacementsModel model;
    EXPECT_TRUE(model.IsDailyResetDue(DateTime(2027, 1, 1, 0, 0, 1, DateTimeKind::Utc))) << "a new model";
    model.Reset(kToday);
    EXPECT_FALSE(model.IsDailyResetDue(kToday.AddHours(14).AddMinutes(59)));
    EXPECT_TRUE(model.IsDailyResetDue(kToday.AddHours(15)));
    EXPECT_TRUE(model.IsDailyResetDue(kToday.AddYears(1)));
    // A date before the last reset is due as well, so a clock that was set back starts a new day
    // too.
    EXPECT_TRUE(model.IsDailyResetDue(kYesterday));
}

TEST(AdPlacementsModel, TheDailyResetClearsTheDaysCountersButNotTheHourlyWindow) {
    AdPlacementsModel model;
    model.UpdateVisualizations("FreeCoins");
    model.InterstitialShownAt(kYesterday);
    model.DailyVideoWatched();
    // The seed is stored in 32 bits, so the upper digits fall away and 0x42 remains. The second
    // call with 7 finds a seed already set and leaves it alone.
    model.TrySetDailyVideoSeed(0x1234'0000'0042);
    model.TrySetDailyVideoSeed(7);
    EXPECT_EQ(model.DailyVideoRewardsSeed, 0x42u) << "the low 32 bits, once";
    model.VideoWatched();

    model.Reset(kToday);
    EXPECT_EQ(model.AdPlacementsDailyViews.GetAdsShown("FreeCoins"), 0);
    EXPECT_EQ(model.AdPlacementsDailyViews.LastCapReset, kToday);
    EXPECT_EQ(model.InterstitialViews.DailyShowCount, 0);
    EXPECT_TRUE(VovezurTime::IsMinValueUTC(model.InterstitialViews.LastTimeShown));
    // The hourly count survives because its window has a stamp of its own and may run across
    // midnight.
    EXPECT_EQ(model.InterstitialViews.HourlyShowCount, 1);
    // One sum covers three counters; each of them was raised by a call above, so a reset that
    // forgot one would show.
    EXPECT_EQ(model.TotalDailyCount + model.DailyVideoRewardIndex + model.GlobalAdViewsPerDay, 0);
    EXPECT_EQ(model.DailyVideoRewardsSeed, 0u);
}

TEST(AdPlacementsModel, CountersOfViewsMetersAndRevives) {
    InterstitialViews views;
    views.ShowNow(kYesterday);
    views.ShowNow(kToday);
    // ShowNow only counts within the window it finds, even a day later; it does not start a new
    // one by itself.
    EXPECT_EQ(views.LastHourlyCapReset, kYesterday) << "only the first opens the window";
    EXPECT_EQ(views.HourlyShowCount, 2);

    AdMetersViews meters;
    // AddViews reports the new count through this argument, and its return value says whether the
    // view was counted.
    int current = -1;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(meters.AddViews("m", 3, current));
    }
    EXPECT_EQ(current, 3);
    EXPECT_FALSE(meters.AddViews("m", 3, current)) << "full";
    EXPECT_EQ(meters.GetAdsViews("m"), 3);
    // A stored count may already be above the requirement, for example 5 of 3. It does not equal
    // the limit, so the view is still counted and gives 6.
    meters.AdsViews.Set("over", 5);
    EXPECT_TRUE(meters.AddViews("over", 3, current));
    EXPECT_EQ(current, 6) << "only equality stops it";

    AdPlacementsModel model;
    EXPECT_EQ(model.GetMultipleReviveCount(kToday), 0);
    EXPECT_TRUE(VovezurTime::IsMinValueUTC(model.MultipleReviveTimestamp));
    // The revive window lasts 24 hours from its stamp. At 23 hours the one use still counts; at
    // exactly 24 the getter returns 0 and also moves the stamp to the time asked about, so reading
    // the count can change the model.
    model.MultipleReviveTimestamp = kYesterday;
    model.UseMultipleRevive();
    EXPECT_EQ(model.GetMultipleReviveCount(kToday.AddHours(-1)), 1);
    EXPECT_EQ(model.GetMultipleReviveCount(kToday), 0);
    EXPECT_EQ(model.MultipleReviveTimestamp, kToday);
}

TEST(RewardedPopups, OfflineEarningsAndTheirMerge) {
    OfflineEarningsRewardedPopupData data;
    // Whole cooldowns are paid: 5 hours hold two of 2 hours and give 2 x 50 = 100. Thirty hours
    // would give 15 x 50 = 750 and are cut to the maximum of 400, while 1 hour gives nothing.
    data.CoinCooldownHours = 2;
    data.CoinsPerCooldown = 50;
    data.MaxEarnings = 400;
    EXPECT_EQ(data.GetCoinsEarned(1), 0);
    EXPECT_EQ(data.GetCoinsEarned(5), 100);
    EXPECT_EQ(data.GetCoinsEarned(30), 400);
    EXPECT_LE(data.GetCoinsEarned(-3), 0) << "a clock set back";
    data.CoinCooldownHours = 0;
    EXPECT_EQ(data.GetCoinsEarned(30), 0) << "no cooldown earns nothing, and divides by nothing";

    RewardedPopupModel local;
    RewardedPopupModel cloud;
    cloud.LastTimeOfflineEarningsGiven = kYesterday;
    Merge(local, cloud);
    EXPECT_EQ(local.LastTimeOfflineEarningsGiven, kYesterday) << "a set date beats the unset one";
    // The cloud now has the earlier date, and the local one stays: the later date wins, so a merge
    // cannot hand out the same hours twice.
    cloud.LastTimeOfflineEarningsGiven = kYesterday.AddDays(-1);
    Merge(local, cloud);
    EXPECT_EQ(local.LastTimeOfflineEarningsGiven, kYesterday);
}

}  // namespace
}  // namespace Brantel::Vovezur
