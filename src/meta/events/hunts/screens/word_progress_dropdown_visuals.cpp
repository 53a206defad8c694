/*
 * Turns the events of two hunts into dropdown notices. Each source subscribes a panel to its
 * hunt's progress and completion events: progress queues data that the matching visuals class
 * draws through its word display, completion queues a reward notice. The word hunt hands over its
 * shared model and a pointer to its instance, the character hunt a copy of the word and letter
 * index, so only the first reflects changes made while a notice waits.
 */
#include "meta/events/hunts/screens/word_progress_dropdown_visuals.h"

#include "app/app_managers.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/character_hunt_model.h"
#include "meta/events/hunts/screens/word_hunt_state_widget.h"
#include "meta/events/hunts/word_hunt_instance.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "meta/rewards/widgets/reward_text_widgets.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "privacy/localization/localization_helper.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/notices/dropdown_source.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(WordHuntProgressDropdownVisuals) {
    // There is no OptionalReference here and OnInitialize dereferences the display untested, so
    // the notice needs it assigned.
    FIELD(_wordHuntStateWidget);
}

DESCRIBE(CharacterHuntProgressDropdownVisuals) {
    FIELD(_wordHuntStateWidget);
}

// The notices.

Shared<WordHuntDropdownData> WordHuntDropdownData::From(Shared<WordHuntModel> state,
                                                        const BaseWordHuntInstanceData* instance) {
    auto data = MakeShared<WordHuntDropdownData>();
    data->State = std::move(state);
    data->InstanceData = instance;
    return data;
}

Shared<CharacterHuntDropdownData> CharacterHuntDropdownData::From(std::string currentWord, int letterIndex) {
    auto data = MakeShared<CharacterHuntDropdownData>();
    data->CurrentWord = std::move(currentWord);
    data->LetterIndex = letterIndex;
    return data;
}

// SetData stores the model and instance in the display, whose OnUpdate then redraws if the day's
// word changes while the notice is up.
void WordHuntProgressDropdownVisuals::OnInitialize(const WordHuntDropdownData& data) {
    _wordHuntStateWidget->SetData(data.State, data.InstanceData);
}

// Draws the word alone. It sets no model or instance in the display, so OnUpdate has nothing to
// compare because of this call and the drawn progress stays.
void CharacterHuntProgressDropdownVisuals::OnInitialize(const CharacterHuntDropdownData& data) {
    _wordHuntStateWidget->ShowWordProgress(data.CurrentWord, data.LetterIndex);
}

namespace {

const DropdownSource kWordHuntNotices("WordHunt", 50, [](DropdownPanel& panel) {
    WordHuntManager& words = AppManagers::WordHunt();
    // The handlers are registered under the panel's address and capture panel and manager by
    // reference, so both must outlive the subscriptions.
    words.OnWordHuntProgress.Add(&panel, [&panel, &words] {
        panel.QueueDropdown(
            WordHuntDropdownData::From(AppManagers::Profiles().Current()->WordHunt, &words.WordHuntInstance));
    });
    // For the last letter the manager raises progress first and completion after it, so the reward
    // notice is queued behind the letter's notice.
    words.OnWordHuntCompleted.Add(&panel, [&panel, &words] {
        panel.QueueDropdown(
            RewardDropdownData::From(words.WordHuntInstance.CurrentReward, Translate("ui.run.wordHuntCompleted")));
    });
});

const DropdownSource kCharacterHuntNotices("CharacterHunt", 70, [](DropdownPanel& panel) {
    CharacterHuntManager& characters = AppManagers::CharacterHunt();
    characters.OnCharacterHuntProgress.Add(&panel, [&panel, &characters] {
        panel.QueueDropdown(
            CharacterHuntDropdownData::From(characters.CharacterHuntInstance.CurrentWord,
                                            AppManagers::Profiles().Current()->CharacterHunt->CurrentLetterIndex));
    });
    characters.OnCharacterHuntCompleted.Add(&panel, [&panel, &characters] {
        const std::string name =
            Strings::ToUpper(LocalizationHelper::GetCharacterName(characters.LastCharacterCompleted));
        // The character's name goes into the translated text in place of its {0} mark.
        panel.QueueDropdown(
            RewardDropdownData::From(characters.CharacterHuntInstance.CurrentReward,
                                     Strings::Replace(Translate("ui.run.charHuntCompleted"), "{0}", name)));
    });
});

}  // namespace

}  // namespace Brantel::Vovezur
