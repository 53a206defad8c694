/*
 * Shows one reward of several kinds in a single widget. SetData clears what the former reward left
 * and hands the new one to the Show method for its type, which picks a model, render image, loaded
 * icon or sprite and then sets the texts. Number and currency texts go through a few small
 * methods, which RewardItemWidgetSeparateText has in its own form to split name and number over
 * two labels. RewardImage stands apart: it draws the icon of a reward type and redraws when the
 * visuals system reports new art for that type.
 */
#include "meta/rewards/widgets/reward_item_widget.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/screens/season_hunt_token_visuals.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/progress/score_multiplier_data.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/visuals/currency_visuals.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/product_modifier.h"
#include "meta/widgets/currency_image.h"
#include "meta/widgets/multiplier_widgets.h"
#include "platform/assets/asset.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "platform/scene/transform.h"
#include "presentation/menu/render_images.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {
namespace {

// Compared with the reward's id in ShowUpgrade. The doublers' names and the coin icon are fixed
// here, as no product record is looked up for them.
constexpr auto kCoinDoublerId = "doubleCoins";
constexpr auto kCoinDoublerNameKey = "products.coinDoubler.name";
constexpr auto kCoinDoublerIcon = "icon_upgrade_double_coins";
constexpr auto kTokenDoublerNameKey = "ui.tokenDoubler.name";

// Whole ids are compared, so a further token multiplier has to be added here or ShowUpgrade passes
// it by.
bool IsTokenMultiplier(std::string_view id) {
    return id == "token_multiplier_high" || id == "token_multiplier_low" || id == "token_multiplier_ads";
}

std::string FormattedNumber(int value) {
    return AppManagers::Localization().FormatNumber(value);
}

}  // namespace

// Every reference is optional, since a layout may hold just some of these parts. The methods below
// therefore test each part before they use it.
DESCRIBE(RewardItemWidget) {
    FIELD(_nonCityRewardDisplayRoot, OptionalReference());
    FIELD(_nameText, OptionalReference());
    FIELD(_iconImage, OptionalReference());
    FIELD(_currencyImage, OptionalReference());
    FIELD(_inlineTextIcon, OptionalReference());
    FIELD(_modelRoot, OptionalReference());
    FIELD(_characterVisualMode);
    FIELD(_characterRenderImage, OptionalReference());
    FIELD(_hoverboardRenderImage, OptionalReference());
    FIELD(_iconImageLoader, OptionalReference());
    FIELD(_multiplierWidget, OptionalReference());
    FIELD(_tokenLoader, OptionalReference());
    FIELD(_ignoreCustomCurrencyFormat);
    FIELD(_showCurrencyType);
}

DESCRIBE(RewardItemWidgetSeparateText) {
    FIELD(_numberFormat);
}

DESCRIBE(RewardImage) {
    FIELD(_rewardType);
}

void RewardItemWidget::SetData(Shared<RewardItemData> reward, bool show3DModel, bool showText) {
    // Looked up on the first fill and again on later ones while it is still null; the Show methods
    // allow for it being absent.
    if (!_itemVisualsSystem) _itemVisualsSystem = GetSystem<UIItemVisualsSystem>();
    // Runs before the null test, so that SetData with no reward still takes down the former render
    // image, inline icon and currency pack.
    Cleanup();
    if (!reward) return;
    switch (reward->Type) {
        case RewardType::LootBox:
            return ShowLootBox(*reward, show3DModel, showText);
        case RewardType::Currency:
            return ShowCurrency(*reward, show3DModel);
        case RewardType::Character:
            return ShowCharacter(*reward);
        case RewardType::Hoverboard:
            return ShowBoard(*reward);
        case RewardType::Upgrade:
            return ShowUpgrade(*reward);
        case RewardType::SeasonHuntToken:
            return ShowSeasonTokens(*reward, show3DModel);
        case RewardType::ScoreMultiplier:
            return ShowScoreMultiplier(*reward);
        // Other types end here with the widget just cleaned up, and nothing is logged.
        default:
            return;
    }
}

