/*
 * Runs the character hunt: it turns the live event's chosen set into a list of characters, tracks
 * the current one, and pays and moves on when that one is completed. ApplyEventData builds the
 * list, and Refresh derives CharacterHuntInstance from the list, the profile's model and the game
 * data. The pick-up and skip handlers step the model and refresh again. Progress lives in the
 * model, while the list can be rebuilt from the game data. Item sources follow the current word,
 * so when the hunt moves on they are removed before Refresh replaces that word and added after it.
 */
#include "meta/events/hunts/character_hunt_manager.h"

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/hunts/character_hunt_model.h"
#include "meta/events/hunts/hunt_data.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterSetData) {
    FIELD(ID, "id", kRequired, kForceSerialize, ReferenceableAsAttribute(TypeOf<CharacterSetData>()));
    FIELD(Characters, "characters", kForceSerialize);
}

DESCRIBE(CharacterSetSelectionData) {
    FIELD(Set, "set", kRequired, kForceSerialize, TypedKeyReferenceAttribute(TypeOf<CharacterSetData>()));
    // No maximum is needed, as BuildCharacterHuntSet wraps the index into the filler list.
    FIELD(Index, "fillerIndex", MinimumValueAttribute(0));
}

DESCRIBE(CharacterHuntData) {
    FIELD(Sets, "characterSets");
    FIELD(FillerSet, "fillerCharacters");
    FIELD(Reward, "reward", kRequired);
    FIELD(SkipCost, "skipCost", kRequired);
}

namespace {

// Ignores case, unlike the search for a set in BuildCharacterHuntSet, which compares ids exactly.
bool SameId(std::string_view a, std::string_view b) {
    return Strings::EqualsIgnoreCase(a, b);
}

}  // namespace

// Null until the game data is there and has hunts, so users of the result have to allow for null.
Shared<CharacterHuntData> CharacterHuntManager::Data() {
    const GameDataManager& gameData = GameDataManager::Instance();
    return gameData.HasDataObject() && gameData.Hunts() ? gameData.Hunts()->CharacterHunt : nullptr;
}

Shared<CharacterHuntModel> CharacterHuntManager::Model() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile ? profile->CharacterHunt : nullptr;
}

// The profile and the game data can arrive in either order, so both events lead to the same
// refresh, which copes with the other one being absent.
void CharacterHuntManager::Initialize() {
    GameDataManager::Instance().OnGameDataProcessed.Add(this, [this] { OnDataOrProfile(); });
    AppManagers::Profiles().OnProfileLoaded.Add(this, [this](const Shared<ProfileModel>&) { OnDataOrProfile(); });
}

// Refresh goes first because AddItemSources works on the word it sets. False registers the source
// without adding the character as available.
void CharacterHuntManager::OnDataOrProfile() {
    Refresh();
    AddItemSources(false);
}

// The profile's progress is left alone, so applying the same event again rebuilds the list and
// carries on from where the hunt stood.
void CharacterHuntManager::ClearEventData() {
    _characterSet.clear();
    _characterHuntEventId.clear();
}

// An event is told from the previous one by its start date alone, without the time of day. A new
// date resets the model and rebuilds the list; the same date keeps the progress and builds the
// list only if it is empty. CurrentWord is not touched here and changes at the next Refresh.
void CharacterHuntManager::ApplyEventData(const Shared<CharacterSetSelectionData>& selection,
                                          const TimeSlotStatus& status, const std::string& eventId) {
    const Shared<CharacterHuntModel> model = Model();
    const DateTime start = status.StartTime.Date();
    if (model && start != model->CurrentEventStart) {
        model->ResetForEvent(start);
        // The raw pointer comes from a temporary that lives until the end of this statement, and
        // the builder returns copies of the names, so nothing refers to the data afterwards.
        _characterSet = BuildCharacterHuntSet(selection, Data().Get());
    } else if (_characterSet.empty()) {
        _characterSet = BuildCharacterHuntSet(selection, Data().Get());
    }
    _characterHuntEventId = eventId;
}

