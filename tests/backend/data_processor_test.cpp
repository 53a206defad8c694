/*
 * Checks how a processing of the game data rewrites the shop and tells its listeners about it. The
 * tests change the game data of the economy fixture, then hand sales straight to the processor or
 * run a whole processing, and read the result from the products and groups. A whole processing
 * also undoes earlier sales, so a test looks at a sale before the next one runs.
 */
#include <gmock/gmock.h>

#include "backend/gamedata/data_processor.h"
#include "json/validation/json_schema.h"
#include "json/validation/json_schema_generator.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/shop/products/sales_data.h"
#include "meta/shop/shop_data.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

class DataProcessorTest : public Testing::EconomyFixture {
protected:
    static void ApplySales(std::string_view json) {
        DataProcessor::ProcessShopSales(GameData(), JsonApi::Deserialize<std::vector<Shared<SalesData>>>(json));
    }
};

TEST_F(DataProcessorTest, ASlotThatOpensOrClosesSetsOffOneFullProcessing) {
    const DateTime start = DateTime::Utc(2025, 12, 31, 23, 50);
    const DateTime end = DateTime::Utc(2026, 1, 1, 0, 10);
    GoTo(start.AddMinutes(-10));
    const Object owner;
    const auto observe = [&] {
        AppManagers::Scheduler().ObserveTimeSlot("party", Clock::UtcNow(), start, end, Profile());
    };
    observe();
    std::string heard;
    GameDataManager& data = GameDataManager::Instance();
    data.OnPreGameDataProcessed.Add(&owner, [&] { heard += "pre "; });
    // The listener observes the slot afresh and asks for promotions in the middle of the
    // processing. That request is dropped: the expected text holds no "promotions".
    data.OnGameDataProcessed.Add(&owner, [&] {
        heard += "processed ";
        observe();
        DataProcessor::ProcessPromotions();
    });
    data.OnPostGameDataProcessed.Add(&owner, [&] { heard += "post"; });
    data.OnPromotionsProcessed.Add(&owner, [&] { heard += "promotions"; });

    // Midnight is a full hour, which counts too.
    const std::pair<int, bool> steps[] = {{-1, false}, {1, true}, {5, false}, {15, true}, {19, false}, {21, true}};
    // The slot lasts 20 minutes from 23:50, so minute 1 finds it open, minute 15 is 00:05 and past
    // the full hour, and minute 21 finds it closed. Minutes 5 and 19 cross nothing.
    for (const auto& [minutes, isProcessed] : steps) {
        GoTo(start.AddMinutes(minutes));
        RunFrames(120);
        // Emptying the text at each step makes a second processing show as a doubled text and
        // keeps it out of the next step.
        EXPECT_EQ(std::exchange(heard, ""), isProcessed ? "pre processed post" : "") << minutes;
    }
    DataProcessor::ProcessPromotions();
    EXPECT_EQ(heard, "promotions");
}

TEST_F(DataProcessorTest, AFailureHoldsPromotionsBackUntilAFullProcessingEnds) {
    const Object owner;
    int promotionsProcessed = 0;
    GameDataManager::Instance().OnPromotionsProcessed.Add(&owner, [&] { ++promotionsProcessed; });
    const Shared<ShopData> shop = std::exchange(GameData().Shop, nullptr);
    EXPECT_THROW(DataProcessor::ProcessData(), NullReferenceException);
    GameData().Shop = shop;
    EXPECT_TRUE(DataProcessor::ProcessInProgress());
    // The failed run still counts as in progress, so this call does nothing. It isn't made up for
    // later either: the count ends at 1, not 2.
    DataProcessor::ProcessPromotions();
    EXPECT_EQ(promotionsProcessed, 0);

    DataProcessor::ProcessData();
    EXPECT_FALSE(DataProcessor::ProcessInProgress());
    DataProcessor::ProcessPromotions();
    EXPECT_EQ(promotionsProcessed, 1);
}

