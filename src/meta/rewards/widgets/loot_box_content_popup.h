#pragma once

#include <string>
#include <vector>

#include "meta/rewards/widgets/loot_table_visualization.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class Image;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class RewardItemWidget;
class UIItemVisualsSystem;
struct LootBoxData;
struct RewardItemData;

/// Which box the content popup lists.
struct LootTableContentPopupStateInfo final : StateInfo {
    static constexpr auto ViewId = "ui_loot_box_content_popup_view";

    /// Queues the popup for the box: for the next one of its kind, or for one whose contents were drawn already from
    /// that table.
    static void Open(Shared<Vovezur::LootBoxData> box, std::string rolledLootTableId = {});

    Shared<Vovezur::LootBoxData> LootBoxData;
    /// Empty for the next box of its kind.
    std::string RolledLootTableId;
};

/// One row: the item's picture and name, its amounts and its chance.
class VisualLootEntryWidget final : public Component {
public:
    static constexpr auto LootboxTokenGenericTitleKey = "ui.openLootbox.tokens";
    static constexpr auto LootboxTrophyGenericTitleKey = "ui.openLootbox.trophies";
    static constexpr auto LootboxSeasonTokenGenericTitleKey = "products.seasonHuntTokens.name";

    void Populate(const LootTableVisualEntry& entry);

private:
    DESCRIBED(VisualLootEntryWidget);

    Ref<BaseLocalized> _nameText;
    Ref<TextLabel> _amountText;
    Ref<TextLabel> _chanceText;
    Ref<Image> _entryImage;
    Ref<UIItemVisualsSystem> _uIItemVisualsSystem;
};

/// What a loot box may hold, with the chance of each, as the player would get it now.
class LootBoxContentPopupSlice final : public ComposedPopupSliceOf<LootTableContentPopupStateInfo> {
protected:
    void OnPrepare(LootTableContentPopupStateInfo& stateInfo) override;

private:
    DESCRIBED(LootBoxContentPopupSlice);

    Ref<Transform> _content;
    Ref<VisualLootEntryWidget> _rowTemplate;
    Ref<BaseLocalized> _lootBoxTypeText;
    Ref<UIItemVisualsSystem> _uIItemVisualsSystem;
    Ref<Image> _boxImage;
};

/// A fixed list of rewards under a description.
struct RewardListPopupState final : StateInfo {
    static constexpr auto ViewId = "ui_reward_list_popup_view";

    /// Translated already.
    std::string Description;
    std::vector<Shared<RewardItemData>> RewardItems;
};

/// One row of the reward list: the reward's picture and its amount and name.
class VisualRewardEntryWidget final : public Component {
public:
    void Init(Shared<RewardItemData> reward);

private:
    DESCRIBED(VisualRewardEntryWidget);

    Ref<BaseLocalized> _descriptionText;
    Ref<RewardItemWidget> _rewardItemWidget;
};

class RewardListPopupSlice final : public ComposedPopupSliceOf<RewardListPopupState> {
protected:
    void OnPrepare(RewardListPopupState& stateInfo) override;

private:
    DESCRIBED(RewardListPopupSlice);

    Ref<Transform> _contentContainer;
    Ref<VisualRewardEntryWidget> _rowTemplate;
    Ref<BaseLocalized> _descriptionText;
};

}  // namespace Brantel::Vovezur
