/*
 * Exercises how authored promotions become offers: reading and collecting entries, choosing their
 * products through the strategies, storing capped or drawn offers in the profile, and answering
 * the shop's questions about what is active, valid, owned or sold out. Some tests build an entry
 * from JSON and hand it straight to a strategy, which fills the entry's products and a list of
 * sales. Others move the clock and run the data processing over the authored data, so the clock
 * has to be set before the processing. Between the two, some install hand-made entries and product
 * mappings in the shop, replacing what it held.
 */
#include <gmock/gmock.h>

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "backend/gamedata/data_processor.h"
#include "core/requirements/requirements_collection.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/events/scheduler/time_slot_status.h"
#include "meta/shop/promotions/abstract_promotion_strategy.h"
#include "meta/shop/promotions/base_random_promotion_strategy.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/shop_model.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

using Testing::ExpectError;

// An entry made here is unknown to the shop until a test passes it to
// SetNewProductPromotionMapping. The helpers are static, so lambdas inside the tests can call them
// without capturing anything.
class PromotionsTest : public Testing::EconomyFixture {
protected:
    /// An entry of the promotion in the always-running slot, attached as a processing attaches it.
    static Shared<ScheduledPromotionData> Entry(std::string_view promotionJson, bool userCatered = false,
                                                int offerFrequency = 600) {
        // The concrete type has to be chosen at creation, because the offer frequency is a field
        // of the user-catered type. For an ordinary entry offerFrequency is ignored.
        Shared<ScheduledPromotionData> entry;
        if (userCatered) {
            const auto catered = MakeShared<UserCateredPromotionData>();
            catered->OfferFrequency = offerFrequency;
            entry = catered;
        } else {
            entry = MakeShared<ScheduledPromotionData>();
        }
        const Shared<PromotionData> promotion = Read<PromotionData>(promotionJson);
        entry->ID = promotion->ID;
        entry->TimeSlotId = "promo_season";
        // Attaching the promotion leaves its ProductsData empty. A strategy, or the test itself,
        // has to add products before the entry offers anything, and several tests rely on that
        // gap.
        entry->InitPromotionData(promotion);
        return entry;
    }

    // Reads the products that the entry holds now, not the sales it was authored with, so before a
    // resolution the result is empty. Order is kept, which the ElementsAre checks depend on.
    static std::vector<std::string> Offered(const ScheduledPromotionData& entry) {
        std::vector<std::string> ids;
        for (const Shared<ProductData>& product : entry.PromotionData->ProductsData) {
            ids.push_back(product->Id);
        }
        return ids;
    }

    // The window from 2025 to 2030 is the same for each call and only the occurrence differs, so a
    // changed result between two calls can't come from the dates.
    static TimeSlotStatus Status(int occurrence) {
        return {occurrence, DateTime::Utc(2025, 1, 1), DateTime::Utc(2030, 1, 1), true};
    }

    // Keeps the order in which the shop returns its entries. Tests of authored data compare
    // without order, while those that install their own entries compare with it.
    static std::vector<std::string> Active() {
        std::vector<std::string> ids;
        for (const Shared<ScheduledPromotionData>& entry : Shop().GetActivePromotions()) {
            ids.push_back(entry->ID);
        }
        return ids;
    }
};

// Two kinds of lookup are kept apart here: a promotion is found whatever the case of its id, while
// a scheduled entry needs the exact spelling. The ids "summer" and "Summer" are both present so
// that a wrong match would show.
TEST_F(PromotionsTest, EntriesAreCollectedAdHocFirstThenByPriorityAndLookedUp) {
    const Shared<PromotionDataCollection> collection = Read<PromotionDataCollection>(R"({
        "promotions": [{"id": "Summer", "productSales": [{"productID": "coins_small"}]}],
        "adHocPromotions": [{"id": "summer", "timeSlot": "promo_season"}, {"id": "Summer", "timeSlot": "promo_season"},
                            {"id": "Summer", "timeSlot": "promo_daily"}],
        "userCateredPromotions": [
            {"id": "five", "timeSlot": "promo_daily", "offerFrequency": 1, "priority": 5},
            {"id": "one", "timeSlot": "promo_daily", "offerFrequency": 1, "priority": 1},
            {"id": "three", "timeSlot": "promo_daily", "offerFrequency": 1, "priority": 3}]})");
    // AllPromotions is read after this call, which merges the ad hoc and the user-catered lists
    // into one.
    collection->CollectAllPromotions();
    std::vector<std::string> order;
    for (const auto& entry : collection->AllPromotions) {
        order.push_back(entry->ID);
    }
    // The three ad hoc entries keep their authored order. The catered ones are authored with
    // priorities 5, 1, 3 and come out as 1, 3, 5, so a lower number comes earlier in this list.
    EXPECT_THAT(order, testing::ElementsAre("summer", "Summer", "Summer", "one", "three", "five"));

    EXPECT_EQ(collection->GetPromotionData("SUMMER")->ID, "Summer");
    EXPECT_EQ(collection->GetScheduledDataPromotion("SUMMER", false), nullptr);
    // Index 1 rather than 0: the entry at 0 is "summer", which differs in case and is passed over.
    EXPECT_EQ(collection->GetScheduledDataPromotion("Summer", false), collection->AllPromotions[1]);
    // The second argument asks for an entry that has its promotion attached. None has one yet, so
    // the same id that was just found gives null.
    EXPECT_EQ(collection->GetScheduledDataPromotion("Summer", true), nullptr);
    // Attaches the third entry and leaves the second, with the same id, bare. A search for
    // attached entries must then go past index 1 and return index 2 instead of stopping at the
    // first matching id.
    collection->AllPromotions[2]->InitPromotionData(collection->GetPromotionData("Summer"));
    EXPECT_EQ(collection->GetScheduledDataPromotion("Summer", true), collection->AllPromotions[2]);
    EXPECT_TRUE(collection->HasActivePromotion("Summer"));
}

