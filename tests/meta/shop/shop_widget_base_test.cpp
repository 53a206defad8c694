/*
 * Checks what shop cards share through ShopWidget, using a counting subclass as the probe. Entry()
 * makes the layout entry, Card() builds a probe from it, and a purchase then reaches the card
 * through the shop manager or through its own click handler. The tests read the outcome from the
 * probe's refresh count, its active state, the layout callback's count, the wallet and the current
 * view. The last test sorts a bundle's contents and needs no card.
 */
#include <gtest/gtest.h>

#include "app/app_managers.h"
#include "meta/events/season_hunt/screens/multiplier_upgrade_screens.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/screens/shop_widget.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

/// A card that shows its entry's product and counts how often it was shown; whether it shows at all is set by hand.
class CountingShopWidget final : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& /*data*/) override { return Shows; }
    void RefreshWidget() override {
        ++Refreshes;
        // Taken from the entry again at each refresh; without an entry the product becomes null.
        _productData = _shopWidgetData ? _shopWidgetData->Product() : nullptr;
    }

    bool Shows = true;
    int Refreshes = 0;
};

DESCRIBE(CountingShopWidget) {}

namespace {

class ShopWidgetBase : public Testing::EconomyFixture {
protected:
    // The layout callback captures the fixture, so a card must not call it after the test has
    // ended.
    Ref<CountingShopWidget> Card(Shared<ShopWidgetData> data) {
        const Ref<CountingShopWidget> widget = SceneObject::Create("card")->AddComponent<CountingShopWidget>();
        widget->BuildElement(std::move(data), nullptr, [this](ShopWidget&) { ++_layoutUpdates; });
        return widget;
    }

    // An empty name leaves the product unset, which is how the tests get a card that sells
    // nothing.
    static Shared<ShopWidgetData> Entry(std::string_view product) {
        auto data = MakeShared<ShopWidgetData>();
        if (!product.empty()) data->SetProduct(Product(product));
        return data;
    }

    // Builds a bundle by hand from outfit ids such as "zuzka.default". Coins always come last, so
    // a card's interest has to come from the characters among the items and not from the bundle
    // holding nothing else.
    static Shared<ProductData> Bundle(std::initializer_list<std::string_view> characters) {
        auto bundle = MakeShared<ProductData>();
        bundle->Id = "test_bundle";
        bundle->ProductType = ProductType::Bundle;
        for (const std::string_view id : characters) {
            bundle->Items.push_back(RewardItemData::Create(RewardType::Character, std::string(id)));
        }
        bundle->Items.push_back(RewardItemData::Create(RewardType::Currency, "Coins", 100));
        return bundle;
    }

    // Sums the callbacks of every card that the test builds; gtest makes a new fixture for each
    // test, so it starts at 0.
    int _layoutUpdates = 0;
};

TEST_F(ShopWidgetBase, ACompletedPurchaseRefreshesOnlyTheCardsThatItConcerns) {
    struct Case {
        const char* what;
        std::string_view cardProduct;
        Shared<ProductData> bought;
        bool interested;
    };
    // The fifth case holds only while the player does not own zuzka. That is why she is added
    // after the loop, where the same bundle and card product give the opposite answer.
    const Case cases[] = {
        {"its own product", "zuzka_gala", Product("zuzka_gala"), true},
        {"another product that is no bundle", "zuzka_gala", Product("orlo_gala"), false},
        {"a bundle that holds the card's outfit", "zuzka_default", Bundle({"zuzka.default"}), true},
        {"a bundle of another courier's default outfit", "zuzka_default", Bundle({"orlo.default"}), false},
        {"a bundle of an outfit of a courier not owned", "hoverboard_single", Bundle({"zuzka.gala"}), false},
        {"a card without a product", "", Product("zuzka_gala"), false},
    };
    for (const Case& c : cases) {
        const Ref<CountingShopWidget> card = Card(Entry(c.cardProduct));
        EXPECT_EQ(card->InterestedInProduct(*c.bought), c.interested) << c.what;
        // Building the card may refresh it already, so only the difference across the purchase
        // counts.
        const int before = card->Refreshes;
        // Announces the purchase directly, with no payment. No frame runs before the check, so the
        // refresh has to happen inside this call.
        Shop().PurchaseComplete(c.bought);
        EXPECT_EQ(card->Refreshes - before, c.interested ? 1 : 0) << c.what;
        card->GetObject().Destroy();
    }

    // Another outfit of a courier that the player owns concerns every card with a product, whatever it sells.
    AppManagers::Characters().AddCharacter(CharacterOutfitIdentifier::FromID("zuzka.default"), RewardOrigin::Shop);
    // The bundle holds the gala outfit while the player has the default one: owning the courier is
    // enough, the outfit itself need not be owned.
    EXPECT_TRUE(Card(Entry("hoverboard_single"))->InterestedInProduct(*Bundle({"zuzka.gala"})));
}

TEST_F(ShopWidgetBase, ACardThatNoLongerShowsAfterAPurchaseHidesAndLetsThePageDropItsSlot) {
    const Ref<CountingShopWidget> card = Card(Entry("zuzka_gala"));
    // Changed only after the card was built as a visible one, so the purchase is what makes it ask
    // again and hide.
    card->Shows = false;
    const int refreshes = card->Refreshes;
    Shop().PurchaseComplete(Product("zuzka_gala"));
    EXPECT_FALSE(card->GetObject().IsActiveSelf());
    // A total of exactly 1 also shows that building the card did not call back; only hiding it
    // did.
    EXPECT_EQ(_layoutUpdates, 1);
    // A card that is about to hide skips the refresh.
    EXPECT_EQ(card->Refreshes, refreshes);
}

TEST_F(ShopWidgetBase, TwoClicksInOneFrameBuyOnce) {
    // Enough for four hoverboards at 250 each, so an empty wallet cannot be what stops the second
    // click.
    Wallet().SetCurrency(CurrencyType::Coins, 1000);
    const int hoverboards = Wallet().GetCurrency(CurrencyType::Hoverboards);
    const Ref<CountingShopWidget> card = Card(Entry("hoverboard_single"));
    card->SetShowRewardViewAfterPurchase(false);
    card->HandleOnClickPurchaseButton();
    card->HandleOnClickPurchaseButton();
    // The start is awaited before the end. Waiting only for "not in progress" could succeed at
    // once, before the purchase had begun.
    ASSERT_TRUE(RunUntil([&] { return card->IsPurchaseInProgress(); }, 10));
    ASSERT_TRUE(RunUntil([&] { return !card->IsPurchaseInProgress(); }, 600));
    // Leaves a few frames in which a second purchase would show up.
    RunFrames(5);
    // One purchase leaves 750; two would leave 500.
    EXPECT_EQ(Coins(), 1000 - 250);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Hoverboards), hoverboards + 1);
}

