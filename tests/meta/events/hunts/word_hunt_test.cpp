#include <gtest/gtest.h>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/events/hunts/hunt_data.h"
#include "meta/events/hunts/screens/word_hunt_panel.h"
#include "meta/events/hunts/screens/word_hunt_state_widget.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/rewards/reward_item_data.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

DateTime At(std::string_view text) {
    return DateTime::TryParse(text).value().WithKind(DateTimeKind::Utc);
}

DateTime Day(int day) {
    return At("2025-03-01T00:00:00Z").AddDays(day);
}

class WordHuntTest : public Testing::EconomyFixture {
protected:
    static WordHuntManager& Hunt() { return AppManagers::WordHunt(); }
    static WordHuntModel& Model() { return *Profile().WordHunt; }
    static const WordHuntInstanceData& Instance() { return Hunt().WordHuntInstance; }

    /// A daily slot from `start` (2025-03-01 unless said), with these words and rewards of 100, 200... coins.
    void UseWords(std::vector<std::string> words, int rewards, DateTime start = Day(0)) {
        auto slot = MakeShared<TimeSlotData>();
        slot->ID = "words";
        slot->StartTime = start;
        slot->DurationInSeconds = 86400;
        slot->RepetitionData = TimeRepetitionData{.Frequency = TimeRepetitionFrequency::Daily};
        GameData().Scheduler->TimeSlots.Set(slot->ID, slot);
        auto data = MakeShared<WordHuntData>();
        data->TimeSlotId = "words";
        data->Words = std::move(words);
        for (int i = 1; i <= rewards; ++i) {
            data->RewardProgression.push_back(RewardItemData::FromCurrency(CurrencyType::Coins, 100 * i));
        }
        GameData().Hunts->WordHunt = data;
    }

    void RefreshOn(int day, std::string_view time = "12:00:00") {
        GoTo(At(fmt::format("{}T{}Z", Day(day).ToString("yyyy-MM-dd"), time)));
        Hunt().Refresh();
    }

    /// Picks up every letter still to collect; returns them.
    std::string SpellWord() {
        std::string spelled;
        while (const std::optional<char16_t> letter = Instance().GetCurrentLetter()) {
            spelled += static_cast<char>(*letter);
            Hunt().WordHuntLetterPickedUp();
        }
        return spelled;
    }
};

TEST_F(WordHuntTest, TheDaysWordIsSpelledLetterByLetterAndPaysItsStreakDayOnce) {
    // A jump of the clock ends the token of a mail fetch that is under way, and the backend refuses it: the mailbox
    // logs the failed fetch.
    const Testing::ExpectError expiredToken("The token is unknown or has expired");
    UseWords({"Tram", "depot"}, 3);
    RefreshOn(2);
    // The third day's occurrence wraps round the two words.
    EXPECT_EQ(Instance().CurrentWord, "Tram");
    EXPECT_EQ(Model().CurrentWordIndex, 2);
    EXPECT_EQ(Model().LastCheckedDate, Day(2));
    EXPECT_EQ(Instance().CurrentReward->Value, 100);
    EXPECT_NEAR(Instance().WordHuntTimeLeft(), 12 * 3600, 1);

    const Object owner;
    int progress = 0;
    int completed = 0;
    Hunt().OnWordHuntProgress.Add(&owner, [&] { ++progress; });
    Hunt().OnWordHuntCompleted.Add(&owner, [&] { ++completed; });
    const int coins = Coins();
    EXPECT_EQ(SpellWord(), "tram") << "letters are asked for in lower case";
    EXPECT_EQ(progress, 4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Model().CurrentStreak, 1);
    EXPECT_TRUE(Hunt().HasCompletedHunt());

    // A stray pickup of a complete word, and the day's later refreshes, change nothing.
    Hunt().WordHuntLetterPickedUp();
    RefreshOn(2, "20:00:00");
    EXPECT_EQ(progress, 4);
    EXPECT_EQ(Model().CurrentLetterIndex, 4);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Instance().CurrentReward->Value, 100) << "today's reward, already paid";
}