// Covers three things about displays: the defaults they take when the JSON is silent, the order
// and lookup of the gathered displays, and how the common looks combine with a display's own
// override.
TEST_F(PromotionsTest, DisplaysShareTheCommonLooksWithTheirOwnOverrides) {
    const Shared<ScheduledPromotionData> entry = Entry(R"({
        "id": "p", "productSales": [{"productID": "coins_small"}],
        "sharedDisplay": {"headlineTextKey": "h", "descriptionTextKey": "d", "additionalTextKey": "a", "colorSchema": "c"},
        "popup": {"override": {"headlineTextKey": "", "descriptionTextKey": "d2", "additionalTextKey": "a2"}},
        "shopWidgets": [{"widget": "one"}, {"widget": "two", "subType": "CurrencyPack", "callToActionType": "Nonsense"}],
        "homeButton": {}})");
    PromotionData& promotion = *entry->PromotionData;
    // Neither timer flag is in the JSON, so these are defaults, and they differ: on for the
    // promotion, off for its home button. The empty homeButton object is still enough to create
    // that display.
    EXPECT_TRUE(promotion.ShowTimer);
    EXPECT_FALSE(promotion.HomeButtonPromotionDisplayData->ShowTimer);

    std::vector<DisplayInfoType> types;
    for (const auto& display : promotion.GatherAllPromotionDisplays()) {
        types.push_back(display->GetDisplayInfoType());
    }
    // The order goes by kind, not by the JSON, where the popup and the widgets are written before
    // the home button. Both shop widgets are gathered.
    EXPECT_THAT(types, testing::ElementsAre(DisplayInfoType::HomeButton, DisplayInfoType::Popup,
                                            DisplayInfoType::ShopWidget, DisplayInfoType::ShopWidget));
    // With two shop widgets, a lookup by kind gives the first one. To reach the second, the lookup
    // has to go by its subtype, and a kind that has no display gives null.
    EXPECT_EQ(promotion.GetDisplayOfType(DisplayInfoType::ShopWidget), promotion.ShopPromotionDisplayData[0]);
    EXPECT_EQ(promotion.GetShopDisplayDataBySubtype(PromotionShopWidgetType::CurrencyPack)->Widget, "two");
    EXPECT_EQ(promotion.GetDisplayOfType(DisplayInfoType::EndRunBanner), nullptr);

    // Each field is merged by itself. The override's empty headline counts as not given, so "h"
    // stays; its description "d2" replaces "d"; the colour scheme isn't overridden and stays "c".
    // The additional text stays at the shared "a" although the override names "a2".
    const SharedPromotionDisplayData& popup = *promotion.PopupPromotionDisplayData->SharedDisplayData;
    EXPECT_EQ(popup.HeadlineTextKey, "h");
    EXPECT_EQ(popup.DescriptionTextKey, "d2");
    EXPECT_EQ(popup.AdditionalTextKey, "a");
    EXPECT_EQ(popup.ColorSchema, "c");

    // An action name that is none does nothing, rather than falling back to another action.
    EXPECT_EQ(promotion.PopupPromotionDisplayData->GetCallActionType(), CallToActionType::OpenPopup);
    EXPECT_EQ(promotion.ShopPromotionDisplayData[1]->GetCallActionType(), std::nullopt);
    // An empty name is not an unknown name: it falls back to OpenPopup, as the popup above does
    // without naming an action, whereas "Nonsense" gave no action at all.
    promotion.ShopPromotionDisplayData[0]->CallToActionType = "";
    EXPECT_EQ(promotion.ShopPromotionDisplayData[0]->GetCallActionType(), CallToActionType::OpenPopup);
    // Action names are matched with their case, so "openstore" is as unknown as "Nonsense".
    promotion.ShopPromotionDisplayData[0]->CallToActionType = "openstore";
    EXPECT_EQ(promotion.ShopPromotionDisplayData[0]->GetCallActionType(), std::nullopt);
}

// Mixed content needs exactly one product, that product has to be a bundle, and the bundle has to
// hold both kinds of things. Each false row breaks one of these: the value pack has no lasting
// part, the third row adds a second product, the fourth has none, and a board is no bundle.
TEST_F(PromotionsTest, MixedContentIsOneBundleOfLastingAndUsedUpThings) {
    const struct {
        std::vector<std::string> products;
        bool mixed;
    } cases[] = {
        {{"promo_explorer_bundle"}, true},
        {{"value_pack_1"}, false},
        {{"promo_explorer_bundle", "coins_small"}, false},
        {{}, false},
        {{"board_kite"}, false},
    };
    for (const auto& [products, mixed] : cases) {
        // No strategy runs here, so the sale of "x" is never looked up and the products pushed
        // below are the whole offer. A new entry for each case keeps the products of one row out
        // of the next.
        const Shared<ScheduledPromotionData> entry = Entry(R"({"id": "p", "productSales": [{"productID": "x"}]})");
        for (const std::string& id : products) {
            entry->PromotionData->ProductsData.push_back(Product(id));
        }
        EXPECT_EQ(entry->PromotionData->HasMixedContent(), mixed) << testing::PrintToString(products);
    }
}

// The occurrence number picks the sale, wrapping round at the end of the list: with three sales,
// occurrences 0, 1 and 2 give the first, second and third, and 3 gives the first again.
TEST_F(PromotionsTest, ARecurringPromotionOffersItsSalesInTurnAndNoneWithoutSales) {
    RecurringPromotionStrategy strategy;
    strategy.SetProductCollection(GameData().Products);
    const Shared<ScheduledPromotionData> entry = Entry(R"({"id": "r", "type": "Recurring", "productSales": [
        {"productID": "coins_small"}, {"productID": "coins_medium"}, {"productID": "coins_large"}]})");
    std::vector<std::string> offered;
    for (const int occurrence : {0, 1, 2, 3}) {
        std::vector<Shared<SalesData>> sales;
        strategy.ResolveProductSales(*entry, sales, Status(occurrence));
        // The same entry is resolved four times, so reading its first product also shows that a
        // resolution replaces the earlier products. If they were appended, coins_small would stay
        // in front for each occurrence.
        offered.push_back(Offered(*entry).at(0));
        EXPECT_EQ(sales.size(), 1u);
    }
    EXPECT_THAT(offered, testing::ElementsAre("coins_small", "coins_medium", "coins_large", "coins_small"));

    const Shared<ScheduledPromotionData> empty = Entry(R"({"id": "e", "type": "Recurring", "productSales": []})");
    // Puts a leftover product in the entry beforehand. The empty result below then proves that the
    // resolution cleared it, not merely that nothing was added.
    empty->PromotionData->ProductsData.push_back(Product("coins_small"));
    std::vector<Shared<SalesData>> sales;
    // Has to exist before the call that logs the error, and it stays in force to the end of the
    // test.
    const ExpectError error("has no sales to offer");
    strategy.ResolveProductSales(*empty, sales, Status(4));
    EXPECT_TRUE(Offered(*empty).empty());
    EXPECT_TRUE(sales.empty());
}

