/*
 * Shows a currency reward as a pack picture or a 3D model, with its amount as text. SetData looks
 * up the visuals of the currency type, and everything after that depends on them: the amount
 * format, the art and the inline icon. A sprite given through SetCurrencyImage is kept in the
 * container and wins over the pack's picture, whichever of the two calls comes first.
 */
#include "meta/rewards/widgets/currency_reward_container.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/visuals/currency_visuals.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/widgets/currency_image.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {

namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().UI;
}

std::string FormattedNumber(int value) {
    return AppManagers::Localization().FormatNumber(value);
}

}  // namespace

DESCRIBE(CurrencyRewardContainer) {
    FIELD(_currencyImage, OptionalReference());
    FIELD(_inlineCurrencyIcon, OptionalReference());
    FIELD(_currencyNameText, OptionalReference());
    FIELD(_defaultAmountFormat);
    FIELD(_ignoreCustomCurrencyFormat);
}

void CurrencyRewardContainer::SetData(Shared<RewardItemData> reward) {
    ModularRewardContainer::SetData(reward);
    const CurrencyType type = reward->GetCurrencyType();
    const Shared<BaseCurrencyVisuals> visuals =
        _itemVisualsSystem ? _itemVisualsSystem->GetCurrencyVisuals(type) : nullptr;
    // Without a visuals system the pointer is null as well, so past this line _itemVisualsSystem
    // is known to be set and the model lookup below needs no check of its own.
    if (!visuals) return Logger().ErrorFormat("Currency type not support in currency reward : {0}", EnumName(type));
    // Has to be stored before SetAmountText, which reads it to choose the format.
    _customFormat = visuals->CustomFormat();
    SetAmountText(type, reward->Value);
    if (_show3DModel) {
        Show3DModel(_itemVisualsSystem->GetCurrencyPackMenuModel(type, reward->Value));
    } else if (_currencyImage) {
        _currencyImage->SetCurrencyAsPack(type, reward->Value);
        // A sprite forced before the reward arrives would otherwise be replaced by the pack's own.
        if (_overrideSprite) _currencyImage->ForceSetSprite(_overrideSprite);
    }
    if (_inlineCurrencyIcon) {
        _inlineCurrencyIcon->SetSprite(visuals->Icon());
        // The visuals decide per currency whether the icon stands beside the amount, so the object
        // is switched both on and off here, as the container may be given another currency later.
        _inlineCurrencyIcon->GetObject().SetActive(visuals->ShowIconWithAmount());
    }
}

void CurrencyRewardContainer::SetCurrencyImage(Shared<Sprite> sprite) {
    // Kept even when there is no image or no reward yet, since SetData applies it again. Passing
    // null forgets the sprite, but the picture on screen stays until the next SetData.
    _overrideSprite = std::move(sprite);
    if (_overrideSprite && _currencyImage) _currencyImage->ForceSetSprite(_overrideSprite);
}

void CurrencyRewardContainer::SetAmountText(CurrencyType type, int amount) {
    // Filled before the ShowName check, so this separate label gets its name even when the main
    // text is left alone.
    if (_currencyNameText) {
        _currencyNameText->SetText([type] { return LocalizationHelper::GetCurrencyRewardName(type); });
    }
    if (!ShowName()) return;
    // The currency's own format wins if it has one and the container doesn't ignore it. With the
    // default "{0}", an amount of 50 reads just "50".
    const std::string format =
        !_customFormat.empty() && !_ignoreCustomCurrencyFormat ? _customFormat : _defaultAmountFormat;
    // Type, amount and format are copied, but the display mode is read through this each time the
    // text is built, so the container has to outlive the function.
    _nameText->SetText([this, type, amount, format] {
        const std::string number = FormattedNumber(amount);
        switch (_nameDisplayMode) {
            case NameDisplayMode::ShowNameWithAmount:
                // The number comes first and the name second, as NamedCurrencyFormat orders them.
                return Format(NamedCurrencyFormat, number, LocalizationHelper::GetCurrencyRewardName(type));
            case NameDisplayMode::ShowRewardText:
                return LocalizationHelper::GetCurrencyRewardText(type, number, amount);
            case NameDisplayMode::HideAll:
                return std::string();
            default:
                return Format(format, number);
        }
    });
}

}  // namespace Brantel::Vovezur
