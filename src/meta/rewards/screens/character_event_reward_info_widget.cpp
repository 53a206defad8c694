/*
 * Fills the small panel that names a courier and the courier's place in the hunt. SetData turns an
 * id into a name and hands it to Populate, which switches between the fallback title alone and the
 * name with its optional index text.
 */
#include "meta/rewards/screens/character_event_reward_info_widget.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "privacy/localization/localization_helper.h"
#include "ui/translate.h"
#include "ui/widgets/text/ui_helper.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterEventRewardInfoWidget) {
    FIELD(_fallbackTitle, OptionalReference());
    FIELD(_formattedIndexText, OptionalReference());
    FIELD(_indexFormat);
    FIELD(_rewardIndexColor);
    FIELD(_nameText);
}

// A courier whose looked-up name comes back empty ends at the fallback title too, since Populate
// tests the name and not the id.
void CharacterEventRewardInfoWidget::SetData(const std::string& characterId, int index) {
    Populate(characterId.empty() ? std::string() : LocalizationHelper::GetCharacterName(characterId), index);
}

void CharacterEventRewardInfoWidget::Populate(const std::string& name, int index) {
    if (_fallbackTitle) _fallbackTitle->SetActive(name.empty());
    if (name.empty()) {
        if (_formattedIndexText) _formattedIndexText->GetObject().SetActive(false);
        _nameText->GetObject().SetActive(false);
        return;
    }
    if (_formattedIndexText) {
        _formattedIndexText->GetObject().SetActive(true);
        // The index counts from zero, so index 1 gives "#2" with the default format. Colour is
        // applied before the translated text takes the label in, so it covers the number alone.
        const std::string label = UIHelper::ColorText(Format(_indexFormat, index + 1), _rewardIndexColor);
        _formattedIndexText->SetText(Format(Translate(CharacterHuntNameCompletedKey), label));
    }
    // The widget is reused from box to box: a name after an empty one must show again.
    _nameText->GetObject().SetActive(true);
    _nameText->SetText(name);
}

}  // namespace Brantel::Vovezur