// An uncapped offer leaves nothing in the profile, while a capped one is stored, because its
// purchases have to be counted against the cap. Resolving it again must find that stored offer and
// not start a new one, or the player's count would go back to zero.
TEST_F(PromotionsTest, ADefaultPromotionRemembersACappedOfferForItsSlot) {
    DefaultPromotionStrategy strategy;
    strategy.SetProductCollection(GameData().Products);
    const Shared<ScheduledPromotionData> plain =
        Entry(R"({"id": "plain", "productSales": [{"productID": "coins_small", "discountPercentage": 0.5}]})");
    std::vector<Shared<SalesData>> sales;
    strategy.ResolveProductSales(*plain, sales, Status(0));
    EXPECT_THAT(Offered(*plain), testing::ElementsAre("coins_small"));
    EXPECT_EQ(Profile().Shop->GetResolvedPromotion("plain"), nullptr);

    const Shared<ScheduledPromotionData> capped =
        Entry(R"({"id": "capped", "productSales": [{"productID": "coins_small", "purchaseCap": 2}]})");
    strategy.ResolveProductSales(*capped, sales, Status(0));
    // Kept so that the later check can compare with this very instance. An equal but newly made
    // offer would have lost the purchase counted in between.
    const Shared<ResolvedPromotionInstance> offer = Profile().Shop->GetResolvedPromotion("capped");
    ASSERT_NE(offer, nullptr);
    Profile().Shop->IncrementPurchaseCount("capped", *Product("coins_small"));
    // Resolves once more with the occurrence moved from 0 to 1 but the same window. The stored
    // offer and its count of 1 out of 2 both survive.
    strategy.ResolveProductSales(*capped, sales, Status(1));
    EXPECT_EQ(Profile().Shop->GetResolvedPromotion("capped"), offer);
    EXPECT_EQ(Profile().Shop->GetPurchaseCount("capped", *Product("coins_small")), 1);
    // Three resolutions wrote to this one list, yet it holds two sales: the plain one and the
    // capped one. The repeated resolution added no third.
    EXPECT_EQ(sales.size(), 2u);
}

// The profile's stored offer can lack a product that the promotion now sells. Counting a purchase
// of that product must add it to the existing offer; making a new offer would forget that the
// coins are sold out.
TEST_F(PromotionsTest, ACappedPurchaseMissingFromItsStoredOfferJoinsItAndKeepsTheOtherCounts) {
    const Shared<ScheduledPromotionData> entry = Entry(R"({"id": "capped", "productSales": [
        {"productID": "coins_small", "purchaseCap": 1}, {"productID": "hoverboard_single", "purchaseCap": 3}]})");
    // Maps product ids to the promotion that sells them. The purchases below pass the plain
    // products, which carry no link to a promotion themselves, so the shop needs this map to know
    // where to count them.
    CaseBlindMap<std::string> offers;
    offers.Set("coins_small", "capped");
    offers.Set("hoverboard_single", "capped");
    Shop().SetNewProductPromotionMapping({entry}, offers);
    const Shared<TimeSlotData> slot = entry->TimeSlot();
    ASSERT_NE(slot, nullptr);

    // Resolved an hour into the slot, with only the coins in it, and those sold out.
    const DateTime resolved = SchedulerManager::GetTimeSlotStatus(slot).StartTime + TimeSpan::FromHours(1);
    // The offer time is deliberately not the start of the slot. An offer that was made afresh and
    // dated from the slot's start would differ by an hour, and the OfferTime check would catch it.
    Profile().Shop->SaveResolvedPromotion("capped", *slot, {Product("coins_small")}, resolved);
    Shop().CountPromotionPurchase(*Product("coins_small"));
    // The hoverboard isn't in the stored offer, so this is the purchase that has to join it. The
    // coins' count of 1, made just before, has to stay.
    Shop().CountPromotionPurchase(*Product("hoverboard_single"));

    EXPECT_EQ(Profile().Shop->GetResolvedPromotion("capped")->OfferTime, resolved);
    EXPECT_EQ(Profile().Shop->GetPurchaseCount("capped", *Product("coins_small")), 1);
    EXPECT_EQ(Profile().Shop->GetPurchaseCount("capped", *Product("hoverboard_single")), 1);
    // The coins are capped at 1 and bought once. The cap still counts as reached after the
    // hoverboard joined.
    EXPECT_TRUE(Shop().IsPromotionCapReached(*Product("coins_small")));
}

