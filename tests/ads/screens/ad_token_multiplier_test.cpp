/*
 * Checks when the button for the ad token multiplier is offered. The single test starts from a
 * state in which ShouldShow is true, breaks one condition at a time and restores it before the
 * next, so that each refusal has one cause. The shop's multiplier comes last because it is not
 * taken back.
 */
#include <gtest/gtest.h>

#include "ads/placements/ad_placements_model.h"
#include "ads/screens/ad_token_multiplier.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/general_data.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/upgrades/upgrades_meta_helper.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

class AdTokenMultiplierTest : public Testing::EconomyFixture {
protected:
    // Puts a fresh entry in place of the old one, so its other fields fall back to their defaults.
    static void SetToggle(const char* id, bool enabled) {
        FeatureToggleEntry entry;
        entry.Enabled = enabled;
        GameData().General->FeatureToggles.Set(id, entry);
    }
};

// The offer is made only while each of its conditions holds, whichever fails.
TEST_F(AdTokenMultiplierTest, TheOfferStandsOnlyWhileTheTogglesTheCapTheSeasonAndTheShopAllowIt) {
    // This is the manager's own season, so marking it expired below is seen by ShouldShow.
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    ASSERT_TRUE(season && season->Data);
    ASSERT_TRUE(AdTokenMultiplierButtonWidget::ShouldShow());

    SetToggle("adTokenBooster", false);
    EXPECT_FALSE(AdTokenMultiplierButtonWidget::ShouldShow()) << "the feature is off";
    SetToggle("adTokenBooster", true);

    season->Expired = true;
    EXPECT_FALSE(AdTokenMultiplierButtonWidget::ShouldShow()) << "the season is over";
    season->Expired = false;

    // The day's two videos of its placement cap it.
    AdPlacementsViews& views = Profile().AdPlacement->AdPlacementsDailyViews;
    views.AddVisualization(AdTokenMultiplierButtonWidget::PlacementId, AppCore::Time().UTCTime());
    EXPECT_TRUE(AdTokenMultiplierButtonWidget::ShouldShow()) << "one of two";
    views.AddVisualization(AdTokenMultiplierButtonWidget::PlacementId, AppCore::Time().UTCTime());
    EXPECT_FALSE(AdTokenMultiplierButtonWidget::ShouldShow()) << "capped";
    // Clears the two views, and the check after it proves that the offer is back before the last
    // condition is tried.
    views.Reset(std::string_view(AdTokenMultiplierButtonWidget::PlacementId));
    ASSERT_TRUE(AdTokenMultiplierButtonWidget::ShouldShow());

    UpgradesMetaHelper helper(nullptr);
    helper.HandleModifierPurchased(RewardItemData::Create(RewardType::Upgrade, "token_multiplier_low", 1),
                                   RewardOrigin::Default);
    EXPECT_FALSE(AdTokenMultiplierButtonWidget::ShouldShow()) << "the shop's own multiplier runs";
}

}  // namespace
}  // namespace Brantel::Vovezur
