/*
 * Checks what a player sees of a finished season: the popup that turns leftover event coins into
 * coins, and the look that those coins take. The tests move the clock to 3 February 2025 and
 * refresh the season manager, and those that need the popup add 120 event coins before it is
 * built. One claims straight from the built info; others open the popup and inspect the navigation
 * context, the scene or the log.
 */
#include <gtest/gtest.h>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/events/hunts/hunt_data.h"
#include "meta/events/season_hunt/screens/season_popups.h"
#include "meta/events/season_hunt/season_hunt_data.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/rewards/widgets/currency_reward_container.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/currency_image.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"
#include "runner/track/cities/city_data.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/popups/automatic/popup_data.h"

namespace Brantel::Vovezur {
namespace {

DateTime At(std::string_view text) {
    // value() throws on a text that does not parse, so a mistyped date stops the test. The kind is
    // set to Utc whatever the parser chose.
    return DateTime::TryParse(text).value().WithKind(DateTimeKind::Utc);
}

class SeasonPopupsTest : public Testing::EconomyFixture {};

TEST_F(SeasonPopupsTest, TheSeasonOverPopupOffersTheLeftoverEventCoinsForCoinsOnce) {
    GoTo(At("2025-02-03T12:00:00Z"));
    // Refreshed after the clock moves, since which season counts as the previous one depends on
    // the date.
    AppManagers::SeasonHunt().Refresh();
    const Shared<SeasonHuntData> previous = AppManagers::SeasonHunt().GetPreviousSeasonData();
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->ID(), "season_2025_01");
    Wallet().AddCurrency(CurrencyType::EventCoins, 120, RewardOrigin::Default);

    const Shared<UIPopupSeasonOverStateInfo> info = PopupOpeningSeasonOver::BuildStateInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->EventCoinsBalance, 120);
    ASSERT_EQ(info->RewardsItemData.size(), 1u);
    EXPECT_EQ(info->RewardsItemData[0]->ID, "EventCoins");
    ASSERT_TRUE(info->ConvertedReward);
    // Read after the info is built and just before the claim, so that the difference below is the
    // claim's alone. Comparing it with ConvertedReward keeps the test independent of the exchange
    // rate.
    const int coins = Coins();
    info->OnClaim(nullptr);
    RunSeconds(1);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::EventCoins), 0);
    EXPECT_EQ(Coins(), coins + info->ConvertedReward->Value);
    EXPECT_EQ(info->IconId, "icon_city_newYork_01") << "the city that the season featured";

    // A season that featured no city has no popup.
    std::vector<FeatureCityData>& featured = GameDataManager::Instance().Cities()->FeaturedCityData;
    std::erase_if(featured, [](const FeatureCityData& entry) { return entry.TimeSlotId == "season_2025_01"; });
    EXPECT_FALSE(PopupOpeningSeasonOver::BuildStateInfo());
}

// Unlike the other automatic openings, it opens over the view that is shown, with the view's defaults.
TEST_F(SeasonPopupsTest, TheSeasonOverPopupOpensOverTheShownViewWithItsDefaults) {
    GoTo(At("2025-02-03T12:00:00Z"));
    AppManagers::SeasonHunt().Refresh();
    Wallet().AddCurrency(CurrencyType::EventCoins, 120, RewardOrigin::Default);
    Shared<NavigationContext> opened;
    // The handler keeps the latest finished navigation, writing to a local through a captured
    // reference. It is removed under the same owner before the ASSERT below, which could otherwise
    // end the test with the handler still attached.
    NavigationManager::Instance().OnNavigationDone.Add(
        &NavigationManager::Instance(), [&opened](Shared<NavigationContext> context) { opened = context; });
    PopupOpeningSeasonOver opening;
    opening.SetExtraData(true, {});
    opening.Open(PopupEntry{});
    RunSeconds(2);
    NavigationManager::Instance().OnNavigationDone.RemoveAll(&NavigationManager::Instance());
    ASSERT_TRUE(opened);
    EXPECT_EQ(NavigationManager::Instance().CurrentViewId(), PopupOpeningSeasonOver::ViewId);
    EXPECT_TRUE(opened->TryGet<UIPopupSeasonOverStateInfo>());
    EXPECT_TRUE(opened->TryGet<AutomaticallyOpenedStateInfo>());
    EXPECT_FALSE(opened->TryGet<RemoveCurrentFromStackStateInfo>());
}