// An owned product is no candidate, however heavy its weight. When no candidate is left, or none
// of several carries a weight, the promotion offers nothing and no offer is stored for it.
TEST_F(PromotionsTest, ARandomPromotionSkipsWhatIsOwnedAndOffersNothingWithoutWeights) {
    // The fixed seed makes the draws the same on each run.
    RandomNotOwnedPromotionStrategy strategy{BrantelRandom(7)};
    strategy.SetProductCollection(GameData().Products);
    Wallet().SetCurrency(CurrencyType::Coins, 1000000);
    // Owning the kite is the precondition of both the loop and the "owned" case, so a failed
    // purchase stops the test here.
    ASSERT_TRUE(Shop().TryPurchaseProduct(Product("board_kite")).IsSuccess());

    for (int draw = 0; draw < 8; ++draw) {
        // By weight alone the kite would win five draws in six, so its absence comes from the
        // ownership and not from the odds.
        const Shared<ScheduledPromotionData> entry = Entry(R"({"id": "pick", "type": "RandomNotOwned", "productSales": [
            {"productID": "board_kite", "weight": 5}, {"productID": "board_zipper", "weight": 1}]})");
        std::vector<Shared<SalesData>> sales;
        strategy.ResolveProductSales(*entry, sales, Status(0));
        EXPECT_THAT(Offered(*entry), testing::ElementsAre("board_zipper"));
    }

    // The only sale is of the owned kite, which leaves no candidate at all, in contrast to the
    // loop above, where the zipper remained.
    const Shared<ScheduledPromotionData> owned = Entry(R"({"id": "owned", "type": "RandomNotOwned",
        "productSales": [{"productID": "board_kite", "weight": 1}]})");
    std::vector<Shared<SalesData>> sales;
    strategy.ResolveProductSales(*owned, sales, Status(0));
    EXPECT_TRUE(Offered(*owned).empty());
    EXPECT_EQ(Profile().Shop->GetResolvedPromotion("owned"), nullptr);

    // Two sales without weight give no draw: nothing is offered, and nothing is stored as the offer.
    const Shared<ScheduledPromotionData> weightless = Entry(R"({"id": "weightless", "type": "RandomNotOwned",
        "productSales": [{"productID": "zuzka_gala"}, {"productID": "tavrin_gala"}]})");
    const ExpectError error("none with a weight");
    strategy.ResolveProductSales(*weightless, sales, Status(0));
    EXPECT_TRUE(Offered(*weightless).empty());
    // The list is shared with the "owned" case, so finding it empty here shows that neither of the
    // two resolutions added a sale.
    EXPECT_TRUE(sales.empty());
    EXPECT_EQ(Profile().Shop->GetResolvedPromotion("weightless"), nullptr);
}

// A stored offer is reused while its age is within the frequency of 600 seconds. One dated in the
// future is tolerated up to a minute ahead, and beyond that it is drawn again like an expired one.
TEST_F(PromotionsTest, AUserCateredOfferLastsItsFrequencyAndAMinuteAhead) {
    RandomNotOnSalePromotionStrategy strategy{BrantelRandom(3)};
    strategy.SetProductCollection(GameData().Products);
    const DateTime now = AppCore::Time().UTCTime();
    // Negative values lie in the future: -59 puts the offer 59 seconds ahead, within the minute,
    // and -61 puts it just past. At 601 the offer is one second older than the frequency allows.
    const struct {
        int storedSecondsAgo;
        bool reused;
    } cases[] = {{30, true}, {601, false}, {-61, false}, {-59, true}};
    for (const auto& [ago, reused] : cases) {
        const Shared<ScheduledPromotionData> entry = Entry(R"({"id": "catered", "type": "RandomNotOnSale",
            "productSales": [{"productID": "coins_small", "weight": 1}, {"productID": "coins_medium", "weight": 1}]})",
                                                           true, 600);
        // The stored offer names coins_medium, so the outcome tells the two paths apart: a reused
        // offer shows coins_medium again, and a fresh draw has only coins_small left to pick,
        // whatever the random numbers are.
        const auto stored = MakeShared<ResolvedPromotionInstance>();
        stored->OfferTime = now.AddSeconds(-ago);
        stored->TimeSlotId = "promo_season";
        stored->AddProduct(*Product("coins_medium"));
        // Each case puts its own offer under the same id, so whatever the previous case left
        // stored doesn't decide this one.
        Profile().Shop->ResolvedPromotions.Set("catered", stored);

        std::vector<Shared<SalesData>> sales;
        strategy.ResolveProductSales(*entry, sales, Status(0));
        // A fresh draw leaves out the product offered before, since another one is there.
        EXPECT_THAT(Offered(*entry), testing::ElementsAre(reused ? "coins_medium" : "coins_small")) << ago;
    }
}

// Works on the offer alone, without the fixture's game data or profile. A product added with a
// price and an amount is matched on id, price and amount together; one added by id is matched on
// the id.
TEST(ResolvedPromotionInstance, AnOfferedDynamicProductMatchesOnlyASaleOfItsPriceAndAmount) {
    ResolvedPromotionInstance offer;
    EXPECT_TRUE(offer.AddProduct("plain"));
    EXPECT_TRUE(offer.AddProduct("dynamic", Currency(CurrencyType::Keys, 7), 300));
    // An id that is already in the offer is refused, and the refusal changes nothing: "plain"
    // still has no content of its own, although this call brought a price and an amount.
    EXPECT_FALSE(offer.AddProduct("plain", Currency(CurrencyType::Keys, 1), 1));
    EXPECT_FALSE(offer.GetProduct("plain")->ProductContent);

    const auto sale = [](std::string id, int amount, std::optional<Currency> price) {
        SalesData data;
        data.ProductID = std::move(id);
        data.ItemAmount = amount;
        // Without a price the sale's DiscountPrice stays null, which is a case of its own below:
        // it must not match a product that was offered at a price.
        if (price) data.DiscountPrice = MakeShared<Currency>(*price);
        return data;
    };
    const ResolvedPromotionProduct& dynamic = *offer.GetProduct("dynamic");
    EXPECT_TRUE(dynamic.MatchesSale(sale("dynamic", 300, Currency(CurrencyType::Keys, 7))));
    EXPECT_FALSE(dynamic.MatchesSale(sale("dynamic", 301, Currency(CurrencyType::Keys, 7))));
    EXPECT_FALSE(dynamic.MatchesSale(sale("dynamic", 300, Currency(CurrencyType::Keys, 8))));
    EXPECT_FALSE(dynamic.MatchesSale(sale("dynamic", 300, std::nullopt)));
    // The amount of 5 doesn't matter, because the plain product recorded none to compare with.
    EXPECT_TRUE(offer.GetProduct("plain")->MatchesSale(sale("plain", 5, std::nullopt)));
    EXPECT_FALSE(offer.GetProduct("plain")->MatchesSale(sale("other", 0, std::nullopt)));
}

