/*
 * Checks the arithmetic behind a run without booting the game: session totals, the booster tiers,
 * modifiers, time scale, frame rate and the order in which run hooks are called. The tests build
 * small objects, feed them numbers and compare the results and the notifications sent. The time
 * scale is the exception, as its controller is static and shared, so its fixture puts the factors
 * back after each test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/time/time_scale_controller.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "runner/session/run_controller.h"
#include "runner/session/run_performance_tracker.h"
#include "runner/session/run_session_data.h"
#include "runner/session/scoring/core_run_multiplier.h"
#include "runner/session/scoring/game_modifiers.h"
#include "tests/support/expect_log.h"

namespace Brantel::Vovezur {
namespace {

// The hoverboard flag decides which part an addition goes to, while the total takes all of them.
// The 10 points come on foot and the 5.5 on the board, so the total of 15.5 reads as 15.
TEST(RunSessionData, EveryAdditionGoesToTheTotalAndToTheBoardOrRunningPart) {
    RunSessionData data;
    data.Initialize();
    data.AddPoints(10);
    data.SetHoverboardActive(true);
    data.AddPoints(5.5);
    data.AddCoins(3);
    data.SetHoverboardActive(false);
    data.AddCoins(2);

    EXPECT_EQ(data.Points.Current.Value(), 15);
    EXPECT_EQ(data.Points.OnBoard.Value(), 5);
    EXPECT_EQ(data.Points.OnRunning.Value(), 10);
    EXPECT_EQ(data.PrevPointsEarned(), 10);
    EXPECT_EQ(data.Coins.OnBoard.Value(), 3);
    EXPECT_EQ(data.Coins.OnRunning.Value(), 2);
    EXPECT_TRUE(data.Points.OnRunning.IsActive());
    EXPECT_FALSE(data.Points.OnBoard.IsActive());
}

// Amounts of zero and negative amounts are ignored before the change is announced, so listeners
// are not called for them.
TEST(RunSessionData, NothingOrLessAddsNothingAndTellsNoOne) {
    RunSessionData data;
    int changes = 0;
    data.Points.Current.OnChanged.Add([&] { ++changes; });
    data.Coins.Current.OnChanged.Add([&] { ++changes; });
    data.AddPoints(0);
    data.AddPoints(-4);
    data.AddCoins(0);
    data.AddKeys(0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(data.AvailableKeysForUse(), 0);
}

TEST(RunSessionData, BonusCoinsReplaceEachOtherAndCountInTheTotal) {
    RunSessionData data;
    data.AddCoins(7);
    data.AddBonusCoins(100);
    // The later bonus replaces the 100, so the total is 7 + 50 = 57 and not 157.
    data.AddBonusCoins(50);
    EXPECT_EQ(data.TotalCoins(), 57);
    data.Reset();
    EXPECT_EQ(data.TotalCoins(), 0);
}

TEST(RunSessionData, ValuesRoundDown) {
    RunSessionVariable variable;
    variable.Add(2.7);
    EXPECT_EQ(variable.Value(), 2);
    // 2.7 - 3.2 is -0.5, which reads as -1: rounding goes towards the lower number and not towards
    // zero. The fraction is kept between additions, or the sum would start from 2.
    variable.Add(-3.2);
    EXPECT_EQ(variable.Value(), -1);
}

TEST(RunSessionData, KeysAreSpentFromTheRunAsFarAsItHoldsThem) {
    struct Case {
        int runKeys, cost, keysLeft, remaining;
        std::vector<int> spent;
    };
    // The remainder is the cost minus the keys held. A cost of 5 with 3 keys leaves 2 to be paid
    // elsewhere, and a cost of 3 with 5 keys gives -2, so a caller must treat zero and less as
    // fully paid. With no keys in the run nothing is spent and no event is sent.
    for (const Case& c : {Case{3, 5, 0, 2, {3}}, Case{5, 3, 2, -2, {3}}, Case{0, 4, 0, 4, {}}}) {
        RunSessionData data;
        data.AddKeys(c.runKeys);
        std::vector<int> spent;
        data.OnRunCurrencySpend.Add([&](CurrencyType type, int amount) {
            EXPECT_EQ(type, CurrencyType::Keys);
            spent.push_back(amount);
        });
        EXPECT_EQ(data.ConsumeKeysAndGetRemaining(c.cost), c.remaining) << c.runKeys << " keys, cost " << c.cost;
        EXPECT_EQ(data.AvailableKeysForUse(), c.keysLeft);
        EXPECT_EQ(spent, c.spent);
    }
}

TEST(CoreRunMultiplier, ABoosterTierOutsideTheListGivesNoBonusAndOneBeforeItIsRefused) {
    CoreRunMultiplier multiplier;
    std::vector<int> applied;
    multiplier.OnScoreBoosterMultiplierApplied.Add([&](int bonus) { applied.push_back(bonus); });
    {
        // Expects this error for the length of the block. The refused call also notifies no
        // listener, since the list at the end holds nothing for it.
        const Testing::ExpectError refused("before multiplier values were assigned");
        multiplier.UpdateScoreBoosterTier(1);
    }
    multiplier.AssignScoreBoosterMultipliers({2, 4});
    // Tiers count from 1: with {2, 4}, tier 1 gives 2 and tier 2 gives 4. Tiers 3, 0 and -1 lie
    // outside the list and give 0, which is announced like any other bonus.
    for (const int tier : {2, 3, 1, 0, -1}) {
        multiplier.UpdateScoreBoosterTier(tier);
    }
    EXPECT_EQ(applied, (std::vector<int>{4, 0, 2, 0, 0}));
}

// Entries made here share one id. They still count separately, as the case with three equal
// multipliers shows.
ActiveModifierEntry Entry(ModifierType type, ModifierSubType subType, float value) {
    return {.Id = "m", .Type = type, .SubType = subType, .Value = value};
}

TEST(GameModifiers, EntriesOfASubTypeFoldIntoOneThatStartsAtZero) {
    using enum ModifierType;
    struct Case {
        std::vector<ActiveModifierEntry> entries;
        ModifierSubType asked;
        int base, gained;
    };
    const ModifierSubType coin = ModifierSubType::Coin;
    const ModifierSubType key = ModifierSubType::Key;
    // The result is the amount times the sum of the multipliers, plus the adders, rounded down: 1
    // * 2 + 1 = 3, and 1 * 1.5 gives 1. With no entry for the asked subtype the amount comes back
    // unchanged. A lone adder has a multiplier sum of 0, so 5 * 0 + 1 = 1.
    const std::vector<Case> cases = {
        {{}, coin, 1, 1},
        {{}, coin, 2, 2},
        {{Entry(RunMultiplier, coin, 2)}, coin, 1, 2},
        {{Entry(RunMultiplier, coin, 2)}, coin, 2, 4},
        {{Entry(RunMultiplier, coin, 2)}, key, 1, 1},
        {{Entry(RunMultiplier, key, 2), Entry(RunAdder, key, 1)}, key, 1, 3},
        {{Entry(RunMultiplier, coin, 1.5f)}, coin, 1, 1},
        {{Entry(RunMultiplier, coin, 1.5f)}, coin, 2, 3},
        // Multipliers add up, and a lone adder replaces the amount.
        {{Entry(RunMultiplier, coin, 2), Entry(RunMultiplier, coin, 2), Entry(RunMultiplier, coin, 2)}, coin, 1, 6},
        {{Entry(RunAdder, coin, 1)}, coin, 5, 1},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        ActiveGameModifiers modifiers;
        for (const ActiveModifierEntry& entry : cases[index].entries) {
            modifiers.AddModifier(entry);
        }
        EXPECT_EQ(modifiers.GetModifiedValue(cases[index].asked, cases[index].base), cases[index].gained)
            << "case " << index;
    }
}

class TimeScale : public testing::Test {
protected:
    // Sets both keys used here to 1 at once, which also ends a ramp that a test left running.
    void TearDown() override {
        for (const TimeScaleKey key : {TimeScaleKey::Pause, TimeScaleKey::Tutorial}) {
            TimeScaleController::ChangeTimeScale(key, 1);
        }
    }
    // Advances in steps of a hundredth of a second, so ramps are tested over many updates. Adding
    // 0.5 rounds the step count to the nearest whole, as a product just below 10 would otherwise
    // lose a step.
    static void Advance(float seconds) {
        for (int step = 0; step < static_cast<int>(seconds * 100 + 0.5f); ++step) {
            TimeScaleController::Update(0.01f);
        }
    }
};

TEST_F(TimeScale, FactorsMultiplySoAPauseStopsASlowedGame) {
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 0.5f);
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Pause, 0);
    EXPECT_EQ(TimeScaleController::TimeScale(), 0);
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Pause, 1);
    // Releasing the pause brings back the slowed 0.5, because each key keeps its own factor.
    EXPECT_EQ(TimeScaleController::TimeScale(), 0.5f);
}

TEST_F(TimeScale, ARampContinuesFromWhereTheLastOneGotAndEndsOnItsTarget) {
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 0, 0.5f);
    Advance(0.25f);
    EXPECT_NEAR(TimeScaleController::GetTimeScale(TimeScaleKey::Tutorial), 0.5f, 1e-4);
    // The new ramp starts at the 0.5 reached so far. After 0.1 of its 0.25 seconds it has covered
    // 40 percent of the way to 1: 0.5 + 0.4 * 0.5 = 0.7.
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 1, 0.25f);
    Advance(0.1f);
    EXPECT_NEAR(TimeScaleController::GetTimeScale(TimeScaleKey::Tutorial), 0.7f, 1e-4);
    Advance(0.5f);
    // Compared exactly: once its time is over, the ramp must rest on the target itself and not on
    // a sum of small steps.
    EXPECT_EQ(TimeScaleController::GetTimeScale(TimeScaleKey::Tutorial), 1);
}

TEST_F(TimeScale, SettingAKeyAtOnceCancelsItsRamp) {
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 0, 1);
    // Had the ramp gone on, the scale would be near 0.5 after the half second below.
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 1);
    Advance(0.5f);
    EXPECT_EQ(TimeScaleController::TimeScale(), 1);
}

TEST(RunPerformanceTracker, ReportsNothingBeforeTimeHasPassedThenTheMeanOfTheLastTwoMinutes) {
    RunPerformanceTracker tracker;
    tracker.Start();
    EXPECT_EQ(tracker.AverageFps(), 0);
    tracker.Update(0.5f);
    // One frame that took half a second makes 2 frames a second.
    EXPECT_EQ(tracker.AverageFps(), 2);

    tracker.Reset();
    // Ten seconds at 30 frames a second, then 120 at 60: only the later ones are kept.
    for (int frame = 0; frame < 10 * 30; ++frame) {
        tracker.Update(1.0f / 30);
    }
    // The ten extra frames make sure that the slow ones have left the window.
    for (int frame = 0; frame < 120 * 60 + 10; ++frame) {
        tracker.Update(1.0f / 60);
    }
    // If the first ten seconds still counted, the mean would be 7510 frames in about 130 seconds,
    // or 57.7, which is outside the tolerance.
    EXPECT_NEAR(tracker.AverageFps(), 60, 0.6);
    tracker.Stop();
    EXPECT_EQ(tracker.AverageFps(), 0);
}

// Writes a mark to a shared string for each hook called: its name in lower case for the plain
// start, in upper case for the async one and a dot for an update. The string is held by reference
// and must outlive the entry.
class JournalEntry : public RunControllerEntry {
public:
    JournalEntry(std::string& journal, char name, bool fails = false) : _journal(journal), _name(name), _fails(fails) {}

    void RunStarted() override {
        // The mark is written before the throw, so the journal shows that a failing hook was
        // reached.
        _journal += _name;
        if (_fails) throw InvalidOperationException("the entry failed");
    }
    Task<> AsyncRunStarted() override {
        _journal += static_cast<char>(std::toupper(_name));
        return CompletedTask();
    }
    void RunUpdate() override { _journal += '.'; }

private:
    std::string& _journal;
    char _name;
    bool _fails;
};

TEST(RunController, RunsEachEntrysHooksInOrderAndAFailureEndsThePassWithAnError) {
    std::string journal;
    RunController controller;
    controller.AddEntry(MakeShared<JournalEntry>(journal, 'a'));
    controller.AddEntry(MakeShared<JournalEntry>(journal, 'b', /*fails=*/true));
    controller.AddEntry(MakeShared<JournalEntry>(journal, 'c'));
    controller.Initialize();
    // Added after Initialize, to show that a late entry takes no part in the passes.
    controller.AddEntry(MakeShared<JournalEntry>(journal, 'd'));
    {
        const Testing::ExpectError failed("the entry failed");
        controller.RunStarted();
    }
    // Both start hooks of one entry run before the next entry's turn. The failure of b skips its
    // own async hook and everything of c.
    EXPECT_EQ(journal, "aAb");
    journal.clear();
    controller.RunUpdate();
    // Three dots for four added entries: d is left out, while b still gets its update after the
    // failed start.
    EXPECT_EQ(journal, "...");
}

}  // namespace
}  // namespace Brantel::Vovezur
