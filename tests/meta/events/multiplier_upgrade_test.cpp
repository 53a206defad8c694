/*
 * Tests the popup that sells a season-token multiplier, and the widget that shows such a
 * multiplier. Each test adds its own product to the game data, opens the popup through the
 * navigation, and then reads the popup or buys from it. The screens change over several frames, so
 * time has to run after each navigation or purchase before the result is checked. Products,
 * profile and navigation are shared with the game's managers, so what is bought through the popup
 * shows up in the player's keys and upgrades.
 */
#include <gtest/gtest.h>

#include "app/app_managers.h"
#include "meta/events/season_hunt/screens/multiplier_upgrade_screens.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_modifier.h"
#include "platform/scene/world.h"
#include "privacy/localization/localization_manager.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {
namespace {

DateTime At(std::string_view text) {
    return DateTime::TryParse(text).value().WithKind(DateTimeKind::Utc);
}

// AddTokenProduct makes something to sell and Open shows it; a test needs them in that order.
class MultiplierUpgradeTest : public Testing::EconomyFixture {
protected:
    /// A product of a season-token multiplier that lasts `duration` seconds, bounded by the season as `strategy` says.
    Shared<ProductData> AddTokenProduct(std::string id, std::string_view strategy, int duration) {
        // The modifier and the product share one id: the product's item names the upgrade by it,
        // which ties the purchase to the multiplier of 2. The price of 3 Keys is what the purchase
        // test counts on.
        GameData().Products->Modifiers.Set(
            id, Read<ProductModifier>(fmt::format(R"({{"id":"{}","expirationStrategy":"{}","duration":{},"modifiers":[
                {{"id":"{}","modifierType":"RunMultiplier","modifierSubType":"SeasonToken","value":2}}]}})",
                                                  id, strategy, duration, id)));
        const Shared<ProductData> product = Read<ProductData>(fmt::format(
            R"({{"id":"{}","productType":"Upgrade","cost":{{"currencyType":"Keys","value":3}},
                 "items":[{{"type":"Upgrade","id":"{}"}}]}})",
            id, id));
        GameData().Products->Products.Set(id, product);
        return product;
    }

    // The navigation is queued, so the second of running time lets the view appear before it is
    // looked up. The result is null if no popup came up, which is why the callers assert it.
    Ref<MultiplierUpgradeSlice> Open(const Shared<ProductData>& product) {
        auto info = MakeShared<MultiplierUpgradeStateInfo>();
        info->Product = product;
        info->HeaderText = "Tokens";
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiMultiplierUpgradePopupView, info);
        RunSeconds(1);
        return World::FindFirst<MultiplierUpgradeSlice>();
    }

    static std::string Text(std::string_view key) { return AppManagers::Localization().GetString(key); }
};

// The day-long product bought on 30 January at 18:00 ends on the 31st at 18:00, before the season,
// so it tells 24 hours. Bought on the 31st at 14:00 it would outlast the season, so the season's
// end is told instead.
TEST_F(MultiplierUpgradeTest, TheDurationTellsTheHoursUnlessTheSeasonEndsFirst) {
    // January's season ends on 2025-02-01 at midnight UTC.
    const Shared<ProductData> day = AddTokenProduct("day_doubler", "CurrentSeasonOrTime", 86400);
    // 5400 seconds are an hour and a half, which the popup tells as 1: the hours are rounded down.
    const Shared<ProductData> timed = AddTokenProduct("short_doubler", "Time", 5400);
    // With the strategy `None` the 3600 seconds are not told at all; even in the middle of January
    // the text is the season's end.
    const Shared<ProductData> unbounded = AddTokenProduct("open_doubler", "None", 3600);
    struct Case {
        const char* now;
        Shared<ProductData> product;
        std::string text;
    };
    const std::string hours24 = AppManagers::Localization().FormatString("ui.tokenDoubler.duration", "24");
    const std::string hours1 = AppManagers::Localization().FormatString("ui.tokenDoubler.duration", "1");
    const std::string seasonEnd = Text("ui.tokenDoubler.durationEndOfSeason");
    for (const auto& [now, product, text] :
         {Case{"2025-01-30T18:00:00Z", day, hours24}, Case{"2025-01-31T14:00:00Z", day, seasonEnd},
          Case{"2025-01-31T14:00:00Z", timed, hours1}, Case{"2025-01-15T12:00:00Z", unbounded, seasonEnd}}) {
        GoTo(At(now));
        const Ref<MultiplierUpgradeSlice> popup = Open(product);
        ASSERT_TRUE(popup) << now;
        EXPECT_EQ(popup->GetMultipliedType(), ModifierSubType::SeasonToken);
        EXPECT_EQ(popup->GetRemainingTime(), text) << now << " " << product->Id;
        // The popup is closed before the next round, so that Open finds the new one and not this
        // one.
        NavigationManager::Instance().GoBack();
        RunSeconds(1);
    }
}

// The popup hears of purchases in general and has to compare the product with its own.
TEST_F(MultiplierUpgradeTest, ThePopupClosesOnItsOwnPurchaseOnly) {
    const Shared<ProductData> doubler = AddTokenProduct("day_doubler", "CurrentSeasonOrTime", 86400);
    const Shared<ProductData> other = AddTokenProduct("other_doubler", "Time", 3600);
    const Ref<MultiplierUpgradeSlice> popup = Open(doubler);
    ASSERT_TRUE(popup);
    // Another product's purchase is announced directly to the shop, without the popup. The running
    // time after it would let a wrong close take effect.
    AppManagers::Shop().PurchaseComplete(other);
    RunSeconds(1);
    EXPECT_TRUE(NavigationManager::Instance().IsShowingOrLoadingView(ViewConfigIds::UiMultiplierUpgradePopupView));

    // The keys are counted just before the click, so the difference of 3 is this purchase alone.
    const int keys = Keys();
    popup->OnPurchasedClicked();
    RunSeconds(2);
    EXPECT_EQ(Keys(), keys - 3);
    EXPECT_TRUE(Profile().Upgrades->HasModifierFor(ModifierType::RunMultiplier, ModifierSubType::SeasonToken));
    EXPECT_FALSE(NavigationManager::Instance().IsShowingOrLoadingView(ViewConfigIds::UiMultiplierUpgradePopupView));
}

// A forced widget shows its product's value; a following one adds up what the player has active,
// so it goes from 0 to 2 when the doubler is bought.
TEST_F(MultiplierUpgradeTest, AWidgetFollowsThePlayersModifiersUntilItIsForced) {
    const Shared<ProductData> doubler = AddTokenProduct("day_doubler", "Time", 86400);
    const Ref<MultiplierUpgradeSlice> popup = Open(doubler);
    ASSERT_TRUE(popup);
    // The popup's own widget is forced to its product, whatever the player holds.
    const auto widgets = World::FindAll<MultiplierUpgradeWidget>();
    ASSERT_FALSE(widgets.empty());
    EXPECT_EQ(widgets.front()->GetShownValue(), 2);
    EXPECT_EQ(widgets.front()->GetMultiplierText(),
              AppManagers::Localization().FormatString("ui.common.xmultiplier", "2"));

    // A following widget shows the total of the player's active ones, and hides without any.
    const Ref<MultiplierUpgradeWidget> follower = Instantiate(widgets.front());
    follower->ForceShowMultiplier("", ModifierSubType::SeasonToken);
    EXPECT_EQ(follower->GetShownValue(), 0);
    popup->OnPurchasedClicked();
    RunSeconds(2);
    EXPECT_EQ(follower->GetShownValue(), 2);
}

}  // namespace
}  // namespace Brantel::Vovezur