// A sale can name another promotion in place of a product. The product and the popup's looks then
// come from the nested promotion, while the price of 6000 and the amount of 10 come from the outer
// sale.
TEST_F(PromotionsTest, ANestedPromotionLendsItsProductAndLooksAndTheOuterPrice) {
    AllNestedPromotionStrategy strategy;
    strategy.SetProductCollection(GameData().Products);
    const Shared<ScheduledPromotionData> entry = Entry(R"({"id": "duo", "type": "AllNested", "productSales": [
        {"nestedPromotionID": "pick_keys", "discountPrice": {"currencyType": "Coins", "value": 6000}, "itemAmount": 10},
        {"nestedPromotionID": "missing"}]})");
    std::vector<Shared<SalesData>> sales;
    // The second sale names a promotion that doesn't exist. That is logged and the sale is
    // skipped, and the valid sale before it is still offered.
    const ExpectError error("No promotion with id missing found to import for sales in duo.");
    strategy.ResolveProductSales(*entry, sales, Status(0));
    ASSERT_THAT(Offered(*entry), testing::ElementsAre("promo_key_stash"));
    const ProductData& offered = *entry->PromotionData->ProductsData[0];
    EXPECT_EQ(offered.Cost->Value, 6000);
    EXPECT_EQ(offered.Items[0]->Value, 10);
    // The outer amount of 10 is applied to the offered product alone. The catalogue's product
    // still gives 6, so the override must not be written into the shared product.
    EXPECT_EQ(Product("promo_key_stash")->Items[0]->Value, 6);
    // The outer promotion has no popup in its JSON, so this headline can only have come with the
    // nested one.
    EXPECT_EQ(entry->PromotionData->PopupPromotionDisplayData->SharedDisplayData->HeadlineTextKey,
              "promotions.keys.headline");
}

// Two entries schedule the same promotion, and the second is the one resolved. The dynamic product
// must point back to that entry; finding its owner by the promotion's id would give the first.
TEST_F(PromotionsTest, ADynamicProductBelongsToTheEntryThatOfferedItAtItsSalesPriceAndAmount) {
    const Shared<PromotionDataCollection> collection = Read<PromotionDataCollection>(R"({
        "promotions": [{"id": "stash", "productSales": [
            {"productID": "promo_key_stash", "discountPrice": {"currencyType": "Coins", "value": 100}, "itemAmount": 3}]}],
        "adHocPromotions": [{"id": "stash", "timeSlot": "promo_season"}, {"id": "stash", "timeSlot": "promo_daily"}]})");
    collection->CollectAllPromotions();
    // Swaps the test's collection into the game data for the duration of the resolution, so a
    // lookup made there sees the two "stash" entries, and keeps the authored collection to put
    // back.
    const Shared<PromotionDataCollection> authored = std::exchange(GameData().Promotions, collection);
    DefaultPromotionStrategy strategy;
    strategy.SetProductCollection(GameData().Products);
    const Shared<ScheduledPromotionData> second = collection->AllPromotions[1];
    second->InitPromotionData(collection->GetPromotionData("stash"));
    std::vector<Shared<SalesData>> sales;
    strategy.ResolveProductSales(*second, sales, Status(0));
    // Restored before the first assertion, since a failing ASSERT leaves the test at once and
    // would otherwise leave the swapped collection in place.
    GameData().Promotions = authored;

    ASSERT_THAT(Offered(*second), testing::ElementsAre("promo_key_stash"));
    // A borrowed pointer, valid as long as the entry keeps the product in its list. The cast also
    // checks that the offered product is a dynamic one and not the plain catalogue product.
    const auto* offered = dynamic_cast<const DynamicProductData*>(second->PromotionData->ProductsData[0].Get());
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->ContainerPromotion.Lock(), second);  // Not the first entry of the same promotion.
    EXPECT_EQ(offered->Cost, collection->GetPromotionData("stash")->ProductSales[0]->DiscountPrice);
    // The sale's amount of 3 takes the place of the 6 that the catalogue's product gives.
    EXPECT_EQ(offered->Items[0]->Value, 3);
}

// Runs the authored data through the real processing at two dates, and in between buys a bundle to
// follow one sale from its price to its count, its cap and its ownership.
TEST_F(PromotionsTest, TheAuthoredPromotionsRunInTheirSlotsAndChargeTheirSalePrices) {
    // The jump of years outlives the account's refresh token: the mailbox's fetch gets no token, and logs its failure.
    const Testing::ExpectError noToken("while trying to fetch auth token");
    GoTo(DateTime::Utc(2025, 1, 15, 12));
    // The promotions are resolved during the processing, so the clock has to stand at the wanted
    // date first.
    DataProcessor::ProcessData();
    EXPECT_THAT(Active(), testing::UnorderedElementsAre("explorer_bundle", "weekly_boosts", "board_pick", "coin_deals",
                                                        "daily_pick"));
    const Shared<ProductData> bundle = Product("promo_explorer_bundle");
    ASSERT_TRUE(Shop().IsPromotionProduct(*bundle));
    EXPECT_EQ(Shop().GetPromotionData(*bundle)->ID, "explorer_bundle");
    EXPECT_EQ(Shop().GetActivePromotionByDisplayType(DisplayInfoType::Popup)->ID, "explorer_bundle");

    Wallet().SetCurrency(CurrencyType::Coins, 5000);
    ASSERT_TRUE(Shop().TryPurchaseProduct(bundle).IsSuccess());
    // The purchase takes the promotion's price of 2500 from the 5000 coins.
    EXPECT_EQ(Coins(), 5000 - 2500);
    EXPECT_EQ(Profile().Shop->GetPurchaseCount("explorer_bundle", *bundle), 1);
    // One purchase is enough to reach this bundle's cap.
    EXPECT_TRUE(Shop().IsPromotionCapReached(*bundle));
    // The same answers by id.
    EXPECT_TRUE(Shop().IsPromotionProduct("promo_explorer_bundle"));
    EXPECT_FALSE(Shop().IsPromotionProduct(""));
    EXPECT_EQ(Shop().GetPromotionData("explorer_bundle")->ID, "explorer_bundle");
    EXPECT_EQ(Shop().GetScheduledPromotionData("explorer_bundle")->ID, "explorer_bundle");
    // An unknown id is a normal question with a null answer. Below, it likewise counts as not
    // owned, so a wrong id can't pass for a finished promotion.
    EXPECT_EQ(Shop().GetPromotionData("no_such_promotion"), nullptr);
    EXPECT_TRUE(Shop().ArePromotionProductsOwned("explorer_bundle"));
    EXPECT_FALSE(Shop().ArePromotionProductsOwned("no_such_promotion"));

    // A Saturday near the end of a month: the month's duo has its slot and the weekly boosts
    // don't. The processing has to run again for the new date.
    GoTo(DateTime::Utc(2028, 6, 24, 12));
    DataProcessor::ProcessData();
    EXPECT_THAT(Active(), testing::Contains("month_end_duo"));
    EXPECT_THAT(Active(), testing::Not(testing::Contains("weekly_boosts")));
}

