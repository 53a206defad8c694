#include <gmock/gmock.h>

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "backend/gamedata/data_processor.h"
#include "json/validation/json_schema_generator.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/events/live/live_event_data.h"
#include "meta/events/scheduler/time_slot_status.h"
#include "meta/inventory/screens/item_panel_state_info.h"
#include "meta/shop/promotions/abstract_promotion_strategy.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/purchase_flow_controller.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/shop_model.h"
#include "profile/profile_model.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {
namespace {

using Testing::ExpectError;

class PromotionsHelperTest : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        PromotionsHelper::ResetRunCooldowns();
        GoTo(DateTime::Utc(2025, 1, 18, 12));  // A Saturday, when the gala trio runs.
        DataProcessor::ProcessData();
    }

    static Shared<ScheduledPromotionData> Running(std::string_view id) {
        for (const Shared<ScheduledPromotionData>& entry : Shop().GetActivePromotions()) {
            if (entry->ID == id) return entry;
        }
        return nullptr;
    }

    /// A promotion that offers these products, with a popup of that kind.
    static PromotionData Offering(std::initializer_list<std::string_view> products, PromotionPopupType kind) {
        PromotionData promotion;
        promotion.PopupPromotionDisplayData = MakeShared<PopupPromotionDisplayData>();
        promotion.PopupPromotionDisplayData->SubType = kind;
        for (const std::string_view id : products)
            promotion.ProductsData.push_back(Product(id));
        return promotion;
    }
};

TEST_F(PromotionsHelperTest, APopupOfTheDefaultKindFollowsTheNumberOfProducts) {
    using enum PromotionPopupType;
    EXPECT_EQ(PromotionsHelper::GetPromotionPopupTypeByPromotionProduct(
                  Offering({"tavrin_gala", "zuzka_gala", "pell_gala"}, Default)),
              ThreeSeparateItems);
    EXPECT_EQ(
        PromotionsHelper::GetPromotionPopupTypeByPromotionProduct(Offering({"tavrin_gala", "zuzka_gala"}, Default)),
        SingleProduct);
    EXPECT_EQ(PromotionsHelper::GetPromotionPopupTypeByPromotionProduct(
                  Offering({"tavrin_gala", "zuzka_gala", "pell_gala"}, TwoBundles)),
              TwoBundles);
}

TEST_F(PromotionsHelperTest, TheEndOfARunPicksItsStripByTheBundleUnlessTheDisplayNamesOne) {
    using enum PromotionEndRunBannerWidgetType;
    const auto kindOf = [](std::initializer_list<std::string_view> products, PromotionEndRunBannerWidgetType named,
                           bool onSale) {
        PromotionData promotion = Offering(products, PromotionPopupType::Default);
        promotion.EndRunBannerDisplayData = MakeShared<EndRunBannerDisplayData>();
        promotion.EndRunBannerDisplayData->SubType = named;
        if (onSale) promotion.ProductSales.push_back(MakeShared<SalesData>());
        return PromotionsHelper::GetEndRunBannerTypeByPromotionProduct(promotion);
    };
    // The explorer bundle holds a courier and keys; the value pack holds only things that are used up.
    EXPECT_EQ(kindOf({"promo_explorer_bundle"}, Default, true), MixedContent);
    EXPECT_EQ(kindOf({"value_pack_1"}, Default, true), SingleProduct);
    EXPECT_EQ(kindOf({"tavrin_gala", "zuzka_gala"}, Default, true), Default);
    EXPECT_EQ(kindOf({"promo_explorer_bundle"}, SingleProduct, true), SingleProduct);
    EXPECT_EQ(kindOf({"promo_explorer_bundle"}, Default, false), Default);

    // Thumbnails show for anything but a single bundle without consumables.
    EXPECT_TRUE(
        PromotionsHelper::ShouldShowThumbnails(Offering({"promo_explorer_bundle"}, PromotionPopupType::Default)));
    EXPECT_TRUE(
        PromotionsHelper::ShouldShowThumbnails(Offering({"tavrin_gala", "zuzka_gala"}, PromotionPopupType::Default)));
    // Only a bundle has consumables to show on their own: a single courier or coin pack is no bundle.
    for (const std::string_view single : {"orlo_default", "coins_small"}) {
        const PromotionData promotion = Offering({single}, PromotionPopupType::Default);
        EXPECT_FALSE(promotion.GetConsumablesFromPromoBundle()) << single;
        EXPECT_TRUE(PromotionsHelper::ShouldShowThumbnails(promotion)) << single;
    }
}

