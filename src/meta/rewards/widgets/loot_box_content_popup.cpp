/*
 * Fills two popups with rows: one lists what a loot box may hold, the other a given list of
 * rewards. For the loot box, Open queues a navigation with the box and an optional table id,
 * OnPrepare picks the table, LootTableVisualizationHelper turns it into entries, and a row widget
 * is made from the template for each. The reward list skips the table step and makes one row per
 * reward. Both slices clear their container before adding rows.
 */
#include "meta/rewards/widgets/loot_box_content_popup.h"

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/loot/loot_table_entry_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/rewards/widgets/reward_item_widget.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/assets/asset.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/type.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(VisualLootEntryWidget) {
    FIELD(_nameText);
    FIELD(_amountText);
    FIELD(_chanceText);
    FIELD(_entryImage);
}

DESCRIBE(LootBoxContentPopupSlice) {
    FIELD(_content);
    FIELD(_rowTemplate, RequiredInContent());
    FIELD(_lootBoxTypeText);
    FIELD(_boxImage);
}

DESCRIBE(VisualRewardEntryWidget) {
    FIELD(_descriptionText);
    FIELD(_rewardItemWidget);
}

DESCRIBE(RewardListPopupSlice) {
    FIELD(_contentContainer);
    FIELD(_rowTemplate, RequiredInContent());
    FIELD(_descriptionText);
}

void LootTableContentPopupStateInfo::Open(Shared<Vovezur::LootBoxData> box, std::string rolledLootTableId) {
    // The state travels with the queued navigation, so it is shared and holds the box itself for
    // as long as it waits.
    auto info = MakeShared<LootTableContentPopupStateInfo>();
    info->LootBoxData = std::move(box);
    info->RolledLootTableId = std::move(rolledLootTableId);
    NavigationManager::Instance().QueueNavigation(NavigationContext::Build(ViewId, info));
}

// The texts are set before the picture, so a row still reads in full when there is no visuals
// system.
void VisualLootEntryWidget::Populate(const LootTableVisualEntry& entry) {
    if (!_uIItemVisualsSystem) _uIItemVisualsSystem = GetSystem<UIItemVisualsSystem>();
    // A fixed amount reads as one number, a range as two: 5 to 5 gives "5", 2 to 10 gives "2-10".
    _amountText->SetText(entry.Min == entry.Max ? std::to_string(entry.Max) : Format("{0}-{1}", entry.Min, entry.Max));
    // In the player's number format, like every number in the game, not in a fixed one: a German reads "2.99%" as
    // two hundred and ninety-nine.
    _chanceText->SetText(AppManagers::Localization().FormatPercent(entry.Chance * 100));

    // Tried for every entry, but used only where the entry is a currency. An id that names no
    // currency leaves this empty: the name is then that of CurrencyType::None and no sprite is
    // set.
    const std::optional<CurrencyType> currency = ParseEnum<CurrencyType>(entry.ID);
    switch (entry.Type) {
        case LootTableEntryType::Currency:
            _nameText->SetText(
                [type = currency.value_or(CurrencyType::None)] { return LocalizationHelper::GetCurrencyName(type); });
            break;
        case LootTableEntryType::Token:
            _nameText->SetKey(LootboxTokenGenericTitleKey);
            break;
        case LootTableEntryType::Trophy:
            _nameText->SetKey(LootboxTrophyGenericTitleKey);
            break;
        case LootTableEntryType::SeasonHuntToken:
            _nameText->SetKey(LootboxSeasonTokenGenericTitleKey);
            break;
        default:
            // For the remaining types the entry's id itself serves as the text key.
            _nameText->SetKey(entry.ID);
            break;
    }

    if (!_uIItemVisualsSystem) return;
    Shared<Sprite> sprite;
    switch (entry.Type) {
        case LootTableEntryType::Token:
        case LootTableEntryType::Trophy:
            sprite = _uIItemVisualsSystem->GetGenericLootableEntry(entry.Type);
            break;
        case LootTableEntryType::Currency:
            // The pack is chosen by the middle of the range in whole numbers, so 100 to 301 shows
            // the pack for 200.
            if (currency) sprite = _uIItemVisualsSystem->GetCurrencyPackIcon(*currency, (entry.Min + entry.Max) / 2);
            break;
        case LootTableEntryType::SeasonHuntToken:
            sprite = _uIItemVisualsSystem->GetRewardIcon(RewardType::SeasonHuntToken);
            break;
        default:
            break;
    }
    // Without a sprite the image keeps what the row template came with.
    if (sprite) _entryImage->SetSprite(sprite);
}

void LootBoxContentPopupSlice::OnPrepare(LootTableContentPopupStateInfo& stateInfo) {
    const Shared<LootBoxData> box = stateInfo.LootBoxData;
    if (!_uIItemVisualsSystem) _uIItemVisualsSystem = GetSystem<UIItemVisualsSystem>();
    // The popup is kept between showings: the rows of the box shown before would stay above this one's.
    _content->GetObject().DestroyChildren();
    // Checked after the clearing, so a missing box shows an empty list rather than the rows of the
    // one before.
    if (!box) return;
    // Holding the shared box keeps its name available whenever the text is built again.
    _lootBoxTypeText->SetText([box] { return AppManagers::Localization().GetString(box->Name); });
    if (_uIItemVisualsSystem) _boxImage->SetSprite(_uIItemVisualsSystem->GetLootBoxIcon(box->VisualId));
    // A box may be one that a reward override fills, such as the first one, which is always a good one: it lists what
    // that box holds.
    const Shared<LootTableData> rolled =
        stateInfo.RolledLootTableId.empty()
            ? nullptr
            : GameDataManager::Instance().DataObject()->LootTables->GetLootTableData(stateInfo.RolledLootTableId);
    // An id for which no table is found falls through to the next table of the box, just as an
    // empty id does.
    const LootTableData* table = rolled ? rolled.Get() : RewardsManager::GetNextLootBoxTable(*box);
    if (table == nullptr) return;
    for (const LootTableVisualEntry& entry : LootTableVisualizationHelper::GetLootTableVisualization(*table)) {
        // The row is made as a child of the content, which is what lets the clearing above remove
        // it at the next showing.
        Instantiate(_rowTemplate, &_content->GetObject())->Populate(entry);
    }
}

// The function shares the reward and reads its value each time it runs. A currency of 50 reads
// "x50" with no name, while another reward of one piece reads "x1" followed by its name.
void VisualRewardEntryWidget::Init(Shared<RewardItemData> reward) {
    _rewardItemWidget->SetData(reward);
    _descriptionText->SetText([reward] {
        if (reward->IsCurrency()) return Format("x{0}", reward->Value);
        return Format("x{0} {1}", reward->Value, LocalizationHelper::GetRewardName(*reward, false));
    });
}

void RewardListPopupSlice::OnPrepare(RewardListPopupState& stateInfo) {
    // The text is copied out of the state, so the function doesn't depend on the state staying
    // alive.
    _descriptionText->SetText([text = stateInfo.Description] { return text; });
    // As for the box's contents, the rows of the list shown before go first.
    _contentContainer->GetObject().DestroyChildren();
    for (const Shared<RewardItemData>& reward : stateInfo.RewardItems) {
        // Null rewards are skipped, as Init and its text function read the reward without a check.
        if (reward) Instantiate(_rowTemplate, &_contentContainer->GetObject())->Init(reward);
    }
}

}  // namespace Brantel::Vovezur
