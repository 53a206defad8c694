/*
 * Fills the reward widget's containers, each class for its own kind of reward. SetData first
 * passes the reward to the base class, then reads the id or amount, asks for the picture, model or
 * render image, and sets the name as the display mode allows. The containers that draw characters
 * and boards with a render image hand it the camera and model root and release it in Cleanup. The
 * reward has to be non-null, as the containers follow it without a test.
 */
#include "meta/rewards/widgets/reward_containers.h"

#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "backend/gamedata/game_data_manager.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/progress/score_multiplier_data.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/visuals/item_visuals.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/rewards/widgets/loot_box_content_popup.h"
#include "meta/widgets/currency_image.h"
#include "meta/widgets/multiplier_widgets.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/canvas/graphics/image.h"
#include "platform/scene/transform.h"
#include "presentation/menu/render_images.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/localization/localized_texts.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {
namespace {

/// What the score multiplier manager adds for the item; nothing for an item without an id.
void ShowItemMultipliers(const Ref<AddedMultiplierWidget>& widget, const IItemSkinIdentifier& item,
                         TemporaryMultiplierType type) {
    // The board and character containers describe this widget as optional, so a layout without one
    // ends here.
    if (!widget) return;
    if (item.ItemId().empty()) {
        // Hiding, and not just skipping, keeps a container that was filled before from showing the
        // former item's multiplier.
        widget->Hide();
    } else {
        widget->SetItemMultipliers(item, type);
    }
}

const Log& Logger() {
    return AppLegacyLoggers::Instance().UI;
}

std::string FormattedNumber(int value) {
    return AppManagers::Localization().FormatNumber(value);
}

}  // namespace

// In these descriptions, a reference marked optional is tested before each use below, while one
// without the mark is followed at once and has to be set in the layout.
DESCRIBE(CurrencyRewardContainer) {
    FIELD(_currencyImage, OptionalReference());
    FIELD(_inlineCurrencyIcon, OptionalReference());
    FIELD(_currencyNameText, OptionalReference());
    FIELD(_defaultAmountFormat);
    FIELD(_ignoreCustomCurrencyFormat);
}

DESCRIBE(HoverboardRewardContainer) {
    FIELD(_boardRenderImage);
    FIELD(_multiplierWidget, OptionalReference());
}

DESCRIBE(HoverboardMegaRewardContainer) {
    FIELD(_imageLoader);
    FIELD(_multiplierWidget, OptionalReference());
}

DESCRIBE(CharacterRewardContainer) {
    FIELD(_characterRenderImage);
    FIELD(_characterVisualMode);
    FIELD(_multiplierWidget, OptionalReference());
}

DESCRIBE(LootBoxRewardContainer) {
    FIELD(_showText);
    FIELD(_infoButton, OptionalReference());
}

DESCRIBE(NonConsumableRewardContainer2D) {
    FIELD(_iconLoader, OptionalReference());
    FIELD(_loadLowRes);
}

DESCRIBE(ScoreMultiplierContainer) {
    FIELD(_iconLoader);
}

DESCRIBE(PowerupRewardContainer) {
    FIELD(_iconLoader);
}

DESCRIBE(CityRewardContainer) {
    FIELD(_iconLoader, OptionalReference());
}

void CurrencyRewardContainer::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    const CurrencyType type = reward->GetCurrencyType();
    const Shared<BaseCurrencyVisuals> visuals =
        _itemVisualsSystem ? _itemVisualsSystem->GetCurrencyVisuals(type) : nullptr;
    // Everything below depends on the visuals, so an unknown currency, or no visuals system, is
    // logged and leaves text and art as they were.
    if (!visuals) return Logger().ErrorFormat("Currency type not support in currency reward : {0}", EnumName(type));
    // Stored before SetAmountText runs, since that method picks its format from this field.
    _customFormat = visuals->CustomFormat();
    SetAmountText(type, reward->Value);
    // One form is shown: the model if asked for, else the pack image, else the plain icon. An
    // override sprite takes the place of the two flat pictures but not of the model.
    if (_show3DModel) {
        Show3DModel(_itemVisualsSystem->GetCurrencyPackMenuModel(type, reward->Value));
    } else if (_currencyImage) {
        _currencyImage->SetCurrencyAsPack(type, reward->Value);
        // Comes after SetCurrencyAsPack, so that the override is the last sprite set and not the
        // pack's own.
        if (_overrideSprite) _currencyImage->ForceSetSprite(_overrideSprite);
    } else if (_iconImage) {
        _iconImage->SetSprite(_overrideSprite ? _overrideSprite
                                              : _itemVisualsSystem->GetCurrencyPackIcon(type, reward->Value));
    }
    if (_inlineCurrencyIcon) {
        _inlineCurrencyIcon->SetSprite(visuals->Icon());
        _inlineCurrencyIcon->GetObject().SetActive(visuals->ShowIconWithAmount());
    }
}

