/*
 * Puts prices and a buy button on a canvas of the booted game and checks what they show and what
 * they charge. PriceDisplay picks its look from the currency: a store price, an ad, an amount, or
 * free. PurchaseButton builds on it, choosing between paying from the wallet and watching an ad,
 * and tells its owner the result through the callback given to SetData. The last two tests cover
 * widgets that follow the wallet or show a currency's icon by themselves.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/screens/ads_button_widget.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "meta/widgets/currency_image.h"
#include "meta/widgets/int_value_widget.h"
#include "meta/widgets/price_display.h"
#include "meta/widgets/purchase_button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/ad_mediation_service.h"
#include "privacy/localization/localization_helper.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

namespace {

/// A price with its icon and watch-ad look, and a buy button around it, on a canvas of the booted game.
class PricesTest : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // References in this layout name an object by its path and then the component on it, as in
        // "face/label:TextLabel". "bare" leaves out the icon and the ads root on purpose, for the
        // case where an ad price has nothing to show itself with.
        _root = SpawnJson(R"({ "components": { "Canvas": {} }, "children": {
            "price": { "size": [400, 120],
                       "components": { "PriceDisplay": { "priceText": "label:TextLabel", "currencyIcon": "icon:Image",
                                                         "buyWithAdsRoot": "ads" } },
                       "children": { "label": { "literal": "" }, "icon": { "icon": "icon_coin" },
                                     "ads": { "icon": "icon_info", "active": false } } },
            "bare": { "size": [400, 120], "components": { "PriceDisplay": { "priceText": "label:TextLabel" } },
                      "children": { "label": { "literal": "" } } },
            "purchase": { "size": [400, 160],
                          "components": { "PurchaseButton": { "priceDisplay": "buy:PriceDisplay",
                                                              "purchaseByCurrencyButton": "buy:SimpleButton",
                                                              "purchaseByAdButton": "watch:AdsButtonWidget" } },
                          "children": {
                            "buy": { "extends": "kit/icon_button",
                                     "components": { "PriceDisplay": { "priceText": "face/label:TextLabel",
                                                                       "currencyIcon": "face/icon:Image" } } },
                            "watch": { "extends": "ads_button_small" } } } } })");
        RunFrames();
    }

    // The ads button lets go of the screen's interaction blocker as it goes, so it must go before the game's interface.
    void TearDown() override {
        _root->Destroy();
        RunFrames();
        EconomyFixture::TearDown();
    }

    // Returns a reference into the scene, which is valid only while _root stands.
    PriceDisplay& Price(std::string_view name = "price") const {
        return *_root->FindDescendant(name)->GetComponent<PriceDisplay>();
    }
    std::string Shown(std::string_view name = "price") const { return Price(name).ShownText(); }
    bool IconShown() const { return _root->FindDescendant("price")->FindDescendant("icon")->IsActiveSelf(); }
    bool AdsShown() const { return _root->FindDescendant("ads")->IsActiveSelf(); }
    PurchaseButton& Button() const { return *_root->FindDescendant("purchase")->GetComponent<PurchaseButton>(); }
    // Looks at the object's own switch, not at its parents, so it tells what the button itself
    // chose to show.
    bool Active(std::string_view name) const { return _root->FindDescendant(name)->IsActiveSelf(); }

    Ref<SceneObject> _root;
};

TEST_F(PricesTest, AmountsShowInTheLanguagesFormatOrShortenedAndNothingIsFree) {
    struct Case {
        int value;
        bool shorten;
        std::string text;
        bool icon;
    };
    // Zero reads "Free" and loses its icon whether or not shortening is on. Shortening starts at
    // 1000: 999 stays as it is, 1500 becomes "1.5k", and 2500 without it is grouped as "2,500".
    const std::vector<Case> cases{
        {0, false, "Free", false},    {0, true, "Free", false},
        {999, true, "999", true},     {1000, true, "1k", true},
        {1500, true, "1.5k", true},   {2500000, true, "2.5m", true},
        {2500, false, "2,500", true}, {2000000, false, "2,000,000", true},
    };
    for (const Case& c : cases) {
        Price().SetPrice(Currency(CurrencyType::Coins, c.value), c.shorten);
        RunFrames();
        EXPECT_EQ(Shown(), c.text) << c.value;
        EXPECT_EQ(IconShown(), c.icon) << c.value;
        EXPECT_FALSE(AdsShown());
    }
}

TEST_F(PricesTest, StorePricesAdPricesAndPricesOfNoCurrency) {
    // The value is 0, yet a store price must not read "Free": the type is looked at before the
    // amount.
    Currency iap(CurrencyType::IAP, 0);
    iap.IAPId = "coins_small";
    Price().SetPrice(iap);
    EXPECT_EQ(Shown(), "Buy") << "the store does not know the product";
    EXPECT_FALSE(IconShown());
    iap.IAPId = "com.brantel.vovezur.coins.pouch";
    Price().SetPrice(iap);
    const std::string storeText = AppManagers::IAP().GetProduct(iap.IAPId)->priceText;
    EXPECT_EQ(Shown(), storeText);
    // Whenever the store sends its list again, the price shows what it says now.
    Price().SetTextUnlocalized("Buy");
    AppManagers::IAP().FetchProducts();
    // The text was overwritten with "Buy" just before, so only the newly sent list can bring the
    // store's price back. The list does not arrive within the call, hence the wait.
    EXPECT_TRUE(RunUntil([&] { return Shown() == storeText; }, 600));

    Currency ad(CurrencyType::None, 0);
    // The placement is what makes this an ad price; type and amount alone would not.
    ad.AdPlacement = "FreeCoins";
    Price().SetPrice(ad);
    EXPECT_TRUE(AdsShown());
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(IconShown());

    // Without a placement, type None is an amount of a currency that has no icon of its own.
    Price().SetPrice(Currency(CurrencyType::None, 5));
    EXPECT_FALSE(AdsShown());
    EXPECT_EQ(Shown(), "5");

    const std::string before = Shown("bare");
    {
        // Lives only in this block, so the error is expected from this one call and not from later
        // ones.
        const Testing::ExpectError error("not visual root has been assigned");
        Price("bare").SetPrice(ad);
    }
    // An ad price that cannot be shown leaves the earlier text alone instead of clearing it.
    EXPECT_EQ(Shown("bare"), before);
}

TEST_F(PricesTest, TokenPricesAndForcedTexts) {
    // The first placeholder takes the tokens held and the second the price, so 3 of 10 reads
    // "3/10".
    Price().SetTokenPrice(Currency(CurrencyType::Coins, 10), 3, "{0}/{1}");
    EXPECT_EQ(Shown(), "3/10");
    EXPECT_TRUE(IconShown());
    // The false hides the icon that the token price had just shown.
    Price().ForcePriceText([] { return std::string("Owned"); }, false);
    EXPECT_EQ(Shown(), "Owned");
    EXPECT_FALSE(IconShown());
    Price().HidePrice();
    EXPECT_EQ(Shown(), "");
}

TEST_F(PricesTest, TheBuyButtonSpendsExactlyEnoughAndReportsOnlyWhatWasPaid) {
    std::vector<PurchaseButtonResult> results;
    const int coins = Coins();
    // The price is the whole balance, the edge case where the player has exactly enough. A
    // comparison that demanded more than the price would fail here.
    Button().SetData(Currency(CurrencyType::Coins, coins), [&](PurchaseButtonResult r) { results.push_back(r); });
    EXPECT_TRUE(Active("buy"));
    EXPECT_FALSE(Active("watch"));
    EXPECT_EQ(Shown("buy"), LocalizationExtensions::ToFormattedNumber(coins));

    Button().PurchaseByCurrency();
    EXPECT_EQ(Coins(), 0);
    ASSERT_EQ(results, std::vector{PurchaseButtonResult::RequestedByCurrency});

    // Short of coins: nothing is taken, and the owner hears nothing.
    Button().SetData(Currency(CurrencyType::Coins, 1), [&](PurchaseButtonResult r) { results.push_back(r); });
    // The balance is 0 by now, so a price of 1 is already too much. The count of results stays at
    // 1 from the purchase before.
    Button().PurchaseByCurrency();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(PricesTest, APriceThatOnlyAnAdPaysHasNoBuyButtonWhileNoAdCanBeWatched) {
    Currency ad(CurrencyType::None, 0);
    ad.AdPlacement = "NoSuchPlacement";  // A placement without a record is always capped.
    std::optional<PurchaseButtonResult> result;
    Button().SetData(ad, [&](PurchaseButtonResult r) { result = r; });
    EXPECT_FALSE(Active("buy"));
    EXPECT_FALSE(Active("watch"));
    // Hiding both buttons is not a result, so the owner's callback must not run.
    EXPECT_FALSE(result);
}

TEST_F(PricesTest, AnAdPriceIsPaidByWatchingAndAFailedAdLeavesTheButtonToTryAgain) {
    Currency ad(CurrencyType::None, 0);
    ad.AdPlacement = "FreeCoins";
    std::vector<PurchaseButtonResult> results;
    Button().SetData(ad, [&](PurchaseButtonResult r) { results.push_back(r); });
    ASSERT_TRUE(Active("watch"));
    EXPECT_FALSE(Active("buy"));
    AdsButtonWidget& watch = *_root->FindDescendant("watch")->GetComponent<AdsButtonWidget>();
    AdMediationService& network = AdMediationService::Instance();
    const int coins = Coins();

    network.SetBehaviour(AdNetworkBehaviour::EarlyClose);
    watch.HandleClicked();
    // An ad comes up some time after the click, so closing has to wait until one is really on
    // screen.
    ASSERT_TRUE(RunUntil([&] { return network.OnScreen().has_value(); }, 60 * 20));
    network.ReportScreenClosed();
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 60 * 5));
    EXPECT_EQ(results, std::vector{PurchaseButtonResult::Failure});
    // A failure must not use up the offer, and the second half of the test clicks this same button
    // again.
    EXPECT_TRUE(Active("watch"));

    network.SetBehaviour(AdNetworkBehaviour::Fill);
    watch.HandleClicked();
    ASSERT_TRUE(RunUntil([&] { return network.OnScreen().has_value(); }, 60 * 20));
    // Stays one second beyond the required watching time, so that closing the ad now counts as a
    // full view, unlike the early close above.
    RunSeconds(network.Simulate.watchSeconds + 1);
    network.ReportScreenClosed();
    // The failure is still in the list, so the success makes it two.
    ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }, 60 * 5));
    EXPECT_EQ(results.back(), PurchaseButtonResult::SuccessByAd);
    EXPECT_EQ(Coins(), coins) << "the button takes nothing from the wallet for an ad";
}

TEST_F(PricesTest, AWalletAmountFollowsTheWalletUnlessLocked) {
    const Ref<SceneObject> object = SpawnJson(
        R"({ "components": { "IntValueWidget": { "currencyType": "Keys", "currencyValueText": ".:TextLabel" } },
             "literal": "" })",
        _root);
    RunFrames();
    const auto text = [&] { return object->GetComponent<TextLabel>()->Text(); };
    Wallet().SetCurrency(CurrencyType::Keys, 1200);
    EXPECT_EQ(text(), "1,200");
    object->GetComponent<IntValueWidget>()->LockText();
    // Two changes come in under the lock. The keys must be held back, and the coins must never
    // reach this widget at all.
    Wallet().AddCurrency(CurrencyType::Keys, 5, DetailedRewardOrigin(RewardOrigin::Mission));
    Wallet().AddCurrency(CurrencyType::Coins, 5, DetailedRewardOrigin(RewardOrigin::Mission));
    EXPECT_EQ(text(), "1,200");
    object->GetComponent<IntValueWidget>()->UnlockText();
    // Unlocking reads the wallet again, so the 5 held back keys appear at once: 1200 + 5, without
    // the 5 coins.
    EXPECT_EQ(text(), "1,205");
}

TEST_F(PricesTest, CurrencyIconsComeFromTheItemVisuals) {
    // Reads the sprite that the image really shows, and gives "none" instead of dereferencing an
    // empty one.
    const auto shownIcon = [&](std::string_view name) {
        const Shared<Sprite>& sprite = _root->FindDescendant(name)->GetComponent<Image>()->ShownSprite();
        return sprite ? sprite->Name() : std::string("none");
    };
    Price().SetPrice(Currency(CurrencyType::Keys, 3));
    EXPECT_EQ(shownIcon("icon"), "icon_key");
    // A currency without art has no icon rather than a blank square.
    Price().SetPrice(Currency(CurrencyType::None, 3));
    EXPECT_FALSE(IconShown());

    const Ref<SceneObject> object =
        SpawnJson(R"({ "icon": "icon_info", "components": { "CurrencyImage": { "currencyType": "Coins" } } })", _root);
    RunFrames();
    const Ref<CurrencyImage> image = object->GetComponent<CurrencyImage>();
    const auto shown = [&] {
        const Shared<Sprite>& sprite = object->GetComponent<Image>()->ShownSprite();
        return sprite ? sprite->Name() : std::string("none");
    };
    EXPECT_EQ(shown(), "icon_coin") << "content's currency";
    // The pack picture depends on the amount as well as the currency; 600 coins give the stack and
    // not the plain coin.
    image->SetCurrencyAsPack(CurrencyType::Coins, 600);
    EXPECT_EQ(shown(), "pack_coins_stack");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(shown(), "pack_coins_stack") << "what code set outlasts a disabling";
    image->SetCurrency(CurrencyType::Hat);
    EXPECT_EQ(shown(), "icon_token_hat");
    // Drops what code has set. The type returns to content's Coins here, and the picture is
    // checked after the image has been switched off and on.
    image->Cleanup();
    EXPECT_EQ(image->Type(), CurrencyType::Coins);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(shown(), "icon_coin") << "back to content's currency";
}

}  // namespace

}  // namespace Brantel::Vovezur
