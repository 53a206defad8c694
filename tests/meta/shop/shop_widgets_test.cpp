#include <gmock/gmock.h>

#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/product_modifier.h"
#include "meta/shop/screens/single_item_widgets.h"
#include "meta/shop/screens/timed_widgets.h"
#include "meta/shop/shop_data.h"
#include "platform/scene/scene_object.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

class ShopWidgets : public Testing::EconomyFixture {
protected:
    static Shared<ShopWidgetData> Entry(std::string_view product, std::string group = {}) {
        auto data = MakeShared<ShopWidgetData>();
        data->SetProduct(Product(product));
        data->PromotionGroupId = std::move(group);
        return data;
    }
};

TEST_F(ShopWidgets, ATimedProductShowsUntilItsModifiersAreThePlayersForGood) {
    const Ref<TimeLimitedShopWidget> widget = SceneObject::Create("timed")->AddComponent<TimeLimitedShopWidget>();
    // The coin rush only ever runs for a time, so it stays; a pack names no modifier at all.
    EXPECT_TRUE(widget->ShouldShowWidget(*Entry("coin_rush_day")));
    EXPECT_FALSE(widget->ShouldShowWidget(*Entry("coins_small")));
    EXPECT_FALSE(widget->ShouldShowWidget(ShopWidgetData()));
    // A group that runs no promotion keeps it off the page.
    EXPECT_FALSE(widget->ShouldShowWidget(*Entry("coin_rush_day", "no_such_group")));

    // The coin doubler's modifier is for good: once the player has it, its card goes.
    ASSERT_TRUE(widget->ShouldShowWidget(*Entry("coin_doubler")));
    const Shared<ProductModifier> doubler = TimeLimitedShopWidget::ModifierOf(*Product("coin_doubler"));
    ASSERT_TRUE(doubler);
    for (const Shared<ModifierData>& modifier : doubler->Modifiers)
        Profile().Upgrades->SetPermanentModifier(*modifier);
    EXPECT_FALSE(widget->ShouldShowWidget(*Entry("coin_doubler")));
    EXPECT_TRUE(widget->ShouldShowWidget(*Entry("coin_rush_day")));
}

TEST_F(ShopWidgets, SlotsMakeAsManyRowsAsTheProductsFill) {
    struct Case {
        int products, perRow, rows;
    };
    for (const Case& c : {Case{5, 3, 2}, Case{3, 3, 1}, Case{1, 3, 1}, Case{0, 3, 0}, Case{4, 0, 4}, Case{7, 1, 7}}) {
        EXPECT_EQ(SingleItemSlotsShopWidget::RowCount(c.products, c.perRow), c.rows)
            << c.products << " products, " << c.perRow << " a row";
    }
}

TEST_F(ShopWidgets, TheOwnedTooltipShowsOnlyForWhatItsModeNames) {
    using Mode = OwnedTooltipMode;
    struct Case {
        Mode mode;
        bool owned, nonConsumable, shows;
    };
    for (const Case& c :
         {Case{Mode::ShowForNonConsumables, true, true, true}, Case{Mode::ShowForNonConsumables, true, false, false},
          Case{Mode::ShowForConsumables, true, false, true}, Case{Mode::ShowForConsumables, true, true, false},
          Case{Mode::AlwaysShow, true, false, true}, Case{Mode::AlwaysShow, false, true, false},
          Case{Mode::None, true, true, false}}) {
        EXPECT_EQ(SingleItemProductShopWidget::ShowsOwnedTooltip(c.mode, c.owned, c.nonConsumable), c.shows)
            << static_cast<int>(c.mode) << " owned " << c.owned << " lasting " << c.nonConsumable;
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
