#pragma once

#include <string>
#include <vector>

#include "meta/inventory/screens/item_details_widgets.h"

namespace Brantel::Vovezur {

class AvailableBoard;
struct BoardVariationData;

/// The details of a board: the selected character riding it, one button for the plain board and one for each
/// upgrade, the upgrade's name or the board's description. Tapping an upgrade that is not owned previews it alone;
/// tapping the selected owned upgrade again switches it on or off.
class BoardDetailsWidget final : public SkinnableItemDetailsWidget {
public:
    Shared<SkinnableItem> Item() const override;
    TemporaryMultiplierType MultiplierType() const override { return TemporaryMultiplierType::Hoverboard; }
    std::string ProductGroupId() const override { return "boards"; }
    void SetVisible(bool visible) override;
    /// The upgrades that the model shows now.
    const std::vector<std::string>& ShownUpgrades() const { return _shownUpgrades; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void SetItem(Shared<SkinnableItem> item) override;
    bool IsFavoriteItem(std::string_view itemId) const override;
    void HandleFavoriteButtonClicked() override;
    void Populate() override;
    int GetCrewMultiplierForItem() const override;
    void BuildSkinButton(NonConsumableItemSkinButton& button, int index) override;
    Shared<PlayerVisualInfo> GetPhotoModeVisualInfo() const override;
    void Refresh() override;
    void LoadAndShowItem() override;
    void CleanupLoadedItem() override;
    std::string GetLocalizedItemName() const override;
    std::string GetLocalizedSkinName() const override;
    void ShowSkinDetails(const std::string& skinId) override;
    void HandleSkinButtonSelected(NonConsumableItemSkinButton& skinButton) override;
    bool ShouldShowSkinName(const std::string& skinId) const override;

private:
    DESCRIBED(BoardDetailsWidget);

    void LoadBoard();
    void OnBoardLoaded();
    void OnLoadFailed();
    void SetModelVisible(bool visible);
    void ShowBoardWithUpgrades(std::vector<std::string> upgrades);
    void ShowWithActiveUpgrades();
    void SelectAndPlayIntroAnimation();
    /// Whether the board should wear its active upgrades for this skin, rather than preview it alone.
    bool IsActiveSkin(const std::string& skinId) const;
    void HandleUpgradeStateChanged(const BoardUpgradeIdentifier& identifier);

    Ref<MenuCharacter> _characterModel;
    Ref<BaseLocalized> _upgradeNameText;
    Ref<SceneObject> _upgradeNameGroup;

    Shared<AvailableBoard> _boardMetaData;
    Shared<BoardVariationData> _displayedVariationData;
    bool _forcePlayAnimationIntro = false;
    CharacterOutfitIdentifier _loadedCharacter;
    bool _characterLoaded = false;
    std::string _lastAddedUpgrade;
    std::string _previouslyDisplayedBoardID;
    std::vector<std::string> _previouslyDisplayedBoardActiveUpgrades;
    std::vector<std::string> _shownUpgrades;
};

}  // namespace Brantel::Vovezur
