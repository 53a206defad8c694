/*
 * Routes a product's main reward item to one of three preview widgets: a board, a character or a
 * token multiplier. The controller switches the matching widget on, hands it the render camera,
 * and then gives it the item to draw; board and character previews pass that on to their render
 * images. SetRenderRig has to run before a show for its camera and parent to count. A show hides
 * nothing, so Clear goes between products of different kinds.
 */
#include "presentation/menu/mesh_preview.h"

#include <fmt/core.h>

#include "core/assets/image_loaders.h"
#include "meta/events/season_hunt/screens/multiplier_upgrade_screens.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "presentation/boards/hoverboard_loader.h"
#include "presentation/character/character_graphics.h"
#include "presentation/menu/menu_character.h"
#include "privacy/localization/localization_helper.h"
#include "ui/widgets/effects/render_image.h"

namespace Brantel::Vovezur {

DESCRIBE(MeshCharacterPreview) {
    FIELD(_graphicsParent, OptionalReference());
    FIELD(_modelRoot, OptionalReference());
    FIELD(_renderImage);
}

DESCRIBE(MeshBoardPreview) {
    FIELD(_graphicsParent, OptionalReference());
    FIELD(_modelRoot, OptionalReference());
    FIELD(_renderImage);
}

DESCRIBE(MeshPreviewController) {
    FIELD(_characterWidget);
    FIELD(_boardWidget);
    FIELD(_tokenBoostWidget, OptionalReference());
    FIELD(_renderCamera, OptionalReference());
}

namespace {

// Takes a null reference because the token boost widget is optional.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// --- Previews ---

void MeshCharacterPreview::SetData(const CharacterOutfitIdentifier& character) {
    _renderImage->ShowCharacter(character, OutfitVisualMode::Menu, false);
}

void MeshBoardPreview::SetData(const BoardUpgradeIdentifier& board) {
    _renderImage->ShowBoard(board);
}

namespace {

// Matches the exact IDs, so any other upgrade reward is not shown.
bool IsTokenBoost(const RewardItemData& item) {
    return item.Type == RewardType::Upgrade &&
           (item.ID == "token_multiplier_low" || item.ID == "token_multiplier_high");
}

}  // namespace

// These three kinds mirror the branches of ShowFromRewardItem; a new kind has to be added to both.
bool MeshPreviewController::CanShow(const ProductData& product) {
    const Shared<RewardItemData> item = product.GetMainItem();
    return item && (item->IsBoard() || item->IsCharacter() || IsTokenBoost(*item));
}

// The parent is only stored here; the model roots move under it when the next show calls
// SetRenderCamera.
void MeshPreviewController::SetRenderRig(Ref<Camera> camera, Ref<Transform> graphicsParent) {
    _renderCamera = camera;
    _characterWidget->SetGraphicsParent(graphicsParent);
    _boardWidget->SetGraphicsParent(graphicsParent);
}

void MeshPreviewController::Clear() {
    _characterWidget->Cleanup();
    _characterWidget->GetObject().SetActive(false);
    _boardWidget->Cleanup();
    _boardWidget->GetObject().SetActive(false);
    SetActive(_tokenBoostWidget, false);
}

void MeshPreviewController::ShowFromRewardItem(const ProductData& product) {
    const Shared<RewardItemData> item = product.GetMainItem();
    if (!item) return;
    if (item->IsBoard()) {
        _boardWidget->GetObject().SetActive(true);
        // Goes before SetData, because ShowBoard moves its model under the root that this call
        // hands to the render image.
        _boardWidget->SetRenderCamera(_renderCamera);
        _boardWidget->SetData(item->GetBoardUpgradeId());
    } else if (item->IsCharacter()) {
        _characterWidget->GetObject().SetActive(true);
        _characterWidget->SetRenderCamera(_renderCamera);
        _characterWidget->SetData(item->GetCharacterOutfitId());
    } else if (IsTokenBoost(*item)) {
        SetActive(_tokenBoostWidget, true);
        if (const Ref<MeshTokenBoostPreview> preview =
                _tokenBoostWidget ? _tokenBoostWidget->GetComponent<MeshTokenBoostPreview>() : nullptr) {
            // This preview takes the product's ID, not the item's, and needs no render camera from
            // here.
            preview->SetData(product.Id);
        }
    }
}

}  // namespace Brantel::Vovezur
