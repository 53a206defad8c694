/*
 * Checks that a promotion's menu button takes its icon, face and countdown colours from the
 * display data given last, with nothing left over from the data before. Display builds that data,
 * Entry supplies a new schedule entry for each SetData, and SpriteAt reads back the name of the
 * sprite at a path in the template.
 */
#include <gtest/gtest.h>

#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/promotions/screens/promotion_menu_buttons.h"
#include "meta/shop/shop_manager.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

class PromotionMenuButtonTest : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        _object = Instantiate(Assets::Load<SceneTemplate>("promotion_menu_button")->Root());
        _button = _object->GetComponent<PromotionMenuButton>();
        RunFrames(2);
    }

    // SharedDisplayData is created even when no schema is given, so the button then meets an empty
    // ColorSchema and not a null object.
    static Shared<HomeButtonPromotionDisplayData> Display(std::string icon, std::string background,
                                                          std::string schema = {}) {
        auto display = MakeShared<HomeButtonPromotionDisplayData>();
        display->IconId = std::move(icon);
        display->BackgroundImageId = std::move(background);
        display->SharedDisplayData = MakeShared<SharedPromotionDisplayData>();
        display->SharedDisplayData->ColorSchema = std::move(schema);
        return display;
    }

    /// Another entry each time: the button keeps what it shows for the entry that it already has.
    static Shared<ScheduledPromotionData> Entry() { return MakeShared<ScheduledPromotionData>(); }

    // A missing sprite reads as an empty name, but the object at the path and its Image must
    // exist.
    std::string SpriteAt(std::string_view path) const {
        const Shared<Sprite>& sprite = _object->Find(path)->GetComponent<Image>()->GetSprite();
        return sprite ? std::string(sprite->Name()) : std::string();
    }

    Ref<SceneObject> _object;
    Ref<PromotionMenuButton> _button;
};

TEST_F(PromotionMenuButtonTest, AButtonGivenAnotherPromotionKeepsNothingOfTheLastOne) {
    // Read before the first SetData, because the second half expects this face to return. Were the
    // name empty, that later comparison could pass with no sprite at all, hence the assertion.
    const std::string templateFace = SpriteAt("promotionButton/face");
    ASSERT_FALSE(templateFace.empty());

    _button->SetData(Display("icon_trophy", "ui_button_round_yellow"), Entry());
    // The sprites get thirty frames to arrive, whereas the countdown test reads its colours right
    // after SetData.
    RunFrames(30);
    EXPECT_EQ(SpriteAt("promotionButton/face"), "ui_button_round_yellow");
    EXPECT_EQ(SpriteAt("promotionButton/face/icon"), "icon_trophy");

    // No icon and a background that the art lacks: the default icon and the template's own face.
    _button->SetData(Display("", "no_such_background"), Entry());
    RunFrames(30);
    EXPECT_EQ(SpriteAt("promotionButton/face"), templateFace);
    EXPECT_EQ(SpriteAt("promotionButton/face/icon"), "icon_gift");
}

TEST_F(PromotionMenuButtonTest, TheCountdownTakesThePromotionsColours) {
    const Ref<Image> plate = _object->Find("timer/plate")->GetComponent<Image>();
    _button->SetData(Display("icon_gift", "", "promo_purple"), Entry());
    // No exact colour is assumed. Blue in between shows that the plate follows the schema, and the
    // second purple must equal the first, so no tint may build up from call to call.
    const Color purple = plate->GetColor();
    _button->SetData(Display("icon_gift", "", "promo_blue"), Entry());
    EXPECT_NE(plate->GetColor(), purple);
    _button->SetData(Display("icon_gift", "", "promo_purple"), Entry());
    EXPECT_EQ(plate->GetColor(), purple);
}

}  // namespace
}  // namespace Brantel::Vovezur
