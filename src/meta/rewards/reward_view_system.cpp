/*
 * Describes the data that assigns views to rewards, and shows the general reward view through the
 * navigation queue. While that view is active, dropdown notices are held back.
 */
#include "meta/rewards/reward_view_system.h"

#include "core/systems/system_provider.h"
#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/dropdown_source.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(RewardPlacement, Default, OpenLootbox, EndRun, CharactersScreen, BoardsScreen, AchievementsScreen,
              DailyEventPopup, Store, NotEnoughCoinsOrKeys, NotEnoughEventCoins, SeasonHuntRewards,
              CharacterEventRewards, TopRunResult, NotEnoughOtherCurrency, CharacterTokenPurchase, ChallengeRewards,
              CrossPromotion);

DESCRIBE(RewardViewPair) {
    FIELD(_rewardType);
    FIELD(_viewConfig);
}

DESCRIBE(RewardViewRule) {
    FIELD(_placement);
}

DESCRIBE(SharedRewardViewSystemData) {
    FIELD(DefaultViews);
    FIELD(CustomViewRules);
}

// Rules come first, so a search from the front meets a placement's own view before the type's
// default. The lists hold different pointer types, so the rules are converted to base pointers
// here.
std::vector<Shared<RewardViewPair>> SharedRewardViewSystemData::ToCombinedList() const {
    std::vector<Shared<RewardViewPair>> all(CustomViewRules.begin(), CustomViewRules.end());
    all.insert(all.end(), DefaultViews.begin(), DefaultViews.end());
    return all;
}

bool SharedRewardViewSystem::IsDisplaying() const {
    return NavigationManager::Instance().HasViewActive(ViewConfigIds::UiGeneralRewardView);
}

// The contents and the callback travel in the state info, since the view is queued and may open
// after this call has returned.
void SharedRewardViewSystem::ShowGeneralRewardView(RewardDisplayList contents, Listener<> callback) {
    const auto info = MakeShared<GeneralRewardSliceStateInfo>();
    info->Rewards = std::move(contents);
    info->Callback = std::move(callback);
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiGeneralRewardView, info);
}

namespace {

// A notice never covers a reward's presentation.
const DropdownHold kRewardsHoldNotices([] {
    // Looked up on each check, as this object is built at program start. Without the system
    // nothing is held.
    const Ref<RewardViewSystem> rewards = GetSystem<RewardViewSystem>();
    return rewards && rewards->IsDisplaying();
});

}  // namespace

}  // namespace Brantel::Vovezur
