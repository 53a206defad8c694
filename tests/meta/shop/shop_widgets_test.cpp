/*
 * Checks the rules of particular shop widgets: when they show, what their banners, labels and
 * tooltips say, and how they count rows and bonuses. Some tests ask a bare widget or a static
 * helper directly, others build a template or a hand-wired header from a ShopWidgetData entry and
 * look at the resulting scene objects. The season and the products are shared objects that the
 * shop reads too, so tests that edit the season's fields or a pack's sales info put the earlier
 * value back when they are done with it.
 */
#include <gmock/gmock.h>

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/crew_bonus_data.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/upgrades/upgrades_meta_helper.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/product_modifier.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/screens/currency_shop_widget.h"
#include "meta/shop/screens/season_subheader_widget.h"
#include "meta/shop/screens/section_header_widget.h"
#include "meta/shop/screens/single_item_widgets.h"
#include "meta/shop/screens/timed_widgets.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "privacy/localization/localization_helper.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/tooltips/tooltip_view.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

class ShopWidgets : public Testing::EconomyFixture {
protected:
    // With the default empty group the entry is tied to no promotion, so only the product decides;
    // a named group adds the condition that it has a promotion running.
    static Shared<ShopWidgetData> Entry(std::string_view product, std::string group = {}) {
        auto data = MakeShared<ShopWidgetData>();
        data->SetProduct(Product(product));
        data->PromotionGroupId = std::move(group);
        return data;
    }
};

TEST_F(ShopWidgets, ATimedProductShowsUntilItsModifiersAreThePlayersForGood) {
    const Ref<TimeLimitedShopWidget> widget = SceneObject::Create("timed")->AddComponent<TimeLimitedShopWidget>();
    // The coin rush only ever runs for a time, so it stays; a pack names no modifier at all.
    EXPECT_TRUE(widget->ShouldShowWidget(*Entry("coin_rush_day")));
    EXPECT_FALSE(widget->ShouldShowWidget(*Entry("coins_small")));
    // An entry without any product must be answered with false, not looked into.
    EXPECT_FALSE(widget->ShouldShowWidget(ShopWidgetData()));
    // A group that runs no promotion keeps it off the page.
    EXPECT_FALSE(widget->ShouldShowWidget(*Entry("coin_rush_day", "no_such_group")));

    // The coin doubler's modifier is for good: once the player has it, its card goes.
    ASSERT_TRUE(widget->ShouldShowWidget(*Entry("coin_doubler")));
    // Found through the widget's own lookup, so the test grants exactly the modifiers that the
    // widget will check.
    const Shared<ProductModifier> doubler = TimeLimitedShopWidget::ModifierOf(*Product("coin_doubler"));
    ASSERT_TRUE(doubler);
    // Written straight into the player's upgrades, without a purchase. Every modifier of the
    // product is made permanent, since the card is to go once they are all the player's for good.
    for (const Shared<ModifierData>& modifier : doubler->Modifiers)
        Profile().Upgrades->SetPermanentModifier(*modifier);
    EXPECT_FALSE(widget->ShouldShowWidget(*Entry("coin_doubler")));
    // A permanent doubler must not take other timed products off the page.
    EXPECT_TRUE(widget->ShouldShowWidget(*Entry("coin_rush_day")));
}

TEST_F(ShopWidgets, SlotsMakeAsManyRowsAsTheProductsFill) {
    struct Case {
        int products, perRow, rows;
    };
    // Rows are rounded up: 5 products at 3 a row fill one row and start a second, giving 2, while
    // 3 fill exactly 1. No products give no rows. A row size of 0 counts as 1, so 4 products give
    // 4 rows instead of a division by zero.
    for (const Case& c : {Case{5, 3, 2}, Case{3, 3, 1}, Case{1, 3, 1}, Case{0, 3, 0}, Case{4, 0, 4}, Case{7, 1, 7}}) {
        EXPECT_EQ(SingleItemSlotsShopWidget::RowCount(c.products, c.perRow), c.rows)
            << c.products << " products, " << c.perRow << " a row";
    }
}

