#pragma once

#include <optional>
#include <string>

#include "meta/rewards/reward_item_data.h"
#include "platform/base/date_time.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// The word that a hunt spells today, rebuilt at each refresh and never saved. Its progress is read from the player's
/// model, which a subclass names.
class BaseWordHuntInstanceData {
public:
    virtual ~BaseWordHuntInstanceData() = default;

    /// The word index that the stored progress belongs to.
    virtual int CurrentWordIndex() const = 0;
    virtual int CurrentLetterIndex() const = 0;

    /// Whole seconds until the next word; negative once passed.
    int64_t WordHuntTimeLeft() const;
    /// The next letter to pick up, in lower case; none for no word or a complete one. Progress of another word gives
    /// the word's first letter.
    std::optional<char16_t> GetCurrentLetter() const;
    bool HasCompletedHunt() const { return !CurrentWord.empty() && !GetCurrentLetter(); }

    DateTime NextWordTime;
    /// For the character hunt, the character's id.
    std::string CurrentWord;
    int CurrentIndex = 0;
    Shared<RewardItemData> CurrentReward;
};

/// Reads the word hunt's model of the current profile.
class WordHuntInstanceData final : public BaseWordHuntInstanceData {
public:
    int CurrentWordIndex() const override;
    int CurrentLetterIndex() const override;
};

/// Reads the character hunt's model of the current profile.
class CharacterHuntInstanceData final : public BaseWordHuntInstanceData {
public:
    int CurrentWordIndex() const override;
    int CurrentLetterIndex() const override;
};

}  // namespace Brantel::Vovezur
