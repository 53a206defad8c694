#include <gtest/gtest.h>

#include "backend/gamedata/data_processor.h"
#include "core/gamedata/game_data_manager.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "libs/core/logging/log_channel.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/promotions/screens/currency_sales_color_schema_receiver.h"
#include "meta/shop/promotions/screens/default_promotion_shop_widget.h"
#include "meta/shop/promotions/screens/promotion_color_schema_receiver.h"
#include "meta/shop/promotions/screens/promotion_info_widget.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

class PromotionShopWidgets : public Testing::EconomyFixture {
protected:
    void TearDown() override {
        if (_card) _card->Destroy();
        RunFrames(1);
        EconomyFixture::TearDown();
    }

    Ref<BundleWithHighlightPromotionWidget> BundleCard() {
        _card = Instantiate(Assets::Load<SceneTemplate>("widget_promotion_bundle")->Root());
        RunFrames(2);
        return _card->GetComponent<BundleWithHighlightPromotionWidget>();
    }

    Ref<SceneObject> _card;
};

// The bundle's item list keeps its rows while it is shown again for the same items, and replaces them for others.
TEST_F(PromotionShopWidgets, TheItemListIsBuiltAgainOnlyForOtherItems) {
    _card = Instantiate(Assets::Load<SceneTemplate>("promotion_info_panel")->Root());
    RunFrames(1);
    const Ref<PromotionInfoWidget> panel = _card->GetComponent<PromotionInfoWidget>();
    ASSERT_TRUE(panel);
    const Ref<SceneObject> rows = _card->Find("panel/rows");
    ASSERT_TRUE(rows);
    const RewardList bundle{RewardItemData::Create(RewardType::Currency, "Coins", 100),
                            RewardItemData::Create(RewardType::Currency, "Keys", 5)};
    panel->SetData(bundle, nullptr);
    RunFrames(1);
    ASSERT_EQ(rows->Children().size(), 2u);
    const Ref<SceneObject> first = rows->Children().front();

    panel->Close();
    EXPECT_FALSE(_card->IsActiveSelf());
    panel->SetData(bundle, nullptr);
    RunFrames(1);
    EXPECT_TRUE(_card->IsActiveSelf());
    ASSERT_EQ(rows->Children().size(), 2u);
    EXPECT_EQ(rows->Children().front(), first) << "the same items keep their rows";

    panel->SetData({RewardItemData::Create(RewardType::Currency, "Coins", 300)}, nullptr);
    RunFrames(1);
    EXPECT_FALSE(first) << "the rows of the items before go";
    EXPECT_EQ(rows->Children().size(), 1u);
}

// Before any promotion is built, or when one offers nothing, the bundle has no first product to show or highlight.
TEST_F(PromotionShopWidgets, ABundleWithoutProductsSaysSoInsteadOfReadingAFirstProduct) {
    const Ref<BundleWithHighlightPromotionWidget> widget = BundleCard();
    ASSERT_TRUE(widget);
    // The channel writes only errors unless the settings say otherwise.
    ILogChannel& ui = AppLegacyLoggers::Instance().UI.Channel();
    const LogLevel level = ui.Level();
    ui.SetLevel(LogLevel::All);
    const Testing::LogCapture log;
    widget->BuildProducts();
    ui.SetLevel(level);
    EXPECT_TRUE(
        log.Contains("BundleWithHighlightPromotionWidget - Promotion contains no products or haven't been "
                     "initialized."));
    EXPECT_FALSE(widget->Product());
}

// The shop opened at a promotion's card presses it as the card's own button does: the promotion's call to action, not
// a plain purchase of the card's product.
TEST_F(PromotionShopWidgets, PressingAPromotionCardRunsThePromotionsCallToAction) {
    GoTo(DateTime::Utc(2025, 1, 15, 12));
    DataProcessor::ProcessData();
    const Shared<PromotionData> promotion =
        GameDataManager::Instance().Promotions()->GetPromotionData("explorer_bundle");
    ASSERT_TRUE(promotion);
    const Shared<ShopPromotionDisplayData> display =
        promotion->GetShopDisplayDataBySubtype(PromotionShopWidgetType::Default);
    ASSERT_TRUE(display);
    display->CallToActionType = "NoSuchAction";

    const Ref<BundleWithHighlightPromotionWidget> widget = BundleCard();
    auto data = MakeShared<ShopWidgetData>();
    data->SetProduct(Product("promo_explorer_bundle"));
    data->Promotion = "explorer_bundle";
    widget->BuildElement(data, nullptr, nullptr);
    ASSERT_TRUE(widget->ScheduledPromotion());
    const int coins = Coins();

    const Testing::LogCapture log;
    widget->HandleOnClickPurchaseButton();
    RunFrames(2);
    EXPECT_TRUE(log.Contains("Unhandled call to action type: NoSuchAction"));
    EXPECT_EQ(Coins(), coins);
}

// A card that a purchase hides stops asking after purchases itself, but keeps the shop card's refresh: the
// promotions' processing may show it again, and it must then rebuild after the purchases that concern it.
TEST_F(PromotionShopWidgets, ACardHiddenByAPurchaseKeepsTheRefreshOfTheShopCard) {
    const Ref<BundleWithHighlightPromotionWidget> widget = BundleCard();
    ASSERT_TRUE(widget);
    Event<Shared<ProductData>>& purchases = Shop().PurchaseComplete;
    const Listener<Shared<ProductData>> refresh(widget.Get(), &ShopWidget::HandlePurchaseCompleted);
    ASSERT_TRUE(purchases.Contains(refresh));
    const int listeners = purchases.Count();

    purchases(Product("promo_explorer_bundle"));
    EXPECT_FALSE(widget->GetObject().IsActiveSelf());
    EXPECT_TRUE(purchases.Contains(refresh));
    EXPECT_EQ(purchases.Count(), listeners - 1);
}

// A receiver whose template leaves a sub-receiver out says so each time a schema comes, and colours the rest.
TEST_F(PromotionShopWidgets, EachSubReceiverThatTheTemplateLeavesOutIsLoggedAndSkipped) {
    const Ref<SceneObject> object = SceneObject::Create("receivers");
    const Ref<PromotionColorSchemaReceiver> mixed = object->AddComponent<PromotionColorSchemaReceiver>();
    const Ref<CurrencySalesColorSchemaReceiver> sales = object->AddComponent<CurrencySalesColorSchemaReceiver>();
    ILogChannel& ui = AppLegacyLoggers::Instance().UI.Channel();
    const LogLevel level = ui.Level();
    ui.SetLevel(LogLevel::All);
    const Testing::LogCapture log;
    mixed->TryApplySchema(PromotionMixedContentWidgetColorSchema{});
    CurrencySaleWidgetColorSchema sale;
    sale.BackgroundColorsData.emplace_back();
    sales->TryApplySchema(sale);
    ui.SetLevel(level);
    const std::vector<std::string> messages = log.Messages();
    // The timer, the discount badge and the thumbnails; then the sale's background and its timer.
    EXPECT_EQ(std::ranges::count_if(messages,
                                    [](const std::string& message) {
                                        return message.find(
                                                   "Color received or colorData is NULL! Schema won't be "
                                                   "applied") != std::string::npos;
                                    }),
              5);
    object->Destroy();
}

}  // namespace
}  // namespace Brantel::Vovezur