void RewardItemWidget::ShowSeasonTokens(const RewardItemData& reward, bool show3DModel) {
    // Without a season the widget stays empty.
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    if (!season || !season->Data) return;
    // Cleanup has switched this root off, so a path that draws beneath it has to switch it on
    // again.
    if (_nonCityRewardDisplayRoot) _nonCityRewardDisplayRoot->SetActive(true);
    if (show3DModel) {
        if (_tokenLoader) _tokenLoader->LoadToken();
    } else if (_iconImageLoader) {
        // The flat picture goes by the current season's preview id, so the same reward looks
        // different from season to season.
        _iconImageLoader->Request(season->TokenPreviewId());
    }
    SetSeasonTokenText(reward.Value);
}

// Both render images get the same camera and root, because it is the reward's type that later
// decides which of them draws.
void RewardItemWidget::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) {
    if (_characterRenderImage) _characterRenderImage->SetRenderElements(camera, modelRoot);
    if (_hoverboardRenderImage) _hoverboardRenderImage->SetRenderElements(camera, modelRoot);
}

// Brings the widget back to a neutral state before each fill. Whatever a Show method turns on or
// off for its own reward needs its counterpart here, or it carries over to the next one.
void RewardItemWidget::Cleanup() {
    if (_characterRenderImage) _characterRenderImage->Cleanup();
    if (_hoverboardRenderImage) _hoverboardRenderImage->Cleanup();
    if (_inlineTextIcon) _inlineTextIcon->GetObject().SetActive(false);
    if (_nonCityRewardDisplayRoot) _nonCityRewardDisplayRoot->SetActive(false);
    // Characters, boards and currency packs turn the icon off; without this line it would stay off
    // for a later reward that needs it.
    if (_iconImage) _iconImage->SetEnabled(true);
    // A season's token still loading would land on the picture of whatever the widget shows next.
    if (_tokenLoader) _tokenLoader->Clean();
    // The currency's pack picture stands over the icon; left up, a reward shown after a currency would sit under the
    // coins of the one before.
    if (_currencyImage) {
        _currencyImage->Cleanup();
        _currencyImage->GetObject().SetActive(false);
    }
}

void RewardItemWidget::OnDisabled() {
    // Cleanup leaves this loader alone, so its load is dropped when the widget is disabled and not
    // between two rewards.
    if (_iconImageLoader) _iconImageLoader->Clean();
}

// The one place where the name label is tested, so that callers need not. The function may run
// again long after the call, so it must not capture a reference to the reward.
void RewardItemWidget::SetName(std::function<std::string()> text) {
    if (_nameText) _nameText->SetText(std::move(text));
}

void RewardItemWidget::ShowLootBox(const RewardItemData& reward, bool show3DModel, bool showText) {
    if (_nonCityRewardDisplayRoot) _nonCityRewardDisplayRoot->SetActive(true);
    _lootBoxData = GameDataManager::Instance().LootBoxes()->GetLootBoxData(reward.ID);
    // Model, icon and name are all read from the record, so an unknown id is logged and none of
    // them is set.
    if (!_lootBoxData) {
        return AppLegacyLoggers::Instance().UI.Error("No loot box data found for " + reward.ID +
                                                     ". Skipping reward item display.");
    }
    // The model comes first, then the loader, then a sprite set directly; the first that applies
    // is the only one used.
    if (show3DModel) {
        // The model stays until the widget goes, as nothing else shows in its place.
        const Ref<SceneObject> model =
            _itemVisualsSystem ? _itemVisualsSystem->GetLootBoxMenuModel(_lootBoxData->VisualId) : nullptr;
        if (model && _modelRoot) Instantiate(model, _modelRoot);
    } else if (_iconImageLoader) {
        _iconImageLoader->Request(_lootBoxData->VisualId);
    } else if (_iconImage && _itemVisualsSystem) {
        // A widget without a loader would otherwise keep the picture of the reward that it showed before the box.
        _iconImage->SetSprite(_itemVisualsSystem->GetLootBoxIcon(_lootBoxData->VisualId));
    }
    // Without text, the name and number labels are both left as they are.
    if (!showText) return;
    // Captures the record itself and not the member, which the next loot box overwrites.
    SetName([box = _lootBoxData] { return AppManagers::Localization().GetString(box->Name); });
    // The amount passes through GetNumberFormat, so a widget with its own number pattern applies
    // it to loot boxes too.
    if (_numberText) _numberText->SetText(GetNumberFormat(reward.Value));
}

