// How check-views and open-view open the popups that list rewards, which need the box or the list to show.

#include "backend/gamedata/game_data_manager.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/widgets/loot_box_content_popup.h"
#include "meta/rewards/widgets/reward_text_widgets.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"
#include "tests/play/view_sample.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/translate.h"
#include "ui/ui_manager.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

const ViewSample kLootBoxContent(LootTableContentPopupStateInfo::ViewId, []() -> Shared<StateInfo> {
    auto info = MakeShared<LootTableContentPopupStateInfo>();
    info->LootBoxData = GameDataManager::Instance().LootBoxes()->GetLootBoxData("mystery_box");
    return info;
});

const ViewSample kRewardList(RewardListPopupState::ViewId, []() -> Shared<StateInfo> {
    auto info = MakeShared<RewardListPopupState>();
    info->Description = Translate("ui.openLootbox.contentHint");
    info->RewardItems = {RewardItemData::FromCurrency(CurrencyType::Coins, 1500),
                         RewardItemData::FromCurrency(CurrencyType::Keys, 3),
                         RewardItemData::Create(RewardType::LootBox, "super_mystery_box", 2)};
    return info;
});

/// `reward-notice mini_mystery_box Word found!`: drops the notice of a prize won, as an event's end does.
const DriverCommand kRewardNotice("reward-notice ID MESSAGE", [](Driver& driver, CommandArguments& arguments) {
    const std::string id = arguments.Word();
    const RewardType type = id == "Coins" ? RewardType::Currency : RewardType::LootBox;
    UIManager::Instance()->GetDropdownPanel().QueueDropdown(
        RewardDropdownData::From(RewardItemData::Create(type, id), arguments.Text()));
    driver.RunFrames();
});

}  // namespace
}  // namespace Brantel::Testing
