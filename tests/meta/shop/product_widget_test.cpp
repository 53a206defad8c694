#include <gtest/gtest.h>

#include "meta/shop/products/product_data.h"
#include "meta/shop/screens/product_widget.h"
#include "platform/scene/scene_object.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/widgets/buttons/brantel_button.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

/// A product card as a template wires it, with either purchase button or both.
class WiredProductWidget final : public ProductWidget {
public:
    void Wire(Ref<SimpleButton> simple, Ref<BrantelButton> animated) {
        _purchaseButton = std::move(simple);
        _animatedPurchaseButton = std::move(animated);
    }
};

class ProductWidgetButtons : public Testing::EconomyFixture {};

// The animated purchase button, when the template has one, is the one that buys; effects start from the simple one
// when there is one.
TEST_F(ProductWidgetButtons, TheAnimatedPurchaseButtonBuysAndTheSimpleOneIsWhereEffectsStart) {
    for (const bool withSimple : {false, true}) {
        const Ref<SceneObject> card = SceneObject::Create("card");
        const Ref<SceneObject> animatedObject = SceneObject::Create("animated", card);
        const Ref<SceneObject> simpleObject = SceneObject::Create("simple", card);
        const Ref<BrantelButton> animated = animatedObject->AddComponent<BrantelButton>();
        const Ref<SimpleButton> simple = withSimple ? simpleObject->AddComponent<SimpleButton>() : nullptr;
        const Ref<WiredProductWidget> widget = card->AddComponent<WiredProductWidget>();
        widget->Wire(simple, animated);

        Shared<ProductData> bought;
        const Shared<ProductData> product = Product("coins_small");
        widget->SetData(product, [&](Shared<ProductData> p) { bought = std::move(p); });
        animated->OnClick.Invoke();
        EXPECT_EQ(bought, product) << withSimple;
        if (simple) EXPECT_TRUE(simple->OnClick.IsEmpty()) << "only one button buys";
        EXPECT_EQ(widget->GetPurchaseButtonRef(), withSimple ? &simple->GetTransform() : &animated->GetTransform());
        card->Destroy();
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
