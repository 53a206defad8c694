/*
 * Checks how icons, models and backgrounds are found for currencies, packs, rewards, boxes and
 * multipliers, and when the season's art is loaded. The plain tests read visuals from JSON and ask
 * them directly, while the fixture's tests ask the booted game's visuals system, which works with
 * the data kept in the shared scene. Seasonal art gets its address by putting the season's name
 * into a format and is loaded over later frames, so a test that starts a load runs the game for
 * half a second before it looks at the outcome.
 */
#include <gtest/gtest.h>

#include <vector>

#include "meta/progress/score_multiplier_data.h"
#include "meta/rewards/loot/loot_table_entry_data.h"
#include "meta/rewards/reward_type.h"
#include "meta/rewards/visuals/currency_pack_visuals.h"
#include "meta/rewards/visuals/currency_visuals.h"
#include "meta/rewards/visuals/id_referenced_item_visuals.h"
#include "meta/rewards/visuals/item_visual_set.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/widgets/flying_sprite.h"
#include "platform/assets/asset.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {

namespace {

/// The booted game, whose shared scene holds the item visuals of the content.
class ItemVisualsTest : public Testing::EconomyFixture {
protected:
    static UIItemVisualsSystem& Visuals() { return *GetSystem<UIItemVisualsSystem>(); }
    // The scene's own data and not a copy: what a test adds here is seen by the next lookup
    // through Visuals().
    static SharedUIItemVisualsSystemData& Data() { return *World::FindFirst<SharedUIItemVisualsSystemData>(); }
    // A missing sprite reads as "none", so a failed check prints a name where reading through null
    // would end the run.
    static std::string NameOf(const Shared<Sprite>& sprite) { return sprite ? sprite->Name() : "none"; }
};

// The start of a range is left out and its end is taken in, so packs that share a bound never both
// match: 100 is still in pack 0, and 101 is in pack 1.
TEST(CurrencyPackVisuals, APackHoldsTheAmountsAboveItsStartUpToItsEnd) {
    const auto visuals = JsonApi::Deserialize<Shared<CurrencyVisuals>>(R"({ "packs": [
        { "currencyRange": { "start": 0, "end": 100 } }, { "currencyRange": { "start": 100, "end": 500 } },
        { "currencyRange": { "start": 800, "end": 900 } } ] })");
    ASSERT_TRUE(visuals);
    struct Case {
        int Amount;
        int Pack;  // -1 for none.
    };
    // 600 falls in the gap between 500 and 800 and finds no pack, yet 901, past the end of the
    // last range, keeps the last pack. Zero and negative amounts find none, even though the first
    // range starts at 0.
    for (const Case& test : {Case{0, -1}, Case{1, 0}, Case{100, 0}, Case{101, 1}, Case{500, 1}, Case{600, -1},
                             Case{900, 2}, Case{901, 2}, Case{-5, -1}}) {
        const BaseCurrencyPackVisuals* pack = visuals->GetPackVisuals(test.Amount);
        // Pointers are compared, so the lookup has to give the stored pack itself and not an equal
        // one.
        EXPECT_EQ(pack, test.Pack < 0 ? nullptr : visuals->GetPack(test.Pack)) << test.Amount;
    }
    // With no packs at all the lookup gives null for an amount that would otherwise fit.
    EXPECT_EQ(JsonApi::Deserialize<Shared<CurrencyVisuals>>("{}")->GetPackVisuals(10), nullptr);
}

TEST(CurrencyPackVisuals, TheDefaultRangeHoldsOneToAHundred) {
    // The pack names no range, so the default applies. Its start is left out as well: 0 finds
    // nothing, while 1 and 100 both find the pack.
    const auto visuals = JsonApi::Deserialize<Shared<CurrencyVisuals>>(R"({ "packs": [{}] })");
    EXPECT_EQ(visuals->GetPackVisuals(0), nullptr);
    EXPECT_EQ(visuals->GetPackVisuals(1), visuals->GetPack(0));
    EXPECT_EQ(visuals->GetPackVisuals(100), visuals->GetPack(0));
}

