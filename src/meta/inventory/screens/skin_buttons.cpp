/*
 * Fills and repaints the buttons that stand for an outfit or a board upgrade. The shared part
 * keeps the skin's ID and the callback, resets the selection on filling, and turns colour texts
 * into colours; the two widgets add their notification paths and choose what the icon looks like.
 * An outfit brings only colours, while a board upgrade mixes its own icon data with the visuals of
 * its power. Lock, owned and on states are kept in the indicator objects themselves.
 */
#include "meta/inventory/screens/skin_buttons.h"

#include "core/assets/image_loaders.h"
#include "core/systems/scene_systems.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "meta/inventory/boards/board_data.h"
#include "meta/inventory/characters/character_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/graphics/image.h"
#include "platform/scene/scene_object.h"
#include "runner/powers/boards/hoverboard_system.h"
#include "runner/powers/boards/main_hoverboard_system.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(NonConsumableItemSkinButton) {
    FIELD(_iconBackground);
    FIELD(_iconForeground);
    FIELD(_defaultIconColor);
    FIELD(_selectedOutfitFrame);
    FIELD(_lockedOutfitIndicator);
    FIELD(_notificationNode, OptionalReference());
    METHOD(OnButtonSelected);
}

DESCRIBE(OutfitButtonWidget) {}

DESCRIBE(BoardUpgradeButtonWidget) {
    FIELD(_defaultIcon);
    FIELD(_imageLoader);
    FIELD(_upgradeOwnedIndicator, OptionalReference());
    FIELD(_upgradeOnIndicator, OptionalReference());
    FIELD(_button);
}

void NonConsumableItemSkinButton::SetData(std::string skinId, SelectedCallback selectedCallback) {
    _skinId = std::move(skinId);
    _selectedCallback = std::move(selectedCallback);
    // A refilled button starts unselected, so the owner has to mark the selection after SetData,
    // not before.
    SetSelectionState(false);
}

void NonConsumableItemSkinButton::SetSelectionState(bool selected) {
    _selected = selected;
    _selectedOutfitFrame->SetEnabled(selected);
}

void NonConsumableItemSkinButton::SetLocked(bool isLocked) {
    _lockedOutfitIndicator->SetActive(isLocked);
}

bool NonConsumableItemSkinButton::IsLocked() const {
    // The indicator's own active flag is the only record of the lock; there is no separate field
    // to keep in step.
    return _lockedOutfitIndicator->IsActiveSelf();
}

void NonConsumableItemSkinButton::UpdateButtonNotifications(std::string_view itemId, bool isOwned) {
    if (!_notificationNode) return;
    SceneObject& badge = _notificationNode->GetObject();
    if (isOwned) {
        badge.SetActive(false);
        return;
    }
    // Shown before it looks, so that a badge found at once is drawn rather than kept for the next enabling.
    badge.SetActive(true);
    // The path comes from the subclass and uses the stored skin ID, so SetData must have run
    // before this.
    InitializeNotification(GetNotificationPath(itemId, _skinId));
}

void NonConsumableItemSkinButton::InitializeNotification(std::string path) {
    if (!_notificationNode) return;
    _notificationNode->SetPath(std::move(path));
    _notificationNode->CheckForNotifications();
}

void NonConsumableItemSkinButton::SetIcon(std::string_view backgroundColor, std::string_view foregroundColor,
                                          Shared<Sprite> sprite) {
    SetBackgroundColor(backgroundColor);
    SetForegroundColor(foregroundColor);
    // A null sprite leaves the present one in place and changes the colours alone.
    if (sprite) _iconForeground->SetSprite(std::move(sprite));
}

void NonConsumableItemSkinButton::SetBackgroundColor(Color color) {
    _iconBackground->SetColor(color);
}

void NonConsumableItemSkinButton::SetForegroundColor(Color color) {
    _iconForeground->SetColor(color);
}

Color NonConsumableItemSkinButton::ParseIconColor(std::string_view color) const {
    // An empty text does not parse either, which is how a caller asks for the default colour.
    return Color::ParseHtml(color).value_or(_defaultIconColor);
}