TEST_F(PromotionsHelperTest, ThePromotionsSchemaAsksForASaleAndNamesWhatItRefersTo) {
    const Shared<JsonDict> schema = JsonSchemaGenerator::Generate(TypeOf<PromotionDataCollection>());
    const Shared<JsonDict> definitions = schema->GetDict("definitions");
    const Shared<JsonDict> promotion = definitions->GetDict(TypeOf<PromotionData>().FullName())->GetDict("properties");
    EXPECT_EQ(promotion->GetDict("productSales")->GetInt("minItems"), 1);
    EXPECT_EQ(promotion->GetDict("id")->GetString("$brantelReferenceable"), TypeOf<PromotionData>().FullName());
    EXPECT_EQ(promotion->GetDict("linkedEvent")->GetString("$brantelClassReference"),
              TypeOf<LiveEventData>().FullName());
    EXPECT_EQ(promotion->GetDict("linkedChallenge")->GetString("$brantelClassReference"),
              TypeOf<ChallengeData>().FullName());
    const Shared<JsonDict> scheduled =
        definitions->GetDict(TypeOf<ScheduledPromotionData>().FullName())->GetDict("properties");
    EXPECT_EQ(scheduled->GetDict("id")->GetString("$brantelClassReference"), TypeOf<PromotionData>().FullName());
}

TEST_F(PromotionsHelperTest, TheButtonOffersAPurchaseUntilEverythingIsOwned) {
    const Shared<ScheduledPromotionData> trio = Running("outfit_trio");
    ASSERT_TRUE(trio);
    const struct {
        const char* action;
        PurchaseDisplayState expected;
    } cases[] = {
        {"Inspect", PurchaseDisplayState::None},
        {"OpenStore", PurchaseDisplayState::View},
        {"OpenChallenge", PurchaseDisplayState::View},
        {"OpenPopup", PurchaseDisplayState::View},
        {"PurchaseOrView", PurchaseDisplayState::Purchase},
        {"openpopup", PurchaseDisplayState::None},
    };
    for (const auto& [action, expected] : cases) {
        HomeButtonPromotionDisplayData display;
        display.CallToActionType = action;
        EXPECT_EQ(PromotionsHelper::GetButtonVisualState(display, *trio), expected) << action;
    }

    HomeButtonPromotionDisplayData purchase;
    purchase.CallToActionType = "PurchaseOrView";
    for (const std::string_view id : {"tavrin_gala", "zuzka_gala", "pell_gala"}) {
        const Shared<ProductData> product = Product(id);
        Wallet().SetCurrency(product->Cost->CurrencyType, product->Cost->Value);
        ASSERT_TRUE(Shop().TryPurchaseProduct(product).IsSuccess()) << id;
    }
    EXPECT_EQ(PromotionsHelper::GetButtonVisualState(purchase, *trio), PurchaseDisplayState::View);

    ScheduledPromotionData empty = *trio;
    empty.PromotionData = MakeShared<PromotionData>(*trio->PromotionData);
    empty.PromotionData->ProductsData.clear();
    EXPECT_EQ(PromotionsHelper::GetButtonVisualState(purchase, empty), PurchaseDisplayState::None);
}