void RewardItemWidget::ShowCurrency(const RewardItemData& reward, bool show3DModel) {
    if (_nonCityRewardDisplayRoot) _nonCityRewardDisplayRoot->SetActive(true);
    const CurrencyType type = reward.GetCurrencyType();
    const Shared<BaseCurrencyVisuals> visuals =
        _itemVisualsSystem ? _itemVisualsSystem->GetCurrencyVisuals(type) : nullptr;
    // Without visuals every step below follows a null record and throws, which would cost the whole widget, text
    // included; the currency containers' message names the currency that the content lacks them for.
    if (!visuals) {
        return AppLegacyLoggers::Instance().UI.ErrorFormat("Currency type not support in currency reward : {0}",
                                                           EnumName(type));
    }
    if (show3DModel) {
        const Ref<SceneObject> model = _itemVisualsSystem->GetCurrencyPackMenuModel(type, reward.Value);
        if (model && _modelRoot) Instantiate(model, _modelRoot);
    } else if (_currencyImage) {
        // Cleanup switched this object off, so it has to be on again for the pack to be seen.
        _currencyImage->GetObject().SetActive(true);
        _currencyImage->SetCurrencyAsPack(type, reward.Value);
        // The icon keeps the picture of the reward shown before, or the template's own; left on, it would stand
        // beside the pack as a second, wrong reward.
        if (_iconImage) _iconImage->SetEnabled(false);
    } else if (_iconImage) {
        _iconImage->SetSprite(_itemVisualsSystem->GetCurrencyPackIcon(type, reward.Value));
    }
    SetCurrencyText(*visuals, reward.Value);
    // Cleanup hid this icon; the currency's visuals decide whether it stands beside the amount.
    if (_inlineTextIcon) {
        _inlineTextIcon->SetSprite(visuals->Icon());
        _inlineTextIcon->GetObject().SetActive(visuals->ShowIconWithAmount());
    }
}

void RewardItemWidget::ShowCharacter(const RewardItemData& reward) {
    _characterIdentifier = reward.GetCharacterOutfitId();
    // Only the character's id is captured, so the name is the character's and does not mention the
    // outfit.
    SetName([id = _characterIdentifier.Character] { return LocalizationHelper::GetCharacterName(id); });
    // The icon makes way for the render image; the next Cleanup turns it on again.
    if (_iconImage) _iconImage->SetEnabled(false);
    // The multiplier is filled only along with a render image; without one, the name is all that
    // this method sets.
    if (!_characterRenderImage) return;
    _characterRenderImage->ShowCharacter(_characterIdentifier, _characterVisualMode, true);
    if (_multiplierWidget) {
        if (_characterIdentifier.Character.empty()) {
            _multiplierWidget->Hide();
        } else {
            _multiplierWidget->SetItemMultipliers(_characterIdentifier, TemporaryMultiplierType::Character);
        }
    }
}