// The sprite is applied to what is on screen and also kept, so that each later SetData puts it
// back over the pack's art.
void CurrencyRewardContainer::SetCurrencyImage(Shared<Sprite> sprite) {
    _overrideSprite = std::move(sprite);
    // Null drops the stored override, but the picture on screen stays until SetData chooses the
    // pack's art again.
    if (!_overrideSprite) return;
    if (_currencyImage) {
        _currencyImage->ForceSetSprite(_overrideSprite);
    } else if (_iconImage) {
        _iconImage->SetSprite(_overrideSprite);
    }
}

void CurrencyRewardContainer::SetAmountText(CurrencyType type, int amount) {
    // Filled before the ShowName test, so this label gets the currency's name in every display
    // mode.
    if (_currencyNameText) {
        _currencyNameText->SetText([type] { return LocalizationHelper::GetCurrencyRewardName(type); });
    }
    if (!ShowName()) return;
    // The currency's own format wins unless the container ignores it or it is empty. With the
    // default "{0}", an amount of 500 shows as the bare number.
    const std::string format =
        !_customFormat.empty() && !_ignoreCustomCurrencyFormat ? _customFormat : _defaultAmountFormat;
    // The format is copied into the function, but the display mode is read through this each time
    // the text is built. The number is formatted inside as well, so that its separators can change
    // with the language.
    _nameText->SetText([this, type, amount, format] {
        const std::string number = FormattedNumber(amount);
        switch (_nameDisplayMode) {
            case NameDisplayMode::ShowNameWithAmount:
                return Format(NamedCurrencyFormat, number, LocalizationHelper::GetCurrencyRewardName(type));
            case NameDisplayMode::ShowRewardText:
                return LocalizationHelper::GetCurrencyRewardText(type, number);
            // Gives an empty text; the label's object is not switched off here.
            case NameDisplayMode::HideAll:
                return std::string();
            default:
                return Format(format, number);
        }
    });
}

void HoverboardRewardContainer::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    const BoardUpgradeIdentifier board = reward->GetBoardUpgradeId();
    _boardRenderImage->ShowBoard(board);
    ShowItemMultipliers(_multiplierWidget, board, TemporaryMultiplierType::Hoverboard);
    // The function holds its own copy of the identifier, so it needs neither the reward nor this
    // container when it runs later.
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
    // The file name joins board and upgrade: a board "wave" with the upgrade "glow" asks for
    // "wave_glow_preview_big".
    _imageLoader->Request(Format(PreviewString, board.Board, board.Upgrade));
    ShowItemMultipliers(_multiplierWidget, board, TemporaryMultiplierType::Hoverboard);
    if (ShowName()) _nameText->SetText([board] { return LocalizationHelper::GetNameFromIdentifier(board); });
}

void CharacterRewardContainer::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    const CharacterOutfitIdentifier character = reward->GetCharacterOutfitId();
    // The same identifier drives the picture, the multiplier and the name, so the three cannot
    // disagree about the outfit.
    _characterRenderImage->ShowCharacter(character, _characterVisualMode, true);
    ShowItemMultipliers(_multiplierWidget, character, TemporaryMultiplierType::Character);
    if (ShowName()) _nameText->SetText([character] { return LocalizationHelper::GetNameFromIdentifier(character); });
}

void CharacterRewardContainer::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) {
    _characterRenderImage->SetRenderElements(camera, modelRoot);
}

void CharacterRewardContainer::Cleanup() {
    _characterRenderImage->Cleanup();
}

