// Driver-only ways to hand the player a reward as the game would, and to watch it fly to its counter.

#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/screens/general_reward_slice.h"
#include "meta/rewards/screens/reward_display.h"
#include "meta/widgets/flying_currency_counter.h"
#include "meta/widgets/flying_sprite_controller.h"
#include "meta/widgets/flying_sprite_listener.h"
#include "platform/base/errors.h"
#include "platform/base/type.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/world.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"
#include "tests/play/view_sample.h"
#include "ui/ui_manager.h"

namespace Brantel::Testing {

namespace {

using namespace Vovezur;

/// `give-reward Currency Coins 250 playButton`: grants it, and flies it from that shown object, as a screen would.
/// `give-reward LootBox mystery_box 1 view` opens the box, and shows what it gave in the reward view.
void GiveReward(Driver& driver, CommandArguments& arguments) {
    const std::string typeName = arguments.Word();
    const std::optional<RewardType> type = ParseEnum<RewardType>(typeName);
    if (!type) throw ScriptFailure("no reward type " + typeName);
    const std::string id = arguments.Word();
    const int amount = arguments.Integer();
    const std::string from = arguments.Word();
    if (from == "view") {
        AppManagers::Rewards()
            .GiveAndCalculateDerivedRewardsFrom(RewardItemData::Create(*type, id, amount),
                                                DetailedRewardOrigin(RewardOrigin::Mission))
            .ShowAsRewardView();
        driver.RunFrames();
        return;
    }
    Ref<Transform> start;
    for (const Ref<RectTransform>& rect : World::FindAll<RectTransform>()) {
        if (rect->GetObject().Name() == from) start = rect;
    }
    if (!start) throw ScriptFailure("nothing shown is named " + from);
    const DerivedRewardResponse response = AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(
        RewardItemData::Create(*type, id, amount), DetailedRewardOrigin(RewardOrigin::Mission));
    response.TryShowAsFlying(start);
    driver.RunFrames();
}

const DriverCommand kGiveReward("give-reward TYPE ID AMOUNT FROM|view", &GiveReward);

/// The flights under way, and what each currency counter shows: `wait-state counters.Coins == 750`.
const StateKey kFlights("flights", []() -> nlohmann::json {
    const Ref<UIManager> ui = UIManager::Instance();
    return ui && ui->FlyingSprite() ? ui->FlyingSprite()->OperationCount() : 0;
});

/// `counterPanel` while the panel of what a grant gave stands over the screen, such as the one at an ad's button.
const StateKey kCounterPanel("counterPanel", []() -> nlohmann::json {
    for (const Ref<FlyingSpriteCurrencyCounterHolder>& panel : World::FindAll<FlyingSpriteCurrencyCounterHolder>()) {
        if (panel->GetObject().IsActiveInHierarchy()) return true;
    }
    return false;
});

const StateKey kCounters("counters", []() -> nlohmann::json {
    nlohmann::json counters = nlohmann::json::object();
    for (const Ref<CurrencyCounter>& counter : World::FindAll<CurrencyCounter>()) {
        counters[std::string(EnumName(counter->Type()))] = counter->ShownAmount();
    }
    return counters;
});

/// The general reward view's shown reward: its display, whether an ad multiplied it, and the balances that its counters
/// show (`wait-state rewardView.Coins == 1490`); null while the view is not open.
const StateKey kRewardView("rewardView", []() -> nlohmann::json {
    const Ref<GeneralRewardSlice> slice = World::FindFirst<GeneralRewardSlice>();
    const Ref<RewardDisplay> display = slice ? slice->CurrentDisplay() : nullptr;
    if (!display || !display->Content()) return nullptr;
    const RewardDisplayContent& content = *display->Content();
    nlohmann::json view = {{"display", display->GetObject().Name()},
                           {"index", slice->Index()},
                           {"multiplied", display->RewardMultiplied()},
                           {"model", display->RewardInstance() ? display->RewardInstance()->Name() : ""}};
    if (content.RewardItemData) {
        view["reward"] = content.RewardItemData->ID;
        view["value"] = content.RewardItemData->Value;
        view["multiplier"] = content.RewardItemData->Multiplier;
    }
    for (const CurrencyType type : {CurrencyType::Coins, CurrencyType::Keys}) {
        view[std::string(EnumName(type))] = content.GetCurrencyAfter(type);
        view[std::string(EnumName(type)) + "Before"] = content.GetCurrencyBefore(type);
    }
    return view;
});

/// A box that gave coins, as a run's end would show it.
const ViewSample kGeneralReward("ui_general_reward_view", []() -> Shared<StateInfo> {
    auto info = MakeShared<GeneralRewardSliceStateInfo>();
    info->Rewards.push_back(
        RewardDisplayContent::FromReward(RewardItemData::FromCurrency(CurrencyType::Coins, 250), "mystery_box"));
    return info;
});

}  // namespace

}  // namespace Brantel::Testing
