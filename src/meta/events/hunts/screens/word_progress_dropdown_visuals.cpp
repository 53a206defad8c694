#include "meta/events/hunts/screens/word_progress_dropdown_visuals.h"

#include "meta/events/hunts/screens/word_hunt_state_widget.h"
#include "meta/events/hunts/word_hunt_instance.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(WordHuntProgressDropdownVisuals) {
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

void WordHuntProgressDropdownVisuals::OnInitialize(const WordHuntDropdownData& data) {
    _wordHuntStateWidget->SetData(data.State, data.InstanceData);
}

void CharacterHuntProgressDropdownVisuals::OnInitialize(const CharacterHuntDropdownData& data) {
    _wordHuntStateWidget->ShowWordProgress(data.CurrentWord, data.LetterIndex);
}

}  // namespace Brantel::Vovezur