// Copies the chosen set in order and puts the next filler into each empty place. With the
// characters a, empty, b, empty, the fillers x, y, z and index 2, the result is a, z, b, x. A
// missing selection, missing data or an unknown set gives an empty list.
std::vector<std::string> CharacterHuntManager::BuildCharacterHuntSet(const Shared<CharacterSetSelectionData>& selection,
                                                                     const CharacterHuntData* data) {
    std::vector<std::string> set;
    if (!selection || !data) return set;
    const CharacterSetData* chosen = nullptr;
    for (const Shared<CharacterSetData>& entry : data->Sets) {
        if (entry && entry->ID == selection->Set) {
            chosen = entry.Get();
            break;
        }
    }
    if (chosen == nullptr) return set;
    // A named empty vector gives the reference below something to bind to that lasts until the
    // function ends.
    const std::vector<std::string> none;
    const std::vector<std::string>& fillers = data->FillerSet ? data->FillerSet->Characters : none;
    const int fillerCount = static_cast<int>(fillers.size());
    // Wraps the start into the list, also for a negative index, where % alone would give a
    // negative result: with 3 fillers, 4 starts at 1 and -1 at 2.
    int filler = fillerCount > 0 ? ((selection->Index % fillerCount) + fillerCount) % fillerCount : 0;
    for (const std::string& character : chosen->Characters) {
        if (!character.empty()) {
            set.push_back(character);
        } else if (fillerCount > 0) {
            set.push_back(fillers[static_cast<size_t>(filler)]);
            filler = (filler + 1) % fillerCount;
        } else {
            // Without filler characters an empty place is left out, rather than hunting a character with no name.
            Diagnostics::Error(
                fmt::format("The character set {} has empty places but there are no filler characters", chosen->ID));
        }
    }
    return set;
}

// The word is cleared before anything else, so without a profile, or with an index past the end of
// the list, no character is current and no old word lingers.
void CharacterHuntManager::Refresh() {
    CharacterHuntInstance.CurrentWord.clear();
    const Shared<CharacterHuntModel> model = Model();
    const Shared<CharacterHuntData> data = Data();
    if (!model) return;
    // A negative index starts the hunt at the first letter of the first character.
    if (model->CurrentWordIndex < 0) {
        model->CurrentWordIndex = 0;
        model->CurrentLetterIndex = 0;
    }
    if (model->CurrentWordIndex < static_cast<int>(_characterSet.size())) {
        CharacterHuntInstance.CurrentWord = _characterSet[static_cast<size_t>(model->CurrentWordIndex)];
    }
    CharacterHuntInstance.CurrentReward = data ? data->Reward : nullptr;
    CharacterHuntInstance.CurrentIndex = model->CurrentWordIndex;
    // The word display that the weekend panel shares with the word hunt counts down to this; left at the minimum
    // date, a countdown placed on the weekend's word would read a time long past.
    CharacterHuntInstance.NextWordTime = GetCharacterHuntTimeStatus().EndTime;
    // The badge marks a courier still to be found: once the last one of the set is complete, none comes back.
    if (!CharacterHuntInstance.CurrentWord.empty() && !CharacterHuntInstance.HasCompletedHunt()) {
        const TimeSlotStatus hunt = GetCharacterHuntTimeStatus();
        AppManagers::InGameNotifications().AddOrUpdateNotification(
            InGameNotificationsHelper::CharacterNotification(CharacterHuntInstance.CurrentWord),
            UINotificationType::Event, hunt.EndTime);
    }
}

TimeSlotStatus CharacterHuntManager::GetCharacterHuntTimeStatus() const {
    return AppManagers::LiveEvents().GetTimeStatusForEvent(_characterHuntEventId);
}

Currency CharacterHuntManager::GetCharacterHuntSkipCost() const {
    const Shared<CharacterHuntData> data = Data();
    return data ? data->SkipCost : Currency();
}

bool CharacterHuntManager::IsCurrentHuntCharacter(std::string_view characterId) const {
    const std::string& word = CharacterHuntInstance.CurrentWord;
    return !word.empty() && !CharacterHuntInstance.HasCompletedHunt() && SameId(word, characterId);
}

