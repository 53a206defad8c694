/*
 * Checks the path from loot tables and reward data to what the player sees: rows of amounts and
 * chances, popups, reward widgets, pictures and notices. Tests build content from inline JSON with
 * Show, hand a widget its data, run frames or seconds so that the game can act on it, then read
 * back label texts, sprite names and active flags through the fixture's helpers. Two tests open
 * real boxes and compare what is paid with what is listed, so they depend on the game's loot data
 * and on the player's progress through it. Popups are found in the world after time has run,
 * because opening one is not immediate.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <ranges>
#include <string>
#include <vector>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/systems/system_provider.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/loot/loot_table_entry_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/rewards/widgets/hoverboard_reward_container.h"
#include "meta/rewards/widgets/loot_box_content_popup.h"
#include "meta/rewards/widgets/loot_table_visualization.h"
#include "meta/rewards/widgets/reward_item_widget.h"
#include "meta/rewards/widgets/reward_text_widgets.h"
#include "platform/assets/catalog.h"
#include "platform/base/text.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/inline_renderers.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"
#include "presentation/boards/board_controller.h"
#include "presentation/menu/render_images.h"
#include "privacy/localization/localization_helper.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/widgets_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/translate.h"
#include "ui/ui_manager.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/colors/color_data.h"
#include "ui/widgets/colors/thumbnail_color_data.h"

namespace Brantel::Vovezur {

namespace {

/// The booted game, with widgets of the content on a canvas of their own.
class RewardWidgetsTest : public Testing::WidgetsFixture {
protected:
    // A missing object and one hidden by itself or by a parent both read as "(hidden)". An active
    // object must have a label on it or below it, because the label is used without a null check;
    // an empty string therefore means a visible label with no text.
    std::string TextOf(std::string_view name) const {
        const Ref<SceneObject> object = Find(name);
        return object && object->IsActiveInHierarchy() ? object->GetComponentInChildren<TextLabel>()->Text()
                                                       : "(hidden)";
    }
    // Takes the first image on the object or below it. No image and an image without a sprite both
    // give "none", so tests can compare names without checking for null first.
    static std::string SpriteOf(const SceneObject& object) {
        const Ref<Image> image = object.GetComponentInChildren<Image>();
        return image && image->GetSprite() ? image->GetSprite()->Name() : "none";
    }

    // Turns each visual row into one line of type, id, range and chance, so a whole list compares
    // as text and a failure prints readably. Four decimals keep thirds stable: 1/3 becomes 0.3333.
    static std::vector<std::string> Rows(const LootTableData& table) {
        std::vector<std::string> rows;
        for (const LootTableVisualEntry& entry : LootTableVisualizationHelper::GetLootTableVisualization(table)) {
            rows.push_back(
                fmt::format("{} {} {}-{} {:.4f}", EnumName(entry.Type), entry.ID, entry.Min, entry.Max, entry.Chance));
        }
        return rows;
    }
};

// A chance is the row's weight over the weight of the whole table. In the first case the weights
// add up to 100, so the two common Coins entries merge to (50 + 25) / 100 = 0.7500 and their
// ranges 100-100 and 200-300 widen to 100-300. The Keys of weight 0 stay listed at 0.0000, and the
// rare Keys stay apart at 0.2500 because merging stops at the group.
TEST_F(RewardWidgetsTest, ALootTableIsListedAsThePlayerWouldGetIt) {
    struct Case {
        const char* Name;
        const char* Table;
        // The expected rows in display order; the comparison covers order and count as well as
        // content. Entries that cannot be received still count in the total, which is why 50 of
        // 100 gives 0.5000 and not 1.0000, with or without a reroll.
        std::vector<std::string> Rows;
    };
    // A token of "Coins" is one that the player can never receive.
    const std::vector<Case> cases{
        {"equal items merge within a group",
         R"({"entries": [
            {"type": "Currency", "id": "Coins", "weight": 50, "min": 100, "max": 100},
            {"type": "Currency", "id": "Keys", "weight": 0, "min": 1, "max": 1},
            {"type": "Currency", "id": "Coins", "weight": 25, "min": 200, "max": 300},
            {"type": "Currency", "id": "Keys", "weight": 25, "min": 2, "max": 4, "visualizationCategory": "Rare"}]})",
         {"Currency Coins 100-300 0.7500", "Currency Keys 1-1 0.0000", "Currency Keys 2-4 0.2500"}},
        {"groups go common, uncommon, rare",
         R"({"entries": [
            {"type": "Currency", "id": "Keys", "weight": 1, "min": 1, "max": 1, "visualizationCategory": "Rare"},
            {"type": "Currency", "id": "Coins", "weight": 1, "min": 5, "max": 5, "visualizationCategory": "Uncommon"},
            {"type": "Currency", "id": "Coins", "weight": 1, "min": 9, "max": 9}]})",
         {"Currency Coins 9-9 0.3333", "Currency Coins 5-5 0.3333", "Currency Keys 1-1 0.3333"}},
        {"what cannot be given is left out but weighs",
         R"({"entries": [
            {"type": "Token", "id": "Coins", "weight": 50, "min": 1, "max": 1},
            {"type": "Currency", "id": "Coins", "weight": 50, "min": 10, "max": 10}]})",
         {"Currency Coins 10-10 0.5000"}},
        {"a reroll drops it",
         R"({"entries": [
            {"type": "Token", "id": "Coins", "weight": 50, "min": 1, "max": 1},
            {"type": "Currency", "id": "Keys", "weight": 50, "min": 1, "max": 1}],
            "fallbackBehaviours": [{"behaviour": "Reroll"}]})",
         {"Currency Keys 1-1 0.5000"}},
        {"a reward fallback stands in with its weight",
         R"({"entries": [
            {"type": "Token", "id": "Coins", "weight": 40, "min": 1, "max": 1},
            {"type": "Currency", "id": "Keys", "weight": 60, "min": 1, "max": 1}],
            "fallbackBehaviours": [{"behaviour": "Reward", "reward": {"type": "Currency", "id": "Coins", "weight": 1, "min": 70, "max": 90}}]})",
         {"Currency Coins 70-90 0.4000", "Currency Keys 1-1 0.6000"}},
        {"no weight at all gives no chance",
         R"({"entries": [{"type": "Currency", "id": "Keys", "min": 1, "max": 1}]})",
         {"Currency Keys 1-1 0.0000"}},
    };
    for (const Case& test : cases) {
        const auto table = Read<LootTableData>(test.Table);
        // Stops at a table that does not parse, since the next line dereferences it.
        ASSERT_TRUE(table) << test.Name;
        EXPECT_EQ(Rows(*table), test.Rows) << test.Name;
    }
}

// Equal bounds collapse to one number, so 2 to 2 reads "2", while 100 to 300 reads "100-300". The
// chance is a percentage with at most two decimals here and no trailing zeros: 1/3 gives "33.33%"
// and 0.5 gives "50%". A token row with an empty id takes a general name and picture.
TEST_F(RewardWidgetsTest, ALootRowShowsItsAmountsChanceNameAndPicture) {
    Show(R"("row": {"extends": "widget_loot_entry"})");
    auto& row = *Named("row").GetComponent<VisualLootEntryWidget>();
    struct Case {
        LootTableVisualEntry Entry;
        const char* Amount;
        const char* Chance;
        const char* Name;
        const char* Sprite;
    };
    for (const Case& test : {
             Case{{LootTableEntryType::Currency, "Coins", 100, 300, 1.0f / 3},
                  "100-300",
                  "33.33%",
                  "Coins",
                  "pack_coins_few"},
             Case{{LootTableEntryType::Currency, "Keys", 2, 2, 0.5f}, "2", "50%", "Keys", "pack_keys_pair"},
             Case{
                 {LootTableEntryType::Token, "", 1, 3, 0.19f}, "1-3", "19%", "Character tokens", "icon_tokens_generic"},
         }) {
        // One row widget is filled three times over, so each call has to replace the amount,
        // chance, name and picture that the case before it left behind.
        row.Populate(test.Entry);
        RunFrames(1);
        EXPECT_EQ(TextOf("amountText"), test.Amount);
        EXPECT_EQ(TextOf("chanceText"), test.Chance);
        EXPECT_EQ(TextOf("nameText"), test.Name);
        EXPECT_EQ(SpriteOf(Named("entryImage")), test.Sprite) << test.Name;
    }
}

// Opens the popup from the box data alone, without naming a table, and checks both the number of
// rows and the title.
TEST_F(RewardWidgetsTest, TheContentPopupListsTheBoxThatItWasOpenedFor) {
    LootTableContentPopupStateInfo::Open(GameData().LootBoxes->GetLootBoxData("mini_mystery_box"));
    // The popup is created by navigation, so it is looked up only after a second of game time.
    RunSeconds(1);
    const Ref<LootBoxContentPopupSlice> popup = World::FindFirst<LootBoxContentPopupSlice>();
    ASSERT_TRUE(popup);
    // The search goes in two steps so that the "content" found is the one inside "rows", whose
    // direct children are the listed entries.
    const Ref<SceneObject> rows = popup->GetObject().FindDescendant("rows")->FindDescendant("content");
    // Coins, boards, then tokens and the dearer coins, then keys.
    EXPECT_EQ(rows->ChildCount(), 5);
    EXPECT_EQ(popup->GetObject().FindDescendant("boxName")->GetComponent<TextLabel>()->Text(), "Mini Mystery Box");
}

// The first mystery box of a new player pays 750 coins from a table of its own; its list said 100-600, 1000-2000 and
// 100000. Whatever a box pays, over many boxes of every kind, is in a row of the list that the player read before it
// was opened, and of the list that the reward view shows while the drawn box waits to be squeezed open.
TEST_F(RewardWidgetsTest, ABoxNeverPaysWhatItsListDoesNotShow) {
    // A token is paid out as a currency whose id has a token weight, so the reward's type alone
    // cannot tell tokens from coins or keys.
    const auto isToken = [](const std::string& id) { return GameData().LootTables->TokenWeights.Contains(id); };
    // Decides whether one listed row covers one paid reward. The amount must lie within the row's
    // bounds, both included, and a row with no chance does not count as showing anything: a
    // payment of 750 fits 100-750 but not 100-600.
    const auto shows = [&](const LootTableVisualEntry& row, const RewardItemData& reward) {
        if (reward.Value < row.Min || reward.Value > row.Max || row.Chance <= 0) return false;
        switch (row.Type) {
            case LootTableEntryType::Currency:
                return reward.Type == RewardType::Currency && reward.ID == row.ID;
            case LootTableEntryType::Token:
                // A token row with an empty id stands for every token, so any token id fits it; a
                // row with an id takes only that one.
                return reward.Type == RewardType::Currency && isToken(reward.ID) &&
                       (row.ID.empty() || row.ID == reward.ID);
            case LootTableEntryType::LootBox:
                return reward.Type == RewardType::LootBox && reward.ID == row.ID;
            case LootTableEntryType::Trophy:
                // A row stands for its set; the draw names the set's trophy that the player gets.
                return reward.Type == RewardType::Trophy;
            default:
                return false;
        }
    };
    // Goes through every box kind in the game data, so a box that is added later is covered
    // without a change here.
    for (const auto& [id, box] : GameData().LootBoxes->LootBoxes) {
        // Many openings give the rarer rows a chance to be drawn. They run against the same
        // player, so a box whose table changes with the number opened is followed past its first
        // tables.
        for (int opened = 0; opened < 400; ++opened) {
            // Asked again before each opening, because opening a box can move the player on to
            // another table. Read after OpenLootBox, it could describe the following box instead
            // of the one that paid.
            const LootTableData* next = RewardsManager::GetNextLootBoxTable(*box);
            ASSERT_NE(next, nullptr) << id;
            const std::vector<LootTableVisualEntry> rows =
                LootTableVisualizationHelper::GetLootTableVisualization(*next);
            // The draw has to come after the list is built, as it does for a player who reads the
            // list first.
            const Shared<RewardItemData> reward = Rewards().OpenLootBox(id);
            ASSERT_TRUE(reward) << id;
            // The message names the box, the number of the opening and the reward, because the
            // draw is random and the same failure may not come back on the next run.
            ASSERT_TRUE(std::ranges::any_of(rows, [&](const auto& row) { return shows(row, *reward); }))
                << id << " box " << opened << " paid " << reward->ToString();
            // The reward remembers the table that it was drawn from. This second check goes by
            // that id instead of the player's progress, which has already moved on.
            const auto rolled = GameData().LootTables->GetLootTableData(reward->RolledLootTableId);
            ASSERT_TRUE(rolled) << id;
            ASSERT_TRUE(std::ranges::any_of(LootTableVisualizationHelper::GetLootTableVisualization(*rolled),
                                            [&](const auto& row) { return shows(row, *reward); }))
                << id << " box " << opened << " paid " << reward->ToString() << " from " << rolled->ID;
        }
    }
}

// The list follows the player's progress. Before the first opening it has the single row "750",
// afterwards the ten rows of the next table, and naming the rolled table brings back the single
// row.
TEST_F(RewardWidgetsTest, TheFirstMysteryBoxListsWhatItAlwaysPays) {
    const auto box = GameData().LootBoxes->GetLootBoxData("mystery_box");
    // Opens the popup for the box, collects the amount text of each row and closes it again, so it
    // can be called repeatedly as the player's progress changes.
    const auto rowsShown = [&] {
        LootTableContentPopupStateInfo::Open(box);
        RunSeconds(1);
        const Ref<LootBoxContentPopupSlice> popup = World::FindFirst<LootBoxContentPopupSlice>();
        std::vector<std::string> rows;
        for (const auto& row : popup->GetObject().GetComponentsInChildren<VisualLootEntryWidget>())
            rows.push_back(row->GetObject().FindDescendant("amountText")->GetComponent<TextLabel>()->Text());
        // Closing and letting a second pass keeps the old popup from being the one that the next
        // World::FindFirst returns.
        NavigationManager::Instance().GoBack();
        RunSeconds(1);
        return rows;
    };
    EXPECT_EQ(rowsShown(), std::vector<std::string>{"750"});
    // The reward is kept because its RolledLootTableId is needed further down, when the player's
    // next table is already a different one.
    const Shared<RewardItemData> first = Rewards().OpenLootBox("mystery_box");
    EXPECT_EQ(rowsShown().size(), 10u);
    // The reward view shows the drawn box before it is squeezed open, by then the next of its kind.
    LootTableContentPopupStateInfo::Open(box, first->RolledLootTableId);
    RunSeconds(1);
    // One row and not ten shows that the table id given to Open wins over the table that the box
    // would use next.
    EXPECT_EQ(World::FindFirst<LootBoxContentPopupSlice>()
                  ->GetObject()
                  .GetComponentsInChildren<VisualLootEntryWidget>()
                  .size(),
              1u);
}

// When two entries name the same reward type, the later one supplies the template but the earlier
// one keeps its name mode. Here Currency ends up with the second container and HideName, not
// ShowNameWithAmount.
TEST_F(RewardWidgetsTest, TheModularWidgetMakesTheLastTemplateOfATypeWithTheFirstNameMode) {
    // This template differs from the stock currency container only in its object name, so that
    // name alone tells which of the two was used.
    Catalog::AddInline("test_currency_container", "template",
                       R"({"extends": "reward_container_currency", "name": "second"})");
    Show(R"("widget": {"extends": "modular_reward_widget", "ModularRewardWidget.rewardContainers": [
              {"rewardType": "Currency", "rewardContainer": "@reward_container_currency", "nameDisplayMode": "HideName"},
              {"rewardType": "Currency", "rewardContainer": "@test_currency_container", "nameDisplayMode": "ShowNameWithAmount"},
              {"rewardType": "ScoreMultiplier", "rewardContainer": "@reward_container_score_multiplier"}]})");
    auto& widget = *Named("widget").GetComponent<ModularRewardWidget>();
    widget.SetData(RewardItemData::FromCurrency(CurrencyType::Coins, 1500));
    RunFrames(2);
    ASSERT_TRUE(widget.CurrentContainer());
    // The "(Clone)" suffix shows that the container is an instance made from the template and not
    // the template itself.
    EXPECT_EQ(widget.CurrentContainer()->GetObject().Name(), "second(Clone)");
    EXPECT_EQ(widget.CurrentContainer()->NameDisplayMode(), NameDisplayMode::HideName);
    // The pack shows, and no amount.
    EXPECT_EQ(SpriteOf(*widget.CurrentContainer()->GetObject().FindDescendant("icon")), "pack_coins_stack");
    // HideName turns the label off, so the helper reports it as hidden; an empty but visible label
    // would have read "".
    EXPECT_EQ(TextOf("nameText"), "(hidden)");

    // Changing to another reward type has to take the currency container away. The single child
    // proves that containers do not pile up under the widget.
    widget.SetData(RewardItemData::Create(RewardType::ScoreMultiplier, "plus3", 3));
    RunFrames(2);
    EXPECT_EQ(Named("widget").ChildCount(), 1);
    EXPECT_EQ(TextOf("nameText"), "+3");
    EXPECT_EQ(SpriteOf(Named("icon")), "icon_scoremultiplier");

    // A type without a template shows nothing, and a null reward changes nothing.
    widget.SetData(RewardItemData::Create(RewardType::Trophy, "trophy"));
    widget.SetData(nullptr);
    RunFrames(2);
    // The trophy call is what empties the widget; the null call after it must neither fail nor
    // bring the score multiplier back.
    EXPECT_FALSE(widget.CurrentContainer());
    // Counting children makes sure that the old container is gone from the widget and not merely
    // forgotten by it.
    EXPECT_EQ(Named("widget").ChildCount(), 0);
}

// A power-up's picture is found by the id that the reward holds, so every power-up that a box or a revive can pay shows
// its own icon, and none shows the empty picture.
TEST_F(RewardWidgetsTest, EachPowerUpThatTheLootCanPayShowsTheIconNamedAfterItsId) {
    // Collects each power-up id once, in the order in which the tables first name it. Taking the
    // ids from the game data means that a new power-up without an icon fails here.
    std::vector<std::string> ids;
    for (const Shared<LootTableData>& table : GameDataManager::Instance().LootTables()->LootTables) {
        for (const Shared<LootTableEntryData>& entry : table->Entries) {
            // Entries may be null, so the pointer is tested before its type is read. The search
            // through the short list keeps repeated ids out.
            if (entry && entry->Type == LootTableEntryType::Powerup && std::ranges::find(ids, entry->ID) == ids.end())
                ids.push_back(entry->ID);
        }
    }
    // Without this, an empty list would skip the loop below and the test would pass without
    // checking an icon.
    ASSERT_GE(ids.size(), 4u) << "the revives pay power-ups";
    Show(R"("widget": {"extends": "modular_reward_widget"})");
    auto& widget = *Named("widget").GetComponent<ModularRewardWidget>();
    for (const std::string& id : ids) {
        // The same widget takes one id after another, so an icon left over from the power-up
        // before would fail the comparison.
        widget.SetData(RewardItemData::Create(RewardType::Powerup, id));
        RunFrames(2);
        // The sprite's name is the reward's id in lower case, with nothing added before or after
        // it.
        EXPECT_EQ(SpriteOf(*widget.CurrentContainer()->GetObject().FindDescendant("icon")), Strings::ToLower(id));
    }
}

TEST_F(RewardWidgetsTest, ABoxInAWidgetListsWhatItHoldsFromItsInfoButton) {
    Show(R"("widget": {"extends": "modular_reward_widget"})");
    Named("widget").GetComponent<ModularRewardWidget>()->SetData(
        RewardItemData::Create(RewardType::LootBox, "super_mystery_box"));
    RunFrames(2);
    EXPECT_EQ(TextOf("nameText"), "Super Mystery Box");
    EXPECT_EQ(SpriteOf(Named("icon")), "lootbox_super_mystery_box");
    // Calls the button's handler directly, so the test does not depend on where the button lies or
    // on pointer input.
    Named("infoButton").GetComponent<ButtonBase>()->OnClick();
    RunSeconds(1);
    const Ref<LootBoxContentPopupSlice> popup = World::FindFirst<LootBoxContentPopupSlice>();
    ASSERT_TRUE(popup);
    // The title ties the popup to the box in the widget; finding some popup would not be enough.
    EXPECT_EQ(popup->GetObject().FindDescendant("boxName")->GetComponent<TextLabel>()->Text(), "Super Mystery Box");
}

// The id "kite.deluxe" leads to the sprite "kite_deluxe_preview_big": the dot becomes an
// underscore and a preview suffix follows. The character id matches nobody, so its picture falls
// back to the default silhouette.
TEST_F(RewardWidgetsTest, PicturesOfBoardsAndCharactersComeByNameOrFallBackToASilhouette) {
    Show(R"("board": {"extends": "modular_reward_widget"}, "character": {"extends": "modular_reward_widget"})");
    Named("board").GetComponent<ModularRewardWidget>()->SetData(
        RewardItemData::Create(RewardType::Hoverboard, "kite.deluxe"));
    Named("character")
        .GetComponent<ModularRewardWidget>()
        ->SetData(RewardItemData::Create(RewardType::Character, "nobody.default"));
    RunFrames(10);
    EXPECT_EQ(SpriteOf(*Named("board").FindDescendant("icon")), "kite_deluxe_preview_big");
    EXPECT_EQ(SpriteOf(*Named("character").FindDescendant("icon")), "silhouette_default_preview_small");
}

// The shop card template uses a container that draws the board as a model instead of a flat
// picture. The test follows the model from being shown under the card to being hidden by Cleanup.
TEST_F(RewardWidgetsTest, OnAShopCardABoardStandsAsAModelThatGoesWithIt) {
    Show(R"("card": {"extends": "shop_card_reward_widget"})");
    auto& widget = *Named("card").GetComponent<ModularRewardWidget>();
    widget.SetData(RewardItemData::Create(RewardType::Hoverboard, "kite.deluxe"));
    RunSeconds(1);
    ASSERT_TRUE(widget.CurrentContainer().As<HoverboardRewardContainer>());
    const Ref<HoverboardRenderImage> board = Named("card").GetComponentInChildren<HoverboardRenderImage>();
    // Both the render image and its model must exist, because the lines below dereference them
    // without another check.
    ASSERT_TRUE(board && board->Shown());
    // The reward's id is split at the dot: "kite" is the board and "deluxe" its upgrade, and the
    // name shown further down is looked up from the two parts.
    EXPECT_EQ(board->CurrentBoard().Board, "kite");
    EXPECT_TRUE(board->Shown()->GetObject().IsActiveInHierarchy());
    // The model has to stand below an InlineRenderers parent, which is what ties it to the canvas
    // instead of leaving it loose in the world.
    EXPECT_TRUE(board->Shown()->GetComponentInParent<InlineRenderers>());
    EXPECT_EQ(TextOf("nameText"), LocalizationHelper::GetBoardUpgradeName("kite", "deluxe"));
    // Cleaned, the model drawn in place is hidden with it.
    widget.Cleanup();
    // Cleanup hides the model but does not drop it, so Shown() must still return it here; the
    // reference taken before Cleanup is used again for that reason.
    EXPECT_FALSE(board->Shown()->GetObject().IsActiveInHierarchy());
}

TEST_F(RewardWidgetsTest, ARowOfSeasonTokensShowsTheSeasonsTokenAndOtherRowsKeepTheirPictures) {
    Show(R"("tokens": {"extends": "widget_loot_entry"}, "coins": {"extends": "widget_loot_entry"})");
    // Builds an entry by hand with equal bounds and a fixed chance, since only type and id matter
    // to the picture, and gives the row one frame before the caller reads it.
    const auto populate = [this](std::string_view row, LootTableEntryType type, std::string id) {
        LootTableVisualEntry entry;
        entry.Type = type;
        entry.ID = std::move(id);
        entry.Min = entry.Max = 5;
        entry.Chance = 0.5f;
        Named(row).GetComponent<VisualLootEntryWidget>()->Populate(entry);
        RunFrames(1);
    };
    populate("tokens", LootTableEntryType::SeasonHuntToken, "SeasonHuntToken");
    populate("coins", LootTableEntryType::Currency, "Coins");
    const Ref<UIItemVisualsSystem> visuals = GetSystem<UIItemVisualsSystem>();
    // The expected picture is asked from the visuals system instead of being written out, because
    // it depends on the season. Without an icon there the comparison below would dereference null.
    ASSERT_TRUE(visuals && visuals->GetRewardIcon(RewardType::SeasonHuntToken));
    // Both rows come from one template and each holds an "entryImage", so the path names the row
    // first.
    EXPECT_EQ(SpriteOf(Named("tokens/entryImage")), visuals->GetRewardIcon(RewardType::SeasonHuntToken)->Name());
    EXPECT_EQ(SpriteOf(Named("coins/entryImage")), "pack_coins_few");
}

TEST_F(RewardWidgetsTest, ARewardImageShowsTheTypeThatCodeGivesItAtOnceAndNothingOnceCleaned) {
    // The content gives the object an ordinary icon as well as a RewardImage of type Hoverboard.
    // The component has the last word, so the gift icon does not survive the first frame.
    Show(R"("art": {"icon": "icon_gift", "size": 88, "components": {"RewardImage": {"rewardType": "Hoverboard"}}})");
    RunFrames(1);
    const Ref<UIItemVisualsSystem> visuals = GetSystem<UIItemVisualsSystem>();
    ASSERT_TRUE(visuals && visuals->GetRewardIcon(RewardType::SeasonHuntToken));
    // Kept as a plain name so that the later checks compare with the icon as it was before any
    // refresh.
    const std::string tokens = visuals->GetRewardIcon(RewardType::SeasonHuntToken)->Name();
    // Boards have no icon of their own among the item visuals.
    EXPECT_EQ(SpriteOf(Named("art")), "none");

    auto& image = *Named("art").GetComponent<RewardImage>();
    // No frame is run between this call and the check after it, so the picture has to change
    // within the call itself.
    image.SetReward(RewardType::SeasonHuntToken);
    EXPECT_EQ(SpriteOf(Named("art")), tokens);
    // Another type's art loading again leaves it alone; its own brings it back as it is.
    visuals->OnRewardVisualsRefreshed(RewardType::Currency);
    visuals->OnRewardVisualsRefreshed(RewardType::SeasonHuntToken);
    EXPECT_EQ(SpriteOf(Named("art")), tokens);

    // Cleaned, it shows nothing when next enabled, not the content's type.
    image.Cleanup();
    // Turning the component off and on runs its enable step again. That is where the Hoverboard
    // type from the content or the season token from code could come back if Cleanup had not
    // cleared them.
    image.SetEnabled(false);
    image.SetEnabled(true);
    EXPECT_EQ(SpriteOf(Named("art")), "none");
}

// The same reward reads differently in each variant: "+1,500" by default, the localized currency
// text when the currency type is shown, and "x1500" beside a separate name in the third.
TEST_F(RewardWidgetsTest, ARewardItemWidgetShowsAmountsByItsFormat) {
    Show(R"("item": {"extends": "reward_item_widget"},
            "typed": {"extends": "reward_item_widget", "RewardItemWidget.showCurrencyType": true},
            "separate": {"extends": "reward_item_widget_separate"})");
    // Sets the reward on the named widget and runs one frame, so the text can be read directly
    // after each call.
    const auto show = [this](std::string_view name, Shared<RewardItemData> reward) {
        Named(name).GetComponent<RewardItemWidget>()->SetData(std::move(reward));
        RunFrames(1);
    };
    show("item", RewardItemData::FromCurrency(CurrencyType::Coins, 1500));
    EXPECT_EQ(TextOf("item/amount"), "+1,500");
    EXPECT_EQ(SpriteOf(Named("item/currency")), "pack_coins_stack");
    show("typed", RewardItemData::FromCurrency(CurrencyType::Coins, 1500));
    EXPECT_EQ(TextOf("typed/amount"), LocalizationHelper::GetCurrencyRewardText(CurrencyType::Coins, 1500));
    // The value 3 does not reach the label: the amount comes from the modifier that the id names,
    // unlike "plus3" earlier, which shows "+3".
    show("separate", RewardItemData::Create(RewardType::ScoreMultiplier, "none", 3));
    // No modifier of that id adds to the multiplier.
    EXPECT_EQ(TextOf("separate/amount"), "x0");
    show("separate", RewardItemData::FromCurrency(CurrencyType::Keys, 3));
    EXPECT_EQ(TextOf("separate/name"), "Keys");
    EXPECT_EQ(TextOf("separate/amount"), "x3");
    // Its own number format takes plain digits, where the currency's text above groups them.
    show("separate", RewardItemData::FromCurrency(CurrencyType::Keys, 1500));
    EXPECT_EQ(TextOf("separate/amount"), "x1500");

    // A city, or an upgrade that it does not know, leaves it cleaned and empty.
    for (const auto& reward :
         {RewardItemData::Create(RewardType::City, "town"), RewardItemData::Create(RewardType::Upgrade, "other")}) {
        // This widget still holds the 1,500 coins from above, so the two objects can only be
        // inactive if the new reward cleared them first.
        show("item", reward);
        EXPECT_FALSE(Named("item/icon").IsActiveSelf()) << reward->ToString();
        EXPECT_FALSE(Named("item/currency").IsActiveSelf()) << reward->ToString();
    }
}

// In a season, its token multiplier shows the season's token by the token loader, and its tokens their amount with
// the picture's root shown, even where the caller asks for no text; a token that has not loaded by the next reward
// stays away from it.
TEST_F(RewardWidgetsTest, ASeasonsTokensAndTheirMultiplierShowTheSeasonsToken) {
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    // The test needs a running season with its data; without one there is no token to compare
    // with.
    ASSERT_TRUE(season && season->Data);
    // The tokenLoader value names a child object and the component on it, so the "token" child
    // carries the loader that the stock widget is given here.
    Show(
        R"("item": {"extends": "reward_item_widget", "RewardItemWidget.tokenLoader": "token:SeasonHuntTokenImageLoader",
                     "children": {"token": {"icon": null, "size": 100, "components": {"SeasonHuntTokenImageLoader": {}}}}})");
    auto& widget = *Named("item").GetComponent<RewardItemWidget>();
    widget.SetData(RewardItemData::Create(RewardType::Upgrade, "token_multiplier_low"));
    // The token's picture arrives through a request, so it gets half a second before its sprite is
    // read.
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("item/amount"), Translate("ui.tokenDoubler.name"));
    EXPECT_EQ(SpriteOf(Named("item/token")), season->TokenPreviewId());

    // No time passes between this reward and the coins after it, so a request for the token may
    // still be open when the coins arrive.
    widget.SetData(RewardItemData::Create(RewardType::SeasonHuntToken, season->TokenId(), 1500), true, false);
    EXPECT_TRUE(Named("item/icon").IsActiveSelf());
    widget.SetData(RewardItemData::FromCurrency(CurrencyType::Coins, 5));
    // The coins have to drop the open request. Otherwise the token's picture could arrive late and
    // appear beside a reward that it does not belong to.
    EXPECT_FALSE(Named("item/token").GetComponent<SeasonHuntTokenImageLoader>()->HasRequest());

    // The same reward again, this time with time to finish, shows that the dropped request does
    // not stop a later one.
    widget.SetData(RewardItemData::Create(RewardType::SeasonHuntToken, season->TokenId(), 1500), true, false);
    RunSeconds(0.5);
    EXPECT_TRUE(Named("item/icon").IsActiveSelf());
    EXPECT_EQ(TextOf("item/amount"), "+1,500");
}

TEST_F(RewardWidgetsTest, ABoxWithoutDataIsLoggedAndShowsNothing) {
    Show(R"("item": {"extends": "reward_item_widget"}, "widget": {"extends": "modular_reward_widget"})");
    // Declared before the calls that log, so the expectation is already in place when the message
    // comes.
    const Testing::ExpectError expected("No loot box data found for nothing. Skipping reward item display.");
    Named("item").GetComponent<RewardItemWidget>()->SetData(RewardItemData::Create(RewardType::LootBox, "nothing"));
    Named("widget").GetComponent<ModularRewardWidget>()->SetData(
        RewardItemData::Create(RewardType::LootBox, "nothing"));
    RunFrames(1);
    // An empty string and not "(hidden)" means that the label is still active and only has nothing
    // to say.
    EXPECT_EQ(TextOf("item/amount"), "");
}

// Coins show just their value, while a box shows its count followed by its name, as in "x2 Mystery
// Box".
TEST_F(RewardWidgetsTest, TheRewardListNamesEachReward) {
    auto info = MakeShared<RewardListPopupState>();
    info->Description = "For the week";
    info->RewardItems = {RewardItemData::FromCurrency(CurrencyType::Coins, 1500),
                         RewardItemData::Create(RewardType::LootBox, "mystery_box", 2)};
    // The popup's state travels with the navigation request, which is only queued here; the popup
    // exists once the following second has run.
    NavigationManager::Instance().QueueNavigation(NavigationContext::Build(RewardListPopupState::ViewId, info));
    RunSeconds(1);
    const Ref<RewardListPopupSlice> popup = World::FindFirst<RewardListPopupSlice>();
    ASSERT_TRUE(popup);
    std::vector<std::string> rows;
    for (const Ref<VisualRewardEntryWidget>& row :
         popup->GetObject().GetComponentsInChildren<VisualRewardEntryWidget>()) {
        rows.push_back(row->GetObject().FindDescendant("description")->GetComponent<TextLabel>()->Text());
    }
    // The value in plain digits, in every language.
    EXPECT_EQ(rows, (std::vector<std::string>{"x1500", "x2 Mystery Box"}));
    // Each row has a "description" too, so this relies on the search reaching the popup's own
    // label before those of the rows.
    EXPECT_EQ(popup->GetObject().FindDescendant("description")->GetComponent<TextLabel>()->Text(), "For the week");
}

// The notice holds one object for each kind of prize and has to turn on the one that matches the
// reward, here the mini box.
TEST_F(RewardWidgetsTest, ARewardNoticeShowsOnlyThePrizeThatWasWon) {
    UIManager::Instance()->GetDropdownPanel().QueueDropdown(
        RewardDropdownData::From(RewardItemData::Create(RewardType::LootBox, "mini_mystery_box"), "Word found!"));
    RunSeconds(0.5);
    const Ref<RewardDropdownVisuals> notice = World::FindFirst<RewardDropdownVisuals>();
    ASSERT_TRUE(notice);
    std::vector<std::string> shown;
    for (const char* prize : {"mysteryBox", "miniBox", "superBox", "coinBag"}) {
        // Asks for the object's own flag, so the answer does not depend on whether the panel
        // around it is shown at that moment.
        if (notice->GetObject().FindDescendant(prize)->IsActiveSelf()) shown.emplace_back(prize);
    }
    EXPECT_EQ(shown, std::vector<std::string>{"miniBox"});
    EXPECT_EQ(notice->GetObject().FindDescendant("message")->GetComponent<TextLabel>()->Text(), "Word found!");
}

// Colours change only when the list has data for the requested state; otherwise the widget keeps
// what it last showed. The second half checks a pair of texts, where an empty lower text hides its
// object.
TEST_F(RewardWidgetsTest, ASkinnedWidgetKeepsItsColoursWithoutDataForItsState) {
    Show(
        R"("skin": {"size": 200, "components": {"SkinnedRewardWidgetColorReceiver": {"overlay": "overlay", "bodyText": "body"}},
                     "children": {"overlay": {"solid": "#ffffff"}, "body": {"extends": "kit/label", "literal": "a"}}},
            "pair": {"size": 200, "column": 0, "components": {"DescriptionTextPairContainer": {"mainText": "main", "subText": "sub"}},
                     "children": {"main": {"extends": "kit/label", "literal": ""}, "sub": {"extends": "kit/label", "literal": ""}}})");
    auto& receiver = *Named("skin").GetComponent<SkinnedRewardWidgetColorReceiver>();
    SkinRewardColorData owned;
    owned.State = SkinState::Owned;
    owned.OverlayColor = Color::Red();
    owned.TextColorData.TextColor = Color::Green();
    // The list holds plain pointers and does not own the data, so "owned" has to outlive it, and a
    // change to "owned" is seen by the next call without building the list again.
    const std::vector<const StateColorData*> states{&owned};
    receiver.ApplyStateColorData(states, SkinState::Owned);
    EXPECT_EQ(Named("overlay").GetComponent<Image>()->GetColor(), Color::Red());
    // Blue is set but Locked is asked for. No entry has that state, so the overlay must stay red;
    // blue would mean that the data for Owned was used in its place.
    owned.OverlayColor = Color::Blue();
    receiver.ApplyStateColorData(states, SkinState::Locked);
    EXPECT_EQ(Named("overlay").GetComponent<Image>()->GetColor(), Color::Red());
    // Data of another kind is refused, and what was applied is forgotten.
    receiver.ApplyColorData(TimerColorData{});
    // With an empty list there is nothing to apply even for Owned, so neither the refused data nor
    // this call may touch the red overlay.
    receiver.ApplyStateColorData(std::vector<const StateColorData*>{}, SkinState::Owned);
    EXPECT_EQ(Named("overlay").GetComponent<Image>()->GetColor(), Color::Red());

    auto& pair = *Named("pair").GetComponent<DescriptionTextPairContainer>();
    pair.SetTexts({"Coins", "For the week"});
    EXPECT_EQ(TextOf("sub"), "For the week");
    // The first call showed both texts, so this one proves that an empty lower text turns off an
    // object that was on, while the upper text still changes.
    pair.SetTexts({"Keys", ""});
    EXPECT_EQ(TextOf("main"), "Keys");
    EXPECT_FALSE(Named("sub").IsActiveSelf());
}

}  // namespace

}  // namespace Brantel::Vovezur