TEST(ItemVisualAddresses, TheSeasonsArtIsNamedAfterTheDefaultsWhileThereIsNoSeason) {
    // Each placeholder in the format is filled, not just the first, and a format without one comes
    // back as it is.
    EXPECT_EQ(FormatVisualAddress("icon_{0}", "x"), "icon_x");
    EXPECT_EQ(FormatVisualAddress("{0}_model_{0}", "x"), "x_model_x");
    EXPECT_EQ(FormatVisualAddress("plain", "x"), "plain");
    EXPECT_EQ(FormatVisualAddress("icon_{0}", ""), "icon_");

    const auto coins = JsonApi::Deserialize<Shared<AddressableSeasonalCurrencyVisualSet>>(
        R"({ "iconAddressFormat": "icon_{0}", "menuModelAddressFormat": "{0}_model" })");
    EXPECT_EQ(coins->GetCurrentIconAddress(), "icon_event_coin_purple");
    EXPECT_EQ(coins->GetCurrentMenuAddress(), "event_coin_purple_model");
    const auto token = JsonApi::Deserialize<Shared<AddressableSeasonHuntTokenVisualSet>>(
        R"({ "iconAddressFormat": "icon_season_token_{0}" })");
    EXPECT_EQ(token->GetCurrentIconAddress(), "icon_season_token_default");
    // The address type decides whether a format is filled. "Default" hands it back with the
    // placeholder still in it, and "Season" turns the same "icon_{0}" into
    // "icon_event_coin_purple".
    const auto plain = JsonApi::Deserialize<Shared<AddressableCurrencyVisuals>>(R"({ "addressType": "Default" })");
    EXPECT_EQ(plain->GetAddress("icon_{0}"), "icon_{0}");
    const auto seasonal = JsonApi::Deserialize<Shared<AddressableCurrencyVisuals>>(R"({ "addressType": "Season" })");
    EXPECT_EQ(seasonal->GetAddress("icon_{0}"), "icon_event_coin_purple");
}

TEST_F(ItemVisualsTest, EveryCurrencyHasItsIconAndItsPacksGrowWithTheAmount) {
    // IAP is not in this list because it has no icon, as checked further down. An amount of 1 must
    // find a pack for each currency listed.
    for (const CurrencyType type :
         {CurrencyType::Coins, CurrencyType::Keys, CurrencyType::Hoverboards, CurrencyType::HeadStarts,
          CurrencyType::ScoreBoosters, CurrencyType::EventCoins, CurrencyType::Tickets, CurrencyType::SeasonTokens,
          CurrencyType::SeasonPoints, CurrencyType::GoldenKeys, CurrencyType::CollectionPoints, CurrencyType::SprayCan,
          CurrencyType::Boombox, CurrencyType::Hat, CurrencyType::Guitar, CurrencyType::UFO}) {
        EXPECT_TRUE(Visuals().GetCurrencyIcon(type)) << EnumName(type);
        EXPECT_TRUE(Visuals().GetCurrencyPackIcon(type, 1)) << EnumName(type);
    }
    // The pack's picture follows the amount: 250 coins are a few, 501 a stack, and five million
    // still find the chest. Zero coins have no pack and so no picture.
    EXPECT_EQ(NameOf(Visuals().GetCurrencyPackIcon(CurrencyType::Coins, 250)), "pack_coins_few");
    EXPECT_EQ(NameOf(Visuals().GetCurrencyPackIcon(CurrencyType::Coins, 501)), "pack_coins_stack");
    EXPECT_EQ(NameOf(Visuals().GetCurrencyPackIcon(CurrencyType::Coins, 5'000'000)), "pack_coins_chest");
    EXPECT_EQ(Visuals().GetCurrencyPackIcon(CurrencyType::Coins, 0), nullptr);
    EXPECT_EQ(Visuals().GetCurrencyIcon(CurrencyType::IAP), nullptr);
    EXPECT_EQ(Visuals().GetCurrencyVisuals(CurrencyType::Coins)->GetFlyingCurrencyPrefab()->GetObject().Name(),
              "flying_coin");

    // The season's coin is loaded by address, with its flying sprite and its pack's model.
    const Shared<BaseCurrencyVisuals> eventCoins = Visuals().GetCurrencyVisuals(CurrencyType::EventCoins);
    EXPECT_EQ(NameOf(eventCoins->Icon()), "icon_event_coin_purple");
    EXPECT_TRUE(eventCoins->GetFlyingCurrencyPrefab());
    EXPECT_TRUE(Visuals().GetCurrencyPackMenuModel(CurrencyType::EventCoins, 10));
}