void NonConsumableItemSkinButton::OnButtonSelected() {
    if (_selectedCallback) _selectedCallback(*this);
}

void OutfitButtonWidget::SetData(const OutfitData& outfit, SelectedCallback selectedCallback) {
    // This overload hides the base's SetData, so the base has to be named to be reached.
    NonConsumableItemSkinButton::SetData(outfit.ID, std::move(selectedCallback));
    SetIcon(outfit.IconBackgroundColor, outfit.IconForegroundColor, nullptr);
}

std::string OutfitButtonWidget::GetNotificationPath(std::string_view itemId, std::string_view skinId) const {
    // Item "kim" with skin "gold" gives "me.characters.kim.gold".
    return Format("me.characters.{0}.{1}", itemId, skinId);
}

void BoardUpgradeButtonWidget::SetData(std::string id, const BoardVariationData* variation,
                                       SelectedCallback selectedCallback) {
    NonConsumableItemSkinButton::SetData(std::move(id), std::move(selectedCallback));
    UpdateIcon(variation);
}

void BoardUpgradeButtonWidget::UpdateIcon(const BoardVariationData* variation) {
    // The button may be filled again for another upgrade, so a request made for the previous one
    // is dropped before the default icon goes in.
    if (_imageLoader->HasRequest()) _imageLoader->Clean();
    // Empty colour texts give the default colour, so whatever the choices below leave alone shows
    // the default look and not the previous upgrade's.
    SetIcon({}, {}, _defaultIcon);
    const bool hasOverride = variation != nullptr && variation->HasIconVisualOverride();
    const Ref<HoverboardSystem> hoverboards = GetSystem<HoverboardSystem>();
    // Without a variation the lookup uses the value-initialised power type. The result stays null
    // when the hoverboard system is absent, and the code below checks for that.
    const HoverboardPowerUIVisuals* power =
        hoverboards ? hoverboards->GetDefaultVisualsForPower(variation ? variation->PowerType : HoverboardPowerType{})
                    : nullptr;
    if (!hasOverride && power == nullptr) return;
    // Background, foreground and icon are chosen separately, each from the variation first and
    // then from the power. A variation with only a background colour keeps that colour and takes
    // its foreground and icon from the power.
    if (variation != nullptr && !variation->IconBackgroundColor.empty()) {
        SetBackgroundColor(std::string_view(variation->IconBackgroundColor));
    } else if (power != nullptr) {
        SetBackgroundColor(power->BackgroundIconColor);
    }
    if (variation != nullptr && !variation->IconForegroundColor.empty()) {
        SetForegroundColor(std::string_view(variation->IconForegroundColor));
    } else if (power != nullptr) {
        SetForegroundColor(power->ForegroundIconColor);
    }
    if (variation != nullptr && !variation->OverrideIcon.empty()) {
        // The override is an asset name that has to be requested, while the power's icon is a
        // sprite already at hand and is set directly.
        _imageLoader->Request(variation->OverrideIcon);
    } else if (power != nullptr && power->Icon) {
        _iconForeground->SetSprite(power->Icon);
    }
}

void BoardUpgradeButtonWidget::SetUpgradePurchaseState(bool isOwned) {
    if (_upgradeOwnedIndicator) _upgradeOwnedIndicator->SetActive(isOwned);
}

void BoardUpgradeButtonWidget::SetUpgradeOn(bool isOn) {
    // IsOn reads this indicator back, so a button without one reports off whatever is passed here.
    if (_upgradeOnIndicator) _upgradeOnIndicator->SetActive(isOn);
}

bool BoardUpgradeButtonWidget::IsOn() const {
    return _upgradeOnIndicator && _upgradeOnIndicator->IsActiveSelf();
}

void BoardUpgradeButtonWidget::SetClickable(bool clickable) {
    // Switches the button's whole object on or off, not just its reaction to a press.
    _button->GetObject().SetActive(clickable);
}

std::string BoardUpgradeButtonWidget::GetNotificationPath(std::string_view itemId, std::string_view skinId) const {
    return Format("me.boards.{0}.{1}", itemId, skinId);
}

}  // namespace Brantel::Vovezur
