// How check-views and open-view open the popups that list rewards, which need the box or the list to show; how a
// script drops the notice of a prize won; and what it sees of the list of what a box holds.

#include <nlohmann/json.hpp>

#include "core/gamedata/game_data_manager.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/widgets/loot_box_content_popup.h"
#include "meta/rewards/widgets/reward_text_widgets.h"
#include "platform/base/type.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"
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

/// `reward-notice mini_mystery_box Word found!`: drops the notice of a prize won, as an event's end does. A currency's
/// name with an amount after a colon, as `Keys:3`, is that much of it; any other id is a box.
const DriverCommand kRewardNotice("reward-notice ID[:AMOUNT] MESSAGE", [](Driver& driver, CommandArguments& arguments) {
    std::string id = arguments.Word();
    int amount = 1;
    if (const std::size_t colon = id.find(':'); colon != std::string::npos) {
        amount = std::stoi(id.substr(colon + 1));
        id.resize(colon);
    }
    const std::optional<CurrencyType> currency = ParseEnum<CurrencyType>(id);
    const Shared<RewardItemData> reward = currency ? RewardItemData::FromCurrency(*currency, amount)
                                                   : RewardItemData::Create(RewardType::LootBox, id, amount);
    UIManager::Instance()->GetDropdownPanel().QueueDropdown(RewardDropdownData::From(reward, arguments.Text()));
    driver.RunFrames();
});

/// `lootList.rows`: the rows of the box's content list on screen, top first, each with its `name` and its `picture`;
/// null without the list.
const StateKey kLootList("lootList", []() -> nlohmann::json {
    const Ref<LootBoxContentPopupSlice> popup = World::FindFirst<LootBoxContentPopupSlice>();
    if (!popup) return nullptr;
    nlohmann::json rows = nlohmann::json::array();
    for (const Ref<VisualLootEntryWidget>& row : popup->GetObject().GetComponentsInChildren<VisualLootEntryWidget>()) {
        const Ref<SceneObject> picture = row->GetObject().FindDescendant("entryImage");
        const Ref<Image> image = picture ? picture->GetComponent<Image>() : nullptr;
        const Ref<SceneObject> name = row->GetObject().FindDescendant("nameText");
        rows.push_back({{"name", name ? name->GetComponent<TextLabel>()->Text() : ""},
                        {"picture", image && image->GetSprite() ? image->GetSprite()->Name() : ""}});
    }
    return {{"rows", rows}};
});

}  // namespace
}  // namespace Brantel::Testing
