/*
 * Holds the player's saved progress in the word hunt and merges two saved copies of it.
 * LastCheckedDate drives the rest: a later day resets the letters, and a gap of two days or more
 * ends the streak, so the gap has to be measured before a reset moves the date. The merge compares
 * the same dates to decide which copy counts and whether two streaks join.
 */
#include "meta/events/hunts/word_hunt_model.h"

#include <algorithm>
#include <cstdint>

#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"
#include "profile/cloud/model_merger.h"
#include "profile/models/model_declaration.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

DESCRIBE(WordHuntModel) {
    FIELD(LastCheckedDate, "lastCheckedDate");
    FIELD(CurrentStreak, "currentStreak");
    FIELD(CurrentLetterIndex, "currentLetterIndex");
    FIELD(CurrentWordIndex, "currentWordIndex", kForceSerialize);
}

int WholeDaysBetween(DateTime from, DateTime to) {
    // Compares calendar dates, not spans of 24 hours: 23:59 to 00:01 counts as 1. The result is
    // negative when the second date is earlier.
    const int64_t days = (to.Date().Ticks() - from.Date().Ticks()) / TimeSpan::kTicksPerDay;
    return static_cast<int>(std::clamp<int64_t>(days, INT32_MIN, INT32_MAX));
}

bool WordHuntModel::TryResetLetterIndex(DateTime now) {
    // The same day, or an earlier one after the clock went back, keeps the letters. Moving the
    // date below makes a second call on that day do nothing.
    if (WholeDaysBetween(LastCheckedDate, now) < 1) return false;
    CurrentLetterIndex = 0;
    LastCheckedDate = now.Date();
    NotifyChanges();
    return true;
}

bool WordHuntModel::SetCurrentWordIndex(int wordIndex) {
    // Leaves early so that repeated refreshes with the same word do not notify. The letter index
    // is not touched.
    if (wordIndex == CurrentWordIndex) return false;
    CurrentWordIndex = wordIndex;
    NotifyChanges();
    return true;
}

void WordHuntModel::SetCurrentWord(std::string_view word, int wordIndex, DateTime now) {
    bool changed = SetCurrentWordIndex(wordIndex);
    const DateTime today = now.Date();
    // Measured before the date can change below.
    const int days = WholeDaysBetween(LastCheckedDate, today);
    // A clock set back: the day counts from today again, so that tomorrow is a new day and not a lost one.
    if (LastCheckedDate > today) {
        LastCheckedDate = today;
        changed = true;
    }
    // Last checked on the 3rd, the 4th gives 1 and keeps the streak; the 5th gives 2, so the 4th
    // was missed and the streak ends.
    if (days >= 2 && CurrentStreak != 0) {
        CurrentStreak = 0;
        changed = true;
    }
    const int length = static_cast<int>(word.size());
    // An index equal to the length stays, since it marks a complete word.
    if (CurrentLetterIndex > length) {
        CurrentLetterIndex = length;
        changed = true;
    }
    // The reset has already notified, after the changes above were made, so the flag is dropped.
    if (TryResetLetterIndex(now)) changed = false;
    if (changed) NotifyChanges();
}

void WordHuntModel::IncrementLetterIndex() {
    // Sets no upper limit itself; the manager checks for completion before calling.
    ++CurrentLetterIndex;
    NotifyChanges();
}

void WordHuntModel::IncrementStreak() {
    ++CurrentStreak;
    NotifyChanges();
}

// Copies each described field and, unlike the increments, does not notify. A new saved field has
// to be added here too, or a merge would lose it.
void WordHuntModel::OverrideWith(const WordHuntModel& model) {
    LastCheckedDate = model.LastCheckedDate;
    CurrentStreak = model.CurrentStreak;
    CurrentLetterIndex = model.CurrentLetterIndex;
    CurrentWordIndex = model.CurrentWordIndex;
}

namespace {

/// The day on which the model's streak began.
DateTime StreakStart(const WordHuntModel& model) {
    // Last checked on the 10th with a streak of 3 gives the 7th. The limit below stops a long
    // streak on a very early date from going under the smallest time.
    const int64_t ticks = model.LastCheckedDate.Ticks() - int64_t{model.CurrentStreak} * TimeSpan::kTicksPerDay;
    return DateTime::FromTicks(std::max(ticks, VovezurTime::MinValueUTC.Ticks()), DateTimeKind::Utc);
}

int Score(const WordHuntModel& model) {
    // A streak day outweighs up to 99 letters: streak 2 with 5 letters scores 205, streak 1 with 9
    // letters 109.
    return model.CurrentStreak * 100 + model.CurrentLetterIndex;
}

}  // namespace

void MergeWordHunt(WordHuntModel& source, const WordHuntModel& other, DateTime today) {
    // Active means last checked today or yesterday, so the streak can still go on; a date after
    // today counts too.
    const bool sourceActive = WholeDaysBetween(source.LastCheckedDate, today) <= 1;
    const bool otherActive = WholeDaysBetween(other.LastCheckedDate, today) <= 1;
    // All dates are read before anything is copied.
    const DateTime sourceLast = source.LastCheckedDate;
    const DateTime otherLast = other.LastCheckedDate;
    const DateTime sourceStart = StreakStart(source);
    const DateTime otherStart = StreakStart(other);
    if (sourceActive && otherActive) {
        // On a tie the other copy wins.
        if (Score(other) >= Score(source)) source.OverrideWith(other);
    } else if (!sourceActive && !otherActive) {
        if (other.CurrentLetterIndex >= source.CurrentLetterIndex) source.OverrideWith(other);
    } else if (otherActive) {
        source.OverrideWith(other);
        // The streaks join when the other began at most a day after this one was last checked.
        // Last checked on the 17th with streak 3, this one began on the 14th; the other, last
        // checked on the 20th with streak 2, began on the 18th. The gap is 1, so the streak
        // becomes 20 - 14 = 6.
        if (WholeDaysBetween(sourceLast, otherStart) <= 1) {
            source.CurrentStreak = WholeDaysBetween(sourceStart, otherLast);
        }
    } else if (WholeDaysBetween(otherLast, sourceStart) <= 1) {
        // The mirrored case: this copy keeps its date, letters and word, and only its streak is
        // recounted from the other's start.
        source.CurrentStreak = WholeDaysBetween(otherStart, sourceLast);
    }
}

namespace {

class WordHuntModelMerger final : public ModelMerger<WordHuntModel> {
    void MergeInner(WordHuntModel& source, const WordHuntModel& other, const MergeGameSnapshot& snapshot) override {
        MergeWordHunt(source, other, snapshot.DateTime);
    }
};

const ModelDeclaration kWordHunt(&ProfileModel::WordHunt, 1,
                                 [](ModelRules& rules) { rules.Merger<WordHuntModelMerger>(); });

}  // namespace
}  // namespace Brantel::Vovezur