TEST_F(PromotionsHelperTest, TheMainMenuOpensTheFirstEligiblePopupAndHoldsItBackForItsCooldown) {
    // The explorer bundle comes first and waits an hour; the coin deals have no cooldown and never open by
    // themselves; the board pick is next.
    ASSERT_TRUE(PromotionsHelper::CanShowPromotionPopups());
    ASSERT_TRUE(PromotionsHelper::TryShowPromotionPopup(true));
    EXPECT_TRUE(NavigationManager::Instance().HasNavigationQueued());
    const Shared<PromotionData> explorer = Running("explorer_bundle")->PromotionData;
    const Shared<PromotionData> boards = Running("board_pick")->PromotionData;
    const DateTime now = AppCore::Time().UTCTime();
    EXPECT_EQ(PromotionsHelper::GetMainPromotionTimestamp(*explorer), now + TimeSpan::FromSeconds(3600));
    EXPECT_LE(PromotionsHelper::GetMainPromotionTimestamp(*boards), now);
    EXPECT_FALSE(PromotionsHelper::CanShowPromotionPopup(*Running("explorer_bundle")));
    EXPECT_FALSE(PromotionsHelper::CanShowPromotionPopup(*Running("coin_deals")));
    EXPECT_TRUE(PromotionsHelper::CanShowPromotionPopup(*Running("board_pick")));

    // The record outlasts this run of the app; the run's own map holds it even if the record is replaced.
    EXPECT_EQ(CurrentUISeen().GetOrCreatePromotionSeenInfo("explorer_bundle")->NextShowTime,
              now + TimeSpan::FromSeconds(3600));
    CurrentUISeen().PromotionsSeenInfo.Clear();
    EXPECT_FALSE(PromotionsHelper::IsMainMenuCooldownOverForPopup(*explorer));

    PromotionsHelper::ResetRunCooldowns();
    PopupPromotionDisplayData fiveMinutes;
    fiveMinutes.MainScreenCooldownSeconds = 300;
    PromotionsHelper::ResetCooldownForPopup(fiveMinutes, *explorer);
    GoTo(now + TimeSpan::FromSeconds(299));
    EXPECT_FALSE(PromotionsHelper::IsMainMenuCooldownOverForPopup(*explorer));
    GoTo(now + TimeSpan::FromSeconds(300));
    EXPECT_TRUE(PromotionsHelper::IsMainMenuCooldownOverForPopup(*explorer));

    // Once everything of it is owned, it never opens by itself.
    Wallet().SetCurrency(CurrencyType::Coins, 5000);
    ASSERT_TRUE(Shop().TryPurchaseProduct(Product("promo_explorer_bundle")).IsSuccess());
    EXPECT_FALSE(PromotionsHelper::CanShowPromotionPopup(*Running("explorer_bundle")));
}

TEST_F(PromotionsHelperTest, APurchaseWithoutAProductOrAnUnknownActionDoesNothing) {
    PurchaseFlowController flow;
    const int coins = Coins();
    {
        // The flow refuses the missing product, as any purchase of nothing.
        const ExpectError error("Attempted to purchase an unexpectedly null product");
        PromotionsHelper::PurchaseAction(nullptr, &flow);
        RunFrames(5);
    }
    EXPECT_EQ(Coins(), coins);

    // An action name is matched exactly; one that is no action opens nothing.
    const Shared<ScheduledPromotionData> trio = Running("outfit_trio");
    HomeButtonPromotionDisplayData display;
    display.CallToActionType = "openPopup";
    PromotionsHelper::PerformAction(&flow, display, trio, false);
    EXPECT_FALSE(NavigationManager::Instance().HasNavigationQueued());

    // A promotion that offers nothing has no first product: its purchase is refused by the flow.
    ScheduledPromotionData empty = *trio;
    empty.PromotionData = MakeShared<PromotionData>(*trio->PromotionData);
    empty.PromotionData->ProductsData.clear();
    display.CallToActionType = "PurchaseOrView";
    {
        const ExpectError unsold("None product added to Promotion outfit_trio");
        const ExpectError error("Attempted to purchase an unexpectedly null product");
        PromotionsHelper::PerformAction(&flow, display, MakeShared<ScheduledPromotionData>(empty), false);
        RunFrames(5);
    }
    EXPECT_EQ(Coins(), coins);
}

