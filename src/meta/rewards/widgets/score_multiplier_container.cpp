/*
 * Shows a score multiplier: the base class takes the reward first, then the icon is requested by
 * its fixed id and the name becomes the signed amount, or is hidden.
 */
#include "meta/rewards/widgets/score_multiplier_container.h"

#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(ScoreMultiplierContainer) {
    FIELD(_iconLoader);
}

void ScoreMultiplierContainer::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    _iconLoader->Request(IconId);
    const bool named = _nameDisplayMode != NameDisplayMode::HideName && _nameText;
    // The number is captured by value: 3 gives "+3".
    if (named) _nameText->SetText([value = reward->Value] { return "+" + std::to_string(value); });
    if (_nameText) _nameText->GetObject().SetActive(named);
    _iconLoader->GetObject().SetActive(true);
}

}  // namespace Brantel::Vovezur
