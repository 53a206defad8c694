#include "meta/rewards/screens/character_event_reward_info_widget.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "privacy/localization/localization_helper.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterEventRewardInfoWidget) {
    FIELD(_fallbackTitle, OptionalReference());
    FIELD(_formattedIndexText, OptionalReference());
    FIELD(_indexFormat);
    FIELD(_rewardIndexColor);
    FIELD(_nameText);
}

void CharacterEventRewardInfoWidget::SetData(const std::string& characterId, int index) {
    if (_fallbackTitle) _fallbackTitle->SetActive(characterId.empty());
    if (characterId.empty()) {
        _nameText->GetObject().SetActive(false);
    } else {
        _nameText->SetText(
            Format(Translate(CharacterHuntNameCompletedKey), LocalizationHelper::GetCharacterName(characterId)));
    }
    if (_formattedIndexText) {
        _formattedIndexText->SetText(Format(_indexFormat, index + 1));
        _formattedIndexText->SetColor(_rewardIndexColor);
    }
}

}  // namespace Brantel::Vovezur
