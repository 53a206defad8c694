#pragma once

#include <optional>

#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/item_identifiers.h"
#include "meta/progress/score_multiplier_data.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "ui/tooltips/tooltip_types.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel {
class RectTransform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class PhotoModeEntryButton;
class PlayerVisualInfo;

struct PointsCollectionPair;

class AddedMultiplierWidget;
class AvailableCharacter;
class BaseLocalized;
class MenuCharacter;
class NonConsumableItemSkinButton;
class SendFrontCanvas;
class SkinnableItem;
class SkinnableItemActionButton;
class UIElementSpawner;
class UITimeUpdater;

/// The heart of a details area; it shows whether the item is a favourite, and only for an owned one.
class FavoriteButton final : public SimpleButton {
public:
    void SetActive(bool isActive) { GetObject().SetActive(isActive); }
    void SetFavorite(bool isFavorite);

private:
    DESCRIBED(FavoriteButton);

    Ref<SceneObject> _favoriteImage;
    Ref<SceneObject> _disabledFavoriteImage;
};

/// "+3": what owning the item adds to the crew's score multiplier.
class CrewMultiplierWidget final : public Component {
public:
    static constexpr auto BonusFormat = "+{0}";
    void UpdateDisplay(int value);

private:
    DESCRIBED(CrewMultiplierWidget);

    Ref<BaseLocalized> _multiplierBonusText;
};

/// The score multipliers that an item and skin add: their own, and the crew's.
class SkinnableMultipliersWidget final : public Component {
public:
    void Initialize(ItemSkinIdentifier identifier, int crewMultiplier, TemporaryMultiplierType type);
    void UpdateDisplay();

private:
    DESCRIBED(SkinnableMultipliersWidget);

    Ref<CrewMultiplierWidget> _crewMultiplierWidget;
    Ref<AddedMultiplierWidget> _addedMultiplierWidget;
    ItemSkinIdentifier _itemSkinIdentifier{""};
    int _crewMultiplier = 0;
    TemporaryMultiplierType _multiplierType = TemporaryMultiplierType::Default;
};

/// Presents one item and one skin: the model on the menu character, the names, a button per skin, the action button,
/// the favourite toggle, the multipliers and the loading looks. The owners (the panels, the crew selection and the
/// purchase popup) call `DisplayItem` after enabling it, since disabling forgets the item.
class SkinnableItemDetailsWidget : public Component {
public:
    void DisplayItem(Shared<SkinnableItem> item, std::string selectedSkinId, bool forceRebuild, bool allowSelect,
                     bool allowSkins);
    virtual void SetVisible(bool visible) { GetObject().SetActive(visible); }
    void UpdateMultipliers(const ItemSkinIdentifier& identifier);
    /// Content binds it to the favourite button.
    void OnFavoriteButtonPressed() { HandleFavoriteButtonClicked(); }
    /// Lists the collections of the shown skin, as a press on the collections button does, unless that button is
    /// hidden (the skin is in none, or collections are off) or the list is already up.
    void ShowCollectionInfo();

    bool IsLoaded() const { return _isLoaded; }
    const std::string& SelectedSkin() const { return _selectedSkin; }
    Ref<NonConsumableItemSkinButton> SelectedSkinButton() const { return _selectedSkinButton; }
    const std::vector<Ref<NonConsumableItemSkinButton>>& SkinButtons() const { return _skinButtons; }
    Ref<SkinnableItemActionButton> ActionButton() const { return _actionButton; }
    void SetYOffset(float offset) { _yOffset = offset; }

    virtual Shared<SkinnableItem> Item() const = 0;
    virtual TemporaryMultiplierType MultiplierType() const = 0;
    virtual std::string ProductGroupId() const = 0;

    Event<std::string> OnSelectionSkinChanged;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void SetItem(Shared<SkinnableItem> item) = 0;
    virtual bool IsFavoriteItem(std::string_view itemId) const = 0;
    virtual void HandleFavoriteButtonClicked() = 0;
    virtual void Populate();
    virtual int GetCrewMultiplierForItem() const { return 0; }
    virtual void BuildSkinButton(NonConsumableItemSkinButton& /*button*/, int /*index*/) {}
    /// What photo mode poses from here; nothing where this widget has no way there.
    virtual Shared<PlayerVisualInfo> GetPhotoModeVisualInfo() const { return nullptr; }
    virtual void Refresh() {}
    virtual void LoadAndShowItem() { CleanupLoadedItem(); }
    virtual void CleanupLoadedItem() {}
    virtual std::string GetLocalizedItemName() const = 0;
    virtual std::string GetLocalizedSkinName() const = 0;
    virtual void ShowSkinDetails(const std::string& skinId);
    virtual void HandleSkinButtonSelected(NonConsumableItemSkinButton& skinButton);
    virtual bool ShouldShowSkinName(const std::string& /*skinId*/) const { return true; }
    virtual void UpdateActionButton(const std::string& skinId);
    virtual void ShowEventBanner(std::string_view /*itemId*/);
    void HideEventAndPromotionElements();
    void TryShowBundleButtons();
    void TryShowCollectionButton();
    /// The collections that the shown item and skin belong to, with the points it gives there.
    std::vector<PointsCollectionPair> CollectionPairs() const;
    void ShowCollectionTooltip();
    void HideCollectionTooltip();
    void NotifyLoadingStarted();
    void NotifyLoadingCompleted(bool success);
    void SelectSkinButton(NonConsumableItemSkinButton& skinButton);
    void UpdatePhotoModeButton();
    void ClearSelectedSkinButton() { _selectedSkinButton = nullptr; }
    void SetLoaded(bool loaded) { _isLoaded = loaded; }
    float YOffset() const { return _yOffset; }

