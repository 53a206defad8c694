#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "json/reflection/string_enum_ids.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/sources/item_source.h"
#include "platform/base/color.h"
#include "platform/base/task.h"
#include "ui/widgets/buttons/multi_state_button.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class PriceDisplay;
class PurchaseFlowController;
class SkinnableItem;
class AvailableCharacter;
class AvailableBoard;
class BreadcrumbNotificationNode;
struct Currency;

/// The state ids of an item's action button. Each value is its name.
struct ActionButtonType : StringEnumIds<ActionButtonType> {
    static constexpr auto Select = "Select";
    static constexpr auto Selected = "Selected";
    static constexpr auto Purchase = "Purchase";
    static constexpr auto Locked = "Locked";
    static constexpr auto SeasonHunt = "SeasonHunt";
    static constexpr auto Challenge = "Challenge";
    static constexpr auto Calendar = "Calendar";
    static constexpr auto CollectionsReward = "CollectionsReward";
    static constexpr auto Bundle = "Bundle";
    static constexpr auto Hidden = "Hidden";
    static constexpr auto Owned = "Owned";
    static constexpr auto Tokens = "Tokens";
    static constexpr auto FacebookLogin = "FacebookLogin";
    static constexpr auto FirstIAP = "FirstIAP";
    static constexpr auto UpgradeToggle = "UpgradeToggle";
    static constexpr auto Play = "Play";
    static constexpr auto Cooldown = "Cooldown";
    static constexpr auto Try = "Try";
    static constexpr auto None = "None";

    /// The hunt's purchase and the challenge's purchase both read "Purchase"; owning reads "Play".
    static std::string FromItemSource(ItemSource source);
};

/// One configured state of the action button: its visuals, and the button or toggle inside them.
struct NonConsumableItemActionButtonState : MultiButtonVisuals {
    const std::string& GetStateType() const { return StateType; }
    /// Ordinal and case-sensitive.
    bool IsStateEqual(const std::string& state) const { return StateType == state; }

    std::string StateType;
};

/// The main button of the shown character or board. At every refresh it works out one state for the item and skin,
/// shows that state's visuals and reacts to a press by it: select, buy, unlock by tokens, switch an upgrade, or lead
/// to where the item is earned. The details widget feeds it the item, the skin and whether selecting is allowed.
class SkinnableItemActionButton : public MultiStateButton<std::string, NonConsumableItemActionButtonState> {
public:
    static constexpr auto FreePurchaseKey = "ui.store.free";

    SkinnableItemActionButton();
    ~SkinnableItemActionButton() override;

    /// Refreshes nothing.
    void Initialize(Shared<SkinnableItem> item) { _item = std::move(item); }
    /// Refreshes, once there is an item and a skin.
    void SetSelectedSkin(std::string skinId);
    void SetBundleOfferButton(Ref<SceneObject> bundleOfferButton) { _bundleOfferButton = bundleOfferButton; }
    void UpdateButton(std::string state) override;
    void Show();
    void Hide();
    void ShowPurchaseButton();
    void SetSelectedItemPrice(PriceDisplay& priceDisplay);
    bool IsShowingDefaultSkin() const;
    const std::string& CurrentState() const { return ButtonType(); }
    /// The state's own button, for a press from code.
    void PressCurrentState() { OnButtonClicked(ButtonType()); }

    const Shared<SkinnableItem>& Item() const { return _item; }
    const std::string& SelectedSkin() const { return _selectedSkin; }
    /// The button's badge, which shows what the chosen skin's badge shows; null without one.
    const Ref<BreadcrumbNotificationNode>& ButtonNotificationNode() const { return _buttonNotification; }
    bool AllowSelect = true;
    /// For a button of its own: opens the first collection that holds the item, else the collections tab.
    void OnViewCollectionItemButtonPressed();

protected:
    std::span<NonConsumableItemActionButtonState> GetButtonStates() override { return _buttonStates; }
    void OnCreated() override;
    void OnButtonClicked(std::string state) override;
    void OnToggleClicked(std::string state, bool isOn) override;
    virtual void OnUpgradeButtonToggled(bool /*isOn*/) {}
    virtual void OnCooldownButtonPressed() {}
    virtual void OnPlayButtonPressed() {}
    virtual void OnSelectButtonPressed() {}
    void OpenSeasonHunt();
    void OpenCollectionsReward();
    virtual void OnPurchaseButtonPressed();
    /// Null here.
    virtual std::unique_ptr<IItemSkinIdentifier> GetItemIdentifier() const { return nullptr; }
    /// The mapping of the skin's prioritized source, noting its related data.
    std::string FromSkinSource();
    bool IsBundleOfferFree() const;

    Shared<SkinnableItem> _item;
    std::string _selectedSkin;
    Ref<SceneObject> _containerRoot;
    Ref<PriceDisplay> _purchaseButtonPrice;
    std::string _relatedData;

private:
    DESCRIBED(SkinnableItemActionButton);

    Task<> Purchase(Shared<SkinnableItem> item, std::string skin);

    std::vector<NonConsumableItemActionButtonState> _buttonStates;
    Ref<BreadcrumbNotificationNode> _buttonNotification;
    Ref<SceneObject> _bundleOfferButton;
    std::unique_ptr<PurchaseFlowController> _purchaseFlowController;
};

/// The action button of a character and its outfits.
class CharacterActionButtonWidget : public SkinnableItemActionButton {
public:
    std::unique_ptr<IItemSkinIdentifier> GetItemIdentifier() const override;

protected:
    std::string GetButtonType() override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnSelectButtonPressed() override;
    virtual void InitializeCallbacks();
    const AvailableCharacter* Character() const;

private:
    DESCRIBED(CharacterActionButtonWidget);

    void ShowTokenButton();
    void ShowLockedOutfitBanner();
    void HandleItemAdded(const CharacterOutfitIdentifier& identifier);

    Ref<PriceDisplay> _tokenButtonPrice;
    Ref<TextLabel> _lockedText;
    Color _nextUnlockableColor = Color::Black();
};

/// The action button of a board and its upgrades.
class BoardActionButtonWidget : public SkinnableItemActionButton {
public:
    std::unique_ptr<IItemSkinIdentifier> GetItemIdentifier() const override;
    /// The toggle of "UpgradeToggle" pressed from elsewhere: switches the shown upgrade the other way.
    void ToggleShownUpgrade();

protected:
    std::string GetButtonType() override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnSelectButtonPressed() override;
    void OnUpgradeButtonToggled(bool isOn) override;
    const AvailableBoard* Board() const;

private:
    DESCRIBED(BoardActionButtonWidget);

    void ShowLockedUpgradeBanner();
    void ShowUpgradeToggle();
    void RefreshWhenShowing();

    Ref<ToggleButton> _turnOnToggle;
    Ref<TextLabel> _lockedText;
    Color _nextUnlockableColor = Color::Black();
};

}  // namespace Brantel::Vovezur
