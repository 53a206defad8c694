/*
 * Builds thumbnail tiles, grids, strips and rows from JSON on a canvas and checks what they draw
 * for a given list of rewards. A tile picks a renderer by the kind of its reward and shows that
 * renderer's object with its caption, while the containers create one tile per item and rebuild
 * when they are given a new list. Input is simulated by invoking the button's events directly, and
 * time moves only when a test runs frames or seconds. Colours travel the other way, from a
 * container's receiver down to the items it holds, including those built later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rewards/thumbnails/thumbnail_layouts.h"
#include "meta/rewards/thumbnails/thumbnail_renderers.h"
#include "meta/rewards/thumbnails/thumbnail_widget.h"
#include "meta/rewards/widgets/reward_item_widget.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/colors/thumbnail_color_data.h"

namespace Brantel::Vovezur {

namespace {

/// Thumbnail tiles of the content, on a canvas of the booted game.
class ThumbnailsTest : public Testing::EconomyFixture {
protected:
    // The base has to boot the game first, because the canvas is spawned into it.
    void SetUp() override {
        EconomyFixture::SetUp();
        _root = SpawnJson(R"({ "components": { "Canvas": {} } })");
    }

    Ref<ThumbnailWidget> Tile() {
        return SpawnJson(R"({ "extends": "thumbnail_tile" })", _root)->GetComponent<ThumbnailWidget>();
    }

    // Gives the name of the renderer's scene object, or "none" both when no renderer has been
    // chosen and when its object is switched off.
    static std::string ActiveRenderer(const ThumbnailWidget& tile) {
        const Ref<BaseThumbnailRenderer> renderer = tile.CurrentRenderer();
        return renderer && renderer->GetObject().IsActiveSelf() ? renderer->GetObject().Name() : "none";
    }

    // Needs a tile that has already drawn something, as the current renderer is used without a
    // check. A caption that is switched off reads as "hidden", which keeps it apart from an empty
    // text.
    static std::string Caption(const ThumbnailWidget& tile) {
        const Ref<SceneObject> caption = tile.CurrentRenderer()->GetObject().Find("caption");
        return caption->IsActiveSelf() ? caption->GetComponent<TextLabel>()->Text() : "hidden";
    }

    // The icon belongs to the tile's face and not to a renderer, so it can be read whatever kind
    // is drawn.
    static bool Owned(const ThumbnailWidget& tile) { return tile.GetObject().Find("face/ownedIcon")->IsActiveSelf(); }

    // Parent of the spawned widgets, and also the owner under which the tests register their
    // listeners.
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
    // An outfit's caption joins the character's name and the outfit's, while the default outfit
    // has the name alone. Amounts of currency get a thousands separator, so 1500 reads "1,500".
    // The value of a powerup does not appear: 3 magnets read just "Magnet".
    const std::vector<Case> cases{
        {RewardType::Character, "pell.gala", 1, "character", "Pell<br>Pond Prince"},
        {RewardType::Character, "pell", 1, "character", "Pell"},
        {RewardType::Hoverboard, "kite.deluxe", 1, "board", "Kite"},
        {RewardType::LootBox, "mystery_box", 1, "lootBox", "Mystery Box"},
        {RewardType::Currency, "Coins", 1500, "currency", "1,500"},
        {RewardType::Powerup, "magnet", 3, "powerUp", "Magnet"},
        {RewardType::ScoreMultiplier, "token_multiplier_low", 2, "multiplier", "x2"},
    };
    // This tile goes through all the kinds in turn, next to a fresh one for each case. A renderer
    // left on from the previous kind would show here and not on the fresh tiles.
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
    // The picture must have a texture by now, a few frames after Init.
    EXPECT_TRUE(character->GetObject().Find("face/character/picture")->GetComponent<RawImage>()->MainTexture());
}

TEST_F(ThumbnailsTest, AKindWithNoRendererLeavesAFreshTileEmpty) {
    const Ref<ThumbnailWidget> tile = Tile();
    {
        // The block ends the expectation right after this Init, so it does not cover the second
        // Trophy further down.
        const Testing::ExpectError error("Type not handled!: Trophy");
        tile->Init(RewardItemData::Create(RewardType::Trophy, "first.run"));
    }
    EXPECT_EQ(ActiveRenderer(*tile), "none");
    // A tile that has drawn something goes on drawing on that renderer.
    tile->Init(RewardItemData::FromCurrency(CurrencyType::Keys, 5));
    tile->Init(RewardItemData::Create(RewardType::Trophy, "first.run"));
    // The keys were drawn by the currency renderer, and the Trophy after them does not clear it. A
    // reused tile thus keeps a renderer even for a kind that has none.
    EXPECT_EQ(ActiveRenderer(*tile), "currency");

    // Of two renderers for one kind, the later draws it.
    const Ref<ThumbnailWidget> twice = SpawnJson(R"({ "extends": "thumbnail_tile", "components": { "ThumbnailWidget": {
        "rendererMapping": [{ "type": "Currency", "renderer": "face/currency:CurrencyThumbnailRenderer" },
                            { "type": "Currency", "renderer": "face/lootBox:LootBoxThumbnailRenderer" }] } } })",
                                                 _root)
                                           ->GetComponent<ThumbnailWidget>();
    twice->Init(RewardItemData::FromCurrency(CurrencyType::Keys, 5));
    EXPECT_EQ(ActiveRenderer(*twice), "lootBox");
}

TEST_F(ThumbnailsTest, ATapShowsTheTooltipUnlessItIsOffAndEveryPurchaseMarksWhatIsOwned) {
    const Ref<ThumbnailWidget> tile = Tile();
    tile->Init(RewardItemData::Create(RewardType::Character, "pell"));
    int presses = 0;
    tile->OnPressed.Add(&*_root, [&presses] { ++presses; });
    const Ref<SimpleButton> button = tile->GetComponent<SimpleButton>();
    // The start of a press and the click each raise OnPressed, so one full tap counts as two.
    // Listeners must be able to bear being called twice.
    button->OnPressedStarted.Invoke();
    EXPECT_EQ(presses, 1);
    button->OnClick.Invoke();
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(tile->CurrentRenderer()->TooltipInstanceId());
    // Clearing the renderer also gives up its tooltip, so no id is left behind.
    tile->CurrentRenderer()->Clear();
    EXPECT_FALSE(tile->CurrentRenderer()->TooltipInstanceId());

    // The override touches the currency renderer alone, so the tile has to be given a currency for
    // the setting to matter.
    const Ref<ThumbnailWidget> quiet = SpawnJson(R"({ "extends": "thumbnail_tile", "overrides": {
        "face/currency": { "components": { "CurrencyThumbnailRenderer": { "showTooltip": false } } } } })",
                                                 _root)
                                           ->GetComponent<ThumbnailWidget>();
    quiet->Init(RewardItemData::FromCurrency(CurrencyType::Coins, 10));
    int quietPresses = 0;
    quiet->OnPressed.Add(&*_root, [&quietPresses] { ++quietPresses; });
    // The click comes before the start of the press here, so that the 0 below speaks for the click
    // alone. Without a tooltip a click raises nothing, whereas the start of a press still does.
    quiet->GetComponent<SimpleButton>()->OnClick.Invoke();
    EXPECT_EQ(quietPresses, 0);
    EXPECT_FALSE(quiet->CurrentRenderer()->TooltipInstanceId());
    quiet->GetComponent<SimpleButton>()->OnPressedStarted.Invoke();
    EXPECT_EQ(quietPresses, 1);

    // The first tile still shows the character "pell", which the product bought below contains.
    EXPECT_FALSE(Owned(*tile));
    const Shared<ProductData> pell = Product("pell_default");
    ASSERT_TRUE(pell);
    // This makes only the display content for the product and books nothing, so the icon must stay
    // off.
    Shop().AddDisplayContentForProduct(*pell).Dismiss();
    EXPECT_FALSE(Owned(*tile)) << "not before the purchase is booked";
    Shop().ProcessPurchasedProduct(pell, RewardOrigin::Shop);
    // The tile was not initialised again and no frame was run: it follows the purchase by itself,
    // at once.
    EXPECT_TRUE(Owned(*tile));
}

TEST_F(ThumbnailsTest, TheGridsShapeFollowsTheCountOfItemsAndDealsThemOutInTurn) {
    // Three shapes with 1, 3 and 2 child layouts. The shape for a count is found by counting
    // through the list and starting over at its end, so 4 items take entry (4 - 1) % 3 = 0.
    const Ref<ThumbnailsLayoutWidget> grid = SpawnJson(R"({ "extends": "thumbnails_grid",
        "components": { "ThumbnailsLayoutWidget": { "layoutsPerItemCount": [
            { "startWithRow": true, "childLayoutCount": 1 }, { "startWithRow": false, "childLayoutCount": 3 },
            { "startWithRow": true, "childLayoutCount": 2 } ] } } })",
                                                       _root)
                                                 ->GetComponent<ThumbnailsLayoutWidget>();
    // The amounts run from 1 up to the count, which makes the items of a list differ from one
    // another.
    const auto coins = [](int count) {
        RewardList items;
        for (int i = 1; i <= count; ++i)
            items.push_back(RewardItemData::FromCurrency(CurrencyType::Coins, i));
        return items;
    };
    // One item takes the first shape, three the third, four the first again.
    for (const auto& [count, parents] : std::vector<std::pair<int, size_t>>{{1, 1}, {3, 2}, {4, 1}, {2, 3}}) {
        // The same grid is used for counts that go up and down, 1, 3, 4 and 2, so what an earlier
        // build left behind would spoil the numbers of parents or widgets.
        grid->SetData(coins(count));
        EXPECT_EQ(grid->ItemParents().size(), parents) << count;
        EXPECT_EQ(grid->Widgets().size(), static_cast<size_t>(count));
    }
    // 5 items take the shape with 3 child layouts and 6 the one with 2, so the second call has to
    // replace the parents as well as the items.
    grid->SetData(coins(5));
    grid->SetData(coins(6));
    std::vector<int> parentOf;
    for (const Ref<RewardItemWidget>& widget : grid->Widgets()) {
        const auto& parents = grid->ItemParents();
        // Turns each widget's parent into its index. A widget outside the current parents would
        // get 2, the end of the list, and fail the comparison below.
        parentOf.push_back(
            static_cast<int>(std::ranges::find(parents, widget->GetTransform().Parent()) - parents.begin()));
    }
    // With two parents, item i goes to parent i % 2, so neighbours in the list land in different
    // layouts.
    EXPECT_EQ(parentOf, (std::vector<int>{0, 1, 0, 1, 0, 1}));

    // An empty list switches the whole grid off rather than leaving an empty frame.
    grid->SetData(RewardList{});
    EXPECT_FALSE(grid->GetObject().IsActiveSelf());
}

TEST_F(ThumbnailsTest, AStripWiderThanItsFrameScrollsUntilATileIsPressed) {
    // 900 wide with tiles of 225: four fit.
    const Ref<ScrollableThumbnailsWidget> strip = SpawnJson(R"({ "extends": "thumbnails_strip",
        "components": { "ScrollableThumbnailsWidget": { "thumbnailWidth": 225 } } })",
                                                            _root)
                                                      ->GetComponent<ScrollableThumbnailsWidget>();
    RunFrames(2);
    // The duration depends on the tiles that do not fit. Of 6 tiles 2 are left over, which makes
    // 0.8 s for each; of 40 it is 36, which at 18 s comes to 0.5 s for each, so a long strip moves
    // faster.
    EXPECT_FLOAT_EQ(strip->AutoScrollDuration(6), 1.6f);
    EXPECT_FLOAT_EQ(strip->AutoScrollDuration(40), 18.0f);

    RewardList items;
    for (int i = 1; i <= 6; ++i)
        items.push_back(RewardItemData::FromCurrency(CurrencyType::Keys, i));
    strip->Init(items);
    ASSERT_EQ(strip->Thumbnails().size(), 6u);
    // Tiles are named by their index from 0, so the sixth is "reward_5".
    EXPECT_EQ(strip->Thumbnails()[5]->GetObject().Name(), "reward_5");
    EXPECT_TRUE(strip->IsScrolling());
    // Any tile will do to stop the strip; this is the third, raised without a button.
    strip->Thumbnails()[2]->OnPressed.Invoke();
    EXPECT_FALSE(strip->IsScrolling());
    // Building it again scrolls again; a short one stays put.
    strip->Init(items);
    EXPECT_TRUE(strip->IsScrolling());
    // Three tiles take 675 of the 900, so there is nowhere to scroll to.
    strip->Init(RewardList(items.begin(), items.begin() + 3));
    EXPECT_FALSE(strip->IsScrolling());

    // Having no list at all hides the strip.
    strip->Init(std::nullopt);
    EXPECT_FALSE(strip->GetObject().IsActiveSelf());
}

// A strip waits out its delay on its first tile from its build, wherever it stands, then scrolls once to its last,
// resting on whole tiles at both ends.
TEST_F(ThumbnailsTest, AStripWaitsOnItsFirstTileThenScrollsOnceToItsLast) {
    // The frame is 660 wide, which holds exactly three tiles of 220, and it stands 4000 away from
    // the middle so that it is out of sight.
    const Ref<SceneObject> object = SpawnJson(R"({ "extends": "thumbnails_strip", "size": [660, 210], "at": [0, 4000],
        "components": { "ScrollableThumbnailsWidget": { "thumbnailPrefab": "@bundle_thumbnail_tile", "thumbnailWidth": 220 } },
        "overrides": { "strip": { "size": [220, 220] } } })",
                                              _root);
    const Ref<ScrollableThumbnailsWidget> strip = object->GetComponent<ScrollableThumbnailsWidget>();
    RunFrames(2);
    RewardList items;
    for (int i = 1; i <= 4; ++i)
        items.push_back(RewardItemData::FromCurrency(CurrencyType::Keys, i));
    strip->Init(items);
    // Gives the gap from the frame's left edge to the tile's, and from the tile's right edge to
    // the frame's. Both are measured in the space of the canvas, so the numbers stay comparable
    // while the strip moves.
    const auto edges = [&](int tile) {
        const Rect frame = RectTransform::Of(*object)->RectIn(_root->GetTransform());
        const Rect cell = RectTransform::Of(strip->Thumbnails()[tile]->GetObject())->RectIn(_root->GetTransform());
        return std::pair{cell.x - frame.x, frame.Max().x - cell.Max().x};
    };
    // Still inside the delay of 0.5 s. The strip already counts as scrolling while it waits,
    // although nothing has moved.
    RunSeconds(0.4);
    EXPECT_TRUE(strip->IsScrolling());
    // A whole tile at rest stands 10 inside its slot: 200 of the 220 are drawn. The same 10 is
    // expected at both edges after the scroll.
    EXPECT_NEAR(edges(0).first, 10, 0.01) << "it waits out its delay on its first tile";
    // Three of the four tiles fit: 0.8 s of scrolling after the delay of 0.5 s.
    RunSeconds(1.2);
    // By now 1.6 s have passed, and the delay and the scroll need 0.5 + 0.8 = 1.3 s.
    EXPECT_FALSE(strip->IsScrolling()) << "out of sight, it scrolled all the same";
    EXPECT_NEAR(edges(3).second, 10, 0.01) << "its last tile stands whole at its right edge";
    EXPECT_NEAR(edges(1).first, 10, 0.01) << "and the tile at its left edge is whole too";
}

TEST_F(ThumbnailsTest, TheRowKeepsItsDecorationsAndColoursTheAmounts) {
    // The ribbon is put into the very object that receives the tiles, so the row must remove only
    // tiles of its own when it rebuilds.
    const Ref<ThumbnailsElasticRowWidget> row = SpawnJson(R"({ "extends": "thumbnails_row", "overrides": {
        "rewards": { "children": { "ribbon": { "icon": "ui_glow", "size": 20 } } } } })",
                                                          _root)
                                                    ->GetComponent<ThumbnailsElasticRowWidget>();
    ThumbnailColorData colors;
    colors.BaseColor = Color(0.1f, 0.2f, 0.3f);
    colors.TextFontData.TextColor = Color(1, 0, 0);
    // The colours arrive before there is any tile, so the row has to keep them for the tiles it
    // builds afterwards.
    row->GetComponent<ThumbnailsContainerColorReceiver>()->ApplyColorData(colors);
    row->SetData(RewardList{RewardItemData::FromCurrency(CurrencyType::Coins, 5),
                            RewardItemData::FromCurrency(CurrencyType::Keys, 2)});
    // A shorter list on the same row: the second tile of the first build has to go, and the one
    // that stays has to have the colour too.
    row->SetData(RewardList{RewardItemData::FromCurrency(CurrencyType::Coins, 7)});
    RunFrames(2);
    const Ref<SceneObject> rewards = row->GetObject().Find("rewards");
    std::vector<std::string> names;
    for (const Ref<SceneObject>& child : rewards->Children()) {
        names.push_back(child->Name());
    }
    // The ribbon is still first, and one tile is left, numbered from 0 again.
    EXPECT_EQ(names, (std::vector<std::string>{"ribbon", "reward_0"}));
    ASSERT_EQ(row->Widgets().size(), 1u);
    // The amount takes the text colour of the data, red, and not its base colour.
    EXPECT_EQ(row->Widgets()[0]->NumberText()->GetColor(), Color(1, 0, 0));
}

// The grid hands its colours to each item's receiver and again to the items of the next build; once a schema without
// thumbnail colours has been applied, a new build keeps the items' own colours.
TEST_F(ThumbnailsTest, TheGridsReceiverPassesOnTheLatestColoursOnly) {
    // The item's receiver colours the image on its own object, so the result can be read from that
    // image.
    const Ref<SceneObject> grid = SpawnJson(R"({ "components": { "ThumbnailsColorReceiver": {} }, "children": {
        "item": { "solid": "#ffffff", "components": { "ThumbnailColorReceiver": { "baseBg": ".:Image" } } } } })",
                                            _root);
    const Ref<ThumbnailsColorReceiver> receiver = grid->GetComponent<ThumbnailsColorReceiver>();
    const Ref<Image> item = grid->Find("item")->GetComponent<Image>();
    // This grid builds no items itself, so its receiver is told by hand whom to pass the colours
    // to.
    receiver->SetColorReceivers({grid->Find("item")->GetComponent<ThumbnailColorReceiver>()});

    ThumbnailColorData colors;
    colors.BaseColor = Color(0.1f, 0.2f, 0.3f);
    receiver->ApplyColorData(colors);
    EXPECT_EQ(item->GetColor(), colors.BaseColor);
    // White stands for an item that has just been built; applying the latest colours has to bring
    // the base colour back without new data.
    item->SetColor(Color::White());
    receiver->ApplyLatestColorData();
    EXPECT_EQ(item->GetColor(), colors.BaseColor);

    // This data is of another type, without thumbnail colours. It has to make the receiver forget
    // the earlier ones, or the white set next would turn back into the old base colour.
    receiver->ApplyColorData(ThumbnailItemColorData{});
    item->SetColor(Color::White());
    receiver->ApplyLatestColorData();
    EXPECT_EQ(item->GetColor(), Color::White());
}

}  // namespace

}  // namespace Brantel::Vovezur
