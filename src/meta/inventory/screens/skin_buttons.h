#pragma once

#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/listener.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Image;
class Sprite;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BreadcrumbNotificationNode;
class HoverboardSystem;
class ImageLoader;
class SimpleButton;
struct BoardVariationData;
struct OutfitData;

/// One button of the row of skins under an item's details: the skin's icon in two colours, a selection frame and a
/// lock. A press goes to the details widget that filled it.
class NonConsumableItemSkinButton : public Component {
public:
    using SelectedCallback = Listener<NonConsumableItemSkinButton&>;

    void SetData(std::string skinId, SelectedCallback selectedCallback);
    void SetSelectionState(bool selected);
    bool IsSelected() const { return _selected; }
    void SetLocked(bool isLocked);
    bool IsLocked() const;
    /// A skin that is owned shows no badge.
    void UpdateButtonNotifications(std::string_view itemId, bool isOwned);
    /// Points the badge, if there is one, at that path and has it look for notifications there.
    void InitializeNotification(std::string path);
    void SetIcon(std::string_view backgroundColor, std::string_view foregroundColor, Shared<Sprite> sprite);
    void SetBackgroundColor(std::string_view color) { SetBackgroundColor(ParseIconColor(color)); }
    void SetBackgroundColor(Color color);
    void SetForegroundColor(std::string_view color) { SetForegroundColor(ParseIconColor(color)); }
    void SetForegroundColor(Color color);
    /// The default colour for a text that is no colour.
    Color ParseIconColor(std::string_view color) const;
    /// Content binds it to the button.
    void OnButtonSelected();

    const std::string& SkinId() const { return _skinId; }
    /// The skin's badge, if the button has one.
    const Ref<BreadcrumbNotificationNode>& NotificationNode() const { return _notificationNode; }
    virtual std::string GetNotificationPath(std::string_view itemId, std::string_view skinId) const = 0;

protected:
    Ref<Image> _iconBackground;
    Ref<Image> _iconForeground;

private:
    DESCRIBED(NonConsumableItemSkinButton);

    Color _defaultIconColor = Color::White();
    Ref<Image> _selectedOutfitFrame;
    Ref<SceneObject> _lockedOutfitIndicator;
    Ref<BreadcrumbNotificationNode> _notificationNode;
    std::string _skinId;
    SelectedCallback _selectedCallback;
    bool _selected = false;
};

/// An outfit of a character, in the outfit's colours.
class OutfitButtonWidget final : public NonConsumableItemSkinButton {
public:
    void SetData(const OutfitData& outfit, SelectedCallback selectedCallback);
    std::string GetNotificationPath(std::string_view itemId, std::string_view skinId) const override;

private:
    DESCRIBED(OutfitButtonWidget);
};

/// A board, or one of its upgrades, with the icon of its power, and marks for an upgrade that is owned and on.
class BoardUpgradeButtonWidget final : public NonConsumableItemSkinButton {
public:
    /// A null variation is a board without one.
    void SetData(std::string id, const BoardVariationData* variation, SelectedCallback selectedCallback);
    void SetUpgradePurchaseState(bool isOwned);
    void SetUpgradeOn(bool isOn);
    void SetClickable(bool clickable);
    bool IsOn() const;
    std::string GetNotificationPath(std::string_view itemId, std::string_view skinId) const override;

private:
    DESCRIBED(BoardUpgradeButtonWidget);

    void UpdateIcon(const BoardVariationData* variation);

    Shared<Sprite> _defaultIcon;
    Ref<ImageLoader> _imageLoader;
    Ref<SceneObject> _upgradeOwnedIndicator;
    Ref<SceneObject> _upgradeOnIndicator;
    Ref<SimpleButton> _button;
};

}  // namespace Brantel::Vovezur