TEST_F(WordHuntTest, ANewDayStartsTheNextWordAndADayWithoutAHuntEndsTheStreak) {
    // A jump of the clock ends the token of a mail fetch that is under way, and the backend refuses it: the mailbox
    // logs the failed fetch.
    const Testing::ExpectError expiredToken("The token is unknown or has expired");
    UseWords({"ab", "cd", "ef"}, 3);
    const int coins = Coins();
    RefreshOn(0);
    SpellWord();
    RefreshOn(1, "00:00:01");
    EXPECT_EQ(Instance().CurrentWord, "cd");
    EXPECT_EQ(Model().CurrentLetterIndex, 0);
    EXPECT_EQ(Instance().CurrentReward->Value, 200);
    Hunt().WordHuntLetterPickedUp();
    // Yesterday's word unfinished keeps the streak, as long as the hunt was looked at yesterday.
    RefreshOn(2);
    EXPECT_EQ(Model().CurrentStreak, 1);
    EXPECT_EQ(Model().CurrentLetterIndex, 0);
    SpellWord();
    SpellWord();
    EXPECT_EQ(Coins(), coins + 100 + 200);
    EXPECT_EQ(Model().CurrentStreak, 2);

    // Beyond the rewards, the last one is paid every day.
    Model().CurrentStreak = 9;
    RefreshOn(3);
    EXPECT_EQ(Instance().CurrentReward->Value, 300);
    SpellWord();
    EXPECT_EQ(Model().CurrentStreak, 10);

    // Day 4 passes unseen: day 5 starts a new streak with the first reward.
    RefreshOn(5);
    EXPECT_EQ(Model().CurrentStreak, 0);
    EXPECT_EQ(Instance().CurrentReward->Value, 100);
}

// The last letter's reward and the word's completion land in one write: written apart, a kill between them paid the
// word again at the next start, or kept it complete without its reward. The hunt runs on the booted day, since a jump
// of the clock ends the session's token, and whether a request is then under way to be refused is a matter of timing.
TEST_F(WordHuntTest, TheLastLettersRewardReachesTheDiskWithTheCompletedWord) {
    UseWords({"go"}, 1, AppCore::Time().UTCTime().Date());
    Hunt().Refresh();
    ASSERT_EQ(Instance().CurrentWord, "go");
    Hunt().WordHuntLetterPickedUp();
    const int coins = Coins();
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().WordHunt.Get()}, [] { Hunt().WordHuntLetterPickedUp(); });
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_TRUE(Hunt().HasCompletedHunt());
}

TEST_F(WordHuntTest, AClockSetBackNeitherPaysAgainNorLosesTheNextDay) {
    UseWords({"ab", "cd"}, 2);
    RefreshOn(3);
    SpellWord();
    RefreshOn(1);
    EXPECT_EQ(Model().LastCheckedDate, Day(1));
    EXPECT_EQ(Model().CurrentStreak, 1);
    RefreshOn(2);
    EXPECT_EQ(Model().CurrentStreak, 1) << "the next day after the set-back one keeps the streak";
    EXPECT_EQ(Model().CurrentLetterIndex, 0);
}

TEST_F(WordHuntTest, DataWithoutWordsOrRewardsLaysNoLettersAndPaysNothing) {
    // A jump of the clock ends the token of a mail fetch that is under way, and the backend refuses it: the mailbox
    // logs the failed fetch.
    const Testing::ExpectError expiredToken("The token is unknown or has expired");
    UseWords({}, 1);
    {
        Testing::ExpectError error("no words");
        RefreshOn(0);
    }
    EXPECT_TRUE(Instance().CurrentWord.empty());
    EXPECT_FALSE(Instance().GetCurrentLetter());
    EXPECT_FALSE(Hunt().HasCompletedHunt());

    UseWords({"go"}, 0);
    {
        Testing::ExpectError error("no rewards");
        RefreshOn(1);
    }
    const int coins = Coins();
    SpellWord();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Model().CurrentStreak, 1);
}

TEST_F(WordHuntTest, BeforeItsSlotBeginsTheFirstWordIsInPlay) {
    UseWords({"first", "second"}, 1);
    GoTo(At("2025-02-20T12:00:00Z"));
    Hunt().Refresh();
    EXPECT_EQ(Hunt().GetCurrentWordIndex(), 0);
    EXPECT_EQ(Instance().CurrentWord, "first");
    EXPECT_LT(Instance().WordHuntTimeLeft(), 0);
}

TEST(WordHuntInstanceTest, ProgressOfAnotherWordAsksForTheWordsFirstLetterAsWritten) {
    class Fixed final : public BaseWordHuntInstanceData {
    public:
        int CurrentWordIndex() const override { return WordIndex; }
        int CurrentLetterIndex() const override { return LetterIndex; }
        int WordIndex = 0;
        int LetterIndex = 0;
    };
    Fixed instance;
    instance.CurrentWord = "CaRgo";
    instance.CurrentIndex = 4;
    instance.WordIndex = 3;
    instance.LetterIndex = 2;
    EXPECT_EQ(instance.GetCurrentLetter(), u'C');
    instance.WordIndex = 4;
    EXPECT_EQ(instance.GetCurrentLetter(), u'r');
    instance.LetterIndex = 5;
    EXPECT_FALSE(instance.GetCurrentLetter());
    EXPECT_TRUE(instance.HasCompletedHunt());
}

