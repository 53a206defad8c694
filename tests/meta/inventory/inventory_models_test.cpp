/*
 * Checks how the inventory models load, migrate, repair, merge and serialize their stored state.
 * Most tests write JSON under a given file version, start a profile that reads it, and compare a
 * one-line summary of the resulting model with the expected text. The file has to be written
 * before the start, and the merge tests then add a cloud copy to that local one. The last tests
 * use the models directly, without a profile.
 */
#include "core/gamedata/game_data_manager.h"
#include "core/vovezur_exception.h"
#include "json/json_api.h"
#include "meta/collections/collection_data.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_with_fallback.h"
#include "platform/base/text.h"
#include "tests/support/game/profile_fixture.h"

namespace Brantel::Vovezur {

namespace {

using Testing::CloudText;

/// As "selected | owned:outfit,outfit owned*:outfit", where a star marks a favourite.
std::string Summary(const CharactersInventoryModel& inventory) {
    // Prints the id inside each entry and not the key it is stored under, so an entry whose two
    // ids disagree shows up in the comparison.
    std::string text = inventory.SelectedCharacter.ToString() + " |";
    for (const auto& [id, state] : inventory.OwnedCharacters) {
        text +=
            fmt::format(" {}{}:{}", state->ID, state->IsFavorite ? "*" : "", Strings::Join(state->OwnedOutfits, ","));
    }
    return text;
}

/// The same, with "+" before an upgrade that is on and "-" before one that is off.
std::string Summary(const BoardsInventoryModel& inventory) {
    // Boards appear in stored order and their upgrades without a separator. A board with no
    // upgrades ends in a bare colon, as "kite:" does.
    std::string text = inventory.SelectedBoard + " |";
    for (const auto& [id, entry] : inventory.OwnedBoards) {
        text += fmt::format(" {}{}:", entry->ID, entry->IsFavorite ? "*" : "");
        for (const auto& [upgradeId, isOn] : entry->OwnedUpgrades) {
            text += (isOn ? "+" : "-") + upgradeId;
        }
    }
    return text;
}

// One stored file and the summary expected after loading it. The version is the one that the file
// is written with, and so decides which migrations run on the JSON.
struct StoredCase {
    int Version;
    const char* Json;
    const char* Expected;
};

using InventoryInProfile = Testing::ProfileFixture;

TEST_F(InventoryInProfile, ANewPlayerHasTheStartingCharacterAndBoard) {
    const Profiles profiles = Start();
    EXPECT_EQ(Summary(*profiles->Current()->Characters), "tavrin.default | tavrin:default");
    EXPECT_EQ(Summary(*profiles->Current()->Boards), "default | default:+default");
}

// Damaged entries are dropped one by one and the rest is kept. If nothing usable remains, the
// starting character is given back and selected.
TEST_F(InventoryInProfile, StoredCharactersAreMigratedAndRepairedWithoutLosingTheRest) {
    // The first case joins two orlo entries, drops the blank outfit and adds the default one. In
    // the third, pell and the gala outfit carry a nonzero expirationType and are dropped, so the
    // selection moves to orlo. In the fourth, the key "orlo" wins over the inner id "wrong", the
    // repeated default is kept once, and the unknown selected outfit gives way to gala, the first
    // one left.
    const StoredCase cases[] = {
        {1, R"({"selected": {"character": "orlo", "outfit": "gala"}, "owned": [
             {"id": "orlo", "ownedOutfits": ["gala", ""]}, null, {"id": ""}, {"id": "orlo", "ownedOutfits": []}]})",
         "orlo.gala | orlo:gala,default"},
        {2,
         R"({"selected": {"character": "gone", "outfit": "default"}, "owned": {"gone": {"id": "gone"}, "pell": null}})",
         "tavrin.default | tavrin:default"},
        {3, R"({"patchVersion": 3, "selected": {"character": "pell", "outfit": "default"}, "owned": {
             "pell": {"expirationType": 1, "value": {"id": "pell", "ownedOutfits": [{"value": "default"}]}},
             "orlo": {"value": {"id": "orlo", "isFavorite": true,
                                "ownedOutfits": [{"value": "default"}, {"value": "gala", "expirationType": 2}]}}}})",
         "orlo.default | orlo*:default"},
        {4, R"({"patchVersion": 3, "selected": {"character": "orlo", "outfit": "gone"}, "owned": {
             "gone": {"id": "gone", "ownedOutfits": ["default"]}, "pell": null,
             "orlo": {"id": "wrong", "ownedOutfits": ["default", "gala", "gone", "", "default"]}}})",
         "orlo.gala | orlo:gala,default"},
        {4, R"({"patchVersion": 3, "owned": {"gone": {"id": "gone"}}})", "tavrin.default | tavrin:default"},
    };
    for (const auto& [version, json, expected] : cases) {
        WriteModel(CharactersInventoryModel::FilePath, version, json);
        // Each round overwrites the file and starts a new profile. That profile is a temporary
        // that lives until the end of the statement, which is enough because the summary is a text
        // of its own.
        EXPECT_EQ(Summary(*Start()->Current()->Characters), expected) << json;
    }
}