// Follows the steps of ShowCharacter for a board: the name comes from the board's id alone, while
// render image and multiplier get the upgrade too.
void RewardItemWidget::ShowBoard(const RewardItemData& reward) {
    _boardIdentifier = reward.GetBoardUpgradeId();
    SetName([id = _boardIdentifier.Board] { return LocalizationHelper::GetBoardName(id); });
    if (_iconImage) _iconImage->SetEnabled(false);
    if (!_hoverboardRenderImage) return;
    _hoverboardRenderImage->ShowBoard(_boardIdentifier);
    if (_multiplierWidget) {
        // An empty id has no multiplier to look up, so the widget is hidden and does not keep the
        // one from the item before.
        if (_boardIdentifier.Board.empty()) {
            _multiplierWidget->Hide();
        } else {
            _multiplierWidget->SetItemMultipliers(_boardIdentifier, TemporaryMultiplierType::Hoverboard);
        }
    }
}

// Handles the coin doubler and the three token multipliers; any other upgrade id matches neither
// branch and sets nothing.
void RewardItemWidget::ShowUpgrade(const RewardItemData& reward) {
    if (reward.ID == kCoinDoublerId) {
        SetName([] { return AppManagers::Localization().GetString(kCoinDoublerNameKey); });
        if (_iconImageLoader) _iconImageLoader->Request(kCoinDoublerIcon);
    } else if (IsTokenMultiplier(reward.ID)) {
        SetName([] { return AppManagers::Localization().GetString(kTokenDoublerNameKey); });
        // The token's look comes from the token loader, as for season tokens shown as a model, so
        // no icon name is needed.
        if (_tokenLoader) _tokenLoader->LoadToken();
    }
}

void RewardItemWidget::ShowScoreMultiplier(const RewardItemData& reward) {
    // The figure comes from the product modifier stored under the reward's id, not from the
    // reward's value. If products or modifier are missing it stays 0, and the base widget shows
    // "+0".
    int value = 0;
    if (const Shared<ProductDataCollection> products = GameDataManager::Instance().Products()) {
        if (const Shared<ProductModifier> modifier = products->Modifiers.GetOrDefault(reward.ID)) {
            // The cast cuts off any fraction: a total of 5.7 would show as 5.
            value = static_cast<int>(modifier->GetTotalAddedModifier(ModifierSubType::ScoreMultiplier));
        }
    }
    if (_iconImage) {
        if (_itemVisualsSystem) {
            // The icon is the one for the permanent mission set multiplier, whichever modifier the
            // figure came from.
            _iconImage->SetSprite(
                _itemVisualsSystem->GetScoreMultiplierIcon(ScoreMultiplierType::PermanentMissionSetMultiplier));
        }
        _iconImage->SetEnabled(true);
        _iconImage->GetObject().SetActive(true);
    }
    SetMultiplierText(value);
}

// Plain digits without separators: 1500 gives "1500". The separate-text widget puts its own
// pattern in place of this.
std::string RewardItemWidget::GetNumberFormat(int value) const {
    return std::to_string(value);
}

void RewardItemWidget::SetMultiplierText(int value) {
    SetName([value] { return "+" + std::to_string(value); });
}

void RewardItemWidget::SetCurrencyText(const BaseCurrencyVisuals& visuals, int value) {
    if (!_nameText) return;
    // Value, type and format are copied to members because the text function runs later, when the
    // visuals passed by reference may be gone.
    _currencyValue = value;
    _currencyType = visuals.Type();
    // The currency's own format is used if it has one and the widget does not ignore it; otherwise
    // the default applies.
    _currencyFormat = !visuals.CustomFormat().empty() && !_ignoreCustomCurrencyFormat ? visuals.CustomFormat()
                                                                                      : DefaultCurrencyFormat;
    // Reads the members when it runs, so it shows the last currency set and must not outlive the
    // widget. With the type shown, the helper gets the raw value; otherwise the number is
    // formatted for the language first.
    SetName([this] {
        return _showCurrencyType ? LocalizationHelper::GetCurrencyRewardText(_currencyType, _currencyValue)
                                 : Format(_currencyFormat, FormattedNumber(_currencyValue));
    });
}

