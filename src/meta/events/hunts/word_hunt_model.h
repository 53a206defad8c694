#pragma once

#include <string_view>

#include "core/models/model_base.h"
#include "core/time/vovezur_time.h"

namespace Brantel::Vovezur {

/// The player's word hunt: the day's letters collected and the streak of days with a completed word. Changed by the
/// `WordHuntManager` alone; each change is saved.
class WordHuntModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "wordHunt";
    static constexpr std::string_view FilePath = "word_hunt.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    /// On the first call of a new UTC day: the letters start again from the first. Returns whether it did.
    bool TryResetLetterIndex(DateTime now);
    bool SetCurrentWordIndex(int wordIndex);
    /// Binds the progress to the day's word: ends a streak whose last day lies two or more days back, cuts the
    /// letters down to the word's length and starts a new day's letters.
    void SetCurrentWord(std::string_view word, int wordIndex, DateTime now);
    void IncrementLetterIndex();
    void IncrementStreak();
    void OverrideWith(const WordHuntModel& model);

    /// The UTC date on which the letters were last started again.
    DateTime LastCheckedDate = VovezurTime::MinValueUTC;
    int CurrentStreak = 0;
    int CurrentLetterIndex = 0;
    /// The occurrence of the word's time slot that the progress belongs to; -1 for none yet.
    int CurrentWordIndex = -1;
};

/// Whole days from `from` to the date of `to`; both are taken at their dates.
int WholeDaysBetween(DateTime from, DateTime to);

/// The cloud's copy into the local model: of two devices that played lately the further one wins, and a streak that
/// one device broke off is joined to the other's when they meet. `today` is the merge's date.
void MergeWordHunt(WordHuntModel& source, const WordHuntModel& other, DateTime today);

}  // namespace Brantel::Vovezur