TEST_F(ItemVisualsTest, EachProcessingOfTheGameDataLoadsTheSeasonsArtAgain) {
    std::vector<CurrencyType> currencies;
    std::vector<RewardType> rewards;
    Ref<SceneObject> owner = SceneObject::Create("owner");
    // Both listeners must be in place before the game data is announced as processed, or a refresh
    // that comes early would be missed.
    Visuals().OnCurrencyVisualsRefreshed.Add(&*owner, [&](CurrencyType type) { currencies.push_back(type); });
    Visuals().OnRewardVisualsRefreshed.Add(&*owner, [&](RewardType type) { rewards.push_back(type); });
    GameDataManager::Instance().NotifyGameDataProcessed();
    // The refresh is told after the art has loaded, which takes some frames.
    RunSeconds(0.5);
    EXPECT_NE(std::ranges::find(currencies, CurrencyType::EventCoins), currencies.end());
    // Fixed art has nothing to load, and nothing to say.
    EXPECT_EQ(std::ranges::find(currencies, CurrencyType::Coins), currencies.end());
    // The whole list is compared: the token is announced exactly once, and no other kind of reward
    // is.
    EXPECT_EQ(rewards, std::vector<RewardType>{RewardType::SeasonHuntToken});
    // The month's season names its own token.
    EXPECT_EQ(NameOf(Visuals().GetRewardIcon(RewardType::SeasonHuntToken)), "icon_season_token_compass");
    EXPECT_TRUE(Visuals().GetRewardModel(RewardType::SeasonHuntToken));
    // Currency as a kind of reward has no icon here; currencies are asked for by their own type.
    EXPECT_EQ(Visuals().GetRewardIcon(RewardType::Currency), nullptr);
}

TEST_F(ItemVisualsTest, AnAddressThatDoesNotLoadLeavesTheIconEmptyAndIsNeverAnnounced) {
    // These visuals are read apart from the scene's data, so the bad addresses touch no other
    // test. The season's name turns "no_such_{0}" into "no_such_event_coin_purple", the id that
    // the expected error names.
    const auto broken = JsonApi::Deserialize<Shared<AddressableCurrencyVisuals>>(
        R"({ "currency": "Tickets", "addressType": "Season", "iconAddressFormat": "icon_{0}",
             "flyingSpriteAddressFormat": "flying_{0}",
             "packs": [{ "itemVisualSet": { "iconAddressFormat": "no_such_{0}", "menuModelAddressFormat": "nor_{0}" } }] })");
    int announced = 0;
    {
        // The braces limit how long the error is expected. The wait belongs inside them, because
        // the load may fail some frames after PreloadAssets returns.
        const Testing::ExpectError expected("Failed to load visuals with ids: no_such_event_coin_purple (Icon)");
        broken->PreloadAssets([&](CurrencyType) { ++announced; });
        RunSeconds(0.5);
    }
    // The icon itself loaded; the pack did not, so the currency is never complete.
    EXPECT_EQ(NameOf(broken->Icon()), "icon_event_coin_purple");
    EXPECT_EQ(announced, 0);
}