struct MergeCase {
    const char* name;
    // Each side: days before today of the last check, streak, letters.
    int sourceDaysAgo, sourceStreak, sourceLetters;
    int otherDaysAgo, otherStreak, otherLetters;
    int expectedStreak, expectedLetters;
};

TEST(WordHuntMergeTest, TheFurtherDeviceWinsAndBrokenStreaksJoinWhereTheyMeet) {
    const DateTime today = At("2025-06-10T09:00:00Z");
    const MergeCase cases[] = {
        {"both today, the further letters win", 0, 3, 2, 0, 3, 4, 3, 4},
        {"both today, the longer streak wins", 0, 4, 0, 1, 3, 5, 4, 0},
        {"both lapsed, more letters win", 5, 7, 3, 4, 2, 1, 7, 3},
        {"only the other active, streaks meet", 3, 4, 2, 0, 2, 1, 7, 1},
        {"only the other active, apart", 9, 4, 2, 0, 2, 1, 2, 1},
        {"only the source active, streaks meet", 0, 2, 3, 3, 4, 1, 7, 3},
        {"only the source active, apart", 0, 2, 3, 9, 4, 1, 2, 3},
    };
    for (const MergeCase& test : cases) {
        WordHuntModel source;
        source.LastCheckedDate = today.Date().AddDays(-test.sourceDaysAgo);
        source.CurrentStreak = test.sourceStreak;
        source.CurrentLetterIndex = test.sourceLetters;
        WordHuntModel other;
        other.LastCheckedDate = today.Date().AddDays(-test.otherDaysAgo);
        other.CurrentStreak = test.otherStreak;
        other.CurrentLetterIndex = test.otherLetters;
        MergeWordHunt(source, other, today);
        EXPECT_EQ(source.CurrentStreak, test.expectedStreak) << test.name;
        EXPECT_EQ(source.CurrentLetterIndex, test.expectedLetters) << test.name;
    }
    // A tie takes the other device's values, its date too.
    WordHuntModel mine;
    mine.LastCheckedDate = today.Date();
    mine.CurrentStreak = 2;
    WordHuntModel theirs;
    theirs.CurrentStreak = 2;
    theirs.LastCheckedDate = today.Date().AddDays(-1);
    MergeWordHunt(mine, theirs, today);
    EXPECT_EQ(mine.LastCheckedDate, theirs.LastCheckedDate);

    // A fresh model never reaches back before the first day.
    WordHuntModel fresh;
    WordHuntModel played;
    played.LastCheckedDate = today.Date();
    played.CurrentStreak = 1;
    MergeWordHunt(played, fresh, today);
    EXPECT_EQ(played.CurrentStreak, 1);
}

TEST(WordHuntScreensTest, TheWordShowsItsCollectedLettersInTheirOwnColour) {
    const Color missing{0, 0, 1, 1};
    const Color picked{1, 1, 0, 1};
    const auto text = [&](int letters) {
        return WordHuntStateWidget::WordProgressText("signal", letters, missing, picked);
    };
    EXPECT_EQ(text(2), "<color=#0000FFFF><color=#FFFF00FF>si</color>gnal</color>");
    EXPECT_EQ(text(0), "<color=#0000FFFF><color=#FFFF00FF></color>signal</color>");
    EXPECT_EQ(text(6), "<color=#0000FFFF><color=#FFFF00FF>signal</color></color>");
    EXPECT_EQ(text(9), text(6));
}

TEST(WordHuntScreensTest, TheTabMarksTheDaysCollectedAndTodaysDay) {
    struct Case {
        int streak;
        bool done;
        const char* expected;  // For each of seven days: 'c' collected, 'C' collected and current, '>' current, '.'.
    };
    const Case cases[] = {
        {0, false, ">......"}, {3, true, "ccC...."},   {3, false, "ccc>..."},
        {6, false, "cccccc>"}, {10, false, "cccccc>"}, {10, true, "ccccccC"},
    };
    for (const Case& test : cases) {
        std::string days;
        for (int i = 0; i < 7; ++i) {
            bool current = false;
            bool collected = false;
            WordHuntPanel::GetRewardStates(test.streak, 7, test.done, i, current, collected);
            days += current ? (collected ? 'C' : '>') : (collected ? 'c' : '.');
        }
        EXPECT_EQ(days, test.expected) << "streak " << test.streak << (test.done ? ", done" : "");
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