TEST_F(InventoryInProfile, StoredBoardsAreMigratedAndRepairedWithoutLosingTheRest) {
    // In the first case deluxe stays owned but off, while the blank and unknown upgrades go. The
    // third drops comet and the deluxe upgrade for their expirationType, so the selection moves to
    // kite. In the fourth, "kite.deluxe" is no board id, so the first remaining board, zipper, is
    // selected, and its empty entry takes its id from the key. The default board joins the stored
    // ones only in the first two cases, whose files have no patchVersion.
    const StoredCase cases[] = {
        {1, R"({"selected": "kite", "owned": [
             {"id": "kite", "ownedUpgrades": {"deluxe": false, "": true, "gone": true}}, {"id": "kite"}, null]})",
         "kite | kite:-deluxe default:+default"},
        {2, R"({"selected": "gone", "owned": {"gone": {"id": "gone"}, "kite": {"id": "kite"}}})",
         "default | kite: default:+default"},
        {3, R"({"patchVersion": 2, "selected": "comet", "owned": {
             "comet": {"expirationType": 1, "value": {"id": "comet"}},
             "kite": {"value": {"id": "kite", "isFavorite": true, "ownedUpgrades": {
                 "default": {"value": true}, "deluxe": {"value": true, "expirationType": 1}}}}}})",
         "kite | kite*:+default"},
        {4, R"({"patchVersion": 2, "selected": "kite.deluxe", "owned": {"gone": {"id": "gone"}, "comet": null,
             "zipper": {}, "kite": {"id": "kite", "ownedUpgrades": {"deluxe": true, "gone": true}}}})",
         "zipper | zipper: kite:+deluxe"},
        {4, R"({"patchVersion": 2, "selected": "kite"})", "default | default:+default"},
    };
    for (const auto& [version, json, expected] : cases) {
        WriteModel(BoardsInventoryModel::FilePath, version, json);
        // The JSON is printed on failure because the cases share one loop and could not be told
        // apart otherwise.
        EXPECT_EQ(Summary(*Start()->Current()->Boards), expected) << json;
    }
}

// The local selection wins over the cloud's. Outfits are united, local ones first, so orlo has
// "default,gala" although the cloud lists them the other way round. A favourite in either copy
// stays one, and the null entry for zuzka adds nothing.
TEST_F(InventoryInProfile, MergingCharactersLosesNothingAndKeepsTheSelection) {
    WriteModel(CharactersInventoryModel::FilePath, 4, R"({"patchVersion": 3,
        "selected": {"character": "mibbet", "outfit": "default"}, "owned": {
        "mibbet": {"id": "mibbet", "ownedOutfits": ["default"]}, "orlo": {"id": "orlo", "ownedOutfits": ["default"]}}})");
    const Profiles profiles = StartAndMerge(CloudText("characters", 4, R"({"patchVersion": 3,
        "selected": {"character": "pell", "outfit": "default"}, "owned": {"zuzka": null,
        "orlo": {"id": "orlo", "isFavorite": true, "ownedOutfits": ["gala", "default"]},
        "pell": {"id": "pell", "ownedOutfits": ["default"]}}})"));
    EXPECT_EQ(Summary(*profiles->Current()->Characters),
              "mibbet.default | mibbet:default orlo*:default,gala pell:default");
}