TEST_F(ShopWidgets, TheOwnedTooltipShowsOnlyForWhatItsModeNames) {
    using Mode = OwnedTooltipMode;
    struct Case {
        Mode mode;
        bool owned, nonConsumable, shows;
    };
    // Ownership comes first: even AlwaysShow shows nothing for a product that is not owned. For an
    // owned one the mode is matched against whether it lasts, so ShowForConsumables rejects a
    // lasting product, and None rejects everything.
    for (const Case& c :
         {Case{Mode::ShowForNonConsumables, true, true, true}, Case{Mode::ShowForNonConsumables, true, false, false},
          Case{Mode::ShowForConsumables, true, false, true}, Case{Mode::ShowForConsumables, true, true, false},
          Case{Mode::AlwaysShow, true, false, true}, Case{Mode::AlwaysShow, false, true, false},
          Case{Mode::None, true, true, false}}) {
        EXPECT_EQ(SingleItemProductShopWidget::ShowsOwnedTooltip(c.mode, c.owned, c.nonConsumable), c.shows)
            << static_cast<int>(c.mode) << " owned " << c.owned << " lasting " << c.nonConsumable;
    }
}

// The board deal offers one board of the season's promotion; its crew bonus, and only its, is what the sub-header sums.
TEST_F(ShopWidgets, TheSeasonSubheaderSumsTheCrewBonusOfTheGroupsRunningOffers) {
    // A reference to the manager's own season, so the crew bonus set below is what the shop and
    // the widget read.
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    ASSERT_TRUE(season && season->Data);
    auto entry = MakeShared<ShopWidgetData>();
    entry->PromotionGroupId = "boards_promotions";
    // Asked as the page asks its templates, which stand inactive.
    const Ref<SeasonSubheaderWidget> widget = SceneObject::Create("sub")->AddComponent<SeasonSubheaderWidget>();
    // The answer must come from the entry and the season alone, not from the widget having been
    // active.
    widget->GetObject().SetActive(false);
    // Every authored season's crew holds the boards that the deal draws from.
    const Shared<CrewBonusData> authored = season->Data->CrewBonus;
    ASSERT_TRUE(authored);
    EXPECT_TRUE(widget->ShouldShowWidget(*entry)) << "the authored season";
    // The authored bonus stays alive through the handle taken above while the season holds none.
    season->Data->CrewBonus = nullptr;
    EXPECT_FALSE(widget->ShouldShowWidget(*entry)) << "a season without a crew bonus";

    const std::vector<Shared<ScheduledPromotionData>> deals =
        AppManagers::Shop().FindPromotionsByGroupId("boards_promotions");
    ASSERT_FALSE(deals.empty());
    ASSERT_FALSE(deals.front()->PromotionData->ProductsData.empty());
    // Taken from a deal that is running now, because which board the group offers is not fixed in
    // the test.
    const std::string offered = deals.front()->PromotionData->ProductsData.front()->GetMainItem()->ID;
    auto bonus = MakeShared<CrewBonusData>();
    // One entry for each reason to be kept or dropped: the offered board has a bonus of 5,
    // "biscuit.default" has 10 but stands for a board outside the offer, and "kite" has a bonus of
    // 0. Only the 5 may remain, not 15.
    for (const auto& [id, amount] :
         std::vector<std::pair<std::string, int>>{{offered, 5}, {"biscuit.default", 10}, {"kite", 0}}) {
        auto crew = MakeShared<CrewBonusEntryData>();
        crew->CrewId = id;
        crew->Bonus = amount;
        bonus->BoardCrew.push_back(crew);
    }
    season->Data->CrewBonus = bonus;
    const std::vector<Shared<CrewBonusEntryData>> entries = AppManagers::Shop().BonusEntriesForWidgetData(*entry);
    // Asserted rather than expected, since the next line reads the first entry and would be
    // invalid on an empty list.
    ASSERT_EQ(entries.size(), 1u) << "only what the group offers now, with a bonus";
    EXPECT_EQ(entries.front()->Bonus, 5);
    EXPECT_TRUE(widget->ShouldShowWidget(*entry));
    // Asked before and after the board is added, so the change in the answer comes from that one
    // grant.
    EXPECT_FALSE(SeasonSubheaderWidget::IsProductOwned(offered));
    AppManagers::Boards().AddBoardOrUpgrade(BoardUpgradeIdentifier::FromID(offered), RewardOrigin::Default);
    EXPECT_TRUE(SeasonSubheaderWidget::IsProductOwned(offered));

    auto otherGroup = MakeShared<ShopWidgetData>();
    otherGroup->PromotionGroupId = "no_such_group";
    // The bonus is still set at this point, so the empty list is due to the group and not to a
    // season without a crew.
    EXPECT_TRUE(AppManagers::Shop().BonusEntriesForWidgetData(*otherGroup).empty()) << "a group with nothing running";
    season->Data->CrewBonus = authored;
}