    Ref<BaseLocalized> _itemNameText;
    Ref<BaseLocalized> _skinNameText;
    Ref<SkinnableItemActionButton> _actionButton;
    Ref<FavoriteButton> _favoriteButton;
    Ref<SceneObject> _eventBanner;
    Ref<SkinnableMultipliersWidget> _multipliersWidget;
    Ref<UITimeUpdater> _offerTimer;
    std::string _selectedSkin;

private:
    DESCRIBED(SkinnableItemDetailsWidget);

    void RespawnSkinButtons();
    void SetFrontElementsActive(bool active);

    Ref<SceneObject> _skinButtonsRoot;
    Ref<NonConsumableItemSkinButton> _skinButtonTemplate;
    Ref<UIElementSpawner> _uiElementSpawner;
    Ref<SceneObject> _bundleOfferButton;
    Ref<SceneObject> _loadingState;
    std::vector<Ref<SceneObject>> _loadingCompletedStateElements;
    Ref<SceneObject> _loadingFailedState;
    Ref<SceneObject> _collectionButton;
    /// On the couriers' details only.
    Ref<PhotoModeEntryButton> _photoModeButton;
    Ref<SceneObject> _tooltipRoot;
    /// Where the front elements go; without one they stay where they are.
    Ref<RectTransform> _frontCanvasRoot;
    std::vector<Ref<RectTransform>> _frontElements;
    /// Once the screen is laid out, moves the front elements under the front canvas, where they draw over what the
    /// screen puts after the details, as the grid that the search spreads over them.
    Ref<SendFrontCanvas> _frontCanvas;
    /// The kind of tooltip, and the context of those that this widget shows.
    TooltipIdentifier _tooltipIdentifier = TooltipIdentifier::CollectionsTop;
    std::optional<int> _collectionTooltipId;
    /// The collections of the shown item and skin, as the collections button last found them.
    Shared<std::vector<PointsCollectionPair>> _collectionsInfo;
    /// Whether the tooltip was up when the press on the collections button began.
    bool _tooltipShownAtPress = false;
    bool _allowSkins = true;
    bool _isLoaded = false;
    float _yOffset = 0;
    Ref<NonConsumableItemSkinButton> _selectedSkinButton;
    std::vector<Ref<NonConsumableItemSkinButton>> _skinButtons;
};

/// A character in one of its outfits.
class CharacterDetailsWidget final : public SkinnableItemDetailsWidget {
public:
    Shared<SkinnableItem> Item() const override;
    TemporaryMultiplierType MultiplierType() const override { return TemporaryMultiplierType::Character; }
    std::string ProductGroupId() const override { return "characters"; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void SetItem(Shared<SkinnableItem> item) override;
    bool IsFavoriteItem(std::string_view itemId) const override;
    void HandleFavoriteButtonClicked() override;
    int GetCrewMultiplierForItem() const override;
    void BuildSkinButton(NonConsumableItemSkinButton& button, int index) override;
    Shared<PlayerVisualInfo> GetPhotoModeVisualInfo() const override;
    void LoadAndShowItem() override;
    void CleanupLoadedItem() override;
    std::string GetLocalizedItemName() const override;
    std::string GetLocalizedSkinName() const override;
    void HandleSkinButtonSelected(NonConsumableItemSkinButton& skinButton) override;
    void UpdateActionButton(const std::string& skinId) override;
    void ShowEventBanner(std::string_view characterId) override;

private:
    DESCRIBED(CharacterDetailsWidget);

    void SetModelActive(bool active);
    void OnLoaded();
    void OnLoadFailed();

    Ref<MenuCharacter> _characterModel;
    Ref<SceneObject> _facebookBanner;
    Ref<SceneObject> _firstIAPBanner;
    Shared<AvailableCharacter> _characterMetaData;
};

}  // namespace Brantel::Vovezur
