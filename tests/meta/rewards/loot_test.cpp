/*
 * Checks how loot tables turn weights, fallbacks, overrides and multipliers into rewards, and how
 * the record of rolled tables is merged from disk and cloud. Most tests write a table as JSON, add
 * it to the live game data and then roll it directly or open a box that points to it. A seed makes
 * a roll repeatable; opening a box also moves on the counts that overrides depend on. The merge
 * test stands apart on a profile fixture, since it has to write its files before the game starts.
 */
#include <gmock/gmock.h>
#include <map>

#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/loot/loot_rolled_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/modes/game_mode_revive_data.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "tests/support/game/profile_fixture.h"

namespace Brantel::Vovezur {
namespace {

using testing::ElementsAre;
using Testing::ExpectError;

// The least and the greatest amount are the same, so an entry has one possible outcome, such as
// "Keys 1". The multiplier of 2 is what the box test later reads as "x2". Doubled braces are how
// fmt writes a single one.
std::string Entry(std::string_view currency, int weight, int amount = 1) {
    return fmt::format(R"({{"type":"Currency","id":"{0}","weight":{1},"min":{2},"max":{2},"multiplier":2}})", currency,
                       weight, amount);
}

/// No outfit costs tickets, so it is never valid.
const std::string kInvalid = R"({"type":"Token","id":"Tickets","weight":1000,"min":1,"max":1})";
const std::string kReroll = R"({"behaviour":"Reroll"})";

// Takes a whole entry, so a test can also offer an invalid one as the fallback.
std::string RewardFallback(const std::string& entry) {
    return R"({"behaviour":"Reward","reward":)" + entry + "}";
}

class LootTest : public Testing::EconomyFixture {
protected:
    /// Adds it to the game data.
    static Shared<LootTableData> Table(std::string_view id, std::string_view entries,
                                       std::string_view fields = R"("rewardsQuantity":1)") {
        // Fields that a caller passes replace the default ones, rewardsQuantity included. The
        // references are registered after the table is added, so that boxes and overrides can find
        // it by its id.
        const auto table = Read<LootTableData>(fmt::format(R"({{"id":"{}","entries":[{}],{}}})", id, entries, fields));
        GameData().LootTables->LootTables.push_back(table);
        GameData().RegisterReferences();
        return table;
    }

    // The box must already be in the game data, as its pointer is used unchecked.
    static void FillBox(std::string_view boxId, std::string tableId) {
        GameData().LootBoxes->GetLootBoxData(boxId)->LootTableId = std::move(tableId);
    }