// Kite's deluxe is on only locally and comet's only in the cloud, and both end up on. Puffer's is
// known only to the cloud and is off there, so it is gained but stays off.
TEST_F(InventoryInProfile, MergingBoardsKeepsWhatIsOnInEitherCopy) {
    WriteModel(BoardsInventoryModel::FilePath, 4, R"({"patchVersion": 2, "selected": "kite", "owned": {
        "kite": {"id": "kite", "isFavorite": true, "ownedUpgrades": {"deluxe": true}},
        "comet": {"id": "comet", "ownedUpgrades": {"deluxe": false}}, "puffer": {"id": "puffer"}}})");
    const Profiles profiles =
        StartAndMerge(CloudText("boards", 4, R"({"patchVersion": 2, "selected": "zipper", "owned": {
        "kite": {"id": "kite", "ownedUpgrades": {"deluxe": false}}, "comet": {"id": "comet", "ownedUpgrades": {"deluxe": true}},
        "puffer": {"id": "puffer", "ownedUpgrades": {"deluxe": false}}, "zipper": {"id": "zipper"}}})"));
    EXPECT_EQ(Summary(*profiles->Current()->Boards), "kite | kite*:+deluxe comet:+deluxe puffer:-deluxe zipper:");
}

/// As "magnet's level | id=value@expiry ...".
std::string Summary(const UpgradesModel& upgrades) {
    std::string text = fmt::format("{} |", upgrades.GetPowerupLevel("magnet"));
    // Score modifiers come before currency ones whatever order they were gained in, and the
    // expected texts rely on that. A permanent modifier shows an expiry of 0.
    for (const auto* modifiers : {&upgrades.ScoreModifiers, &upgrades.CurrencyPickupModifiers}) {
        for (const auto& [id, modifier] : *modifiers) {
            text += fmt::format(" {}={}@{}", modifier.Value.Id, modifier.Value.Value, modifier.ExpirationValue);
        }
    }
    return text;
}

// Values above what the game data allows are lowered to it, and modifiers that it does not know
// are dropped.
TEST_F(InventoryInProfile, StoredUpgradesAreMigratedAndClampedToTheGameData) {
    // The first case turns a plain flag into a permanent modifier of 2. Of the two in the second,
    // only the timed one survives, with its expiry of 77. The third folds coin_doubler into
    // doubleCoins and keeps the larger value, 1.5 over 1. The fourth lowers 99 to 2 and drops both
    // the unknown and the empty entry.
    const StoredCase cases[] = {
        {1, R"({"doubleCoinsActive": true, "powerupLevels": {"magnet": 3}})", "3 | doubleCoins=2@0"},
        {2, R"({"activeModifiers": {"purchased_multiplier": {"value": {"id": "purchased_multiplier", "value": 5}},
             "token_multiplier_high": {"value": {"id": "token_multiplier_high", "value": 3},
                                       "expirationType": 1, "expirationValue": 77}}})",
         "0 | token_multiplier_high=3@77"},
        {3, R"({"currencyPickupModifiers": {"doubleCoins": {"value": {"id": "doubleCoins", "value": 1}},
             "coin_doubler": {"value": {"id": "coin_doubler", "value": 1.5}}}})",
         "0 | doubleCoins=1.5@0"},
        {3, R"({"patchVersion": 2, "currencyPickupModifiers": {"gone": {"value": {"id": "gone", "value": 2}},
             "token_multiplier_low": {}, "doubleCoins": {"value": {"id": "doubleCoins", "value": 99}}}})",
         "0 | doubleCoins=2@0"},
    };
    for (const auto& [version, json, expected] : cases) {
        WriteModel(UpgradesModel::FilePath, version, json);
        EXPECT_EQ(Summary(*Start()->Current()->Upgrades), expected) << json;
    }
}

TEST_F(InventoryInProfile, AnOldProfileGetsBackTheModifiersThatItPaidFor) {
    // The wallet's list of products that can be bought only once is the sole trace of the
    // purchases here, as no upgrades are written. Both modifiers are restored from it, and the
    // player counts as a payee.
    WriteModel("wallet.json", 3, R"({"ownedOnlyBuyOnceProducts": ["coin_doubler", "multiplier_pack"]})");
    WriteModel("identity.json", 1, "{}");
    const Profiles profiles = Start();
    EXPECT_EQ(Summary(*profiles->Current()->Upgrades), "0 | purchased_multiplier=5@0 doubleCoins=2@0");
    EXPECT_TRUE(profiles->Current()->IsPayee());
}

