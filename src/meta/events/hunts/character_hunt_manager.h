#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "libs/core/logging/log.h"
#include "meta/events/hunts/word_hunt_instance.h"
#include "meta/events/scheduler/time_slot_status.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/event.h"
#include "platform/base/object.h"

namespace Brantel::Vovezur {

struct CharacterHuntData;
struct CharacterSetSelectionData;
class CharacterHuntModel;

/// The character hunt of a live event: the event names a set of characters, which are hunted one after another. The
/// hunted one is lent to the player; runs with it lay the letters of its id on the track, and the last letter pays the
/// hunt's reward and moves on to the next character. A character can be skipped; an event that starts on another date
/// starts the hunt again. Reached as `AppManagers::CharacterHunt()`.
class CharacterHuntManager : public Object {
public:
    static constexpr auto WordWeekendEventId = "wordWeekend";

    void Initialize();
    /// Before the happening live events are applied, at each processing of the game data.
    void ClearEventData();
    /// For each happening live event whose occurrence selects a character set.
    void ApplyEventData(const Shared<CharacterSetSelectionData>& selection, const TimeSlotStatus& status,
                        const std::string& eventId);
    void Refresh();

    TimeSlotStatus GetCharacterHuntTimeStatus() const;
    Currency GetCharacterHuntSkipCost() const;
    const std::vector<std::string>& GetCharacterSet() const { return _characterSet; }
    /// Null without an event.
    const std::string& CharacterHuntEventId() const { return _characterHuntEventId; }
    /// Ignores case; false once the hunt is complete.
    bool IsCurrentHuntCharacter(std::string_view characterId) const;
    void CharacterHuntLetterPickedUp();
    /// Moves past the current character without a reward.
    void CharacterHuntCharacterSkipped();
    void NotifyCharacterHuntProgress();
    void NotifyCharacterHuntCompleted();
    /// The completed character's reward has been shown.
    void HandleCharacterHuntRewardClaimed();
    /// Lends the hunted character while its hunt runs; `addCharacter` also lists it among the available ones.
    void AddItemSources(bool addCharacter);
    void RemoveItemSources();

    static Shared<CharacterHuntData> Data();
    /// The set as the selection builds it, its empty places filled in turn from the filler characters.
    static std::vector<std::string> BuildCharacterHuntSet(const Shared<CharacterSetSelectionData>& selection,
                                                          const CharacterHuntData* data);

    CharacterHuntInstanceData CharacterHuntInstance;
    /// The id of the character completed last since the game started.
    std::string LastCharacterCompleted;
    Event<> OnCharacterHuntProgress;
    Event<> OnCharacterHuntCompleted;

private:
    Shared<CharacterHuntModel> Model() const;
    void OnDataOrProfile();

    std::vector<std::string> _characterSet;
    std::string _characterHuntEventId;
    Log _log{LogChannels::Engine("CharacterHuntManager", LogLevel::Error | LogLevel::Info)};
};

}  // namespace Brantel::Vovezur
