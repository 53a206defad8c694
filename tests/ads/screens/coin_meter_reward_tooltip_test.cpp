/*
 * Shows the coin meter's reward tooltip over the main menu and checks its text and the rewards in
 * its widgets. Show builds the tooltip's data, forces it on top, reads the widgets and the label,
 * and hides it again, so that one test can call it several times.
 */
#include <gtest/gtest.h>

#include "ads/screens/coin_meter_reward_tooltip.h"
#include "app/app_managers.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/menu/main_menu_slice.h"
#include "ui/tooltips/tooltip_manager.h"

namespace Brantel::Vovezur {
namespace {

class CoinMeterRewardTooltipTest : public Testing::EconomyFixture {
protected:
    // Gives each reward its own value, 100, 200, 300 and so on, so that a value also tells its
    // place in the list.
    static RewardWithFallbackList Coins(int count) {
        RewardWithFallbackList rewards;
        for (int index = 1; index <= count; ++index) {
            auto reward = MakeShared<RewardWithFallback>();
            reward->Reward = RewardItemData::Create(RewardType::Currency, "Coins", 100 * index);
            rewards.push_back(reward);
        }
        return rewards;
    }

    /// The rewards that the widgets show, in order, "-" for a hidden one.
    std::vector<std::string> Show(TooltipIdentifier kind, std::optional<RewardWithFallbackList> rewards) {
        const Ref<MainMenuSlice> menu = World::FindFirst<MainMenuSlice>();
        EXPECT_TRUE(menu);
        const auto data = CoinMeterRewardTooltip::CreateData([] { return std::string("Step three"); }, rewards);
        const std::optional<int> id = AppManagers::Tooltips().ForceShowTooltipOnTop(kind, &menu->GetObject(), data);
        EXPECT_TRUE(id.has_value());
        RunFrames(3);
        const Ref<CoinMeterRewardTooltip> tooltip = World::FindFirst<CoinMeterRewardTooltip>();
        EXPECT_TRUE(tooltip);
        std::vector<std::string> shown;
        // Inactive widgets are included, so the result has an entry for each widget and hidden
        // ones keep their place.
        for (const Ref<ModularRewardWidget>& widget :
             tooltip->GetComponentsInChildren<ModularRewardWidget>(Inactive::Include)) {
            const bool active = widget->GetObject().IsActiveInHierarchy();
            shown.push_back(active && widget->RewardItemData() ? fmt::format("{}", widget->RewardItemData()->Value)
                                                               : "-");
        }
        // Kept in a member for the test to read, since the tooltip is hidden before Show returns.
        _text = tooltip->GetComponentInChildren<TextLabel>()->Text();
        AppManagers::Tooltips().HideTooltip(*id);
        // Lets the tooltip go, so that the next call's search by type does not find this one.
        RunFrames(3);
        return shown;
    }

    std::string _text;
};

TEST_F(CoinMeterRewardTooltipTest, ShowsItsLineAndAsManyRewardsAsItHasWidgets) {
    using Shown = std::vector<std::string>;
    EXPECT_EQ(Show(TooltipIdentifier::CoinMeterAwardCenter, Coins(2)), (Shown{"100", "200", "-", "-"}));
    EXPECT_EQ(_text, "Step three");
    // Five rewards for four widgets: the fifth, 500, is left out.
    EXPECT_EQ(Show(TooltipIdentifier::CoinMeterAwardRight, Coins(5)), (Shown{"100", "200", "300", "400"}));
    EXPECT_EQ(Show(TooltipIdentifier::CoinMeterAwardCenter, std::nullopt), (Shown{"-", "-", "-", "-"}))
        << "no list leaves the widgets as the template has them";
    EXPECT_EQ(_text, "Step three");
}

}  // namespace
}  // namespace Brantel::Vovezur