TEST_F(ShopWidgets, TheTokenMultiplierShowsWhileTheSeasonRunsAndIsActiveWithTheVideosToo) {
    const Ref<TokenMultiplierShopWidget> widget =
        SceneObject::Create("token")->AddComponent<TokenMultiplierShopWidget>();
    // Also a reference to the live season; setting its flag below changes what the widget sees at
    // once.
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    ASSERT_TRUE(season && season->Data);
    EXPECT_TRUE(widget->ShouldShowWidget(*Entry("token_multiplier_low")));
    season->Expired = true;
    EXPECT_FALSE(widget->ShouldShowWidget(*Entry("token_multiplier_low"))) << "an expired season";
    // Set back before the multiplier part, which needs a running season.
    season->Expired = false;

    // A video's multiplier runs the card's active state too, though the card sells the other.
    EXPECT_FALSE(AppManagers::Shop().CheckRewardItemProduct(*Product("token_multiplier_low")));
    // Grants the modifier as a rewarded video would, through the same handler, but without playing
    // any video.
    UpgradesMetaHelper helper(nullptr);
    helper.HandleModifierPurchased(RewardItemData::Create(RewardType::Upgrade, "token_multiplier_ads", 1),
                                   RewardOrigin::RewardedVideo);
    // The product asked about is still the one the card sells, "token_multiplier_low", though only
    // "token_multiplier_ads" was granted. The check therefore looks at whether a token multiplier
    // runs, not at which one.
    EXPECT_TRUE(AppManagers::Shop().CheckRewardItemProduct(*Product("token_multiplier_low")));
    const int64_t left = UpgradesMetaHelper::GetActiveProductModifierTime("token_multiplier_ads");
    // The time left starts at 900000 and counts down, so it can be at most that; the allowance of
    // 1000 covers the time that passes between the grant and the question.
    EXPECT_GT(left, 899 * 1000);
    EXPECT_LE(left, 900 * 1000);
}

// A pack's banner says what its layout entry says, and nothing when the entry says nothing, on sale or not.
TEST_F(ShopWidgets, ACurrencyPacksBannerShowsOnlyTheEntrysText) {
    // The real template is used, so the child names and the wiring between widget and banner are
    // tested along with the text.
    const Ref<SceneObject> card = Instantiate(Assets::Load<SceneTemplate>("widget_currencyPack")->Root());
    const Ref<CurrencyShopWidget> widget = card->GetComponent<CurrencyShopWidget>();
    const Ref<SceneObject> banner = card->Find("saleBanner");
    ASSERT_TRUE(widget && banner);
    const Shared<ProductData> pack = Product("coins_small");
    const Shared<ProductSalesInfo> sale = pack->ProductSalesInfo;
    // Gives the pack sales info for the whole loop. With the empty text the banner must still stay
    // hidden, so being on sale alone does not bring it up.
    pack->ProductSalesInfo = MakeShared<ProductSalesInfo>();
    for (const std::string text : {"", "ui.store.section.coins"}) {
        const Shared<ShopWidgetData> entry = Entry("coins_small");
        entry->Text = text;
        // The same widget is built twice, first with no text and then with one, so the second
        // build also has to bring back a banner that the first one hid.
        widget->BuildElement(entry, nullptr, {});
        RunFrames(1);
        EXPECT_EQ(banner->IsActiveSelf(), !text.empty()) << text;
    }
    // The product is shared with everything else that looks it up, so its own sales info returns
    // before the test ends.
    pack->ProductSalesInfo = sale;
    card->Destroy();
}

