/*
 * Ties the hurdle mode to the states of a run and manages the score multiplier that a challenge
 * can give. A received reward stores its value in the challenge's event item context and marks it
 * active. Entering the init state reads that value for the new run, and entering the end state
 * marks it inactive, so one activation serves one run. Other extensions supply the mode's points
 * and speed controllers and queue its views. A context is changed by editing a copy and handing it
 * to the challenge manager.
 */
#include "runner/modes/mystery_hurdle_run_extensions.h"

#include <algorithm>

#include "app/app_managers.h"
#include "app/assets/asset_manager.h"
#include "app/scenes/scene_context.h"
#include "app/scenes/scene_manager.h"
#include "core/systems/system_provider.h"
#include "json/json_dom.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_origin.h"
#include "meta/rewards/reward_with_fallback.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/base/diagnostics.h"
#include "runner/character/motor/character_motor.h"
#include "runner/modes/mystery_hurdle.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_session_data.h"
#include "runner/session/scoring/core_run_multiplier.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

namespace {

// Null without the app managers; the callers treat a null challenge as having no multiplier.
Shared<ChallengeInstanceData> SceneChallenge() {
    if (!AppManagers::HasInstance()) return nullptr;
    const Shared<ChallengeInfo> info = AppManagers::Scenes().GetInfo<ChallengeInfo>();
    return ChallengeInfo::GetChallenge(info.Get());
}

}  // namespace

// The state extensions.

void MysteryHurdleInitStateExtension::EnterState() {
    // The level and the counters live in scene records that can outlast a run, so they are set
    // back here before the next one scores.
    if (const Shared<DifficultyEnabledRunInfo> difficulty = DifficultyEnabledRunInfo::Current()) {
        difficulty->CurrentDifficultyLevel = difficulty->StartDifficultyLevel;
    }
    // Read once on entry and kept, so the run's record and the core run multiplier in
    // `PostEnterState` get the same value.
    _multiplier = HurdleMultiplierHandler::GetMultiplierFromSceneInfo();
    if (const Shared<MysteryHurdleRunInfo> info = MysteryHurdleRunInfo::Current()) {
        info->HurdlePoints = 0;
        info->HurdlesDodged = 0;
        info->Multiplier = _multiplier;
    }
}

void MysteryHurdleInitStateExtension::PostEnterState() {
    AppManagers::CoreRunner().RunMultiplier().SetEventScoreMultiplier(_multiplier);
}

void MysteryHurdleShowUIStateExtension::PostEnterState() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiRunViewChallengeDifficulty);
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiRunViewMysteryHurdle);
}

void MysteryHurdleEndRunStateExtension::EnterState() {
    const Shared<ChallengeInstanceData> challenge = SceneChallenge();
    // Without an active multiplier there is nothing to use up, and the challenge is left as it is.
    if (!challenge || !challenge->EventItemContext || !challenge->EventItemContext->IsActive) return;
    auto context = MakeShared<EventItemContext>(*challenge->EventItemContext);
    // Only the flag is cleared. `MultiplierValue` stays for the popup to show, and the run's own
    // record keeps its multiplier, so the end screen can still reveal the multiplied score.
    context->IsActive = false;
    AppManagers::Challenges().SetEventItemContext(challenge.Get(), context);
}

Shared<PointsController> MysteryHurdleRunStatsExtension::CreatePointsController() {
    return MakeShared<MysteryHurdlePointsController>(_runSessionData);
}

Shared<SpeedController> MysteryHurdleRunStatsExtension::CreateSpeedController() {
    return MakeShared<MysteryHurdleSpeedController>();
}

// The multiplier.

HurdleMultiplierHandler* HurdleMultiplierHandler::Get() {
    if (!AppManagers::HasInstance()) return nullptr;
    // The cast gives null both when no handler is found and when the one found is of another type,
    // so callers have one case to test.
    return dynamic_cast<HurdleMultiplierHandler*>(AppManagers::Rewards().TryGetEventItemHandler(EventItemId));
}

