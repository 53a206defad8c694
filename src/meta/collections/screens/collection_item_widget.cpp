/*
 * Shows one collection item with its points, bonus and picture, and reacts to clicks on it. Init
 * binds the widget to an item and subscribes it to the inventory, to claims and to its button;
 * Clear takes the subscriptions back. The visual state is derived from the item whenever it is
 * needed, so events merely trigger a redraw. A click either claims the points of an owned item or
 * opens a popup about it.
 */
#include "meta/collections/screens/collection_item_widget.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/collections/collections_manager.h"
#include "meta/collections/screens/collection_color_schema.h"
#include "meta/collections/screens/collection_content_background.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/screens/item_purchase_popup.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/wallet/currency.h"
#include "meta/widgets/flying_currency_counter.h"
#include "meta/widgets/flying_sprite_controller.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/ui_manager.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionItemWidget) {
    FIELD(_background);
    FIELD(_collectionPoints);
    FIELD(_cpSpwan);
    FIELD(_button);
    FIELD(_colorReceiver, OptionalReference());
    FIELD(_multiplierBonusText, OptionalReference());
    METHOD(HandleButtonClicked);
}

namespace {

// Fallback picture while the character's own preview is not available.
constexpr auto CharacterSilhouette = "silhouette_default_preview_big";

constexpr auto BoardSilhouette = "board_default_silhouette_preview_big";

CollectionsManager& Collections() {
    return AppManagers::Collections();
}

std::string FormatNumber(int value) {
    return AppManagers::Localization().FormatNumber(value);
}

}  // namespace

// An item.

CollectionItemWidget::CollectionItemWidget() = default;

CollectionItemWidget::~CollectionItemWidget() = default;

// Can be called again on the same widget: the leading Clear drops the old subscriptions, so
// handlers do not pile up. The item must not be null, as its type and id are read at once.
void CollectionItemWidget::Init(std::string collectionId, Shared<CollectionItemInstance> item, int points, int bonus,
                                const std::string& colorSchemaId) {
    Clear();
    _itemInstance = std::move(item);
    _collectionID = std::move(collectionId);
    _collectionPointsCount = points;
    _collectionPoints->SetText(FormatNumber(points));
    // An empty id leaves the current colours in place, which is how the inspect panel calls it.
    if (_colorReceiver && !colorSchemaId.empty()) _colorReceiver->ApplySchema(colorSchemaId);
    const bool isCharacter = _itemInstance->Type == ProductType::Character;
    if (isCharacter) {
        // The id is parsed once and kept behind the common identifier type, so the later code
        // needs just ItemId and SkinId. Anything that is not a character is treated as a board.
        _skinIdentifier =
            std::make_unique<CharacterOutfitIdentifier>(CharacterOutfitIdentifier::FromID(_itemInstance->Id));
    } else {
        _skinIdentifier = std::make_unique<BoardUpgradeIdentifier>(BoardUpgradeIdentifier::FromID(_itemInstance->Id));
    }
    if (_multiplierBonusText) {
        // Set in both directions, because a reused widget may have shown a bonus before; a bonus
        // of 0 hides the label.
        _multiplierBonusText->GetObject().SetActive(bonus != 0);
        if (bonus != 0) _multiplierBonusText->SetTextDirectly(Format(BonusFormat, bonus));
    }
    UpdateDisplay();
    if (isCharacter) {
        CharactersManager& characters = AppManagers::Characters();
        const auto onAdded = [this](const CharacterOutfitIdentifier& identifier, RewardOrigin) {
            HandleItemAdded(identifier, true);
        };
        // A character and an outfit arrive through separate events, but either can make this item
        // owned, so both lead to the same handler.
        characters.OnCharacterAdded.Add(this, onAdded);
        characters.OnOutfitAdded.Add(this, onAdded);
    } else {
        BoardsManager& boards = AppManagers::Boards();
        const auto onAdded = [this](const BoardUpgradeIdentifier& identifier, RewardOrigin) {
            HandleItemAdded(identifier, false);
        };
        boards.OnBoardAdded.Add(this, onAdded);
        boards.OnBoardUpgradeAdded.Add(this, onAdded);
    }
    // Reacts to any claimed item, not just its own; the redraw reads the state of its own item, so
    // a foreign claim does no harm.
    Collections().OnItemClaimed.Add(this,
                                    [this](const std::string&, const CollectionItemInstance&) { UpdateDisplay(); });
    _button->OnClick.Add(this, &CollectionItemWidget::HandleButtonClicked);
    _subscribed = true;
}

