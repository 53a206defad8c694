/*
 * Turns the outcome of a run into challenge progress and moves challenge state along between runs.
 * The run's counters are reduced to one number by the success parameter, capped at the current
 * stage for staged challenges, merged with the stored score by the success behaviour and written
 * to the model; reward tiers that the merged score reaches then go from locked to unclaimed. The
 * challenge comes from the current scene's info, and a linked related challenge is handled beside
 * it for progress, milestones and analytics. Cooldown, stage skip and group steps share the same
 * ChallengeModel, game data and wallet, and announce their results through callbacks or On...
 * events.
 */
#include <algorithm>

#include "ads/placements/ad_placements_manager.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/systems/system_provider.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/purchase_event_data.h"
#include "meta/shop/wallet/wallet_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/powers/boards/hoverboard_system.h"
#include "runner/session/milestones/milestone.h"
#include "runner/session/run_session_data.h"
#include "runner/session/tutorial/tutorial_system.h"

namespace Brantel::Vovezur {

// The lookup goes through the scene info on each call and nothing is cached, so the result follows
// the current scene. Null before the managers exist; callers in this file treat null as a run
// without a challenge.
Shared<ChallengeInstanceData> ChallengeManager::RunChallenge() {
    if (!AppManagers::HasInstance()) return nullptr;
    const Shared<ChallengeInfo> info = AppManagers::Scenes().GetInfo<ChallengeInfo>();
    return ChallengeInfo::GetChallenge(info.Get());
}

// Scores the run for the related challenge and for the run's own one, each with its own parameter
// and behaviour. The access check is made on the run's own challenge and gates both. True means at
// least one of the two was written.
bool ChallengeManager::UpdateLocalProgress(const RunSessionData& sessionData) {
    const Shared<ChallengeInstanceData> challenge = RunChallenge();
    if (!challenge || !challenge->AccessRequirementsMet()) return false;
    bool changed = false;
    if (!challenge->RelatedChallenge.empty()) {
        if (const Shared<ChallengeInstanceData> related = GetChallenge(challenge->RelatedChallenge)) {
            changed = UpdateChallengeInstanceProgress(*related, sessionData);
        }
    }
    // The call has to stand left of the ||. With the operands swapped, a change in the related
    // challenge would short-circuit the expression and the main challenge would not be updated.
    changed = UpdateChallengeInstanceProgress(*challenge, sessionData) || changed;
    return changed;
}

bool ChallengeManager::UpdateChallengeInstanceProgress(ChallengeInstanceData& instance,
                                                       const RunSessionData& sessionData) {
    int64_t score = ScoreForRun(instance.SuccessParameter, sessionData);
    // Clamping comes before the merge, because for Sum the clamp expects the run's share and not
    // the new total.
    if (instance.IsStagedChallenge()) score = ClampStageChallenge(instance, score);
    return UpdateChallengeInstance(instance, score);
}

int64_t ChallengeManager::ScoreForRun(ChallengeSuccessParameter parameter, const RunSessionData& sessionData) {
    switch (parameter) {
        case ChallengeSuccessParameter::Score:
            return sessionData.EndGamePoints.Current.Value();
        case ChallengeSuccessParameter::Coins:
            return sessionData.Coins.Current.Value();
        case ChallengeSuccessParameter::ScoreOnBoard:
            return sessionData.EndGamePoints.OnBoard.Value();
        case ChallengeSuccessParameter::ScoreRunning:
            return sessionData.EndGamePoints.OnRunning.Value();
        case ChallengeSuccessParameter::CoinsOnBoard:
            return sessionData.Coins.OnBoard.Value();
        case ChallengeSuccessParameter::CoinsRunning:
            return sessionData.Coins.OnRunning.Value();
    }
    // A parameter outside the listed ones counts as 0, which UpdateChallengeInstance rejects as no
    // progress: Sum returns early on 0, and for SingleRun 0 does not beat a stored score of 0 or
    // more.
    return 0;
}

// Keeps a staged challenge from running past its current stage; on the highest group the score
// grows without a cap. Sum example: stage score 1000, stored 800, run 350 makes 1150, so 200 is
// returned and the total lands on 1000, while a run of 150 passes unchanged. With SingleRun a run
// of 1200 is cut to 1000.
int64_t ChallengeManager::ClampStageChallenge(const ChallengeInstanceData& instance, int64_t newScore) {
    if (instance.LastSeenGroupId == instance.GetHighestGroupId()) return newScore;
    const int64_t stageScore = instance.GetCurrentStageScore();
    switch (instance.SuccessBehaviour) {
        case ChallengeSuccessBehaviour::Sum:
            return instance.CurrentScore + newScore > stageScore ? stageScore - instance.CurrentScore : newScore;
        case ChallengeSuccessBehaviour::SingleRun:
            return std::min(newScore, stageScore);
    }
    return newScore;
}

// On entry newScore is the run's share for Sum and a complete score for SingleRun. After the
// switch it is the new stored score in both cases, and the code below relies on that. False means
// nothing was written and no reward was looked at.
bool ChallengeManager::UpdateChallengeInstance(ChallengeInstanceData& instance, int64_t newScore) {
    ChallengeModel* model = Model();
    if (model == nullptr) return false;
    switch (instance.SuccessBehaviour) {
        case ChallengeSuccessBehaviour::Sum:
            if (newScore == 0) return false;
            newScore += instance.CurrentScore;
            break;
        case ChallengeSuccessBehaviour::SingleRun:
            // Equalling the stored best is no progress, so a SingleRun score can rise here but not
            // fall.
            if (newScore <= instance.CurrentScore) return false;
            break;
    }
    model->TrySetHighScore(instance, newScore);
    model->SetScore(instance, newScore);
    UpdateRewardStates(instance, instance.ChallengeID, newScore);
    // Keeps the Me entry of the cached group in step with the score just given to the model. With
    // no cached group, or a group without Me, there is nothing to sync.
    if (const Shared<ChallengeGroup> group = GetCachedGroup(instance.ChallengeID); group && group->Me) {
        group->Me->SetScore(newScore);
    }
    return true;
}

// Unlocks the tiers that the merged score reaches, several in one call if need be: a score of 500
// takes locked tiers at 200 and 500 and leaves one at 800. Tiers that have left Locked are
// skipped, so calling again with the same score does not announce them twice.
void ChallengeManager::UpdateRewardStates(ChallengeInstanceData& instance, const std::string& challengeId,
                                          int64_t score) {
    ChallengeModel* model = Model();
    if (model == nullptr) return;
    const bool staged = instance.IsStagedChallenge();
    const int group = instance.LastSeenGroupId;
    // The unlock event takes a shared handle while the caller passes a reference, so the instance
    // is looked up again by id. The handle is null if the model does not hold that id.
    const Shared<ChallengeInstanceData> shared = GetChallenge(challengeId);
    for (size_t index = 0; index < instance.RewardTiers.size(); ++index) {
        const Shared<RewardTierData> tier = instance.RewardTiers[index];
        // Tiers of later groups stay locked even when the score would cover them. With
        // LastSeenGroupId 1, a tier of group 2 has to wait until the group has been increased.
        if (staged && tier->GroupId > group) continue;
        if (tier->RequiredScore > score || tier->State != RewardState::Locked) continue;
        // The state is written before both events go out, so listeners that read the tier find it
        // already unclaimed. The index they receive is the position in RewardTiers, not a count of
        // unlocked tiers.
        model->SetRewardState(instance, *tier, RewardState::Unclaimed);
        OnChallengeUpdated(ChallengeUpdateData{challengeId, RewardState::Unclaimed, static_cast<int>(index), false});
        OnChallengeRewardUnlocked(shared, tier, static_cast<int>(index));
    }
    // Runs once after the loop, also when no tier was unlocked.
    OnUpdateChallengeNotifications();
}

void ChallengeManager::UpdateLastSeenScore(ChallengeInstanceData& instance, int64_t score) {
    if (ChallengeModel* model = Model()) model->UpdateLastSeenScore(instance, score);
}

// Without a run challenge _lastSnapshot keeps what it held before; it is not cleared.
void ChallengeManager::TakeProgressSnapshot() {
    if (const Shared<ChallengeInstanceData> challenge = RunChallenge()) {
        _lastSnapshot = MakeShared<ChallengeProgressSnapshot>(*challenge);
    }
}

// Appends to the caller's vector without clearing it, the run's own challenge first and the
// related one after it.
void ChallengeManager::GetRunMilestones(std::vector<Shared<Milestone>>& milestones) {
    const Shared<ChallengeInstanceData> challenge = RunChallenge();
    if (!challenge) return;
    FillMilestonesFrom(*challenge, milestones);
    if (!challenge->RelatedChallenge.empty()) {
        if (const Shared<ChallengeInstanceData> related = GetChallenge(challenge->RelatedChallenge)) {
            FillMilestonesFrom(*related, milestones);
        }
    }
}

// Adds one milestone per distinct locked tier score, plus one for an elite challenge that is still
// locked. An inactive challenge adds nothing. Missing game data does not stop the tier milestones;
// they just carry no display data.
void ChallengeManager::FillMilestonesFrom(const ChallengeInstanceData& instance,
                                          std::vector<Shared<Milestone>>& milestones) {
    if (!IsChallengeActive(instance)) return;
    const Shared<ChallengeDataCollection>& collection = GameDataManager::Instance().Challenges();
    const Shared<ChallengeData> data = collection ? collection->GetById(instance.ChallengeID) : nullptr;
    const Shared<ChallengeUIData> ui = data ? data->UI : nullptr;
    // Expects display to be the shared object itself: the colour schema is written into it and not
    // into a copy, so tier milestones of one challenge point at the same display data. Without UI
    // data the schema id becomes empty.
    const auto make = [&](int64_t target, const Shared<MilestoneDisplayData>& display) {
        auto milestone = MakeShared<Milestone>();
        milestone->Target = target;
        milestone->Base = instance.CurrentScore;
        milestone->ChallengeID = instance.ChallengeID;
        milestone->SuccessParameter = instance.SuccessParameter;
        milestone->SuccessBehaviour = instance.SuccessBehaviour;
        milestone->DisplayData = display;
        if (display) {
            display->SchemaType = ChallengeColorSchemaType;
            display->SchemaId = ui ? ui->HeaderColorSchema : std::string();
        }
        return milestone;
    };
    // Starts at -1 so that a first tier requiring 0 is not mistaken for a repeat. The check
    // compares neighbours: tiers at 100, 100 and 250 give two milestones, but equal scores are
    // merged just when they stand next to each other.
    int64_t lastTarget = -1;
    for (const Shared<RewardTierData>& tier : instance.GetLockedRewardTiers()) {
        if (tier->RequiredScore == lastTarget) continue;
        lastTarget = tier->RequiredScore;
        Shared<Milestone> milestone = make(tier->RequiredScore, data ? data->MilestoneDisplayData : nullptr);
        if (milestone->DisplayData && ui && !ui->Icon.empty()) milestone->DisplayData->ImageId = ui->Icon;
        // Has to follow make, which fills in the SuccessParameter that the type is derived from.
        milestone->SetTypeFromParameter();
        milestones.push_back(std::move(milestone));
    }
    // The elite milestone uses its own display data, so the challenge icon is not put over its
    // image. Its target is the unlocking value, and Priority is set here, unlike for tier
    // milestones.
    if (instance.EliteChallenge && !instance.EliteChallenge->Unlocked) {
        Shared<Milestone> milestone =
            make(instance.EliteChallenge->UnlockingValue, instance.EliteChallenge->MilestoneDisplayData);
        milestone->Priority = 1;
        milestone->SetTypeFromParameter();
        milestones.push_back(std::move(milestone));
    }
}

bool ChallengeManager::IsChallengeActive(const ChallengeInstanceData& instance) const {
    return instance.AccessRequirementsMet() && IsRunning(instance) && instance.ProgressRequirementsMet();
}

// Starts the cooldown of the character and board in use, each just where the challenge has
// requirements of that sort. An active tutorial starts neither. A missing character or board
// system leaves an empty id, which skips that half and leaves the other working.
void ChallengeManager::SetCurrentChallengeFinish() {
    const Ref<MainCharacterSystem> characters = GetSystem<MainCharacterSystem>();
    const Ref<HoverboardSystem> boards = GetSystem<HoverboardSystem>();
    const Ref<ITutorialSystem> tutorial = GetSystem<ITutorialSystem>();
    const std::string characterId = characters ? characters->GetCurrentCharacterIdentifier().ItemId() : std::string();
    const std::string boardId = boards ? boards->GetBoardInfo().BoardId : std::string();
    const bool tutorialActive = tutorial && tutorial->IsTutorialActive();

    const Shared<ChallengeInstanceData> challenge = RunChallenge();
    ChallengeModel* model = Model();
    if (!challenge || !challenge->Requirements || model == nullptr) return;
    // Populate goes ahead of the requirement queries, here and in SkipCooldown; keep that order.
    challenge->Requirements->Populate();
    // One timestamp serves both cooldowns, so character and board start from the same moment.
    const DateTime now = Now();
    if (challenge->Requirements->HasRequiredCharacters() && !tutorialActive && !characterId.empty()) {
        model->PutCharacterOnCooldown(*challenge, characterId, now);
    }
    if (challenge->Requirements->HasRequiredHoverboards() && !tutorialActive && !boardId.empty()) {
        model->PutBoardOnCooldown(*challenge, boardId, now);
    }
}

// Settles the price and reports the outcome; no challenge state changes here. An ad price succeeds
// without touching the wallet. Otherwise the price is removed if affordable, and if not, the
// result carries the missing amount. Needs a current profile with a wallet.
void ChallengeManager::SkipStage(const Currency& price, const std::function<void(const PurchaseEventData&)>& callback) {
    WalletModel& wallet = *AppManagers::Profiles().Current()->Wallet;
    PurchaseEventData result;
    if (price.IsAdCost() || wallet.CanAfford(price)) {
        if (!price.IsAdCost()) wallet.RemoveCurrency(price);
        result = PurchaseEventData::BuildSuccess(nullptr);
    } else {
        result = PurchaseEventData::BuildInsufficientFunds(nullptr, wallet.GetMissingCurrency(price));
    }
    if (callback) callback(result);
}

// Both outputs are overwritten. The instance's own price wins over the common default, and price
// stays empty if neither exists, so callers have to check it. A placement is looked up if the
// instance allows skipping by ads and the common data is loaded.
void ChallengeManager::GetStageSkipData(const ChallengeInstanceData& instance, std::optional<Currency>& price,
                                        Shared<AdPlacementData>& placement) const {
    const Shared<ChallengeDataCollection>& data = GameDataManager::Instance().Challenges();
    const Shared<CommonChallengeData> common = data ? data->Common : nullptr;
    price = instance.SkipStageCost;
    if (!price && common) price = common->DefaultSkipStageCost;
    placement = instance.SkipStageByAds && common
                    ? AppManagers::AdPlacements().GetAdPlacementByPlacementId(common->DefaultSkipStageAdPlacement)
                    : nullptr;
}

// Clears one item's cooldown, with character choosing between the character and board lists. The
// cost is looked up for the closing event, and no currency is taken in this method. An unknown
// challenge or a missing model returns without running the callback.
void ChallengeManager::SkipCooldown(std::string_view challengeId, std::string_view itemId, bool character,
                                    const std::function<void(const PurchaseEventData&)>& callback,
                                    bool alternativeCost) {
    const Shared<ChallengeInstanceData> instance = GetChallenge(challengeId);
    ChallengeModel* model = Model();
    if (!instance || model == nullptr) return;
    std::optional<Currency> cost;
    if (instance->Requirements) {
        instance->Requirements->Populate();
        // Read before the reset below, while the cooldown being priced is still in place.
        cost = character ? instance->Requirements->GetCharacterSkipCost(itemId, Now(), alternativeCost)
                         : instance->Requirements->GetBoardSkipCost(itemId, Now(), alternativeCost);
    }
    if (character) {
        model->ResetCharacterCooldownItem(*instance, itemId);
    } else {
        model->ResetBoardCooldownItem(*instance, itemId);
    }
    if (callback) callback(PurchaseEventData::BuildSuccess(nullptr));
    OnSkipCooldown(std::string(itemId), cost.value_or(Currency()));
}

// A staged challenge moves on when the current group has nothing left to claim or unlock, its time
// has run out and the next group is accessible. Unclaimed rewards therefore hold the player in the
// group. A remaining time of exactly zero counts as run out.
void ChallengeManager::TryIncreaseChallengeGroupOnStagedChallenges(const Shared<ChallengeInstanceData>& instance) {
    if (!instance || !instance->IsStagedChallenge() || instance->HasClaimableRewards() ||
        instance->HasCurrentGroupLockedRewards()) {
        return;
    }
    const TimeSpan remaining = instance->GetGroupRemainingTime(instance->LastSeenGroupId, Now());
    if (remaining <= TimeSpan::Zero() && instance->GetNextGroupAccess()) TryIncreaseChallengeGroup(instance);
}

// Moves to the next group, then rescales the tier requirements if the player's permanent
// multiplier differs from the one at the start. IncreaseGroup comes first because
// GetCurrentRewards has to be read after the move. If it refuses, nothing is rescaled and no event
// is raised.
void ChallengeManager::TryIncreaseChallengeGroup(const Shared<ChallengeInstanceData>& instance) {
    ChallengeModel* model = Model();
    if (!instance || model == nullptr || !model->IncreaseGroup(*instance)) return;
    const int multiplier = AppManagers::ScoreMultiplier().PermanentBaseMultiplier();
    if (multiplier != instance->MultiplierOnStart) {
        const Shared<ChallengeDataCollection>& collection = GameDataManager::Instance().Challenges();
        if (const Shared<ChallengeData> data = collection ? collection->GetById(instance->ChallengeID) : nullptr) {
            float requirementsMultiplier = 1;
            int rounding = 0;
            data->GetRequirementsMultiplier(multiplier, requirementsMultiplier, rounding);
            bool changed = false;
            for (const Shared<RewardTierData>& tier : instance->GetCurrentRewards()) {
                if (tier->OriginalRequiredScore < 1) continue;
                // Scales from the original score so that repeated calls do not compound. Before
                // rounding, 1000 at a multiplier of 1.5 gives 1500 each time, whereas scaling the
                // current value twice would give 2250.
                tier->RequiredScore =
                    GetRoundedScoreRequirement(tier->OriginalRequiredScore, requirementsMultiplier, rounding);
                changed = true;
            }
            // Hands the same multiplier and rounding to the model, and is skipped when no tier had
            // an original score of at least 1.
            if (changed) model->SetRewardsScore(*instance, requirementsMultiplier, rounding);
        }
    }
    OnChallengeGroupUpdated(instance);
}

// Gives one "challenge.set" entry per challenge in the run, such as "a.s1" and, for a related one,
// "b.s1". Once the challenge is no longer running, "expired" marks rewards still to be claimed and
// "N/A" the rest.
std::vector<std::string> ChallengeManager::GetRunChallengeAnalyticsList() const {
    const Shared<ChallengeInstanceData> challenge = RunChallenge();
    if (!challenge) return {"N/A"};
    if (IsRunning(*challenge)) {
        std::vector<std::string> ids{challenge->ChallengeID + "." + challenge->CurrentSetEntryID};
        if (!challenge->RelatedChallenge.empty()) {
            if (const Shared<ChallengeInstanceData> related = GetChallenge(challenge->RelatedChallenge)) {
                ids.push_back(related->ChallengeID + "." + related->CurrentSetEntryID);
            }
        }
        return ids;
    }
    return {challenge->HasClaimableRewards() ? "expired" : "N/A"};
}

// Same entries as the list variant, joined into one string such as "a.s1,b.s1". This one also
// answers "N/A" when the access requirements are not met.
std::string ChallengeManager::GetRunChallengeAnalyticsMap() const {
    const Shared<ChallengeInstanceData> challenge = RunChallenge();
    if (!challenge || !challenge->AccessRequirementsMet()) return "N/A";
    if (IsRunning(*challenge)) {
        std::string text = challenge->ChallengeID + "." + challenge->CurrentSetEntryID;
        if (!challenge->RelatedChallenge.empty()) {
            if (const Shared<ChallengeInstanceData> related = GetChallenge(challenge->RelatedChallenge)) {
                text += "," + related->ChallengeID + "." + related->CurrentSetEntryID;
            }
        }
        return text;
    }
    return challenge->HasClaimableRewards() ? "expired" : "N/A";
}

}  // namespace Brantel::Vovezur