// A group lists its promotions by whether they have a card in the shop, so one can be active and
// still be missing from its group. The second half asks about a dynamic product, which finds its
// promotion through its own link and not through the shop's map of product ids.
TEST_F(PromotionsTest, AGroupHoldsItsPromotionsThatHaveAShopCardAndADynamicProductKnowsItsPromotion) {
    // The jump of years outlives the account's refresh token: the mailbox's fetch gets no token, and logs its failure.
    const Testing::ExpectError noToken("while trying to fetch auth token");
    GoTo(DateTime::Utc(2028, 6, 24, 12));
    DataProcessor::ProcessData();
    // Makes sure that the duo is running. Otherwise its absence from the group would prove nothing
    // about the missing card.
    ASSERT_THAT(Active(), testing::Contains("month_end_duo"));
    std::vector<std::string> offers;
    for (const Shared<ScheduledPromotionData>& entry : Shop().FindPromotionsByGroupId("offers_promotions")) {
        offers.push_back(entry->ID);
    }
    // The month's duo has a popup and a menu button, but no card in the shop.
    EXPECT_THAT(offers, testing::Contains("explorer_bundle"));
    EXPECT_THAT(offers, testing::Not(testing::Contains("month_end_duo")));
    // A promotion's own id names no group.
    EXPECT_THAT(Shop().FindPromotionsByGroupId("explorer_bundle"), testing::IsEmpty());

    const Shared<ScheduledPromotionData> container = Shop().FindPromotionsByGroupId("offers_promotions").front();
    DynamicProductData made(*Product("coins_small"));
    // This link is the only thing that sets the copy apart from the plain pack, which belongs to
    // no promotion. It alone makes the two answers below change.
    made.ContainerPromotion = container;
    ASSERT_FALSE(Shop().IsPromotionProduct(*Product("coins_small"))) << "No promotion maps the plain pack";
    EXPECT_TRUE(Shop().IsPromotionProduct(made));
    EXPECT_EQ(Shop().GetScheduledPromotionData(made), container);
}

// A promotion's requirements are asked at each processing: one that the player does not meet is not resolved.
TEST_F(PromotionsTest, APromotionIsResolvedOnlyWhileThePlayerMeetsItsRequirements) {
    // The jump of years outlives the account's refresh token: the mailbox's fetch gets no token, and logs its failure.
    const Testing::ExpectError noToken("while trying to fetch auth token");
    GoTo(DateTime::Utc(2028, 6, 24, 12));
    // This is the loaded promotion itself, so requirements set on it are seen by the next
    // processing.
    const Shared<PromotionData> bundle = GameData().Promotions->GetPromotionData("explorer_bundle");
    ASSERT_TRUE(bundle);
    // The doubled braces come out as single ones in the JSON, and {0} takes the value. The
    // requirement reads as: the base multiplier is at least this value.
    const auto requireBaseMultiplier = [&](int value) {
        bundle->Requirements = Read<RequirementsCollection>(fmt::format(
            R"({{ "Operator": "And", "Data": [{{ "Type": "BaseMultiplier", "Operation": "GreaterEqual", "Value": "{0}" }}] }})",
            value));
    };
    // The player's multiplier is below 1000 and at least 1, so the two calls give one requirement
    // that fails and one that holds.
    requireBaseMultiplier(1000);
    EXPECT_FALSE(bundle->RequirementsHold());
    // RequirementsHold answers at once, but the active promotions change with the processing, so
    // it has to run after each change.
    DataProcessor::ProcessData();
    EXPECT_THAT(Active(), testing::Not(testing::Contains("explorer_bundle")));

    requireBaseMultiplier(1);
    EXPECT_TRUE(bundle->RequirementsHold());
    DataProcessor::ProcessData();
    EXPECT_THAT(Active(), testing::Contains("explorer_bundle"));
    // Takes the requirement off the shared game data again.
    bundle->Requirements = nullptr;
}

// Active is attached and in its slot, whatever it offers: the callers, such as the notifications, pass over those
// that offer nothing themselves.
TEST_F(PromotionsTest, TheActivePromotionsAreTheAttachedOnesInTheirSlotWhateverTheyOffer) {
    const Shared<ScheduledPromotionData> plain =
        Entry(R"({"id": "plain", "productSales": [{"productID": "coins_small"}]})");
    DefaultPromotionStrategy strategy;
    strategy.SetProductCollection(GameData().Products);
    std::vector<Shared<SalesData>> sales;
    strategy.ResolveProductSales(*plain, sales, Status(0));
    const Shared<ScheduledPromotionData> empty =
        Entry(R"({"id": "empty", "productSales": [{"productID": "coins_small"}]})");
    // Never attached to a promotion, though its slot runs. That is what keeps it out of the active
    // ones.
    const auto detached = MakeShared<ScheduledPromotionData>();
    detached->ID = "detached";
    detached->TimeSlotId = "promo_season";
    // All three share the same running slot: "plain" offers a product, "empty" is attached but was
    // not resolved, and "detached" has no promotion. The first two are active, in the order given
    // here.
    Shop().SetNewProductPromotionMapping({plain, empty, detached}, {});

    EXPECT_THAT(Active(), testing::ElementsAre("plain", "empty"));
}