TEST_F(PromotionsHelperTest, AnInspectionWithNoViewMappedIsNamedAndStillGoesToTheNavigation) {
    // No inspect view is mapped for bundles: the slip is named and the navigation still answers the tap, with its
    // error dialog, rather than the tap doing nothing.
    ASSERT_TRUE(RunUntil([] { return NavigationManager::Instance().IsReadyForNavigation(); }, 600));
    {
        const ExpectError unmapped("Inspect Action: No ViewConfig is mapped to product type Bundle");
        const ExpectError unsupported("Product type not supported : Bundle");
        PromotionsHelper::PerformInspectAction(Product("promo_explorer_bundle"), false);
    }
    EXPECT_TRUE(NavigationManager::Instance().HasNavigationQueued());
}

TEST_F(PromotionsHelperTest, PurchaseOrViewShowsTheCourierOnceTheCappedDealBeforeItHasSoldOut) {
    // The coins are capped at one purchase in this offer and come before the courier: once they are bought, the
    // promotion counts as owned and its call to action shows the courier instead of buying.
    const auto entry = MakeShared<ScheduledPromotionData>();
    const Shared<PromotionData> promotion = Read<PromotionData>(R"({"id": "deal_then_courier", "productSales": [
        {"productID": "coins_small", "purchaseCap": 1}, {"productID": "tavrin_gala"}]})");
    entry->ID = promotion->ID;
    entry->TimeSlotId = "promo_season";
    entry->InitPromotionData(promotion);
    DefaultPromotionStrategy strategy;
    strategy.SetProductCollection(GameData().Products);
    std::vector<Shared<SalesData>> sales;
    strategy.ResolveProductSales(*entry, sales,
                                 TimeSlotStatus(0, DateTime::Utc(2025, 1, 13), DateTime::Utc(2025, 1, 20), true));
    ASSERT_TRUE(Profile().Shop->IncrementPurchaseCount(entry->ID, *Product("coins_small")));

    // Without a purchase flow nothing could be bought: the view is the only thing that may happen.
    PromotionsHelper::PerformPurchaseOrView(promotion, Product("tavrin_gala"), nullptr, false);
    EXPECT_TRUE(NavigationManager::Instance().HasNavigationQueued());
}

TEST_F(PromotionsHelperTest, APromotionWithoutAPopupOpensTheCourierOfItsBundleWithThatOutfitSelected) {
    // The explorer bundle holds keys and a courier in her work clothes; with no popup to show, the courier's view
    // opens on that outfit.
    const auto entry = MakeShared<ScheduledPromotionData>();
    entry->ID = "no_popup";
    entry->PromotionData = MakeShared<PromotionData>();
    entry->PromotionData->ID = entry->ID;
    entry->PromotionData->ProductsData.push_back(Product("promo_explorer_bundle"));
    ASSERT_TRUE(RunUntil([] { return NavigationManager::Instance().IsReadyForNavigation(); }, 600));
    PromotionsHelper::PerformOpenPopupAction(entry, Product("promo_explorer_bundle"), false, false);
    const auto selected = [] {
        const Shared<NavigationContext> context = NavigationManager::Instance().CurrentViewContext();
        return context ? context->TryGet<ItemPanelStateInfo>() : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return selected() != nullptr; }, 600));
    ASSERT_TRUE(selected()->AutoSelectItem);
    EXPECT_EQ(selected()->AutoSelectItem->ItemId(), "mibbet");
    EXPECT_EQ(selected()->AutoSelectItem->SkinId(), "default");
}

}  // namespace
}  // namespace Brantel::Vovezur