void RewardItemWidget::SetSeasonTokenText(int value) {
    if (!_nameText) return;
    // The label may have been switched off earlier, so it is turned on before its text is set.
    _nameText->GetObject().SetActive(true);
    if (_inlineTextIcon) _inlineTextIcon->GetObject().SetActive(false);
    // The plus sign is part of the format: 25 tokens show as "+25".
    SetName([value] { return Format("+{0}", FormattedNumber(value)); });
}

std::string RewardItemWidgetSeparateText::GetNumberFormat(int value) const {
    // With a pattern of "x{0}", a value of 3 gives "x3".
    return Format(_numberFormat, value);
}

// Only the number label changes, and the sign is whatever the pattern holds: the base widget's "+"
// is not added here.
void RewardItemWidgetSeparateText::SetMultiplierText(int value) {
    if (_numberText) _numberText->SetText(GetNumberFormat(value));
}

// The name label gets the currency's name alone and the number label the amount. The currency's
// custom format plays no part, as _numberFormat shapes the number.
void RewardItemWidgetSeparateText::SetCurrencyText(const BaseCurrencyVisuals& visuals, int value) {
    if (_nameText) _nameText->SetText([type = visuals.Type()] { return LocalizationHelper::GetCurrencyName(type); });
    if (_numberText) _numberText->SetText(GetNumberFormat(value));
}

void RewardItemWidgetSeparateText::SetSeasonTokenText(int value) {
    // With a number label the amount stands there alone and the name label is hidden; without one,
    // the name label carries the amount.
    if (_numberText) {
        _numberText->SetText(GetNumberFormat(value));
        if (_nameText) _nameText->GetObject().SetActive(false);
    } else if (_nameText) {
        // The text is built once and wrapped in a function, as that is the form in which the name
        // label is given its text here.
        _nameText->SetText([text = GetNumberFormat(value)] { return text; });
    }
}

void RewardImage::OnEnabled() {
    DynamicImage::OnEnabled();
    // The listener stays for as long as the image is enabled. OnDisabled removes it, so that
    // switching the image off and on does not leave two of them.
    if (_itemVisualsSystem)
        _itemVisualsSystem->OnRewardVisualsRefreshed.Add(this, &RewardImage::OnRewardVisualsRefreshed);
    Refresh();
}

void RewardImage::OnDisabled() {
    if (_itemVisualsSystem) _itemVisualsSystem->OnRewardVisualsRefreshed.RemoveAll(this);
}

void RewardImage::OnRewardVisualsRefreshed(RewardType type) {
    // The event names the type whose art changed; an image of another type has nothing to redraw.
    if (type == _rewardType) Refresh();
}

void RewardImage::Refresh() {
    // Puts back the getter that Cleanup cleared, for an image whose type comes from its
    // description. One set at runtime has no type of its own to return to and waits for the next
    // SetReward.
    if (!_setAtRuntime) InstallSpriteGetter();
    UpdateImage();
}

void RewardImage::SetReward(RewardType type) {
    // From here on, Refresh leaves the getter alone and Cleanup resets the type, as the type now
    // belongs to the caller.
    _setAtRuntime = true;
    _rewardType = type;
    InstallSpriteGetter();
    // Shown at once: an image already on screen would otherwise keep its former type's picture until the art next
    // loads again.
    UpdateImage();
}

void RewardImage::InstallSpriteGetter() {
    // The type is read when the getter runs, not when it is installed, so it follows a later
    // change of _rewardType. Without a visuals system it yields null.
    _spriteGetter = [this]() -> Shared<Sprite> {
        return _itemVisualsSystem ? _itemVisualsSystem->GetRewardIcon(_rewardType) : nullptr;
    };
}

void RewardImage::Cleanup() {
    // Only a type given at runtime is reset; one from the description is kept, because Refresh
    // needs it when the image is enabled again.
    if (_setAtRuntime) _rewardType = RewardType::Default;
    _spriteGetter = nullptr;
}

}  // namespace Brantel::Vovezur