// The lasting score multiplier of a claimed collection level comes back only to a collection whose items are all
// claimed: one whose items were lost since, as by a merge, does not earn it.
class ClaimedCollectionLevel : public InventoryInProfile {
protected:
    // Builds a profile whose first collection level is claimed, with three of the four items
    // claimed and the last as the argument says, and returns the summary of the upgrades after
    // loading.
    std::string UpgradesAfterPatching(bool lastItemClaimed) {
        const Shared<CollectionDataEntry> classics =
            GameDataManager::Instance().Collections()->GetById("crew_classics");
        const auto reward = MakeShared<RewardWithFallback>();
        reward->Reward = RewardItemData::Create(RewardType::ScoreMultiplier, "purchased_multiplier", 5);
        // Changes the shared game data in memory, so it must happen before the start, when the
        // patch looks up what the level rewards. The value 5 given here is the one expected back.
        classics->Upgrades.at(0)->Rewards = RewardWithFallbackList{reward};
        WriteModel("collections.json", 1,
                   fmt::format(R"({{"collectionsState": {{"crew_classics": {{
            "id": "crew_classics", "upgradesState": [2, 0],
            "items": [{{"id": "tavrin.default", "claimed": true}}, {{"id": "mibbet.default", "claimed": true}},
                      {{"id": "orlo.default", "claimed": true}}, {{"id": "biscuit.deluxe", "claimed": {}}}]}}}}}})",
                               lastItemClaimed));
        WriteModel("identity.json", 1, "{}");
        return Summary(*Start()->Current()->Upgrades);
    }
};

TEST_F(ClaimedCollectionLevel, GivesBackItsLastingMultiplier) {
    EXPECT_EQ(UpgradesAfterPatching(true), "0 | purchased_multiplier=5@0");
}

TEST_F(ClaimedCollectionLevel, GivesNothingBackWhileAnItemIsNotClaimed) {
    // One unclaimed item out of four is enough to withhold the multiplier, leaving no modifier
    // after the bar.
    EXPECT_EQ(UpgradesAfterPatching(false), "0 |");
}

// Value and expiry are chosen separately. For token_multiplier_low, 2 until 5 and 1 until 9 become
// 2 until 9. For doubleCoins the larger value 2 comes from the timed cloud copy, but the local one
// is permanent, which outlasts any expiry, so the result is 2@0.
TEST_F(InventoryInProfile, MergingUpgradesKeepsTheStrongerAndTheLonger) {
    WriteModel(UpgradesModel::FilePath, 3,
               R"({"patchVersion": 2, "powerupLevels": {"magnet": 4}, "currencyPickupModifiers": {
        "doubleCoins": {"value": {"id": "doubleCoins", "value": 1}},
        "token_multiplier_low": {"value": {"id": "token_multiplier_low", "value": 2}, "expirationType": 1, "expirationValue": 5}}})");
    const Profiles profiles = StartAndMerge(CloudText("upgrades", 3, R"({"patchVersion": 2,
        "powerupLevels": {"magnet": 2, "jetpack": 1}, "currencyPickupModifiers": {
        "doubleCoins": {"value": {"id": "doubleCoins", "value": 2}, "expirationType": 1, "expirationValue": 9},
        "token_multiplier_low": {"value": {"id": "token_multiplier_low", "value": 1}, "expirationType": 1, "expirationValue": 9}}})"));
    EXPECT_EQ(Summary(*profiles->Current()->Upgrades), "4 | doubleCoins=2@0 token_multiplier_low=2@9");
    // The summary shows only the magnet's level, so the level that exists in the cloud alone is
    // checked by itself.
    EXPECT_EQ(profiles->Current()->Upgrades->GetPowerupLevel("jetpack"), 1);
}

TEST(CharactersInventory, RemovingAnOutfitTakesItsLastEntryAndTheEmptyIdsAfterIt) {
    // Naming the tuple type once is enough for the entries after it. In "a,,b," the walk from the
    // end drops both blanks on its way to "a" and leaves "b". An outfit that is not there still
    // costs the list its trailing blank, and removing the empty id removes nothing.
    for (const auto& [outfits, removed, expected] :
         {std::tuple{"a,b,a", "a", "a,b"}, {"a,,b,", "a", "b"}, {"a,b,", "c", "a,b"}, {"a", "", "a"}}) {
        OwnedCharacterState state;
        state.OwnedOutfits = Strings::Split(outfits, ",");
        state.RemoveOutfit(removed);
        EXPECT_EQ(Strings::Join(state.OwnedOutfits, ","), expected) << outfits << " - " << removed;
    }
}

