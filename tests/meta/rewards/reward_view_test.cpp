#include <gtest/gtest.h>

#include <vector>

#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/screens/general_reward_slice.h"
#include "meta/rewards/screens/reward_displays.h"
#include "platform/scene/world.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

namespace {

/// The booted game on its main menu, opening the general reward view as a grant does.
class RewardViewTest : public Testing::EconomyFixture {
protected:
    void Show(RewardDisplayList contents) {
        GetSystem<RewardViewSystem>()->OnLastRewardShown.Add(&*_owner, [this] { _events.push_back("last shown"); });
        GetSystem<RewardViewSystem>()->ShowGeneralRewardView(std::move(contents),
                                                             {&*_owner, [this] { _events.push_back("callback"); }});
        RunSeconds(0.5);
    }

    static Ref<GeneralRewardSlice> Slice() { return World::FindFirst<GeneralRewardSlice>(); }
    static std::string CurrentDisplay() {
        const Ref<GeneralRewardSlice> slice = Slice();
        return slice && slice->CurrentDisplay() ? slice->CurrentDisplay()->GetObject().Name() : "";
    }

    static bool IsOpen() {
        return NavigationManager::Instance().IsShowingOrLoadingView(ViewConfigIds::UiGeneralRewardView);
    }

    static Shared<RewardDisplayContent> Coins(int amount, std::string box = {}) {
        return RewardDisplayContent::FromReward(RewardItemData::FromCurrency(CurrencyType::Coins, amount),
                                                std::move(box));
    }

    Ref<SceneObject> _owner = SceneObject::Create("owner");
    std::vector<std::string> _events;
};

TEST_F(RewardViewTest, AnEmptyListClosesAtOnceAndStillCallsBack) {
    Show({});
    EXPECT_EQ(_events, (std::vector<std::string>{"last shown", "callback"}));
    RunSeconds(1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(RewardViewTest, ABoxIsSqueezedOpenAndEachRewardWaitsForItsTap) {
    // No display takes a character here, so it is passed over instead of holding the view.
    const auto character = RewardDisplayContent::FromReward(RewardItemData::Create(RewardType::Character, "nobody"));
    Show({Coins(250, "mystery_box"), character, Coins(40)});
    ASSERT_TRUE(IsOpen());
    ASSERT_EQ(CurrentDisplay(), "lootboxDisplay");
    const auto box = Slice()->CurrentDisplay().As<LootboxRewardDisplay>();
    EXPECT_EQ(box->State(), LootboxRewardDisplay::ScreenState::Closed);

    // The back key is a release, and nothing is pressed yet.
    Slice()->TryCustomBackButtonHandling();
    EXPECT_EQ(box->State(), LootboxRewardDisplay::ScreenState::Closed);
    box->OnPointerDown({});
    EXPECT_EQ(box->State(), LootboxRewardDisplay::ScreenState::Squeezing);
    box->OnPointerUp({});
    EXPECT_EQ(box->State(), LootboxRewardDisplay::ScreenState::Opening);
    RunSeconds(0.5);
    // Too early to go on: a tap now only hurries the opening.
    box->OnPointerDown({});
    box->OnPointerUp({});
    EXPECT_EQ(CurrentDisplay(), "lootboxDisplay");
    RunSeconds(1.5);
    EXPECT_EQ(box->State(), LootboxRewardDisplay::ScreenState::Done);
    box->OnPointerDown({});
    box->OnPointerUp({});

    ASSERT_EQ(CurrentDisplay(), "singleDisplay");
    EXPECT_EQ(Slice()->Index(), 2);
    const auto single = Slice()->CurrentDisplay().As<SingleRewardDisplay>();
    single->Tap();
    EXPECT_EQ(single->State(), SingleRewardDisplay::RewardState::Default) << "a tap within the click delay is lost";
    RunSeconds(2);
    EXPECT_EQ(single->State(), SingleRewardDisplay::RewardState::Shown);
    EXPECT_TRUE(_events.empty());
    single->Tap();
    EXPECT_EQ(_events, (std::vector<std::string>{"last shown", "callback"}));
    RunSeconds(1);
    EXPECT_FALSE(IsOpen());
}

}  // namespace

}  // namespace Brantel::Vovezur
