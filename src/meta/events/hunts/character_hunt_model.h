#pragma once

#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "core/time/vovezur_time.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class WordHuntModel;

/// The player's character hunt in one live event: which character of the set is hunted, its letters collected, and
/// the completed characters whose reward is still to be shown. Changed by the `CharacterHuntManager` alone.
class CharacterHuntModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "characterHunt";
    static constexpr std::string_view FilePath = "character_hunt.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    void IncrementLetterIndex();
    /// Moves on to the next character, no further than `cap`; the letters start again only when it moved.
    void IncrementWordIndex(int cap);
    void AddPendingCharacterRewards(int position);
    void ClearPendingCharacterRewards();
    /// -1 when none waits.
    int PeekNextPendingCharacterReward() const;
    int DequeueNextPendingCharacterReward();
    /// Starts the progress of an event that began on another date.
    void ResetForEvent(DateTime eventStartDate);
    /// A word hunt's model that carries only the letters, for the word display.
    Shared<WordHuntModel> ToWordHuntModel() const;
    void OverrideWith(const CharacterHuntModel& model);

    /// The date on which the event that the progress belongs to began.
    DateTime CurrentEventStart = VovezurTime::MinValueUTC;
    /// The position of the hunted character in the set.
    int CurrentWordIndex = 0;
    int CurrentLetterIndex = 0;
    /// Whether the character left behind last was completed, rather than skipped.
    bool HasCompletedPreviousCharacter = false;
    /// Set positions of completed characters, in order.
    std::vector<int> PendingCharacterRewards;
};

/// The cloud's copy into the local model: the later event wins, and on the same event the further progress.
void MergeCharacterHunt(CharacterHuntModel& source, const CharacterHuntModel& other);

}  // namespace Brantel::Vovezur
