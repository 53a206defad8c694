/*
 * Shows a character reward. The base container takes the reward first, then the outfit id read
 * from it drives the rendered picture, the added multipliers and the name. The render image also
 * receives the camera and model root, and is cleaned up through this container.
 */
#include "meta/rewards/widgets/character_reward_container.h"

#include "core/localization/localized_texts.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/widgets/multiplier_widgets.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "presentation/menu/render_images.h"
#include "privacy/localization/localization_helper.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterRewardContainer) {
    FIELD(_characterRenderImage);
    FIELD(_characterVisualMode);
    FIELD(_multiplierWidget, OptionalReference());
}

void CharacterRewardContainer::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    const CharacterOutfitIdentifier character = reward->GetCharacterOutfitId();
    _characterRenderImage->ShowCharacter(character, _characterVisualMode, true);
    ShowItemMultipliers(_multiplierWidget, character, TemporaryMultiplierType::Character);
    // The function captures the identifier by value, so it can run again later without the reward
    // or this container.
    if (ShowName()) _nameText->SetText([character] { return LocalizationHelper::GetNameFromIdentifier(character); });
}

void CharacterRewardContainer::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) {
    _characterRenderImage->SetRenderElements(camera, modelRoot);
}

void CharacterRewardContainer::Cleanup() {
    _characterRenderImage->Cleanup();
}

}  // namespace Brantel::Vovezur
