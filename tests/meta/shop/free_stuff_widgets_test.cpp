/*
 * Builds three kinds of free-item shop card from their scene templates and checks which nodes
 * show, which sprites they carry and which clips play. A test loads a card, gives it an entry
 * through BuildElement, lets frames pass and then reads the scene. Where the shop's state changes
 * afterwards, the test calls RefreshWidget before it looks again. The fixture remembers one card,
 * and its path lookups start from that card, so Card has to come first.
 */
#include <gtest/gtest.h>

#include "meta/shop/screens/free_stuff_widgets.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

class FreeStuffWidgets : public Testing::EconomyFixture {
protected:
    /// The card goes first, as with its page: its ad button lets go of the game's input blocker.
    void TearDown() override {
        // Null when a test ends before it has made a card.
        if (_card) _card->Destroy();
        // One frame passes between the card's destruction and the fixture's own teardown, so the
        // game is still running while the card goes.
        RunFrames(1);
        EconomyFixture::TearDown();
    }

    template <class Widget>
    Ref<Widget> Card(std::string_view name) {
        // Replaces the remembered card without destroying the one before, so a test calls this
        // once.
        _card = Instantiate(Assets::Load<SceneTemplate>(name)->Root());
        RunFrames(2);
        return _card->GetComponent<Widget>();
    }

    static Shared<ShopWidgetData> Entry(std::string_view product, std::string text = {}) {
        auto data = MakeShared<ShopWidgetData>();
        data->ProductId = std::string(product);
        data->Text = std::move(text);
        return data;
    }

    // An image without a sprite gives an empty name, so the test fails on a comparison instead of
    // reading through null. The path must lead to a node that has an Image.
    std::string SpriteAt(std::string_view path) const {
        const Shared<Sprite>& sprite = _card->Find(path)->GetComponent<Image>()->GetSprite();
        return sprite ? std::string(sprite->Name()) : std::string();
    }

    // Takes the parents into account: a child that is switched on inside a hidden group counts as
    // not shown.
    bool Shows(std::string_view path) const { return _card->Find(path)->IsActiveInHierarchy(); }

    Ref<SceneObject> _card;
};

TEST_F(FreeStuffWidgets, ASocialCardShowsItsSitesLogoSmallUntilClaimedAndBigAfter) {
    const Ref<SocialMediaRewardWidget> widget = Card<SocialMediaRewardWidget>("widget_socialMedia");
    widget->BuildElement(Entry("free_social_media_facebook", "ui.store.social.facebook"), nullptr, nullptr);
    RunFrames(30);
    EXPECT_TRUE(Shows("claimGroup/smallIcon"));
    EXPECT_TRUE(Shows("claimGroup/mainItemWidget"));
    EXPECT_FALSE(Shows("visitGroup"));
    EXPECT_EQ(SpriteAt("claimGroup/smallIcon"), "icon_social_page");

    // The page's pool hands the same card the next site: its logo, not the last one's.
    widget->BuildElement(Entry("free_social_media_discord", "ui.store.social.discord"), nullptr, nullptr);
    RunFrames(30);
    EXPECT_EQ(SpriteAt("claimGroup/smallIcon"), "icon_social_chat");

    // Changes only the shop's record. The card is told separately by RefreshWidget, which must
    // find the claimed state without a new BuildElement.
    ASSERT_TRUE(Shop().SetSocialMediaRewardClaimed("free_social_media_discord"));
    widget->RefreshWidget();
    RunFrames(30);
    EXPECT_FALSE(Shows("claimGroup"));
    EXPECT_TRUE(Shows("visitGroup/bigIcon"));
    EXPECT_EQ(SpriteAt("visitGroup/bigIcon"), "icon_social_chat");
}

TEST_F(FreeStuffWidgets, TheWeeklyGiftCardShowsItsProductsIcon) {
    const Ref<FreeStuffSocialProviderEntry> widget = Card<FreeStuffSocialProviderEntry>("widget_socialGift");
    widget->BuildElement(Entry("weekly_social_gift"), nullptr, nullptr);
    RunFrames(30);
    EXPECT_TRUE(Shows("icon"));
    EXPECT_EQ(SpriteAt("icon"), Product("weekly_social_gift")->Icon);
    // Without this line the comparison above would also pass if the product had no icon and the
    // image had no sprite.
    EXPECT_FALSE(Product("weekly_social_gift")->Icon.empty());
}

TEST_F(FreeStuffWidgets, TheFreeBoxSparklesOnlyWhileItCanBeTaken) {
    const Ref<FreeLootBoxShopWidget> widget = Card<FreeLootBoxShopWidget>("widget_freeLootBox");
    const auto playing = [this](std::string_view path) {
        // Visibility is asked first, so a hidden effect counts as not playing whatever its clip
        // says.
        return Shows(path) && _card->Find(path)->GetComponent<ClipPlayer>()->IsPlaying();
    };
    ASSERT_TRUE(Shop().IsFreeLootBoxAvailable());
    widget->BuildElement(Entry("free_loot_box", "products.mini_mystery_box.name"), nullptr, nullptr);
    RunFrames(2);
    EXPECT_TRUE(Shows("collectButton"));
    EXPECT_TRUE(Shows("shineMask"));
    EXPECT_TRUE(Shows("shiningStar"));
    EXPECT_TRUE(playing("stars"));
    EXPECT_TRUE(playing("glow"));

    // The box is taken through the shop and not by a tap on the button, so the card changes only
    // in answer to the refresh.
    Shop().HandleCollectFreeLootBox();
    widget->RefreshWidget();
    RunFrames(2);
    EXPECT_FALSE(Shows("collectButton"));
    for (const std::string_view effect : {"shineMask", "shiningStar", "stars", "glow"}) {
        EXPECT_FALSE(Shows(effect)) << effect;
    }
    // Asks the clip itself, because the playing helper would already say false for a hidden node
    // and would not tell whether the clip had stopped.
    EXPECT_FALSE(_card->Find("glow")->GetComponent<ClipPlayer>()->IsPlaying());
}

}  // namespace
}  // namespace Brantel::Vovezur