TEST_F(SeasonPopupsTest, TheEventCoinsTakeTheLookOfTheSeasonThatTheyCameFrom) {
    GoTo(At("2025-02-03T12:00:00Z"));
    AppManagers::SeasonHunt().Refresh();
    const Shared<SeasonHuntData> previous = AppManagers::SeasonHunt().GetPreviousSeasonData();
    ASSERT_TRUE(previous);
    // The data is the manager's own object, so the next EventCoinIconAddress call sees an edit
    // without a refresh. No id gives the purple coin; otherwise the address is icon_ plus the id,
    // as in icon_event_coin_gold.
    previous->CurrencyVisualsId.clear();
    EXPECT_EQ(SeasonOverPopup::EventCoinIconAddress(), "icon_event_coin_purple");
    previous->CurrencyVisualsId = "event_coin_gold";
    EXPECT_EQ(SeasonOverPopup::EventCoinIconAddress(), "icon_event_coin_gold");
}

// The leftover coins' reward is a currency container whose picture becomes the season's own event coin.
TEST_F(SeasonPopupsTest, TheLeftoverCoinsShowTheSeasonsOwnCoinInTheirContainer) {
    GoTo(At("2025-02-03T12:00:00Z"));
    AppManagers::SeasonHunt().Refresh();
    Wallet().AddCurrency(CurrencyType::EventCoins, 120, RewardOrigin::Default);
    PopupOpeningSeasonOver opening;
    opening.SetExtraData(true, {});
    opening.Open(PopupEntry{});
    RunSeconds(2);
    const Ref<SeasonOverPopup> popup = World::FindFirst<SeasonOverPopup>();
    ASSERT_TRUE(popup);
    const Ref<CurrencyRewardContainer> container = popup->GetObject().GetComponentInChildren<CurrencyRewardContainer>();
    ASSERT_TRUE(container && container->CurrencyImage());
    // Checked apart from the sprite, since a picture under a hidden parent could carry the right
    // sprite and still not be seen.
    EXPECT_TRUE(container->CurrencyImage()->GetObject().IsActiveInHierarchy());
    const Ref<Image> image = container->CurrencyImage()->GetComponent<Image>();
    ASSERT_TRUE(image && image->GetSprite());
    EXPECT_EQ(image->GetSprite()->Name(), SeasonOverPopup::EventCoinIconAddress());
}

// The coins' look of a season whose art is missing names the address it tried, and the popup still opens.
TEST_F(SeasonPopupsTest, AnEventCoinLookThatCannotLoadIsNamedInTheLog) {
    GoTo(At("2025-02-03T12:00:00Z"));
    AppManagers::SeasonHunt().Refresh();
    const Shared<SeasonHuntData> previous = AppManagers::SeasonHunt().GetPreviousSeasonData();
    ASSERT_TRUE(previous);
    previous->CurrencyVisualsId = "no_such_coin";
    Wallet().AddCurrency(CurrencyType::EventCoins, 120, RewardOrigin::Default);
    // Set up before the popup opens, because the load fails during the opening. The id
    // no_such_coin becomes icon_no_such_coin, and the space at the end belongs to the expected
    // text.
    const Testing::ExpectError failed("Failed to load visuals with ids: icon_no_such_coin (Icon) ");
    PopupOpeningSeasonOver opening;
    opening.SetExtraData(true, {});
    opening.Open(PopupEntry{});
    RunSeconds(2);
    EXPECT_EQ(NavigationManager::Instance().CurrentViewId(), PopupOpeningSeasonOver::ViewId);
}

}  // namespace
}  // namespace Brantel::Vovezur
