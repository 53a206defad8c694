/*
 * Works out the next letter and the time left by joining the day's word, held in the instance,
 * with the progress stored in the current profile. The base class does the reasoning and asks its
 * subclasses for the stored indexes, which they look up afresh at each call, so a change of
 * profile needs no update here.
 */
#include "meta/events/hunts/word_hunt_instance.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "meta/events/hunts/character_hunt_model.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

int64_t BaseWordHuntInstanceData::WordHuntTimeLeft() const {
    // The cast cuts towards zero: 59.9 seconds left gives 59, and half a second past the time
    // still gives 0.
    return static_cast<int64_t>((NextWordTime - AppCore::Time().UTCTime()).TotalSeconds());
}

std::optional<char16_t> BaseWordHuntInstanceData::GetCurrentLetter() const {
    if (CurrentWord.empty()) return std::nullopt;
    // Words are ids and letters of the Latin alphabet, one byte each.
    if (CurrentIndex != CurrentWordIndex()) return static_cast<char16_t>(static_cast<unsigned char>(CurrentWord[0]));
    const int letter = CurrentLetterIndex();
    // An index equal to the length means that every letter is collected: for a word of 5, index 4
    // gives the last letter and 5 gives none, which HasCompletedHunt reads as complete.
    if (letter < 0 || letter >= static_cast<int>(CurrentWord.size())) return std::nullopt;
    // Without the unsigned step, a byte above 127 would turn negative where char is signed and
    // widen to a wrong character.
    const auto byte = static_cast<unsigned char>(CurrentWord[static_cast<size_t>(letter)]);
    return static_cast<char16_t>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
}

namespace {

// Takes the hunt as a pointer to a profile member, so one lookup serves both. The result is
// borrowed from the profile; the callers read one number from it and let it go.
template <class Model>
const Model* CurrentModel(Shared<Model> ProfileModel::* field) {
    if (!AppManagers::HasInstance()) return nullptr;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && (*profile).*field ? ((*profile).*field).Get() : nullptr;
}

}  // namespace

int WordHuntInstanceData::CurrentWordIndex() const {
    const WordHuntModel* model = CurrentModel(&ProfileModel::WordHunt);
    // Without a model, -1 matches no occurrence from 0 up, so GetCurrentLetter takes its
    // first-letter branch.
    return model ? model->CurrentWordIndex : -1;
}

int WordHuntInstanceData::CurrentLetterIndex() const {
    const WordHuntModel* model = CurrentModel(&ProfileModel::WordHunt);
    return model ? model->CurrentLetterIndex : 0;
}

int CharacterHuntInstanceData::CurrentWordIndex() const {
    const CharacterHuntModel* model = CurrentModel(&ProfileModel::CharacterHunt);
    // Without a model, 0 equals the default CurrentIndex, and the letter index is 0 as well, so
    // the word still begins at its first letter.
    return model ? model->CurrentWordIndex : 0;
}

int CharacterHuntInstanceData::CurrentLetterIndex() const {
    const CharacterHuntModel* model = CurrentModel(&ProfileModel::CharacterHunt);
    return model ? model->CurrentLetterIndex : 0;
}

}  // namespace Brantel::Vovezur