void CharacterHuntManager::CharacterHuntLetterPickedUp() {
    const Shared<CharacterHuntModel> model = Model();
    if (!model) return;
    model->IncrementLetterIndex();
    // Read after the letter is counted and before the listeners run, so nothing they do changes
    // the decision below.
    const bool complete = CharacterHuntInstance.HasCompletedHunt();
    NotifyCharacterHuntProgress();
    if (!complete) return;
    // Kept apart because Refresh replaces CurrentWord before the completion listeners are told.
    LastCharacterCompleted = CharacterHuntInstance.CurrentWord;
    if (CharacterHuntInstance.CurrentReward) {
        AppManagers::Rewards().AddRewardToWallet(CharacterHuntInstance.CurrentReward, nullptr,
                                                 RewardOrigin::WordWeekend);
    }
    // Has to come before IncrementWordIndex, as it records the index of the character just
    // finished.
    model->AddPendingCharacterRewards(model->CurrentWordIndex);
    model->HasCompletedPreviousCharacter = true;
    AppManagers::InGameNotifications().RemoveNotification(
        InGameNotificationsHelper::CharacterNotification(CharacterHuntInstance.CurrentWord), UINotificationType::Event);
    // The argument is the last index of the list, 4 for five characters.
    model->IncrementWordIndex(static_cast<int>(_characterSet.size()) - 1);
    CharacterHuntInstance.CurrentIndex = model->CurrentWordIndex;
    // The courier's reward and the hunt's move to the next one land as one: written apart, a kill between them paid
    // the courier again, or moved on without its reward.
    AppManagers::Profiles().WriteAllTogether();
    // Works on CurrentWord, so it has to run before Refresh puts the next character there.
    RemoveItemSources();
    Refresh();
    NotifyCharacterHuntCompleted();
    AddItemSources(true);
}

// Moves on without a reward, a pending entry or the completion event. No price is taken here;
// GetCharacterHuntSkipCost only reports it.
void CharacterHuntManager::CharacterHuntCharacterSkipped() {
    const Shared<CharacterHuntModel> model = Model();
    if (!model) return;
    AppManagers::InGameNotifications().RemoveNotification(
        InGameNotificationsHelper::CharacterNotification(CharacterHuntInstance.CurrentWord), UINotificationType::Event);
    model->IncrementWordIndex(static_cast<int>(_characterSet.size()) - 1);
    model->HasCompletedPreviousCharacter = false;
    model->NotifyChanges();
    CharacterHuntInstance.CurrentIndex = model->CurrentWordIndex;
    RemoveItemSources();
    Refresh();
    AddItemSources(true);
}

void CharacterHuntManager::NotifyCharacterHuntProgress() {
    if (!OnCharacterHuntProgress.IsEmpty()) OnCharacterHuntProgress();
}

void CharacterHuntManager::NotifyCharacterHuntCompleted() {
    if (!OnCharacterHuntCompleted.IsEmpty()) OnCharacterHuntCompleted();
}

// Takes off one of the pending entries that CharacterHuntLetterPickedUp adds for finished
// characters.
void CharacterHuntManager::HandleCharacterHuntRewardClaimed() {
    if (const Shared<CharacterHuntModel> model = Model()) model->DequeueNextPendingCharacterReward();
}

// Does nothing without a current word or once the hunt is complete. addCharacter is true when the
// hunt has just moved on, and false after a load of data or profile.
void CharacterHuntManager::AddItemSources(bool addCharacter) {
    const std::string& word = CharacterHuntInstance.CurrentWord;
    if (word.empty() || CharacterHuntInstance.HasCompletedHunt()) return;
    CharactersManager& characters = AppManagers::Characters();
    characters.AddSource(word, ItemSource::LiveEvent_CharacterHunt, _characterHuntEventId);
    if (addCharacter) {
        characters.AddAvailableCharacter(word, CharacterOutfitIdentifier::DefaultCharacterOutfit,
                                         ItemSource::LiveEvent_CharacterHunt, _characterHuntEventId);
    }
}

// Unlike AddItemSources it does not ask whether the hunt is complete, since the last character's
// source has to go as well once it is finished.
void CharacterHuntManager::RemoveItemSources() {
    const std::string& word = CharacterHuntInstance.CurrentWord;
    if (word.empty()) return;
    CharactersManager& characters = AppManagers::Characters();
    characters.RemoveSource(word, ItemSource::LiveEvent_CharacterHunt);
    characters.RemoveAvailableCharacterIfEmpty(word, CharacterOutfitIdentifier::DefaultCharacterOutfit);
}

}  // namespace Brantel::Vovezur
