/*
 * Shows a hoverboard reward in two forms, one rendered by a render image and one loaded as a large
 * picture. Both pass the reward to the base container, read the board and upgrade from it, and use
 * that identifier for the picture, the added multipliers and the name. Only the rendered form
 * needs the camera and model root, and only it has something to clean up.
 */
#include "meta/rewards/widgets/hoverboard_reward_container.h"

#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/widgets/multiplier_widgets.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "presentation/menu/render_images.h"
#include "privacy/localization/localization_helper.h"

namespace Brantel::Vovezur {

DESCRIBE(HoverboardRewardContainer) {
    FIELD(_boardRenderImage);
    FIELD(_multiplierWidget, OptionalReference());
}

DESCRIBE(HoverboardMegaRewardContainer) {
    FIELD(_imageLoader);
    FIELD(_multiplierWidget, OptionalReference());
}

void HoverboardRewardContainer::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    const BoardUpgradeIdentifier board = reward->GetBoardUpgradeId();
    _boardRenderImage->ShowBoard(board);
    ShowItemMultipliers(_multiplierWidget, board, TemporaryMultiplierType::Hoverboard);
    // Captured by value, so the name can be built again after the reward is gone.
    if (ShowName()) _nameText->SetText([board] { return LocalizationHelper::GetNameFromIdentifier(board); });
}

void HoverboardRewardContainer::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) {
    _boardRenderImage->SetRenderElements(camera, modelRoot);
}

void HoverboardRewardContainer::Cleanup() {
    _boardRenderImage->Cleanup();
}

void HoverboardMegaRewardContainer::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    const BoardUpgradeIdentifier board = reward->GetBoardUpgradeId();
    // The asset name joins board and upgrade: a board "a" with upgrade "b" requests
    // "a_b_preview_big".
    _imageLoader->Request(Format(PreviewString, board.Board, board.Upgrade));
    ShowItemMultipliers(_multiplierWidget, board, TemporaryMultiplierType::Hoverboard);
    if (ShowName()) _nameText->SetText([board] { return LocalizationHelper::GetNameFromIdentifier(board); });
}

}  // namespace Brantel::Vovezur