// The first context entry of the origin has to be the challenge's id, as the popup adds it. A
// reward without context is ignored, while an id that finds no challenge is reported as an error.
void HurdleMultiplierHandler::HandleReceivedEventItem(const Shared<RewardItemData>& reward,
                                                      const DetailedRewardOrigin& origin) {
    const std::vector<std::string>& context = origin.GetAdditionalContext();
    if (context.empty() || !reward) return;
    Shared<ChallengeInstanceData> challenge;
    if (!AppManagers::Challenges().TryGetChallenge(context.front(), challenge) || !challenge) {
        Diagnostics::Error("Can't find challenge instance to unlock hurdle doubler");
        return;
    }
    auto updated = challenge->EventItemContext ? MakeShared<EventItemContext>(*challenge->EventItemContext)
                                               : MakeShared<EventItemContext>();
    // The value goes in before the activation, because `ActivateMultiplier` starts from the
    // context it finds on the challenge. A reward with value 2 thus ends as a context with
    // multiplier 2 that is active.
    updated->MultiplierValue = reward->Value;
    AppManagers::Challenges().SetEventItemContext(challenge.Get(), updated);
    ActivateMultiplier(*challenge);
}

int HurdleMultiplierHandler::GetEventMultiplierValue(const RewardItemData& reward) const {
    return reward.Value;
}

void HurdleMultiplierHandler::ActivateMultiplier(ChallengeInstanceData& challenge) {
    auto updated = challenge.EventItemContext ? MakeShared<EventItemContext>(*challenge.EventItemContext)
                                              : MakeShared<EventItemContext>();
    updated->IsActive = true;
    AppManagers::Challenges().SetEventItemContext(&challenge, updated);
}

// An inactive multiplier counts as 1, so scores can be multiplied by the result without a test: a
// stored value of 2 gives 1 until it is activated.
int HurdleMultiplierHandler::GetCurrentMultiplierValue(const ChallengeInstanceData* challenge) {
    if (challenge == nullptr || !challenge->EventItemContext || !challenge->EventItemContext->IsActive) return 1;
    return challenge->EventItemContext->MultiplierValue;
}

int HurdleMultiplierHandler::GetMultiplierFromSceneInfo() {
    // The temporary returned by `SceneChallenge` lives until the whole expression is done, so the
    // raw pointer stays valid during the call.
    return GetCurrentMultiplierValue(SceneChallenge().Get());
}

// Unlike `GetCurrentMultiplierValue`, this ignores whether the multiplier is active.
int HurdleMultiplierHandler::GetMultiplierValue(const ChallengeInstanceData& challenge) {
    return challenge.EventItemContext ? challenge.EventItemContext->MultiplierValue : 1;
}

namespace {

/// The tier and the reward that give the multiplier, first in order.
std::pair<const RewardTierData*, Shared<RewardItemData>> FindMultiplierReward(const ChallengeInstanceData& challenge) {
    // The search stops at the first match in list order and does not compare scores, so the order
    // of the tiers decides if several give the item.
    for (const Shared<RewardTierData>& tier : challenge.RewardTiers) {
        if (!tier) continue;
        for (const Shared<RewardWithFallback>& entry : tier->Rewards) {
            if (entry && entry->Reward && entry->Reward->Type == RewardType::EventItem &&
                entry->Reward->ID == HurdleMultiplierHandler::EventItemId) {
                // The tier is a plain pointer into the challenge's data, to be used only while the
                // challenge keeps that tier; the reward is shared.
                return {tier.Get(), entry->Reward};
            }
        }
    }
    return {nullptr, nullptr};
}

}  // namespace

// With tiers at 100 and 300 and the item in the second, the result is 300. It is 0 if no tier
// gives the item.
int HurdleMultiplierHandler::GetRequiredScoreForUnlockMultiplier(const ChallengeInstanceData& challenge) {
    const auto [tier, reward] = FindMultiplierReward(challenge);
    return tier ? tier->RequiredScore : 0;
}

// Null if no tier gives the item, which makes the button hide itself and the popup give nothing.
Shared<RewardItemData> HurdleMultiplierHandler::GetEventRewardItem(const ChallengeInstanceData& challenge) {
    return FindMultiplierReward(challenge).second;
}

}  // namespace Brantel::Vovezur