// A place shows a promotion that has a display for it while its slot runs, whatever requirements it had, which were
// settled when it was resolved. One that resolved to nothing is shown nowhere: it would be an empty card or button.
TEST_F(PromotionsTest, APromotionIsValidInThePlacesThatItHasADisplayForWhileItOffersSomething) {
    DefaultPromotionStrategy strategy;
    strategy.SetProductCollection(GameData().Products);
    std::vector<Shared<SalesData>> sales;
    const auto resolved = [&](std::string_view json) {
        const Shared<ScheduledPromotionData> entry = Entry(json);
        strategy.ResolveProductSales(*entry, sales, Status(0));
        return entry;
    };
    const Shared<ScheduledPromotionData> card = resolved(
        R"({"id": "card", "shopWidgets": [{"widget": "one"}], "productSales": [{"productID": "coins_small"}],
            "requirements": {"Operator": "And", "Data": [{"Type": "BaseMultiplier", "Operation": "GreaterEqual", "Value": "1000"}]}})");
    // Confirms that the card's requirement fails for this player, so that the card's being valid
    // below shows that requirements aren't asked again.
    ASSERT_FALSE(card->PromotionData->RequirementsHold());
    const Shared<ScheduledPromotionData> button =
        resolved(R"({"id": "button", "homeButton": {}, "productSales": [{"productID": "coins_small"}]})");
    const Shared<ScheduledPromotionData> popup =
        resolved(R"({"id": "popup", "popup": {}, "productSales": [{"productID": "coins_small"}]})");
    // Has a display for all three places but was never resolved, so the lack of products is the
    // only reason left for it to be refused.
    const Shared<ScheduledPromotionData> nothing =
        Entry(R"({"id": "nothing", "shopWidgets": [{"widget": "one"}], "homeButton": {}, "popup": {},
                  "productSales": [{"productID": "coins_small"}]})");
    ASSERT_THAT(nothing->PromotionData->ProductsData, testing::IsEmpty()) << "As a random pick with no candidate left";
    const auto detached = MakeShared<ScheduledPromotionData>();
    detached->ID = "detached";
    detached->TimeSlotId = "promo_season";
    struct Case {
        // Refers to the entries above, which outlive the loop.
        const Shared<ScheduledPromotionData>& entry;
        DisplayInfoType place;
        bool valid;
    };
    for (const Case& c :
         {Case{card, DisplayInfoType::ShopWidget, true}, Case{card, DisplayInfoType::HomeButton, false},
          Case{button, DisplayInfoType::HomeButton, true}, Case{button, DisplayInfoType::Popup, false},
          Case{popup, DisplayInfoType::Popup, true}, Case{popup, DisplayInfoType::ShopWidget, false},
          Case{nothing, DisplayInfoType::ShopWidget, false}, Case{nothing, DisplayInfoType::HomeButton, false},
          Case{detached, DisplayInfoType::ShopWidget, false}}) {
        EXPECT_EQ(Shop().IsValidPromotion(*c.entry, c.place), c.valid)
            << c.entry->ID << " in place " << static_cast<int>(c.place);
    }

    // The widget lookup searches the shop's own entries, so they have to be installed first; the
    // validity checks above took the entry directly. "button" is found by neither card nor widget,
    // as it has none.
    Shop().SetNewProductPromotionMapping({nothing, card, button}, {});
    EXPECT_EQ(Shop().FindValidPromotionForWidget("card"), card);
    EXPECT_EQ(Shop().FindValidPromotionForWidget("button"), nullptr);
    EXPECT_EQ(Shop().FindValidPromotionForWidget("nothing"), nullptr);
}

// The order of the sales decides. A capped deal that has sold out settles the promotion as owned,
// whatever follows it, but a lasting product before it that the player doesn't own settles it as
// not owned.
TEST_F(PromotionsTest, APromotionIsOwnedOnceItsCappedDealHasSoldOutOrEverythingLastingIsOwned) {
    DefaultPromotionStrategy strategy;
    strategy.SetProductCollection(GameData().Products);
    std::vector<Shared<SalesData>> sales;
    const auto resolved = [&](std::string_view json) {
        const Shared<ScheduledPromotionData> entry = Entry(json);
        strategy.ResolveProductSales(*entry, sales, Status(0));
        return entry;
    };
    // The sold-out deal stands for the courier that follows it; a courier before it is still for sale.
    const Shared<ScheduledPromotionData> dealFirst = resolved(R"({"id": "deal_first", "productSales": [
        {"productID": "coins_small", "purchaseCap": 1}, {"productID": "tavrin_gala"}]})");
    const Shared<ScheduledPromotionData> courierFirst = resolved(R"({"id": "courier_first", "productSales": [
        {"productID": "tavrin_gala"}, {"productID": "coins_small", "purchaseCap": 1}]})");
    EXPECT_FALSE(Shop().ArePromotionProductsOwned(*dealFirst));
    for (const char* id : {"deal_first", "courier_first"}) {
        // The count is kept on the stored offer that resolving a capped promotion leaves behind,
        // so the increment works only after the two resolutions above. One purchase fills the cap
        // of 1.
        ASSERT_TRUE(Profile().Shop->IncrementPurchaseCount(id, *Product("coins_small"))) << id;
    }
    EXPECT_TRUE(Shop().ArePromotionProductsOwned(*dealFirst));
    EXPECT_FALSE(Shop().ArePromotionProductsOwned(*courierFirst));

    // Plain coins can always be bought again; nothing is owned of a promotion that sells nothing.
    EXPECT_FALSE(Shop().ArePromotionProductsOwned(*resolved(R"({"id": "coins", "productSales": [
        {"productID": "coins_small"}]})")));
    // Without sales the answer is simply no. The case after it differs: it has a sale but no
    // resolved product, which is logged as an error before the same answer.
    EXPECT_FALSE(Shop().ArePromotionProductsOwned(*Entry(R"({"id": "no_sales", "productSales": []})")));
    const Shared<ScheduledPromotionData> unresolved =
        Entry(R"({"id": "unresolved", "productSales": [{"productID": "coins_small"}]})");
    const ExpectError error("None product added to Promotion unresolved");
    EXPECT_FALSE(Shop().ArePromotionProductsOwned(*unresolved));
}

