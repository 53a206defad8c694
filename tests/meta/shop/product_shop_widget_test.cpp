/*
 * Tests the store widget that shows three products side by side, built from the outfit_trio
 * promotion. SetUp finds the scheduled promotion at a fixed time and keeps its product list, the
 * tests alter the promotion's data, Build feeds it to the widget, and Shown and Shows read back
 * what the card displays. The alterations go through shared pointers, so whatever a test changes
 * has to be put back.
 */
#include <gtest/gtest.h>

#include "backend/gamedata/data_processor.h"
#include "libs/core/logging/log.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/screens/product_shop_widget.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {
namespace {

using Testing::LogCapture;

// The store page's gala trio, on a Saturday, when it runs.
class ThreeSeparateItemsCard : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The clock moves before the data is processed and the promotion looked up, because the
        // lookup is for a promotion valid at that time. 18 January 2025 is the Saturday meant
        // above.
        GoTo(DateTime::Utc(2025, 1, 18, 12));
        DataProcessor::ProcessData();
        _trio = Shop().FindValidPromotionForWidget("outfit_trio");
        ASSERT_TRUE(_trio && _trio->PromotionData);
        // Kept so that tests may replace an entry or resize the list: TearDown and the mismatch
        // test both restore from it.
        _products = _trio->PromotionData->ProductsData;
        _card = Instantiate(Assets::Load<SceneTemplate>("widget_threeSeparateItems")->Root());
        _widget = _card->GetComponent<ThreeSeparateItemsShopWidget>();
        RunFrames(2);
    }

    void TearDown() override {
        // The list goes back before the base fixture is torn down, since the tests write to the
        // promotion that the shop handed out and not to a copy.
        _trio->PromotionData->ProductsData = _products;
        _card->Destroy();
        RunFrames(1);
        EconomyFixture::TearDown();
    }

    // The widget is asked whether it would show the entry before it is built from it. If it
    // declines, the assertion leaves Build with the card as it was, while the calling test goes
    // on.
    void Build() {
        auto entry = MakeShared<ShopWidgetData>();
        entry->Promotion = "outfit_trio";
        ASSERT_TRUE(_widget->ShouldShowWidget(*entry));
        _widget->BuildElement(entry, nullptr, nullptr);
        RunFrames(1);
    }

    /// What each reward widget shows, by id; empty for one that shows nothing.
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        // Ids come in the widgets' order, so position i can be compared with product i. The cast
        // to a reference throws std::bad_cast for a widget of another type, so such a widget
        // cannot pass as an empty one.
        for (const Ref<BaseRewardWidget>& widget : _widget->RewardItemWidgets()) {
            const Shared<RewardItemData>& item = dynamic_cast<ModularRewardWidget&>(*widget).RewardItemData();
            ids.push_back(item ? item->ID : std::string());
        }
        return ids;
    }

    bool Shows(std::string_view path) const { return _card->Find(path)->IsActiveInHierarchy(); }

    Shared<ScheduledPromotionData> _trio;
    ProductList _products;
    Ref<SceneObject> _card;
    Ref<ThreeSeparateItemsShopWidget> _widget;
};

TEST_F(ThreeSeparateItemsCard, EachWidgetShowsTheFirstItemOfItsProductUnderTheBadgeAndTheCountdown) {
    // A product of several items shows only its first: the trio's second outfit lends a board to the test.
    _trio->PromotionData->ProductsData[1] = Product("hollin_welcomepack_03");
    // With a single item in the product, the comparison below could not tell the first item from
    // the whole list.
    ASSERT_GT(Product("hollin_welcomepack_03")->Items.size(), 1u);
    Build();
    // Read from the altered list, so the second expected id is the first item of the replacement
    // product.
    std::vector<std::string> expected;
    for (const Shared<ProductData>& product : _trio->PromotionData->ProductsData)
        expected.push_back(product->Items.front()->ID);
    EXPECT_EQ(Shown(), expected);
    EXPECT_TRUE(Shows("items"));
    EXPECT_FALSE(Shows("promotedImage"));
    EXPECT_TRUE(Shows("badge"));
    ASSERT_TRUE(Shows("timer"));
    EXPECT_EQ(_card->Find("timer")->GetComponent<UITimeUpdater>()->EndTime(),
              SchedulerManager::GetTimeSlotStatus(_trio->TimeSlot()).EndTime);
    // The trio's display opens its popup, so the card offers a look rather than a price.
    EXPECT_TRUE(Shows("viewButton"));
}

