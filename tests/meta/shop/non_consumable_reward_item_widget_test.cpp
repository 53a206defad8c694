/*
 * Instantiates the promotion_item_card template and drives its reward widget with shop products,
 * checking which of two buttons shows and what a tap hands to the purchase callback. Show passes
 * one product to the widget, Shows and Tap work on the card's child objects, and _bought gathers
 * the ids that the callback receives, in order.
 */
#include <gtest/gtest.h>

#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/screens/non_consumable_product_reward_item_widget.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

using Testing::ExpectError;

// A card of the three-products popup: a look at what the player owns, a price for the rest.
class NonConsumableRewardItemWidgetTest : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        _card = Instantiate(Assets::Load<SceneTemplate>("promotion_item_card")->Root());
        _widget = _card->GetComponent<NonConsumableProductRewardItemWidget>();
        RunFrames(2);
    }

    // The assertion returns from this helper alone, so after an id without a product the test body
    // goes on with whatever the card held before. Only the product's first item goes to SetData.
    void Show(std::string_view id) {
        const Shared<ProductData> product = Product(id);
        ASSERT_TRUE(product);
        _widget->SetData(product->Items.front(), false, true);
        _widget->SetProduct(product, [this](Shared<ProductData> bought) { _bought.push_back(bought->Id); });
    }

    bool Shows(std::string_view button) const { return _card->Find(button)->IsActiveInHierarchy(); }
    void Tap(std::string_view button) const { _card->Find(button)->GetComponent<SimpleButton>()->OnClick(); }

    Ref<SceneObject> _card;
    Ref<NonConsumableProductRewardItemWidget> _widget;
    std::vector<std::string> _bought;
};

TEST_F(NonConsumableRewardItemWidgetTest, AnOwnedCourierIsLookedAtAndABoardNotOwnedIsBought) {
    // The outfit is added before Show, and no frame runs between Show and the checks, so the
    // widget must settle its buttons within its two calls.
    AppManagers::Characters().AddCharacter(CharacterOutfitIdentifier::FromID("zuzka.gala"), RewardOrigin::Shop);
    Show("zuzka_gala");
    EXPECT_TRUE(_widget->IsOwned());
    EXPECT_TRUE(Shows("viewButton"));
    EXPECT_FALSE(Shows("purchaseButton"));

    // The same card, given a board that the player lacks, sells it through its holder.
    Show("board_biscuit");
    EXPECT_FALSE(_widget->IsOwned());
    EXPECT_FALSE(_widget->IsSeasonHuntItem());
    EXPECT_FALSE(Shows("viewButton"));
    ASSERT_TRUE(Shows("purchaseButton"));
    Tap("purchaseButton");
    EXPECT_EQ(_bought, std::vector<std::string>{"board_biscuit"});
}

TEST_F(NonConsumableRewardItemWidgetTest, AProductThatIsNeitherCourierNorBoardIsLoggedAndStillSold) {
    {
        // The scope ends the expectation's life right after Show, so the error has to come from
        // handing over the product and not from the taps below.
        ExpectError error("Product not support. Please recheck");
        Show("coins_small");
    }
    EXPECT_FALSE(_widget->IsOwned());
    ASSERT_TRUE(Shows("purchaseButton"));
    Tap("purchaseButton");
    // Tap calls OnClick directly, whether the button shows or not. The list must still hold a
    // single coins_small, so this tap buys nothing.
    Tap("viewButton");
    EXPECT_EQ(_bought, std::vector<std::string>{"coins_small"});
}

}  // namespace
}  // namespace Brantel::Vovezur
