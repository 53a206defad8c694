/*
 * Parses small JSON records and looks up banner entries in plain objects, with no game fixture
 * running. The first test pins what a record reads as when its fields are absent, which the rules
 * built on those records depend on. The second puts a banner into a collection by hand, reads it
 * back by view id, and checks how an entry's own size and position turn into the ad library's.
 */
#include <gtest/gtest.h>

#include "ads/data/ad_records.h"
#include "ads/placements/ad_placement_data.h"
#include "ads/placements/ad_placement_options_id.h"
#include "ads/placements/ad_placements_data.h"
#include "ads/placements/banners_data_entry.h"
#include "ads/placements/interstitial_placement_data.h"
#include "json/json_api.h"

namespace Brantel::Vovezur {
namespace {

// What a record left out of the game data means: an unstated chance offers the placement at every check, unstated
// end-of-run and daily-view rules are off, while unstated caps never offer it.
TEST(AdPlacementsDataTest, FieldsLeftOutReadAsTheirDefaults) {
    // With nothing but the id in the JSON, the other fields keep their C++ initial values, so
    // changing an initial value changes the meaning of records that leave that field out.
    const auto placement = JsonApi::Deserialize<Shared<AdPlacementData>>(R"({"AdPlacementID": "FreeCoins"})");
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->Probability, 1.0f);
    EXPECT_EQ(placement->DailyCap, 0);
    EXPECT_EQ(placement->SessionCap, 0);

    const auto endRun = JsonApi::Deserialize<Shared<EndRunCapData>>("{}");
    ASSERT_TRUE(endRun);
    EXPECT_EQ(endRun->RunTimeSeconds, -1);
    EXPECT_EQ(endRun->InRunAdViews, -1);
    EXPECT_EQ(endRun->GroupThreshold, -1);
    for (float chance : {endRun->PreGroupAdWatchedChance, endRun->PreGroupNoneAdWatchedChance,
                         endRun->PostGroupAdWatchedChance, endRun->PostGroupNoneAdWatchedChance}) {
        EXPECT_EQ(chance, -1.0f);
    }

    // The two kinds of default sit side by side here: DailyAdViews and HourlyCap start at -1,
    // while SessionCap, DailyCap and MinInterval start at 0.
    const auto global = JsonApi::Deserialize<Shared<InterstitialsGlobalCapData>>("{}");
    ASSERT_TRUE(global);
    EXPECT_EQ(global->DailyAdViews, -1);
    EXPECT_EQ(global->HourlyCap, -1);
    EXPECT_EQ(global->SessionCap, 0);
    EXPECT_EQ(global->DailyCap, 0);
    EXPECT_EQ(global->MinInterval, 0);

    EXPECT_FALSE(AdPlacementOptionsId().IsValid());
    EXPECT_FALSE(AdPlacementOptionsId("").IsValid());
    EXPECT_TRUE(AdPlacementOptionsId::HurdleDoubler.IsValid());
    EXPECT_EQ(AdPlacementOptionsId::HurdleDoubler.ToString(), "HurdleDoubler");
}

TEST(AdPlacementsDataTest, BannersAreLookedUpByViewAndConvertToTheLibrarysSizesAndPositions) {
    const AdPlacementsDataCollection withoutBanners;
    EXPECT_FALSE(withoutBanners.GetBanner("end"));

    // An id that was not added yields a null entry, as does a collection without banners, so
    // callers have to test the result.
    AdPlacementsDataCollection data;
    data.BannersData.Set("end", MakeShared<BannersDataEntry>(BannersDataEntry{.Id = "end"}));
    EXPECT_EQ(data.GetBanner("end")->Id, "end");
    EXPECT_FALSE(data.GetBanner("missing"));

    struct Case {
        BannerDataSize size;
        // Held by reference because the check below compares addresses: GetSize must return the
        // library's own size object, not an equal copy.
        const Ads::BannerSize& expected;
    };
    const Case cases[] = {
        {BannerDataSize::Standard, Ads::BannerSize::STANDARD()},
        {BannerDataSize::Large, Ads::BannerSize::LARGE()},
        {BannerDataSize::Rectangle, Ads::BannerSize::RECTANGLE()},
        {BannerDataSize::Smart, Ads::BannerSize::SMART()},
        {static_cast<BannerDataSize>(7), Ads::BannerSize::STANDARD()},
    };
    // The value 7 lies outside the four named sizes and falls back to Standard; in the same way
    // position 5 falls back to Bottom.
    for (const Case& c : cases) {
        const BannersDataEntry entry{.Size = c.size};
        EXPECT_EQ(&entry.GetSize(), &c.expected) << static_cast<int>(c.size);
    }
    EXPECT_EQ(BannersDataEntry{.Position = BannerDataPosition::Top}.GetPosition(), Ads::BannerPosition::Top);
    EXPECT_EQ(BannersDataEntry{.Position = static_cast<BannerDataPosition>(5)}.GetPosition(),
              Ads::BannerPosition::Bottom);
}

}  // namespace
}  // namespace Brantel::Vovezur