TEST_F(ThreeSeparateItemsCard, ACountThatDiffersFromTheWidgetsIsWarnedOfAndShowsNoItemBadgeOrCountdown) {
    // One too few and one too many for the three widgets, so a test for a shortage alone would not
    // be enough.
    for (const std::size_t count : {std::size_t{2}, std::size_t{4}}) {
        // Each round starts from the saved three products: a resize to 2 drops the last of them,
        // and a resize to 4 appends one pell_gala.
        _trio->PromotionData->ProductsData = _products;
        _trio->PromotionData->ProductsData.resize(count, Product("pell_gala"));
        // A fresh card for each count, so that nothing built in the round before can pass for this
        // round's result.
        _card->Destroy();
        _card = Instantiate(Assets::Load<SceneTemplate>("widget_threeSeparateItems")->Root());
        _widget = _card->GetComponent<ThreeSeparateItemsShopWidget>();
        RunFrames(2);
        const LogCapture log;
        // The interface's channel writes only errors unless told otherwise.
        const std::shared_ptr<ILogChannel> ui = LogChannels::Engine("UI", LogLevel::Error);
        // Levels combine as flags. The old level returns straight after Build, which keeps the
        // extra warnings from spreading to later tests.
        const LogLevel level = ui->Level();
        ui->SetLevel(LogLevel::Error | LogLevel::Warning);
        Build();
        ui->SetLevel(level);
        EXPECT_TRUE(log.Contains("Different number of reward item widgets and products for widget_threeseparateitems"))
            << count;
        EXPECT_TRUE(log.Contains("Please fix! Products: " + std::to_string(count) + " Reward item widgets: 3"))
            << count;
        // Three empty strings: with two products as with four, no widget is filled, not even those
        // that have a matching product.
        EXPECT_EQ(Shown(), std::vector<std::string>(3)) << count;
        EXPECT_FALSE(Shows("badge")) << count;
        EXPECT_FALSE(Shows("timer")) << count;
    }
    // Mended, the same card shows them all again.
    _trio->PromotionData->ProductsData = _products;
    // The card left from the round of four products is built again, not replaced, so a mismatch
    // must not spoil the widget for a later build.
    Build();
    EXPECT_EQ(Shown().front(), _products.front()->Items.front()->ID);
    EXPECT_TRUE(Shows("badge"));
}

TEST_F(ThreeSeparateItemsCard, APromotedPictureTakesThePlaceOfTheProducts) {
    const Shared<BasePromotionDisplayData> display =
        _trio->PromotionData->GetDisplayOfType(DisplayInfoType::ShopWidget);
    ASSERT_TRUE(display);
    // This writes to the promotion's own display data. TearDown restores only the product list, so
    // the id is cleared further down in this test.
    display->BackgroundImageId = "ui_card_blue";
    Build();
    EXPECT_FALSE(Shows("items"));
    EXPECT_TRUE(Shows("promotedImage"));
    EXPECT_EQ(_widget->CurrentPromotionSpriteId(), "ui_card_blue");
    EXPECT_TRUE(Shows("badge"));
    EXPECT_TRUE(Shows("timer"));
    display->BackgroundImageId.clear();
    // The same card is built once more without a picture, so the build has to undo the earlier
    // switch as well as make it.
    Build();
    EXPECT_TRUE(Shows("items"));
    EXPECT_FALSE(Shows("promotedImage"));
    EXPECT_EQ(_widget->CurrentPromotionSpriteId(), "");
}

}  // namespace
}  // namespace Brantel::Vovezur
