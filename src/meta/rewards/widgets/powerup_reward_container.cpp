/*
 * Shows a power-up reward: the base class takes the reward first, then the name goes in by the
 * display mode and the reward's id picks the icon. The reward must not be null.
 */
#include "meta/rewards/widgets/powerup_reward_container.h"

#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_helper.h"

namespace Brantel::Vovezur {

DESCRIBE(PowerupRewardContainer) {
    FIELD(_iconLoader);
}

void PowerupRewardContainer::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    if (ShowName()) _nameText->SetText([reward] { return LocalizationHelper::GetRewardName(*reward, false); });
    _iconLoader->Request(reward->ID);
}

void PowerupRewardContainer::Cleanup() {
    _iconLoader->Clean();
}

}  // namespace Brantel::Vovezur
