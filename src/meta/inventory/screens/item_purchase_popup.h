#pragma once

#include <string>

#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/reward_origin.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class SkinnableItem;
class SkinnableItemDetailsWidget;
class RewardViewSystem;

/// What the item purchase popup shows: a character or a board, and the skin to open on (empty for the first).
struct SkinnableItemPurchasePopupStateInfo final : StateInfo {
    Shared<SkinnableItem> Item;
    /// Opened from a collection: once the popup is up it lists the collections that the skin belongs to, with what it
    /// gives in each, as its collections button does.
    bool ShowCollectionInfo = false;
    std::string SelectedSkinId;
    bool AllowSelect = true;
    bool AllowSkins = true;
};

/// One character or board in its details widget, to look at and buy. Once the shown item and skin have been bought it
/// closes itself after the reward views.
class SkinnableItemPurchasePopup final : public ComposedPopupSliceOf<SkinnableItemPurchasePopupStateInfo> {
public:
    void PrepareHide() override;
    void ViewFullyShown() override;

private:
    DESCRIBED(SkinnableItemPurchasePopup);

    void OnPrepare(SkinnableItemPurchasePopupStateInfo& stateInfo) override;
    void OnItemAdded(const IItemSkinIdentifier& identifier, bool isCharacter);
    void HandleLastRewardShown();
    /// The top bar counts event coins while the skin browsed to costs them.
    void OnSelectedItemChanged(const std::string& skinId);
    /// The top bar counts event coins while the skin's product costs them, or is a pack of them. An empty skin is the
    /// default one.
    void UpdateEventCoinsCounter(const std::string& skinId);
    static void ShowEventCoins(bool show);
    void Unsubscribe();

    Ref<SkinnableItemDetailsWidget> _characterWidget;
    Ref<SkinnableItemDetailsWidget> _boardWidget;
    bool _autoCloseOnPurchase = true;

    Shared<SkinnableItem> _currentItem;
    std::string _selectedSkin;
    Ref<SkinnableItemDetailsWidget> _shownWidget;
    bool _showCollectionInfo = false;
    bool _autoClose = false;
    Ref<RewardViewSystem> _rewardViewSystem;
};

}  // namespace Brantel::Vovezur
