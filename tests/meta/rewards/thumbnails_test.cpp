#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rewards/thumbnails/thumbnail_renderers.h"
#include "meta/rewards/thumbnails/thumbnail_widget.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/canvas/text/text_label.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

namespace {

/// Thumbnail tiles of the content, on a canvas of the booted game.
class ThumbnailsTest : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        _root = SpawnJson(R"({ "components": { "Canvas": {} } })");
    }

    Ref<ThumbnailWidget> Tile() {
        return SpawnJson(R"({ "extends": "thumbnail_tile" })", _root)->GetComponent<ThumbnailWidget>();
    }

    static std::string ActiveRenderer(const ThumbnailWidget& tile) {
        const Ref<BaseThumbnailRenderer> renderer = tile.CurrentRenderer();
        return renderer && renderer->GetObject().IsActiveSelf() ? renderer->GetObject().Name() : "none";
    }

    static std::string Caption(const ThumbnailWidget& tile) {
        const Ref<SceneObject> caption = tile.CurrentRenderer()->GetObject().Find("caption");
        return caption->IsActiveSelf() ? caption->GetComponent<TextLabel>()->Text() : "hidden";
    }

    static bool Owned(const ThumbnailWidget& tile) { return tile.GetObject().Find("face/ownedIcon")->IsActiveSelf(); }

    Ref<SceneObject> _root;
};

TEST_F(ThumbnailsTest, EachKindOfItemIsDrawnByItsOwnRendererWithItsCaption) {
    struct Case {
        RewardType Type;
        std::string Id;
        int Value;
        std::string Renderer;
        std::string Caption;
    };
    const std::vector<Case> cases{
        {RewardType::Character, "pell.gala", 1, "character", "Pell<br>Pond Prince"},
        {RewardType::Character, "pell", 1, "character", "Pell"},
        {RewardType::Hoverboard, "kite.deluxe", 1, "board", "Kite"},
        {RewardType::LootBox, "mystery_box", 1, "lootBox", "Mystery Box"},
        {RewardType::Currency, "Coins", 1500, "currency", "1,500"},
        {RewardType::Powerup, "magnet", 3, "powerUp", "Magnet"},
        {RewardType::ScoreMultiplier, "token_multiplier_low", 2, "multiplier", "x2"},
    };
    const Ref<ThumbnailWidget> reused = Tile();
    for (const Case& test : cases) {
        const Ref<ThumbnailWidget> tile = Tile();
        tile->Init(RewardItemData::Create(test.Type, test.Id, test.Value));
        reused->Init(RewardItemData::Create(test.Type, test.Id, test.Value));
        RunFrames(3);
        EXPECT_EQ(ActiveRenderer(*tile), test.Renderer) << test.Id;
        EXPECT_EQ(ActiveRenderer(*reused), test.Renderer) << test.Id;
        EXPECT_EQ(Caption(*tile), test.Caption) << test.Id;
    }
    const Ref<ThumbnailWidget> character = Tile();
    character->Init(RewardItemData::Create(RewardType::Character, "orlo.gala"));
    RunFrames(5);
    EXPECT_TRUE(character->GetObject().Find("face/character/picture")->GetComponent<RawImage>()->MainTexture());
}

TEST_F(ThumbnailsTest, AKindWithNoRendererLeavesAFreshTileEmpty) {
    const Ref<ThumbnailWidget> tile = Tile();
    {
        const Testing::ExpectError error("Type not handled!: Trophy");
        tile->Init(RewardItemData::Create(RewardType::Trophy, "first.run"));
    }
    EXPECT_EQ(ActiveRenderer(*tile), "none");
    // A tile that has drawn something goes on drawing on that renderer.
    tile->Init(RewardItemData::FromCurrency(CurrencyType::Keys, 5));
    tile->Init(RewardItemData::Create(RewardType::Trophy, "first.run"));
    EXPECT_EQ(ActiveRenderer(*tile), "currency");
}

TEST_F(ThumbnailsTest, ATapShowsTheTooltipUnlessItIsOffAndEveryPurchaseMarksWhatIsOwned) {
    const Ref<ThumbnailWidget> tile = Tile();
    tile->Init(RewardItemData::Create(RewardType::Character, "pell"));
    int presses = 0;
    tile->OnPressed.Add(&*_root, [&presses] { ++presses; });
    const Ref<SimpleButton> button = tile->GetComponent<SimpleButton>();
    button->OnPressedStarted.Invoke();
    EXPECT_EQ(presses, 1);
    button->OnClick.Invoke();
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(tile->CurrentRenderer()->TooltipInstanceId());
    tile->CurrentRenderer()->Clear();
    EXPECT_FALSE(tile->CurrentRenderer()->TooltipInstanceId());

    const Ref<ThumbnailWidget> quiet = SpawnJson(R"({ "extends": "thumbnail_tile", "overrides": {
        "face/currency": { "components": { "CurrencyThumbnailRenderer": { "showTooltip": false } } } } })",
                                                 _root)
                                           ->GetComponent<ThumbnailWidget>();
    quiet->Init(RewardItemData::FromCurrency(CurrencyType::Coins, 10));
    int quietPresses = 0;
    quiet->OnPressed.Add(&*_root, [&quietPresses] { ++quietPresses; });
    quiet->GetComponent<SimpleButton>()->OnClick.Invoke();
    EXPECT_EQ(quietPresses, 0);
    EXPECT_FALSE(quiet->CurrentRenderer()->TooltipInstanceId());
    quiet->GetComponent<SimpleButton>()->OnPressedStarted.Invoke();
    EXPECT_EQ(quietPresses, 1);

    EXPECT_FALSE(Owned(*tile));
    const Shared<ProductData> pell = Product("pell_default");
    ASSERT_TRUE(pell);
    Shop().AddDisplayContentForProduct(*pell).Dismiss();
    EXPECT_FALSE(Owned(*tile)) << "not before the purchase is booked";
    Shop().ProcessPurchasedProduct(pell, RewardOrigin::Shop);
    EXPECT_TRUE(Owned(*tile));
}

}  // namespace

}  // namespace Brantel::Vovezur
