/*
 * Fills a panel with a row for each non-null reward item, where the item's type decides the row's
 * text, its icon and whether ownership is checked. Opening the panel places it, shows its canvas
 * and rebuilds the rows only if the list differs from the last one. Closing just hides the canvas,
 * so the rows and the remembered list are kept for the next opening. The rows come from a spawner
 * and are handed back to it before another list is built.
 */
#include "meta/shop/promotions/screens/promotion_info_widget.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/progress/score_multiplier_data.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "ui/widgets/layout/ui_element_spawner.h"

namespace Brantel::Vovezur {

// The optional references are checked for null before use; _text is not, so a row must have it.
DESCRIBE(PromotionInfoItem) {
    FIELD(_ownedTextColor);
    FIELD(_ownedBackgroundColor);
    FIELD(_text);
    FIELD(_textLabel, OptionalReference());
    FIELD(_icon, OptionalReference());
    FIELD(_ownedIndicator, OptionalReference());
    FIELD(_background, OptionalReference());
}

DESCRIBE(PromotionInfoWidget) {
    FIELD(_rowTemplate);
    FIELD(_spawner);
    FIELD(_positionRoot, OptionalReference());
    FIELD(_canvasRoot);
    METHOD(Close);
}

void PromotionInfoItem::SetText(std::string text) {
    _text->SetText([text = std::move(text)] { return text; });
}

void PromotionInfoItem::SetData(const RewardItemData& item) {
    // Both start hidden: only currency and score multipliers turn the icon on, and only owned
    // characters and boards turn the mark on.
    if (_ownedIndicator) _ownedIndicator->SetActive(false);
    if (_icon) _icon->GetObject().SetActive(false);
    const Ref<UIItemVisualsSystem> visuals = GetSystem<UIItemVisualsSystem>();
    switch (item.Type) {
        case RewardType::LootBox: {
            // The lambda takes its own copy of the id, because the item is only a reference and
            // may be gone when the text is asked for.
            const std::string id = item.ID;
            _text->SetText([id] { return LocalizationHelper::GetLootBoxDescription(id); });
            break;
        }
        case RewardType::Currency:
            if (_icon && visuals) {
                _icon->GetObject().SetActive(true);
                // The icon is requested with a fixed 1 whatever the item's amount, which appears
                // in the text alone: a Value of 500 reads "500".
                _icon->SetSprite(visuals->GetCurrencyPackIcon(item.GetCurrencyType(), 1));
            }
            SetText(std::to_string(item.Value));
            break;
        case RewardType::Character:
            SetCharacterName(item.ID);
            CheckOwnedCharacter(item.ID);
            break;
        case RewardType::Hoverboard: {
            const BoardUpgradeIdentifier board = item.GetBoardUpgradeId();
            _text->SetText([board] {
                return board.IsDefault() ? LocalizationHelper::GetBoardName(board.Board)
                                         : LocalizationHelper::GetBoardAndPowerFormatted(board);
            });
            CheckOwnedBoard(item.ID);
            break;
        }
        case RewardType::ScoreMultiplier:
            if (_icon && visuals) {
                _icon->GetObject().SetActive(true);
                _icon->SetSprite(visuals->GetScoreMultiplierIcon(ScoreMultiplierType::PermanentMissionSetMultiplier));
            }
            SetText(std::to_string(item.Value));
            break;
        default:
            break;
    }
}

void PromotionInfoItem::SetCharacterName(std::string_view id) {
    // The id is parsed before the lambda is made, so the lambda holds the identifier and not a
    // view of the caller's string. A default outfit gives the character's name alone; otherwise a
    // character "A" with an outfit "B" reads "A + B".
    const CharacterOutfitIdentifier outfit = CharacterOutfitIdentifier::FromID(id);
    _text->SetText([outfit] {
        const std::string name = LocalizationHelper::GetCharacterName(outfit.Character);
        if (outfit.IsDefault()) return name;
        return name + " + " + LocalizationHelper::GetOutfitName(outfit.Character, outfit.Outfit);
    });
}

void PromotionInfoItem::CheckOwnedCharacter(std::string_view id) {
    const bool owned = AppManagers::Characters().IsOwned(CharacterOutfitIdentifier::FromID(id));
    if (owned) {
        SetOwned(true);
    } else if (_ownedIndicator) {
        _ownedIndicator->SetActive(false);
    }
}

void PromotionInfoItem::CheckOwnedBoard(std::string_view id) {
    const bool owned = AppManagers::Boards().IsOwned(BoardUpgradeIdentifier::FromID(id));
    if (owned) {
        SetOwned(true);
    } else if (_ownedIndicator) {
        _ownedIndicator->SetActive(false);
    }
}

// False only hides the mark; the colours are touched for true alone.
void PromotionInfoItem::SetOwned(bool owned) {
    if (_ownedIndicator) _ownedIndicator->SetActive(owned);
    if (!owned) return;
    if (_textLabel) _textLabel->SetColor(_ownedTextColor);
    if (_background) _background->SetColor(_ownedBackgroundColor);
}

void PromotionInfoWidget::SetData(const RewardList& items, Ref<Transform> reference) {
    // Without a reference or a position root the panel opens where it already stands.
    if (reference && _positionRoot) _positionRoot->SetPosition(reference->Position());
    _canvasRoot->SetActive(true);
    if (items != _shown) ApplyPromotionData(items);
}

void PromotionInfoWidget::ApplyPromotionData(const RewardList& items) {
    _shown = items;
    // The old rows must go before the first spawn, since _rows takes the new ones and Cleanup
    // empties all of it.
    Cleanup();
    for (const Shared<RewardItemData>& item : items) {
        // Null entries get no row, so a list of three with one null gives two rows.
        if (!item) continue;
        const Ref<PromotionInfoItem> row = _spawner->Spawn(_rowTemplate);
        row->SetData(*item);
        _rows.push_back(row);
    }
}

void PromotionInfoWidget::Cleanup() {
    for (const Ref<PromotionInfoItem>& row : _rows) {
        if (row) _spawner->Despawn(row->GetObject());
    }
    // Forgetting the rows keeps the next cleanup from despawning them a second time.
    _rows.clear();
}

void PromotionInfoWidget::Close() {
    _canvasRoot->SetActive(false);
}

}  // namespace Brantel::Vovezur