// The search walks from the end and strips the empty ids that it passes, stopping at the outfit it finds.
TEST(CharactersInventory, AskingForAnOutfitStripsTheEmptyIdsThatItPasses) {
    // Asking for "b" in "a,,b," drops the trailing blank and stops, so the inner one stays; asking
    // for "a" or "c" passes and drops both. The empty id is never owned, and letter case matters.
    for (const auto& [outfits, asked, has, expected] : {std::tuple{"a,,b,", "b", true, "a,,b"},
                                                        {"a,,b,", "a", true, "a,b"},
                                                        {"a,,b,", "c", false, "a,b"},
                                                        {",a,", "", false, "a"},
                                                        {"a,b", "B", false, "a,b"}}) {
        OwnedCharacterState state;
        // The query itself can shorten the list, so every case starts from a fresh one.
        state.OwnedOutfits = Strings::Split(outfits, ",");
        EXPECT_EQ(state.HasOutfit(asked), has) << outfits << " - " << asked;
        EXPECT_EQ(Strings::Join(state.OwnedOutfits, ","), expected) << outfits << " - " << asked;
    }
}

// Zero is a meaningful enumeration value, so type, subType and expirationType must be written even
// when they are 0. The expiry value, on the other hand, is left out for a permanent modifier.
TEST(Upgrades, APermanentModifierIsStoredWithItsZeroEnumerations) {
    UpgradesModel upgrades;
    upgrades.SetPermanentModifier({"doubleCoins", ModifierType::RunMultiplier, ModifierSubType::Coin, 2});
    // Parsing the text again lets one inner dictionary be compared exactly, including the order of
    // its keys.
    const Shared<JsonDict> stored = JsonDict::Deserialize(JsonApi::Serialize(upgrades));
    EXPECT_EQ(stored->GetDict("currencyPickupModifiers")->Serialize(),
              R"({"doubleCoins":{"value":{"id":"doubleCoins","type":0,"subType":0,"value":2},"expirationType":0}})");
    EXPECT_TRUE(stored->ContainsKey("powerupLevels"));
}

TEST(Upgrades, ALevelOnlyRisesAndStopsAtSix) {
    UpgradesModel upgrades;
    // The steps share one model, so their order matters. A target of 7 is ignored rather than
    // lowered to 6, which leaves level 3, and a target of 5 does not undo level 6.
    for (const auto& [target, expected] : {std::pair{3, 3}, {7, 3}, {6, 6}, {5, 6}}) {
        upgrades.UpgradePowerupLevel("magnet", target, RewardOrigin::Shop);
        EXPECT_EQ(upgrades.GetPowerupLevel("magnet"), expected);
    }
}

TEST(Upgrades, TimedModifiersCountUntilACheckFindsThemExpired) {
    constexpr auto kType = ModifierType::RunMultiplier;
    constexpr auto kTokens = ModifierSubType::SeasonToken;
    UpgradesModel upgrades;
    upgrades.SetPermanentModifier({"coins", kType, ModifierSubType::Coin, 2});
    upgrades.SetTimedModifier({"low", kType, kTokens, 2}, 1000);
    upgrades.SetTimedModifier({"high", kType, kTokens, 3}, 1000);
    const Object listener;
    int changes = 0;
    // Added after the modifiers are set, so that only changes made by the expiry checks are
    // counted.
    upgrades.OnUpgradesChanged.Add(&listener, [&] { ++changes; });

    // One short of the expiry, so both timed modifiers still count and add up to 2 + 3 = 5.
    upgrades.CheckExpired(999);
    EXPECT_EQ(upgrades.GetTotalModifierFor(kType, kTokens), 5);
    // 1000 - 400 = 600 remain. A permanent modifier has no end and is reported as -1, so callers
    // must not treat the result as a plain duration.
    EXPECT_EQ(upgrades.GetRemainingTimeFor(400, kType, kTokens), 600);
    EXPECT_EQ(upgrades.GetRemainingTimeFor(400, kType, ModifierSubType::Coin), -1);
    // A modifier is expired at the very moment of its expiry value, not just after it. Both go in
    // this one check, which announces a single change.
    upgrades.CheckExpired(1000);
    EXPECT_EQ(Summary(upgrades), "0 | coins=2@0");
    EXPECT_EQ(changes, 1);
    // A subtype outside the supported range is refused with an exception instead of an empty
    // result.
    EXPECT_THROW(upgrades.GetModifiersForSubType(static_cast<ModifierSubType>(4)), VovezurException);
}

}  // namespace

}  // namespace Brantel::Vovezur