// Here a higher priority wins, unlike in the collected list, where lower numbers come first. On a
// tie the entry later in the list takes the place, and a negative priority keeps an entry out even
// when it has no rival.
TEST_F(PromotionsTest, ThePlaceOfADisplayShowsTheLaterOfEqualPrioritiesAndNeverANegativeOne) {
    GoTo(DateTime::Utc(2025, 1, 15, 12));
    DataProcessor::ProcessData();
    const auto popupOf = [](std::string_view id, int priority, std::string_view product) {
        const Shared<ScheduledPromotionData> entry =
            Entry(Format(R"({{"id": "{0}", "priority": {1}, "popup": {{}}, "productSales": [{{"productID": "{2}"}}]}})",
                         id, priority, product));
        // Added by hand because no strategy runs. Without a product the entry would not be valid
        // in any place and could not compete.
        entry->PromotionData->ProductsData.push_back(Product(product));
        return entry;
    };
    const auto shown = [](std::vector<Shared<ScheduledPromotionData>> resolved) {
        // Replaces all the entries that the shop held, so the authored promotions from the
        // processing above don't compete with the ones under test.
        Shop().SetNewProductPromotionMapping(std::move(resolved), {});
        const Shared<ScheduledPromotionData> entry = Shop().GetActivePromotionByDisplayType(DisplayInfoType::Popup);
        return entry ? entry->ID : std::string("none");
    };
    EXPECT_EQ(shown({popupOf("early", 5, "coins_small"), popupOf("late", 5, "coins_small")}), "late");
    EXPECT_EQ(shown({popupOf("high", 6, "coins_small"), popupOf("low", 5, "coins_small")}), "high");
    EXPECT_EQ(shown({popupOf("below_zero", -1, "coins_small")}), "none");

    // A promotion of which everything is owned gives its place to the next.
    Wallet().SetCurrency(CurrencyType::Coins, 100000);
    // Owning the courier is what makes the "owned" promotion give way: its priority of 9 would
    // otherwise beat the 1 of "open".
    ASSERT_TRUE(Shop().TryPurchaseProduct(Product("tavrin_gala")).IsSuccess());
    EXPECT_EQ(shown({popupOf("owned", 9, "tavrin_gala"), popupOf("open", 1, "coins_small")}), "open");
}

TEST_F(PromotionsTest, TheScoreMultiplierBundleIsOfferedOnlyWhileARunningPromotionSellsIt) {
    // The jump of years outlives the account's refresh token: the mailbox's fetch gets no token, and logs its failure.
    const Testing::ExpectError noToken("while trying to fetch auth token");
    GoTo(DateTime::Utc(2025, 1, 15, 12));
    DataProcessor::ProcessData();
    // No authored promotion sells either bundle, so there is nothing to send the player to.
    EXPECT_EQ(Shop().GetActiveBundleWithMultiplier(), std::nullopt);

    // Pretends that board_pick sells the given bundles. The running entries are handed back
    // unchanged and just the map from product to promotion is new, so each call forgets the
    // bundles of the one before.
    const auto offering = [](std::initializer_list<const char*> bundles) {
        CaseBlindMap<std::string> mapping;
        for (const char* bundle : bundles)
            mapping[bundle] = "board_pick";
        Shop().SetNewProductPromotionMapping(Shop().GetResolvedPromotions(), std::move(mapping));
    };
    offering({"hollin_welcomepack_03"});
    EXPECT_EQ(Shop().GetActiveBundleWithMultiplier(), "hollin_welcomepack_03");
    EXPECT_EQ(Shop().GetActiveMultiplierPromotion()->ID, "board_pick");
    // When both bundles are on offer, multiplier_pack is chosen although it is named second.
    offering({"hollin_welcomepack_03", "multiplier_pack"});
    EXPECT_EQ(Shop().GetActiveBundleWithMultiplier(), "multiplier_pack");

    GoTo(DateTime::Utc(2031, 6, 2, 12));  // The board pick's slot has ended.
    // No processing ran after the clock moved, so the map still ties the bundle to board_pick. The
    // answer has to come from the slot itself, which is over.
    EXPECT_FALSE(Shop().IsProductValidForBundle("multiplier_pack"));
}

// A purchase must be counted even when the profile has lost the stored offer. The offer is then
// made again at the purchase and dated from the start of the running slot, not from the moment of
// buying two days later.
TEST_F(PromotionsTest, APurchaseThatFindsNoStoredOfferDatesItFromTheStartOfTheSlot) {
    GoTo(DateTime::Utc(2025, 1, 15, 12));
    DataProcessor::ProcessData();
    // The processing has just stored this offer, so it has to be deleted after the processing and
    // before the purchase.
    Profile().Shop->DeleteResolvedPromotions({"explorer_bundle"});
    const Shared<ProductData> bundle = Product("promo_explorer_bundle");
    Wallet().SetCurrency(CurrencyType::Coins, 5000);
    ASSERT_TRUE(Shop().TryPurchaseProduct(bundle).IsSuccess());
    const Shared<ResolvedPromotionInstance> offer = Profile().Shop->GetResolvedPromotion("explorer_bundle");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->OfferTime, DateTime::Utc(2025, 1, 13));  // The Monday on which this week's slot began.
    EXPECT_EQ(Profile().Shop->GetPurchaseCount("explorer_bundle", *bundle), 1);
}

}  // namespace
}  // namespace Brantel::Vovezur