void LootBoxRewardContainer::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    // The reward carries just the box's id; name, art and contents come from the game data record
    // found by it.
    const Shared<LootBoxData> box = GameDataManager::Instance().LootBoxes()->GetLootBoxData(reward->ID);
    if (!box) {
        return Logger().Error("No loot box data found for " + reward->ID + ". Skipping reward item display.");
    }
    if (_show3DModel) {
        Show3DModel(_itemVisualsSystem ? _itemVisualsSystem->GetLootBoxMenuModel(box->VisualId) : nullptr);
    } else if (_iconImage && _itemVisualsSystem) {
        // Art goes by the record's visual id and not by the reward's id, so boxes with different
        // ids can share a picture.
        _iconImage->SetSprite(_itemVisualsSystem->GetLootBoxIcon(box->VisualId));
    }
    // Capturing the shared record keeps it alive for as long as the label may ask for its name.
    if (_nameText && _showText) _nameText->SetText([box] { return AppManagers::Localization().GetString(box->Name); });
    if (_nameText && _nameDisplayMode == NameDisplayMode::HideName) _nameText->GetObject().SetActive(false);
    if (!_infoButton) return;
    // Removed before adding, as a container filled twice would otherwise hold two listeners and
    // open two popups on one click.
    _infoButton->OnClick.RemoveAll(this);
    _infoButton->OnClick.Add(this, [box] { LootTableContentPopupStateInfo::Open(box); });
}

void LootBoxRewardContainer::OnDestroyed() {
    // The listener captures the box and is registered under this container, so it is taken off
    // when the container goes.
    if (_infoButton) _infoButton->OnClick.RemoveAll(this);
}

void NonConsumableRewardContainer2D::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    if (_iconLoader) {
        // An empty name means that there is no preview to ask for, so neither the fallback nor the
        // request is made.
        if (const std::string file = RewardHelper::GetPreviewFileName(*reward, _loadLowRes); !file.empty()) {
            const char* silhouette = reward->IsCharacter() ? CharacterFallbackImage : BoardFallbackImage;
            const std::string size = _loadLowRes ? "preview_small" : "preview_big";
            // Registered before the request, so that the silhouette is known by the time the
            // loader looks for the file. In low resolution a character falls back to
            // "silhouette_default_preview_small"; in high resolution a board falls back to
            // "board_default_silhouette_preview_big".
            _iconLoader->RegisterAssetFallback(file, Strings::ToLower(Format("{0}_{1}", silhouette, size)));
            _iconLoader->Request(file);
        }
    }
    if (_nameDisplayMode == NameDisplayMode::HideName) {
        if (_nameText) _nameText->GetObject().SetActive(false);
    } else if (_nameText) {
        _nameText->SetText([reward] { return RewardsManager::GetLocalizedRewardName(*reward); });
    }
}

void ScoreMultiplierContainer::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    _iconLoader->Request(IconId);
    // True only with a label present and a mode other than HideName; it decides both whether the
    // text is set and whether the label is visible.
    const bool named = _nameDisplayMode != NameDisplayMode::HideName && _nameText;
    if (named) _nameText->SetText([value = reward->Value] { return "+" + std::to_string(value); });
    // Set in both directions, so a label hidden by one fill comes back when a later one shows the
    // name.
    if (_nameText) _nameText->GetObject().SetActive(named);
    _iconLoader->GetObject().SetActive(true);
}

void PowerupRewardContainer::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    if (ShowName()) _nameText->SetText([reward] { return LocalizationHelper::GetRewardName(*reward, false); });
    // The loader gets the name that PowerupIconId makes from the reward's id, not the id itself.
    _iconLoader->Request(PowerupIconId(reward->ID));
}

void PowerupRewardContainer::Cleanup() {
    _iconLoader->Clean();
}

void CityRewardContainer::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    _cityId = reward->ID;
    // The function takes a copy of the id, so a later SetData that changes _cityId does not alter
    // a text already handed out.
    if (ShowName()) _nameText->SetText([id = _cityId] { return LocalizationHelper::GetCityName(id); });
    if (_iconLoader) _iconLoader->Request(_cityId);
}

}  // namespace Brantel::Vovezur
