/*
 * Exercises the shop against a test profile: paid and refused purchases, restores, free gifts,
 * promotions, the layout of the shop page, the screens after a purchase, and the merge of a local
 * save with a cloud one. Most tests act through the shop and then read the result back from the
 * wallet, the profile or a requirement. Where something must last, the test restarts between the
 * act and the check, so the answer has to come from what was saved. Products come either from the
 * game data, which a test may edit in place, or from JSON for shapes the test needs to be odd. The
 * last two tests work closer to the data: one drives a bare model with explicit times, the other
 * merges two saved texts.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "app/app_managers.h"
#include "core/requirements/requirements_factory.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/reward_origin.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/not_enough/not_enough_slices.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/purchase_flow_controller.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_model.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/world.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "tests/support/game/profile_fixture.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/interaction_blocker.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {
namespace {

using Testing::ExpectError;

// Adds two JSON helpers to the economy fixture, so that a test can state a product or a
// requirement in one line.
class ShopTest : public Testing::EconomyFixture {
protected:
    // Both arguments are pasted unquoted into the JSON, so each must be valid JSON itself; the
    // doubled braces are the formatter's escape for single ones. Bundle("null") therefore yields a
    // product with "cost":null and one Keys item, which is how a product without a price is made.
    static Shared<ProductData> Bundle(std::string_view cost,
                                      std::string_view items = R"({"type":"Currency","id":"Keys"})") {
        return Read<ProductData>(
            fmt::format(R"({{"id":"p","productType":"Bundle","cost":{},"items":[{}]}})", cost, items));
    }

    // Builds the requirement anew on each call, so the same text can be asked before and after a
    // change and answers for the state at that moment.
    static bool Holds(std::string_view requirement) {
        return RequirementsFactory::Generate(Read<RequirementData>(requirement))->Validate();
    }
};

TEST_F(ShopTest, APurchaseIsPaidOnceGivenOnceAndKept) {
    // Enough for the pack's price of 1500. One charge and one grant of 750 coins leave 4000 - 1500
    // + 750 = 3250; a second charge or grant would give another sum.
    Wallet().SetCurrency(CurrencyType::Coins, 4000);
    const Shared<ProductData> pack = Shop().GetNextValuePackProduct();
    int completed = 0;
    const Object owner;
    Shop().PurchaseComplete.Add(&owner, [&](const Shared<ProductData>&) { ++completed; });

    const PurchaseEventData result = Shop().TryPurchaseProduct(pack);
    // The matcher fixes the order and the number of the rewards too, so a reward given twice fails
    // here.
    EXPECT_THAT(Names(result.DerivedRewardResponse), testing::ElementsAre("Hoverboards 5", "Keys 2", "Coins 750"));
    EXPECT_EQ(result.DerivedRewardResponse.Entries().at(0)->Origin.GetOrigin(), RewardOrigin::IngameCurrencyPurchase);
    // Restarting before the second attempt means that the refusal below rests on saved ownership,
    // not on something remembered from the first purchase.
    Restart();
    EXPECT_EQ(Shop().TryPurchaseProduct(pack).Status, PurchaseStatus::AlreadyPurchased);
    EXPECT_EQ(Coins(), 4000 - 1500 + 750);
    // Of these 7 keys, 2 came from the pack, so a second grant would show as 9.
    EXPECT_EQ(Keys(), 7);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Shop().GetNextValuePackProduct()->Id, "value_pack_2");
    EXPECT_TRUE(Holds(R"({"type":"IsProductOwned","value":"value_pack_1"})"));
    EXPECT_FALSE(Holds(R"({"type":"IsProductOwned","value":"value_pack_1","operation":"Not"})"));
}

// A board bought with coins reaches the disk with its price: written apart, a kill between them kept the coins spent
// and lost the board, or kept the board unpaid.
TEST_F(ShopTest, APurchaseWithCoinsReachesTheDiskWithItsPrice) {
    // Far more than needed, so that the purchase cannot be refused for lack of coins and the test
    // can look at the writes alone.
    Wallet().SetCurrency(CurrencyType::Coins, 1000000);
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().Boards.Get()},
                          [&] { EXPECT_TRUE(Shop().TryPurchaseProduct(Product("board_kite")).IsSuccess()); });
}

// A site's gift reaches the disk with the record that its link was followed: written apart, a kill between them kept
// the record and lost the gift.
TEST_F(ShopTest, ASocialSitesGiftReachesTheDiskWithItsClaim) {
    const Shared<ProductData> gift = Product("free_social_media_discord");
    // Fatal on purpose: the gift is dereferenced in the action below.
    ASSERT_TRUE(gift);
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().Shop.Get()},
                          [&] { Shop().TryToClaimSocialMediaProduct(*gift, "https://discord.brantel.localhost"); });
    EXPECT_TRUE(Shop().IsSocialMediaRewardClaimed("free_social_media_discord"));
}

// Buys every lasting product that the wallet can pay for, then checks after a restart that each
// one's main item is still owned.
TEST_F(ShopTest, WhateverLastsReachesItsModelAndSurvivesARestart) {
    RewardList lasting;
    for (const Shared<ProductData>& product : GameData().Products->Products.Values()) {
        const bool lasts = product->ContainsNonConsumable() || product->ContainsItemOfType(RewardType::Upgrade);
        // Store-priced products cannot be paid from the wallet. Ownership is asked inside the loop
        // because an earlier purchase in the same run may already have brought what this product
        // gives. The price is read without a null check, so a lasting product must have one.
        if (!lasts || product->Cost->IsIAP() || Shop().IsProductOwned(*product)) continue;
        // The wallet holds exactly the price, so the zero expected after the purchase shows that
        // the full price was taken.
        Wallet().SetCurrency(product->Cost->CurrencyType, product->Cost->Value);
        ASSERT_TRUE(Shop().TryPurchaseProduct(product).IsSuccess()) << product->Id;
        EXPECT_EQ(Wallet().GetCurrency(product->Cost->CurrencyType), 0) << product->Id;
        lasting.push_back(product->GetMainItem());
    }
    Restart();
    // Guards against an empty pass: with no product bought, the loop below would have nothing to
    // check and would succeed. At least one item of each of these three types must have gone
    // through a purchase.
    for (const RewardType type : {RewardType::Character, RewardType::Hoverboard, RewardType::Powerup}) {
        EXPECT_TRUE(std::ranges::any_of(lasting, [&](const auto& item) { return item->Type == type; }));
    }
    for (const Shared<RewardItemData>& item : lasting) {
        EXPECT_TRUE(Shop().IsProductItemOwned(*item)) << item->ToString();
    }
}

// Each refusal must name its own error, and the wallet must be at the same revision after all of
// them as before the first.
TEST_F(ShopTest, ARefusedPurchaseChangesNothing) {
    const ExpectError null("unexpectedly null product");
    const ExpectError broken("has no price, or nothing to give");
    // The errors are compared by address, so each row must name the very object that the shop
    // reports, not an equal one. The first row asks for 501 coins, one more than the profile
    // starts with. The loot box row costs only 5, so its refusal comes from the item and not from
    // the price.
    const std::pair<Shared<ProductData>, const PurchaseError*> cases[] = {
        {Bundle(R"({"currencyType":"Coins","value":501})"), &PurchaseError::InsuffientFunds},
        {Bundle(R"({"currencyType":"None","value":1})"), &PurchaseError::InsuffientFunds},
        {Bundle(R"({"currencyType":"IAP","iapId":"x"})"), &IAPPurchaseErrors::PurchasingUnavailable},
        {Bundle(R"({"currencyType":"Coins","value":-5})"), &PurchaseError::ProductNotFound},
        {Bundle(R"({"currencyType":"Coins","value":5})", R"({"type":"LootBox","id":"crate"})"),
         &PurchaseError::ProductNotFound},
        {Bundle("null"), &PurchaseError::ProductNotFound},
        {nullptr, &PurchaseError::ProductNotFound},
    };
    // Read once before the first attempt and compared after the last, so a change made by any of
    // the refusals shows, whichever currency it touched.
    const uint64_t revision = Wallet().Revision();
    for (const auto& [product, error] : cases) {
        EXPECT_EQ(Shop().TryPurchaseProduct(product).Error, error) << JsonApi::Serialize(product);
    }
    // The price of 501 less the 500 coins held leaves 1 missing.
    EXPECT_EQ(Shop().TryPurchaseProduct(cases[0].first).MissingCurrency, Currency(CurrencyType::Coins, 1));
    EXPECT_EQ(Wallet().Revision(), revision);
}

// A screen that offers a product shows the event coins beside it for a product that costs them or for a pack of them,
// not for any product whose first item happens to be event coins.
TEST_F(ShopTest, OnlyAPriceOrAPackOfEventCoinsBringsTheEventCoinsCounter) {
    // The fields are unpacked by position in the loop below. The first three share one type, so
    // swapping two of them would still compile and would build the wrong product.
    const struct {
        const char* type;
        const char* cost;
        const char* item;
        bool shown;
    } cases[] = {
        {"Bundle", R"({"currencyType":"EventCoins","value":5})", "Keys", true},
        {"CurrencyPack", R"({"currencyType":"Coins","value":5})", "EventCoins", true},
        {"Bundle", R"({"currencyType":"Coins","value":5})", "EventCoins", false},
        {"CurrencyPack", R"({"currencyType":"Coins","value":5})", "Keys", false},
    };
    for (const auto& [type, cost, item, shown] : cases) {
        const auto product = Read<ProductData>(fmt::format(
            R"({{"id":"p","productType":"{}","cost":{},"items":[{{"type":"Currency","id":"{}","value":3}}]}})", type,
            cost, item));
        EXPECT_EQ(product->IsBuyableWithOrPackOfEventCoins(), shown) << type << " " << cost << " " << item;
    }
}

TEST_F(ShopTest, ARestoreGivesEveryItemButItsCurrencies) {
    const auto doubler = RewardItemData::Create(RewardType::Upgrade, "doubleCoins");
    // This edits the shared game data, so later lookups of the pack see the added item as well.
    // Appending it leaves the box at index 2, which the erase below relies on.
    Product("value_pack_1")->Items.push_back(doubler);
    // Restoring twice shows what repeats and what does not: the box is opened each time, hence 2,
    // while the product is recorded as owned only once.
    for (int i = 0; i < 2; ++i) {
        Shop().AddOnlyNonConsumableProductsToProfile(*Product("value_pack_1"), RewardOrigin::PurchaseRestored);
    }
    // The pack's box and its doubler come back; its hoverboards and keys do not, though the box may hold some.
    EXPECT_EQ(Wallet().GetLootBoxesOpened("mystery_box"), 2);
    EXPECT_TRUE(Shop().IsProductItemOwned(*doubler));
    // With the box gone, nothing random can add hoverboards or keys, so the third restore can be
    // checked for exact equality.
    Product("value_pack_1")->Items.erase(Product("value_pack_1")->Items.begin() + 2);  // The box.
    // Both balances are read after the first two restores, since the boxes opened there may have
    // changed them.
    const int hoverboards = Wallet().GetCurrency(CurrencyType::Hoverboards);
    const int keys = Keys();
    Shop().AddOnlyNonConsumableProductsToProfile(*Product("value_pack_1"), RewardOrigin::PurchaseRestored);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Hoverboards), hoverboards);
    EXPECT_EQ(Keys(), keys);
    // One entry after three restores: a repeated restore adds no duplicate.
    EXPECT_THAT(Wallet().OwnedOnlyBuyOnceProducts, testing::ElementsAre("value_pack_1"));
}

TEST_F(ShopTest, AGroupLeavesOutAnUnknownProductSilently) {
    // Two ids are listed and one product comes back, so an unknown id takes no place in the
    // result, not even as a null entry.
    EXPECT_EQ(Read<ProductGroupData>(R"({"id":"g","products":["gone","token_box"]})")->Products().size(), 1u);
}

TEST_F(ShopTest, AMissingGroupOfItemsIsReportedAndSkipped) {
    // The capture has to be in place before the data is announced again, or the message would be
    // logged unseen.
    const Testing::LogCapture log;
    GameData().Shop->GroupsMap.Remove(ProductGroupData::kBoards);
    // Removing the group changes only the data; this notification makes the shop process it again
    // and find the group missing.
    GameDataManager::Instance().NotifyGameDataProcessed();
    EXPECT_TRUE(log.Contains("The shop has no product group boards"));
}

TEST_F(ShopTest, TheFlowBlocksTheScreenOnlyWhileItRuns) {
    // Waits for any earlier block to clear, because a leftover one would make the later checks of
    // the blocker meaningless.
    ASSERT_TRUE(RunUntil([] { return !InteractionBlocker::IsBlocking(); }, 600));
    PurchaseFlowController flow;
    {
        // The expected error belongs to the purchase without a store id, and the braces end its
        // life once that purchase is finished.
        const ExpectError noStoreId("IAPId is null");
        // Started but not awaited, so it is still running while the next call begins and ends. The
        // blocker must therefore still be on after that second call, since the end of one call may
        // not release the screen under another.
        const auto slow = flow.DoPurchase(Bundle(R"({"currencyType":"IAP"})"), false);
        EXPECT_EQ(Finish(flow.DoPurchase(Product("hoverboard_single"), false)).Error, &PurchaseError::None);
        EXPECT_TRUE(InteractionBlocker::IsBlocking());
        EXPECT_EQ(Finish(slow).Error, &IAPPurchaseErrors::ProductNotFoundInStore);
    }

    // Taking the wallet away makes the purchase throw partway. The expectation is not fatal and
    // catches the exception, so the line that puts the wallet back still runs.
    const Shared<WalletModel> wallet = std::exchange(Profile().Wallet, nullptr);
    EXPECT_THROW(Finish(flow.DoPurchase(Product("hoverboard_single"), false)), NullReferenceException);
    Profile().Wallet = wallet;
    // An exception must release the screen just as a normal end does; otherwise the player would
    // be left unable to touch anything.
    EXPECT_FALSE(InteractionBlocker::IsBlocking());
    EXPECT_FALSE(ThinkingOverlay::IsShowing());

    // The same controller is used again after the exception, which shows that the failed run left
    // nothing behind that stops a new one.
    EXPECT_TRUE(Finish(flow.DoPurchase(Product("hoverboard_single"), false)).IsSuccess());
    // Checked only at the end, so it covers all the attempts together: of the 500 coins at the
    // start, 250 were spent in total.
    EXPECT_EQ(Coins(), 250);
}

// What the player sees of a purchase that did not succeed: the deferred message, the banner with the error's code, or
// the screen for exactly the amount that is missing.
TEST_F(ShopTest, AnUnsuccessfulPurchaseEndsInTheMessageBannerOrScreenOfItsStatus) {
    ASSERT_TRUE(RunUntil([] { return !InteractionBlocker::IsBlocking(); }, 600));
    PurchaseFlowController flow;
    const Shared<ProductData> pack = Product("hoverboard_pack");
    NavigationManager& navigation = NavigationManager::Instance();
    // Opening a view takes several frames, so this polls the current view's id up to a limit.
    // Callers assert on it because they read that view's context next.
    const auto opened = [&](std::string_view view) {
        return RunUntil([&] { return navigation.CurrentViewId() == view; }, 300);
    };

    // The results are built by hand and handed straight to the end of the flow, so no real
    // purchase is needed to reach each outcome.
    flow.EndPurchaseFlow(PurchaseEventData::BuildDeferred(pack), true);
    ASSERT_TRUE(opened(ViewConfigIds::UiDialogWindowPopupView));
    const auto dialog = navigation.CurrentViewContext()->TryGet<UIDialogWindowStateInfo>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->HeaderText, Translate("ui.deferrediap.report_title_google"));
    EXPECT_EQ(dialog->ContentText, Translate("ui.deferrediap.report_body_google"));
    EXPECT_FALSE(dialog->ShowCornerCloseButton);
    // The dialog has to be closed and given time to leave before the next outcome is shown, so
    // that each stage starts without it.
    navigation.GoBack();
    RunFrames(60);

    flow.EndPurchaseFlow(PurchaseEventData::BuildFailure(pack, PurchaseError::ProductNotFound), true);
    const std::string banner = Translate(PurchaseError::ProductNotFound.DescriptionLocalizationKey) + " Code: 1002";
    EXPECT_TRUE(RunUntil(
        [&] {
            // The search runs afresh on each try, so a label created later is found. The whole
            // text must match, so a banner without its code does not count.
            return std::ranges::any_of(World::FindAll<TextLabel>(),
                                       [&](const Ref<TextLabel>& label) { return label->Text() == banner; });
        },
        300))
        << "no banner reads " << banner;

    // The amount is what is missing, not the price, and the screen must show it unchanged: 1200
    // in, 1200 needed.
    flow.EndPurchaseFlow(PurchaseEventData::BuildInsufficientFunds(pack, Currency(CurrencyType::Coins, 1200)), true);
    ASSERT_TRUE(opened(ViewConfigIds::UiNotEnoughCoinsOrKeysView));
    const auto missing = navigation.CurrentViewContext()->TryGet<NotEnoughCurrencyStateInfo>();
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->CurrencyType, CurrencyType::Coins);
    EXPECT_EQ(missing->AmountNeeded, 1200);
    EXPECT_FALSE(InteractionBlocker::IsBlocking());
}

// Follows the free box and the ad boxes through a full round: both used up, still used up after a
// restart, and offered again after the wait.
TEST_F(ShopTest, TheFreeBoxComesBackAfterItsWait) {
    EXPECT_TRUE(Shop().IsFreeLootBoxAvailable());
    Shop().HandleCollectFreeLootBox();
    // Two ad boxes can be had in a round. After the first, one is still on offer; after the
    // second, none is, and the restart must not bring it back.
    Shop().HandleCollectFreeAdLootBox();
    EXPECT_TRUE(Shop().CanGetFreeLootBoxFromAds());
    Shop().HandleCollectFreeAdLootBox();
    Restart();
    EXPECT_FALSE(Shop().CanGetFreeLootBoxFromAds());

    // One minute before and one minute after 16:00 UTC: the gift is still absent at 15:59 and
    // there again at 16:01, so the wait ends between the two.
    GoTo(DateTime::Utc(2025, 1, 15, 15, 59));
    EXPECT_TRUE(Holds(R"({"type":"NoDailyGift"})"));
    EXPECT_TRUE(Holds(R"({"type":"RemainingDailyGiftsToday","value":"2"})"));
    GoTo(DateTime::Utc(2025, 1, 15, 16, 1));
    EXPECT_TRUE(Shop().IsFreeLootBoxAvailable());
    EXPECT_FALSE(Holds(R"({"type":"RemainingDailyGiftsToday","value":"3"})"));
    Shop().HandleCollectFreeLootBox();
    // Both ad boxes were used before the wait, so this holds only because the new round gives them
    // back.
    EXPECT_TRUE(Shop().CanGetFreeLootBoxFromAds());
}

// The short-of-tokens popup collects the free token box as the first-time popup does: a box that a save gave and whose
// claim it lost is claimed when its purchase is refused as bought, and a purchase that gave nothing leaves it to
// collect.
TEST_F(ShopTest, TheShortOfTokensPopupClaimsTheFreeTokenBoxOnlyOnceItWasGiven) {
    // Neither result gave anything, so neither may mark the box as collected; a wrong claim here
    // would take the box from a player who never got it.
    for (const PurchaseEventData& refused :
         {PurchaseEventData::BuildFailure(nullptr, PurchaseError::None), PurchaseEventData::BuildDeferred(nullptr)}) {
        EXPECT_FALSE(NotEnoughOtherCurrencySlice::ClaimFreeTokenBox(refused));
        EXPECT_FALSE(Shop().HasCollectedFreeTokenBox());
    }
    const PurchaseEventData bought = Shop().TryPurchaseProduct(Product(ShopManager::FreeTokeBoxProductId));
    ASSERT_TRUE(bought.IsSuccess());
    bought.DerivedRewardResponse.Dismiss();
    // Clears the claim by hand while the purchase stays recorded, which reproduces the save that
    // kept the box and lost the claim.
    Profile().Shop->FreeTokenBoxClaimed = false;
    const PurchaseEventData again = Shop().TryPurchaseProduct(Product(ShopManager::FreeTokeBoxProductId));
    ASSERT_EQ(again.Status, PurchaseStatus::AlreadyPurchased);
    EXPECT_TRUE(NotEnoughOtherCurrencySlice::ClaimFreeTokenBox(again));
    EXPECT_TRUE(Shop().HasCollectedFreeTokenBox());
}

// The group's running deal stays in the shop after its board is owned, with nothing left to sell: the requirement asks
// whether the player owns what the group offers, not whether the group runs.
TEST_F(ShopTest, ARequirementOnAPromotionGroupHoldsOnceEverythingItOffersIsOwned) {
    constexpr const char* kBoardDeals = R"({"type":"NoPromotionsInGroup","value":"boards_promotions"})";
    // A group that does not exist offers nothing, so the requirement holds for it.
    EXPECT_TRUE(Holds(R"({"type":"NoPromotionsInGroup","value":"no_such_group"})"));
    const std::vector<Shared<ScheduledPromotionData>> deals = Shop().FindPromotionsByGroupId("boards_promotions");
    // Without a running deal the check below could not tell an unowned offer from an absent one,
    // and the loop would give no boards.
    ASSERT_FALSE(deals.empty());
    EXPECT_FALSE(Holds(kBoardDeals));

    // The boards are given directly, not bought through the deals, so ownership is the only thing
    // that changes.
    for (const Shared<ScheduledPromotionData>& deal : deals) {
        for (const Shared<ProductData>& product : deal->PromotionData->ProductsData) {
            AppManagers::Boards().AddBoardOrUpgrade(BoardUpgradeIdentifier::FromID(product->GetMainItem()->ID),
                                                    RewardOrigin::Default);
        }
    }
    // Proves that the deal is still there, so the requirement below can hold only because its
    // boards are owned.
    ASSERT_FALSE(Shop().FindPromotionsByGroupId("boards_promotions").empty()) << "the deal still runs";
    EXPECT_TRUE(Holds(kBoardDeals));
}

TEST_F(ShopTest, TheShopPageSellsWhatExistsAndOffersCoinsWhenTheyRunShort) {
    int coinPacks = 0;
    for (const Shared<ShopLayoutData>& section : GameData().Shop->GetShopLayout()) {
        EXPECT_FALSE(section->Widgets.empty()) << section->Identifier;
        for (const Shared<ShopWidgetData>& widget : section->Widgets) {
            // A widget may stand for something other than a product; without an id there is
            // nothing to look up.
            if (widget->ProductId.empty()) continue;
            const Shared<ProductData> product = widget->Product();
            // Both the product and its main item are needed, as the next line reads the item's
            // currency.
            ASSERT_TRUE(product && product->GetMainItem()) << widget->ProductId;
            const bool sellsCoins = product->GetMainItem()->GetCurrencyType() == CurrencyType::Coins;
            // Coins count only in this section, so a coin pack placed elsewhere on the page does
            // not satisfy the test.
            if (section->Identifier == "singleCurrencyItems" && sellsCoins) ++coinPacks;
        }
    }
    EXPECT_GE(coinPacks, 1);
}

// Each bigger pack gives more coins for every key than a smaller one, and the largest, sold as the most coins for
// every key, still does when a smaller one is on a coin deal's sale of a quarter off.
TEST_F(ShopTest, BiggerKeyPricedCoinPacksGiveMoreCoinsForEveryKey) {
    constexpr float kDealPriceFraction = 0.75f;
    std::vector<std::pair<int, int>> packs;  // Keys, coins.
    for (const Shared<ShopLayoutData>& section : GameData().Shop->GetShopLayout()) {
        for (const Shared<ShopWidgetData>& widget : section->Widgets) {
            if (widget->ProductId.empty()) continue;
            const Shared<ProductData> product = widget->Product();
            if (!product || product->ProductType != ProductType::CurrencyPack || !product->Cost) continue;
            // The day's sale may already be on; the regular price is the one it replaced.
            const Shared<ProductSalesInfo>& sale = product->ProductSalesInfo;
            const Shared<Currency>& price = sale && sale->ReplacedPrice ? sale->ReplacedPrice : product->Cost;
            // Tests the currency of the regular price, so a pack on sale is judged by the same
            // price that is stored for it below.
            if (price->CurrencyType != CurrencyType::Keys) continue;
            packs.emplace_back(price->Value, product->GetMainItem()->Value);
        }
    }
    // With fewer than two packs the loop below would compare nothing and pass.
    ASSERT_GE(packs.size(), 2u);
    // Pairs sort by keys first and coins second, so the last is the largest pack. The same pack
    // laid out twice would give two equal rates and fail the strict comparison.
    std::ranges::sort(packs);
    // Converted before dividing, because whole numbers would lose the difference: 7 coins for 2
    // keys is 3.5, not 3.
    const auto perKey = [](int keys, int coins) { return static_cast<float>(coins) / static_cast<float>(keys); };
    const auto [largestKeys, largestCoins] = packs.back();
    for (size_t i = 1; i < packs.size(); ++i) {
        const auto [smallKeys, smallCoins] = packs[i - 1];
        const auto [keys, coins] = packs[i];
        EXPECT_GT(perKey(keys, coins), perKey(smallKeys, smallCoins)) << keys << " keys for " << coins << " coins";
        // Rounded down, which favours the smaller pack: 10 keys become 7, so 100 coins rise from
        // 10 to about 14.3 for each key. A pack of 1 key would round to 0, giving an infinite rate
        // that no largest pack can beat.
        const int dealKeys = static_cast<int>(std::floor(kDealPriceFraction * static_cast<float>(smallKeys)));
        EXPECT_GT(perKey(largestKeys, largestCoins), perKey(dealKeys, smallCoins)) << smallKeys << " keys on a deal";
    }
}

TEST_F(ShopTest, TheWeeklyGiftIsDueOnceInEachOccurrence) {
    // The jump of years outlives the account's refresh token: the mailbox's fetch gets no token, and logs its failure.
    const Testing::ExpectError noToken("while trying to fetch auth token");
    EXPECT_TRUE(Shop().IsFacebookWeeklyGiftAvailable());
    Shop().CollectWeeklyFacebookGift();
    EXPECT_FALSE(Shop().IsFacebookWeeklyGiftAvailable());
    // A later occurrence makes the gift due again, although it was collected in an earlier one.
    GoTo(DateTime::Utc(2040, 1, 3, 12));
    EXPECT_TRUE(Shop().IsFacebookWeeklyGiftAvailable());
    // The gift of this occurrence has not been collected, so the refusal below comes from the slot
    // alone: cut to a minute, it no longer covers the present time.
    GameData().Shop->FreeStuff->WeeklyFacebookGiftTimeSlot()->DurationInSeconds = 60;
    EXPECT_FALSE(Shop().IsFacebookWeeklyGiftAvailable());
}

// Passes the times in explicitly, so the edge of the slot can be tested to the minute without
// moving any clock.
TEST(ShopModelTest, AnOfferKeepsItsCountsForTheLengthOfItsSlot) {
    TimeSlotData slot;
    slot.ID = "slot";
    slot.DurationInSeconds = 3600;
    const auto product = MakeShared<ProductData>();
    const DateTime start = DateTime::Utc(2025, 1, 1);
    ShopModel model;
    // No offer is saved under this id yet, so there is nothing to count against and the call
    // reports false.
    EXPECT_FALSE(model.IncrementPurchaseCount("sale", *product));
    model.SaveResolvedPromotion("sale", slot, {product}, start);
    EXPECT_TRUE(model.IncrementPurchaseCount("sale", *product));
    // 59 minutes are 3540 seconds, inside the slot's 3600, so saving again keeps the count. It
    // must not move the start either: measured from here, the next save would be only one minute
    // in and would keep the count too.
    model.SaveResolvedPromotion("sale", slot, {product}, start.AddMinutes(59));
    EXPECT_EQ(model.GetPurchaseCount("sale", *product), 1);
    // At exactly 3600 seconds the slot is over, so this save begins a new run with a count of 0.
    model.SaveResolvedPromotion("sale", slot, {product}, start.AddMinutes(60));
    EXPECT_EQ(model.GetPurchaseCount("sale", *product), 0);
    EXPECT_EQ(model.GetResolvedPromotionTime("slot"), start.AddMinutes(60));
}

using ShopMergeTest = Testing::ProfileFixture;

// Merges a local and a cloud record that each hold something the other lacks, and expects claims
// from both sides to survive.
TEST_F(ShopMergeTest, NothingThatWasTakenBecomesFreeAgain) {
    // Must be written before the profile starts, since the start reads it as the local side.
    WriteModel("free_content.json", 1, R"({"socialMediaLinksClicked":["a","b"],"adLootBoxesClaimedCount":1,
        "lastWeekFacebookGiftWasCollected":5,
        "resolvedPromotions":{"x":{"offerTime":"2025-01-01T00:00:00Z","timeSlotId":"old"}}})");
    const Profiles profiles = StartAndMerge(Testing::CloudText("freeContent", 1, R"({
        "socialMediaLinksClicked":["b","c"],"adLootBoxesClaimedCount":2,"lastWeekFacebookGiftWasCollected":4,
        "freeTokenBoxClaimed":true,"lastCollectedFreeLootboxTime":"2025-01-03T00:00:00Z",
        "resolvedPromotions":{"x":{"offerTime":"2025-01-02T00:00:00Z","timeSlotId":"new"},"y":{}}})"));
    const ShopModel& shop = *profiles->Current()->Shop;
    // The lists are joined and "b", present on both sides, appears once.
    EXPECT_THAT(shop.SocialMediaRewardsClaimed, testing::ElementsAre("a", "b", "c"));
    EXPECT_EQ(shop.AdLootBoxesClaimedCount, 1);
    EXPECT_EQ(shop.LastWeekFacebookGiftWasCollected, 5);
    EXPECT_TRUE(shop.FreeTokenBoxClaimed);
    EXPECT_EQ(shop.LastCollectedFreeLootboxTime, DateTime::Utc(2025, 1, 3));
    // Both sides hold an offer under "x"; the one with the later offer time is kept, here that of
    // January 2 over January 1.
    EXPECT_EQ(shop.GetResolvedPromotion("x")->TimeSlotId, "new");
    // Present only in the cloud and empty, yet it is still carried over.
    EXPECT_TRUE(shop.GetResolvedPromotion("y"));
}

}  // namespace
}  // namespace Brantel::Vovezur