TEST_F(DataProcessorTest, TheFirstSaleWinsAndTheNextProcessingUndoesIt) {
    // The percentage is the part of the price that stays: 101 * 0.7 = 70.7, which is cut to 70.
    Product("headstart_single")->Cost->Value = 101;
    // The second sale on hoverboard_single loses to the first, and the two that name an unknown
    // "gone" are passed over without an error.
    ApplySales(R"([{"productGroupID":"singleUse","discountPercentage":0.7},
        {"productID":"hoverboard_single","discountPrice":{"currencyType":"Keys","value":1}},
        {"productID":"hoverboard_single","discountPercentage":0.1},
        {"productID":"mystery_box","replacementProduct":"token_box"},
        {"productID":"gone","discountPercentage":0.5}, {"productGroupID":"gone","discountPercentage":0.5}])");
    // Group ids are found whatever their case: this is the group read below as "singleUse".
    DataProcessor::AddProductToGroup(Product("coins_small"), *GameData().Shop->GetProductGroup("singleuse"),
                                     ProductOrigin::Event);
    EXPECT_EQ(Product("headstart_single")->Cost->Value, 70);
    EXPECT_EQ(*Product("hoverboard_single")->Cost, Currency(CurrencyType::Keys, 1));
    EXPECT_EQ(Product("mystery_box")->Items.at(0)->ID, "token_box");

    DataProcessor::ProcessData();
    // 101 is the price set above, so the undoing restores what stood before the sale.
    EXPECT_EQ(Product("headstart_single")->Cost->Value, 101);
    EXPECT_EQ(Product("hoverboard_single")->Cost->CurrencyType, CurrencyType::Coins);
    EXPECT_EQ(Product("mystery_box")->Items.at(0)->ID, "mystery_box");
    EXPECT_FALSE(GameData().Shop->GetProductGroup("singleUse")->ContainsProduct(Product("coins_small")));
}

TEST_F(DataProcessorTest, AProductWithoutAPriceTakesAReplacementButNoPriceSale) {
    Product("headstart_single")->Cost = nullptr;
    Product("mystery_box")->Cost = nullptr;
    ApplySales(R"([{"productID":"headstart_single","discountPercentage":0.5},
        {"productID":"headstart_single","discountPrice":{"currencyType":"Keys","value":1}},
        {"productID":"mystery_box","replacementProduct":"token_box"}])");
    // Both price sales need a cost to work on, and a skipped sale leaves no sales info.
    EXPECT_FALSE(Product("headstart_single")->ProductSalesInfo);
    EXPECT_EQ(Product("mystery_box")->Items.at(0)->ID, "token_box");
    EXPECT_TRUE(Product("mystery_box")->ProductSalesInfo);
}

TEST_F(DataProcessorTest, EachProductOfAGroupSaleKeepsItsOwnStoreId) {
    Product("value_pack_1")->Cost = Read<Currency>(R"({"currencyType":"IAP","iapId":"one"})");
    Product("value_pack_2")->Cost = Read<Currency>(R"({"currencyType":"IAP","iapId":"two"})");
    // One sale price without an iapId serves the whole group, so the products need copies of it
    // that carry their own ids. A shared object would end with the same id in both.
    ApplySales(R"([{"productGroupID":"valuePacks","discountPrice":{"currencyType":"IAP","value":1}}])");
    EXPECT_EQ(Product("value_pack_1")->Cost->IAPId, "one");
    EXPECT_EQ(Product("value_pack_2")->Cost->IAPId, "two");
    EXPECT_TRUE(Product("value_pack_2")->ProductSalesInfo);
    EXPECT_FALSE(Product("value_pack_3")->ProductSalesInfo);
}

TEST_F(DataProcessorTest, APromotedBundleStandsAmongTheCouriersOrBoardsThatItHolds) {
    GoTo(DateTime::Utc(2025, 1, 15, 12));  // The explorer bundle runs: a courier and keys.
    DataProcessor::ProcessData();
    const Shared<ProductData> bundle = Product("promo_explorer_bundle");
    EXPECT_TRUE(GameData().Shop->GetProductGroup(ProductGroupData::kCharacters)->ContainsProduct(bundle));
    EXPECT_FALSE(GameData().Shop->GetProductGroup(ProductGroupData::kBoards)->ContainsProduct(bundle));
    EXPECT_EQ(bundle->Origin, ProductOrigin::PromotionBundle);
}

TEST(GameDataValidators, ShapeTheSchemaOfProducts) {
    const std::string schema =
        JsonApi::Serialize(Shared<JsonDict>(JsonSchemaGenerator::Generate(TypeOf<ProductDataCollection>())));
    for (
        const char* rule : {
            R"("then":{"properties":{"id":{"type":"string","enum":["None","Coins","Keys",)",
            R"("then":{"properties":{"cost":{"type":"object","properties":{"iapType":{"const":"NonConsumable"}}}}})",
            R"({"productType":{"not":{"const":"Bundle"}}}},"then":{"properties":{"items":{"type":"array","maxItems":1})",
        }) {
        // The rules are matched as text, so the order of the keys in the serialized schema counts
        // too.
        EXPECT_THAT(schema, testing::HasSubstr(rule));
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