TEST_F(ShopWidgetBase, AMultiplierEntryOpensItsPopupWithItsOwnProductAndTextsAndBuysNothing) {
    const int coins = Coins();
    const Shared<ShopWidgetData> entry = Entry("token_multiplier_low");
    // The action sends the same click handler to the popup instead of a purchase.
    entry->Action = ShopWidgetAction::MultiplierPopup;
    entry->Text = "products.token_multiplier_low.name";
    entry->Description = "products.token_multiplier_low.description";
    const Ref<CountingShopWidget> card = Card(entry);
    card->HandleOnClickPurchaseButton();
    ASSERT_TRUE(RunUntil(
        [] { return NavigationManager::Instance().CurrentViewId() == ViewConfigIds::UiMultiplierUpgradePopupView; },
        300));
    // The popup gets its content through the navigation context, so the test reads what the card
    // handed over rather than the labels on screen.
    const auto info = NavigationManager::Instance().CurrentViewContext()->TryGet<MultiplierUpgradeStateInfo>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Product, Product("token_multiplier_low"));
    EXPECT_EQ(info->HeaderText, Translate("products.token_multiplier_low.name"));
    EXPECT_EQ(info->ContentText, Translate("products.token_multiplier_low.description"));
    EXPECT_FALSE(card->IsPurchaseInProgress());
    EXPECT_EQ(Coins(), coins);
}

TEST_F(ShopWidgetBase, AnEntryOfAPromotionHasItsBadgeUnderTheStoresPath) {
    const Ref<CountingShopWidget> card = Card(Entry(""));
    ShopWidgetData data;
    // The path comes from the entry passed in, not from the one the card was built with. Without a
    // promotion it is empty, so no badge path is made up.
    EXPECT_EQ(card->GetBreadcrumbNotificationPath(data), "");
    data.Promotion = "summer_sale";
    EXPECT_EQ(card->GetBreadcrumbNotificationPath(data), "shop.store.summer_sale");
}

// Couriers, then boards, then the rest; each courier or board by its id, its default before its other skins.
TEST_F(ShopWidgetBase, ABundlesThumbnailsShowCouriersThenBoardsEachDefaultFirst) {
    const auto item = [](RewardType type, std::string id) { return RewardItemData::Create(type, std::move(id)); };
    std::vector<Shared<RewardItemData>> items = {
        item(RewardType::Currency, "Coins"),          item(RewardType::Hoverboard, "kite.sparks"),
        item(RewardType::Character, "zuzka.gala"),    item(RewardType::Hoverboard, "biscuit"),
        item(RewardType::Character, "orlo.default"),  item(RewardType::Character, "zuzka"),
        item(RewardType::Hoverboard, "kite.default"),
    };
    // Sorts in place. An id without a skin, such as "zuzka" or "biscuit", is placed like a
    // default, so "zuzka" comes before "zuzka.gala", while "orlo.default" leads because couriers
    // are ordered by id first. Coins began at the front and end up last.
    BundleWidget::SortByContent(items);
    std::vector<std::string> ids;
    for (const Shared<RewardItemData>& sorted : items)
        ids.push_back(sorted->ID);
    EXPECT_EQ(ids, (std::vector<std::string>{"orlo.default", "zuzka", "zuzka.gala", "biscuit", "kite.default",
                                             "kite.sparks", "Coins"}));
}

}  // namespace
}  // namespace Brantel::Vovezur
