/*
 * Shows a city reward by handing the reward's id to both the name lookup and the optional icon
 * loader.
 */
#include "meta/rewards/widgets/city_reward_container.h"

#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_helper.h"

namespace Brantel::Vovezur {

DESCRIBE(CityRewardContainer) {
    FIELD(_iconLoader, OptionalReference());
}

void CityRewardContainer::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    _cityId = reward->ID;
    // The id is copied into the function, so a later SetData that changes _cityId can't alter a
    // name set earlier.
    if (ShowName()) _nameText->SetText([id = _cityId] { return LocalizationHelper::GetCityName(id); });
    if (_iconLoader) _iconLoader->Request(_cityId);
}

}  // namespace Brantel::Vovezur