TEST_F(ItemVisualsTest, BoxesTrophiesTiersAndGenericEntriesAreFoundByTheirIds) {
    // Box ids are matched with their case: the same id with capitals finds nothing.
    EXPECT_EQ(NameOf(Visuals().GetLootBoxIcon("super_mystery_box")), "lootbox_super_mystery_box");
    EXPECT_EQ(Visuals().GetLootBoxIcon("Super_Mystery_Box"), nullptr);
    EXPECT_EQ(Visuals().GetLootboxVisuals("nothing"), nullptr);
    EXPECT_EQ(NameOf(Visuals().GetTrophyIcon("trophy")), "icon_trophy");
    EXPECT_TRUE(Visuals().GetSeasonTokenMenuModel());

    // Tiers out of range are brought to the nearest one that exists: -3 gives tier 0 and 40 gives
    // tier 3, the highest.
    EXPECT_EQ(NameOf(Visuals().GetAchievementTierIcon(-3)), "medal_tier_0");
    EXPECT_EQ(NameOf(Visuals().GetAchievementTierIcon(2)), "medal_tier_2");
    EXPECT_EQ(NameOf(Visuals().GetAchievementTierIcon(40)), "medal_tier_3");

    EXPECT_EQ(NameOf(Visuals().GetGenericLootableEntry(LootTableEntryType::Trophy)), "icon_trophy");
    EXPECT_EQ(NameOf(Visuals().GetGenericLootableEntry(LootTableEntryType::Token)), "icon_tokens_generic");
    // A kind without a picture of its own still gets the generic token's, and the log names the
    // kind.
    const Testing::LogCapture log;
    EXPECT_EQ(NameOf(Visuals().GetGenericLootableEntry(LootTableEntryType::Currency)), "icon_tokens_generic");
    EXPECT_TRUE(log.Contains("There isn't any generic sprite for the lootableEntryType Currency"));
}

TEST_F(ItemVisualsTest, MultipliersMatchByPartOfTheIdAndBackgroundsByTheLowerCasedName) {
    EXPECT_EQ(NameOf(Visuals().GetScoreMultiplierIcon(ScoreMultiplierType::BonusCrewMultiplier)), "icon_multiplier");
    EXPECT_EQ(Visuals().GetScoreMultiplierIcon(ScoreMultiplierType::None), nullptr);
    EXPECT_EQ(Visuals().GetScoreMultiplierMenuModel("nothing"), nullptr);

    const auto coin = Assets::Load<Sprite>("icon_coin");
    // Borrows the texture of a packaged icon, as the lookup needs only a sprite with a name of its
    // own.
    const auto background = MakeShared<Sprite>(coin->SourceTexture());
    background->SetName("Blue_Stripes");
    Data().Backgrounds.push_back(background);
    // The stored name is lower-cased for the comparison, but the name asked for is not.
    // "blue_stripes" therefore finds "Blue_Stripes", while asking with capitals finds nothing.
    EXPECT_EQ(Visuals().GetBackground("blue_stripes"), background);
    EXPECT_EQ(Visuals().GetBackground("Blue_Stripes"), nullptr);

    const Ref<SceneObject> equipped = Visuals().GetScoreMultiplierMenuModel(ScoreMultiplierType::EquippedMultiplier);
    ASSERT_TRUE(equipped);
    // The entry's id must be a part of the id asked for, not the other way round:
    // "token_multiplier_high" reaches the equipped multiplier's entry, while "token" alone is too
    // short to hold an id.
    EXPECT_EQ(Visuals().GetScoreMultiplierMenuModel("token_multiplier_high"), equipped);
    EXPECT_EQ(Visuals().GetScoreMultiplierMenuModel("token"), nullptr);
    // An entry with no id is a part of every id.
    const auto anything = MakeShared<ScoreMultiplierItemVisual>();
    anything->VisualSet = JsonApi::Deserialize<Shared<ItemVisualSet>>("{}");
    // The first entry that matches wins, so the place at the front matters. This one matches and
    // has no model in its visual set, which turns the answer for the same id from a model into
    // null.
    Data().ScoreMultiplierVisuals.insert(Data().ScoreMultiplierVisuals.begin(), anything);
    EXPECT_EQ(Visuals().GetScoreMultiplierMenuModel("token_multiplier_high"), nullptr);
}

}  // namespace

}  // namespace Brantel::Vovezur
