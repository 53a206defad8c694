/*
 * Shows a character or board reward as a flat preview image, with a silhouette to fall back on,
 * and sets or hides its name.
 */
#include "meta/rewards/widgets/non_consumable_reward_container_2d.h"

#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(NonConsumableRewardContainer2D) {
    FIELD(_iconLoader, OptionalReference());
    FIELD(_loadLowRes);
}

void NonConsumableRewardContainer2D::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    if (_iconLoader) {
        // An empty file name means that there is no preview to ask for, so the loader is left
        // untouched.
        if (const std::string file = RewardHelper::GetPreviewFileName(*reward, _loadLowRes); !file.empty()) {
            const char* silhouette = reward->IsCharacter() ? CharacterFallbackImage : BoardFallbackImage;
            const std::string size = _loadLowRes ? "preview_small" : "preview_big";
            // Registered before the request, so the silhouette of the same size is in place if the
            // file can't be loaded. The name is put in lower case as a whole.
            _iconLoader->RegisterAssetFallback(file, Strings::ToLower(Format("{0}_{1}", silhouette, size)));
            _iconLoader->Request(file);
        }
    }
    if (_nameDisplayMode == NameDisplayMode::HideName) {
        if (_nameText) _nameText->GetObject().SetActive(false);
    } else if (_nameText) {
        // The function shares the reward, which keeps it alive for later language changes.
        _nameText->SetText([reward] { return RewardsManager::GetLocalizedRewardName(*reward); });
    }
}

}  // namespace Brantel::Vovezur