// Does nothing unless Init has subscribed, and nothing once the app managers are gone, since
// reaching for the events would need them. The item and its identifier are kept.
void CollectionItemWidget::Clear() {
    if (!_subscribed || !AppManagers::HasInstance()) return;
    _subscribed = false;
    AppManagers::Characters().OnCharacterAdded.RemoveAll(this);
    AppManagers::Characters().OnOutfitAdded.RemoveAll(this);
    AppManagers::Boards().OnBoardAdded.RemoveAll(this);
    AppManagers::Boards().OnBoardUpgradeAdded.RemoveAll(this);
    Collections().OnItemClaimed.RemoveAll(this);
    if (_button) _button->OnClick.RemoveAll(this);
}

// Claimed is tested before ownership, so a claimed item shows as unlocked and does not become
// claimable again. Without an item the state is the one drawn in grey.
CollectionVisualState CollectionItemWidget::GetState() const {
    if (!_itemInstance) return CollectionVisualState::InProgress;
    if (_itemInstance->Claimed) return CollectionVisualState::Unlocked;
    if (Collections().IsCollectionItemOwned(*_itemInstance)) return CollectionVisualState::ClaimableUpgrade;
    return CollectionVisualState::InProgress;
}

// The picture id is put together from the identifier: item "a" with skin "b" gives
// "a_b_preview_big". The silhouette of the fitting type is the fallback.
void CollectionItemWidget::UpdateDisplay() {
    if (!_itemInstance || !_skinIdentifier) return;
    _background->Init(_skinIdentifier->ItemId() + "_" + _skinIdentifier->SkinId() + "_preview_big",
                      _itemInstance->Type == ProductType::Hoverboard ? BoardSilhouette : CharacterSilhouette,
                      GetState());
}

// An owned, unclaimed item is claimed on the spot; a claimed or still missing one opens the popup
// with its skin preselected and selecting disabled. Skins can be browsed for characters but not
// for boards.
void CollectionItemWidget::HandleButtonClicked() {
    if (!_itemInstance || !_skinIdentifier) return;
    if (GetState() == CollectionVisualState::ClaimableUpgrade) return ClaimCollectionPoints();
    const bool isCharacter = _itemInstance->Type == ProductType::Character;
    auto info = MakeShared<SkinnableItemPurchasePopupStateInfo>();
    if (isCharacter) {
        info->Item = AppManagers::Characters().GetCharacter(_skinIdentifier->ItemId());
    } else {
        info->Item = AppManagers::Boards().GetBoard(_skinIdentifier->ItemId());
    }
    // An item that is not listed (no source offers it now) has nothing to show.
    if (!info->Item) return;
    info->ShowCollectionInfo = true;
    info->SelectedSkinId = _skinIdentifier->SkinId();
    info->AllowSelect = false;
    info->AllowSkins = isCharacter;
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiNonConsumableInspectPopupView, info);
}

// The claim comes first and decides: if it is refused, no animation plays. A missing UI skips just
// the animation, while the claim stands.
void CollectionItemWidget::ClaimCollectionPoints() {
    if (!Collections().TryClaimCollectionItem(_collectionID, *_itemInstance)) return;
    const Ref<UIManager> ui = UIManager::Instance();
    if (!ui || !ui->FlyingSprite()) return;
    // The sprites and the counter use the same point count that Init put on the label, and both
    // start at _cpSpwan.
    ui->FlyingSprite()->TriggerFlyingSprite(CurrencyType::CollectionPoints, _collectionPointsCount, _cpSpwan);
    ui->FlyingSprite()->TriggerCurrencyCounter(
        {FlyingRewardViewData{RewardType::Currency, CurrencyType::CollectionPoints, _collectionPointsCount}},
        _cpSpwan->Position());
}

// The event fires for any added item, so type, item id and skin id must all match before anything
// changes. The type is compared as well because a character and a board could carry equal ids.
void CollectionItemWidget::HandleItemAdded(const IItemSkinIdentifier& identifier, bool isCharacter) {
    if (!_skinIdentifier || !_itemInstance) return;
    if (isCharacter != (_itemInstance->Type == ProductType::Character)) return;
    if (identifier.ItemId() != _skinIdentifier->ItemId() || identifier.SkinId() != _skinIdentifier->SkinId()) return;
    Collections().SetLastUpdate(*_itemInstance);
    // Only the state can have changed here, so the picture ids given at Init are reused.
    _background->UpdateDisplay(GetState());
}

}  // namespace Brantel::Vovezur