    static RewardList Roll(const LootTableData& table, int seed, int times) {
        // One generator serves all the rolls, so a seed fixes the whole sequence and not just its
        // first reward.
        BrantelRandom random(seed);
        RewardList rewards;
        for (int i = 0; i < times; ++i) {
            rewards.push_back(Rewards().GetSeededRewardItemFromLootTable(table, random, RewardsManager::kNoRollIndex));
        }
        return rewards;
    }
};

TEST_F(LootTest, RollsFollowTheirWeightsAndTheirSeed) {
    // Coins hold 3 parts of 4, spread over three amounts, and Keys hold the last part: of 4000
    // rolls each of the four outcomes gets about 1000. Tickets weigh nothing and must not turn up.
    const auto table = Table("t", R"({"type":"Currency","id":"Coins","weight":3,"min":1,"max":3},)" + Entry("Keys", 1) +
                                      "," + Entry("Tickets", 0));
    const std::vector<std::string> rolls = Names(Roll(*table, 7, 4000));
    std::map<std::string, int> counts;
    for (const std::string& roll : rolls) {
        ++counts[roll];
    }
    // Counted before the loop below, because reading a missing name from the map would add it.
    EXPECT_EQ(counts.size(), 4u);
    for (const char* roll : {"Coins 1", "Coins 2", "Coins 3", "Keys 1"}) {
        // The spread of such a count is about 27, so 100 leaves ample room, and the fixed seed
        // gives the same counts on each run.
        EXPECT_NEAR(counts[roll], 1000, 100) << roll;
    }
    EXPECT_EQ(Names(Roll(*table, 7, 4000)), rolls);
    EXPECT_NE(Names(Roll(*table, 8, 4000)), rolls);
}

TEST_F(LootTest, FallbacksAreTriedInOrder) {
    // Comes from the third case, whose first fallback has no reward to give; the roll goes on to
    // the coins.
    const ExpectError missing("Null reward for fallback behaviour");
    const std::string coins = RewardFallback(Entry("Coins", 1, 9));
    // A lone entry of weight 0 is still given, without any fallback. A reroll gets past the
    // invalid entry although it outweighs Keys 1000 to 1, but with Keys at 0 it finds nothing, and
    // the next fallback pays the 9 coins.
    const struct {
        std::string entries;
        std::string fallbacks;
        const char* expected;
    } cases[] = {
        {Entry("Keys", 0), coins, "Keys 1"},
        {kInvalid, RewardFallback(kInvalid) + "," + coins, "Coins 9"},
        {kInvalid, R"({"behaviour":"Reward"},)" + coins, "Coins 9"},
        {kInvalid + "," + Entry("Keys", 1), kReroll + "," + coins, "Keys 1"},
        {kInvalid + "," + Entry("Keys", 0), kReroll + "," + coins, "Coins 9"},
    };
    for (const auto& [entries, fallbacks, expected] : cases) {
        // The id "t" is added again for each case. That does no harm, as Roll is handed the table
        // itself and does not look it up.
        const auto table = Table("t", entries, R"("fallbackBehaviours":[)" + fallbacks + "]");
        EXPECT_THAT(Names(Roll(*table, 1, 1)), ElementsAre(expected)) << entries << fallbacks;
    }
}

TEST_F(LootTest, ABrokenBoxCostsNeitherItselfNorTheOthers) {
    const ExpectError empty("no fallback behaviour could fix it");
    const ExpectError noTable("There is no loot table");
    const ExpectError circle("leads to no loot table");
    // Three ways to be broken: a table with only an invalid entry, a table that does not exist,
    // and one whose override leads back to itself. The first two boxes pay 200 coins each, and the
    // third still gives its own Keys.
    FillBox("mini_mystery_box", Table("empty", kInvalid)->ID);
    FillBox("token_box", "gone");
    FillBox("mystery_box",
            Table("loop", Entry("Keys", 1), R"("rewardOverrides":[{"index":0,"lootTable":"loop"}])")->ID);
    for (const char* box : {"mini_mystery_box", "token_box", "mystery_box"}) {
        Wallet().AddPendingLootBox(box, RewardOrigin::Run);
    }
    EXPECT_THAT(Names(Rewards().OpenAllLootboxesAndGetRewards(false)), ElementsAre("Coins 200", "Coins 200", "Keys 1"));
}

TEST_F(LootTest, OverridesCountBoxesForGoodAndMultipliersByTheDay) {
    Table("jackpot", Entry("Coins", 1, 100000));
    FillBox("super_mystery_box", Table("t", Entry("Keys", 1), R"("rewardOverrides":[{"index":1,"lootTable":"jackpot"}],
        "multiplierOverrideData":{"requiredMultiplier":2,"appliedMultiplier":5,
                                  "overrideEntries":[{"index":0,"activationChance":1}]})")
                                     ->ID);
    int jackpots = 0;
    const Object owner;
    Rewards().JackpotAquired.Add(&owner, [&] { ++jackpots; });
    const auto open = [] {
        const Shared<RewardItemData> reward = Rewards().OpenLootBox("super_mystery_box");
        return fmt::format("{} x{}", reward->ID, reward->Multiplier);
    };

    // The first box takes the day's multiplier override, 5 in place of 2. The second has index 1,
    // so it rolls the jackpot table and keeps the plain 2.
    EXPECT_EQ(open(), "Keys x5");
    EXPECT_EQ(open(), "Coins x2");
    // Setting the clock back a day does not start a new count, so the multiplier stays at 2.
    GoTo(DateTime::Utc(2025, 1, 14, 12));
    EXPECT_EQ(open(), "Keys x2");
    // A new day brings the 5 back. The count of boxes goes on, so the jackpot does not return.
    GoTo(DateTime::Utc(2025, 1, 16));
    EXPECT_EQ(open(), "Keys x5");
    EXPECT_EQ(jackpots, 1);
}

TEST_F(LootTest, SeveralRewardsAreDifferentEntries) {
    // An entry already given is not drawn again, so Keys come along even against a weight of 1000.
    // The order of the two is left to chance.
    const auto table =
        Table("t", Entry("Coins", 1000) + "," + Entry("Keys", 1) + "," + Entry("Tickets", 0), R"("rewardsQuantity":2)");
    EXPECT_THAT(Names(Rewards().GetRewardsFromLootTable(*table)), testing::UnorderedElementsAre("Coins 1", "Keys 1"));
    // Asking for as many rewards as there are entries gives them all in table order, even Tickets
    // with its weight of 0. Asking for four gives the same number and logs an error.
    table->RewardsQuantity = 3;
    EXPECT_THAT(Names(Rewards().GetRewardsFromLootTable(*table)), ElementsAre("Coins 1", "Keys 1", "Tickets 1"));
    const ExpectError tooFew("no fallback behaviour could fix it");
    table->RewardsQuantity = 4;
    EXPECT_EQ(Rewards().GetRewardsFromLootTable(*table).size(), 3u);
}

TEST_F(LootTest, ChainedEventOverridesAreUndoneExactly) {
    const auto table = Table("t", Entry("Coins", 1) + "," + Entry("Coins", 5));
    const LootEntryList original = table->Entries;
    const auto entry = [](const char* currency) { return Read<LootTableEntryData>(Entry(currency, 1)); };
    // Both entries change although one weighs 5 and the one looked for weighs 1. The second
    // override matches only what the first put in, so undoing them has to lead back through Keys
    // to Coins.
    Rewards().ApplyLootTableOverride(GameData(), {"t", {entry("Coins")}, {entry("Keys")}});
    Rewards().ApplyLootTableOverride(GameData(), {"t", {entry("Keys")}, {entry("Tickets")}});
    EXPECT_EQ(table->Entries[0]->ID + table->Entries[1]->ID, "TicketsTickets");
    Rewards().ClearLootTableOverride();
    EXPECT_TRUE(table->Entries == original);
}

TEST_F(LootTest, TheRareReviveBonusComesAfterAWait) {
    GameModeReviveData revive;
    revive.ReviveRewards = {"revive_initial_loottable", "revive_subsequent_loottable", "revive_rare_loottable"};
    revive.RareBonusTimeMin = 30;
    const auto tableFor = [&](int revivesByAd) {
        return Rewards().GetBonusRewards("m", revive, revivesByAd).Table->ID;
    };

    // With the rare bonus off, the first revive takes the first table. With it on and no earlier
    // revive by ad on record, the rare table comes at once; after one, 29 minutes are too few for
    // the wait of 30, and 31 are enough.
    EXPECT_EQ(tableFor(0), "revive_initial_loottable");
    revive.startRareRevive = true;
    EXPECT_EQ(tableFor(0), "revive_rare_loottable");
    Profile().Stats->SetLastReviveWithAdsDateTime("m", Clock::UtcNow().AddMinutes(-29));
    EXPECT_EQ(tableFor(1), "revive_subsequent_loottable");
    Profile().Stats->SetLastReviveWithAdsDateTime("m", Clock::UtcNow().AddMinutes(-31));
    EXPECT_EQ(tableFor(1), "revive_rare_loottable");
}

TEST_F(LootTest, EveryPackagedBoxAlwaysHoldsSomethingOfUse) {
    for (const auto& [id, box] : GameData().LootBoxes->LootBoxes) {
        for (const Shared<RewardItemData>& reward : Roll(*box->LootTable(), 3, 2000)) {
            // An assertion and not an expectation, so the first bad reward ends the test instead
            // of filling the log with thousands.
            ASSERT_TRUE(Rewards().IsRewardAvailable(*reward) && reward->Value > 0) << id << ": " << reward->ToString();
        }
    }
}

using LootHistoryTest = Testing::ProfileFixture;

TEST_F(LootHistoryTest, DropsDuplicatesAndMergesByDay) {
    const auto entry = [](const char* id, int day, int count) {
        // The day is written after a fixed 0, so it must be a single digit.
        return fmt::format(R"({{"id":"{}","lastUpdateDay":"2025-01-0{}T00:00:00Z","nextRolledIndex":{}}})", id, day,
                           count);
    };
    // On disk the second "a" and the entry without an id are dropped, which leaves a at 2 and b at
    // 2.
    WriteModel("loot_rolled.json", 1,
               fmt::format(R"({{"entries":[{},{},{},{}]}})", entry("a", 2, 2), entry("a", 2, 9), entry("", 2, 9),
                           entry("b", 2, 2)));
    // On the same day the disk's count stays, so a keeps 2 against the cloud's 5. A later day wins
    // even with a lower count, so b goes from 2 to 1.
    const Profiles profiles =
        StartAndMerge(Testing::CloudText("lootRolled", 1,
                                         fmt::format(R"({{"entries":[{},{},{},{}]}})", entry("c", 1, 4),
                                                     entry("a", 2, 5), entry("b", 3, 1), entry("c", 3, 7))));
    std::string counts;
    for (const LootRolledEntry& merged : profiles->Current()->LootRolled->LootRolledEntries) {
        counts += fmt::format("{}{} ", merged.Id, merged.NextRollIndex);
    }
    // The tables that only the cloud knows are added after the merge, each of its entries as it stands.
    EXPECT_EQ(counts, "a2 b1 c4 c7 ");
}

}  // namespace
}  // namespace Brantel::Vovezur