// A pack that replaces a smaller one says what the smaller one gave, as the amount with its currency's name.
TEST_F(ShopWidgets, ACurrencyPackOnSaleShowsTheReplacedAmountWithItsCurrency) {
    const Ref<SceneObject> card = Instantiate(Assets::Load<SceneTemplate>("widget_currencyPack")->Root());
    const Ref<CurrencyShopWidget> widget = card->GetComponent<CurrencyShopWidget>();
    const Ref<TextLabel> was = card->Find("wasAmount")->GetComponent<TextLabel>();
    ASSERT_TRUE(widget && was);
    const Shared<ProductData> pack = Product("coins_medium");
    const Shared<ProductSalesInfo> sale = pack->ProductSalesInfo;
    pack->ProductSalesInfo = MakeShared<ProductSalesInfo>();
    // Makes "coins_medium" stand in place of "coins_small"; the amount of the smaller pack is what
    // the label must then show.
    pack->ProductSalesInfo->ReplacedProduct = Product("coins_small");
    widget->BuildElement(Entry("coins_medium"), nullptr, {});
    RunFrames(1);
    EXPECT_TRUE(was->GetObject().IsActiveSelf());
    const Shared<RewardItemData> replaced = Product("coins_small")->GetMainItem();
    ASSERT_TRUE(replaced);
    // The expected text comes from the same helper as the game's, so the check does not depend on
    // the language or the number format.
    EXPECT_EQ(was->Text(), LocalizationHelper::GetShortenCurrencyValue(*replaced));
    // The bare shortened number must differ from the label, which rules out a helper that leaves
    // the currency out.
    EXPECT_NE(was->Text(), LocalizationHelper::ShortenValue(replaced->Value)) << "the currency is named";
    pack->ProductSalesInfo = sale;
    card->Destroy();
}

/// A header as a template wires it, with a way to take its anchor away.
class WiredHeader final : public SectionHeaderWidget {
public:
    // Must be called before BuildElement, which works on these fields. The header text is added
    // here as a component of the header itself; the anchor may be null.
    void Wire(Ref<SimpleButton> info, Ref<SceneObject> anchor) {
        _headerText = GetObject().AddComponent<RichTextLocalized>();
        _infoButton = std::move(info);
        _tooltipAnchor = std::move(anchor);
    }
};

// The header's info button shows its tooltip from the anchor, above every view rather than inside the header, where the
// section's cards would cover it; one without an anchor shows nothing, and the tooltip goes with the page.
TEST_F(ShopWidgets, ASectionHeadersInfoButtonShowsItsTooltipFromItsAnchorAndThePageTakesItAway) {
    // Builds a header whose button object doubles as the tooltip anchor. Without an anchor the
    // button and the tooltip text are still there, so the missing anchor is the only difference
    // between the two headers.
    const auto header = [](bool withAnchor) {
        const Ref<SceneObject> object = SceneObject::Create("header");
        const Ref<SceneObject> info = SceneObject::Create("infoButton", object);
        const Ref<WiredHeader> widget = object->AddComponent<WiredHeader>();
        widget->Wire(info->AddComponent<SimpleButton>(), withAnchor ? info : nullptr);
        auto data = MakeShared<ShopWidgetData>();
        data->Text = "ui.store.section.boxes";
        data->Tooltip = "ui.store.section.couriers";
        widget->BuildElement(data, nullptr, {});
        return widget;
    };
    const Ref<WiredHeader> anchored = header(true);
    RunFrames(2);
    const Ref<SceneObject> info = anchored->GetObject().Find("infoButton");
    ASSERT_TRUE(info->IsActiveSelf()) << "An entry with a tooltip shows the button";
    // Calls the handler directly instead of sending a click through the button.
    anchored->HandleInfoClick();
    RunFrames(2);
    // A reference to the manager's live list, so the newest tooltip is copied out of it before
    // later frames can change the list.
    const std::vector<Ref<TooltipView>>& active = AppManagers::Tooltips().ActiveTooltips();
    ASSERT_FALSE(active.empty());
    const Ref<TooltipView> shown = active.back();
    EXPECT_TRUE(shown);
    // The search covers the button's own subtree, where a tooltip parented to its anchor would be
    // found.
    EXPECT_FALSE(info->GetComponentInChildren<TooltipView>()) << "The cards that follow the header would cover it";

    const Ref<WiredHeader> bare = header(false);
    bare->HandleInfoClick();
    RunFrames(2);
    // The click must be harmless with a null anchor and leave no tooltip under the header.
    EXPECT_FALSE(bare->GetObject().GetComponentInChildren<TooltipView>());
    bare->GetObject().Destroy();

    anchored->GetObject().Destroy();
    RunFrames(2);
    // The handle turns false once its object is destroyed, so this shows that the tooltip went
    // together with the header.
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace Brantel::Vovezur
