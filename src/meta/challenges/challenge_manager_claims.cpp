/*
 * Claims reward tiers, sells and refunds timed access, and answers questions about elite status
 * and rewards still open. Claims pass through MarkTierAsClaimed, which stores the claim in the
 * ChallengeModel before it raises the events; the bulk claims loop over it and hand the collected
 * rewards back to their caller. The model comes from Model() and may be null, so it is tested
 * before use. Where currency or rewards change hands, the model is changed first, the wallet or
 * the grant follows, and WriteAllTogether comes last so that one write carries both sides.
 */
#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/requirements/requirements_factory.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/event_item_handler.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"
#include "platform/scene/transform.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(EliteChallengeStatus, Ineligible, Eligible, Joined);

// The returned list is the same one that was stored in the model with the claim. An empty list can
// mean a null argument, a missing model or a tier with nothing to claim, so callers can't tell
// these apart from the result.
RewardList ChallengeManager::MarkTierAsClaimed(const Shared<ChallengeInstanceData>& instance,
                                               const Shared<RewardTierData>& tier, int tierIndex, bool eliteTiers,
                                               int groupId) {
    ChallengeModel* model = Model();
    if (!instance || !tier || model == nullptr) return {};
    // The rewards are worked out while the tier is still unclaimed, because the claim is stored
    // together with them.
    RewardList rewards = AppManagers::Rewards().GetClaimableRewardsForTier(*tier, groupId);
    model->SetClaimedReward(*instance, *tier, rewards);
    TryIncreaseChallengeGroupOnStagedChallenges(instance);
    // Listeners are told only after the model holds the claim, so one that reads the tier back
    // finds it claimed. Normal and elite tiers are numbered separately, so tierIndex 2 means
    // nothing without the elite flag beside it.
    OnChallengeUpdated(ChallengeUpdateData{instance->ChallengeID, RewardState::Claimed, tierIndex, eliteTiers});
    if (eliteTiers) {
        // The cast relies on the caller: eliteTiers may be true only for a tier taken from
        // EliteChallenge->RewardTiers.
        OnEliteChallengeRewardCollected(instance, tier.As<EliteRewardTierData>(), tierIndex);
    } else {
        OnChallengeRewardCollected(instance, tier, tierIndex);
    }
    OnUpdateChallengeNotifications();
    return rewards;
}

// This is no plain query: every tier it accepts is marked as claimed on the way, with the events
// that go with it. The caller must use the returned list, since the claims have already been made
// when it arrives.
RewardList ChallengeManager::GetFreeClaimableRewards(const Shared<ChallengeInstanceData>& instance) {
    RewardList collected;
    if (!instance) return collected;
    const auto claimAll = [&](const auto& tiers, bool elite) {
        // The index is the position in the full list, with skipped tiers counted. If the first
        // tier is claimed, the second is null and the third is open, the third is reported as
        // index 2.
        for (size_t index = 0; index < tiers.size(); ++index) {
            const Shared<RewardTierData> tier = tiers[index];
            if (!tier || !tier->IsNonAdsUnclaimed()) continue;
            for (const Shared<RewardItemData>& reward :
                 MarkTierAsClaimed(instance, tier, static_cast<int>(index), elite, -1)) {
                // An event item pays only while its challenge runs; its tier is claimed all the same. One without a
                // handler cannot be granted at all (the grant only warns), so it would be shown and pay nothing.
                if (reward->Type == RewardType::EventItem) {
                    const EventItemHandler* handler = AppManagers::Rewards().TryGetEventItemHandler(reward->ID);
                    if (handler ? !handler->IsRewardAvailable(*instance) : !IsRunning(*instance)) continue;
                }
                collected.push_back(reward);
            }
        }
    };
    // Elite tiers are claimed before the normal ones, so their events come first and their rewards
    // lead the list.
    if (instance->EliteChallenge) claimAll(instance->EliteChallenge->RewardTiers, true);
    claimAll(instance->RewardTiers, false);
    return collected;
}

RewardList ChallengeManager::GetClaimAllRewards(const Shared<ChallengeInstanceData>& instance) {
    if (!instance) return {};
    RewardList rewards = GetFreeClaimableRewards(instance);
    if (!instance->RelatedChallenge.empty()) {
        // Only one step is followed: the related challenge's own RelatedChallenge is not looked
        // at, so two challenges that name each other don't loop. A related ID that finds no
        // challenge adds nothing.
        if (const Shared<ChallengeInstanceData> related = GetChallenge(instance->RelatedChallenge)) {
            RewardList more = GetFreeClaimableRewards(related);
            rewards.insert(rewards.end(), more.begin(), more.end());
        }
    }
    // Merging waits until both lists are joined, so that it sees the rewards of both challenges at
    // once.
    return RewardsManager::MergeAllRewards(std::move(rewards));
}

void ChallengeManager::TestForOptionalMultiplier(RewardTierData& tier) {
    if (!tier.ClaimedWithOptionalMultiplier) return;
    // The multiplier is applied to the tier even when there is no model; only the change notice is
    // left out then.
    tier.ApplyOptionalMultiplier();
    if (ChallengeModel* model = Model()) model->NotifyChanges();
}

void ChallengeManager::MarkAdTierAsSeen(ChallengeInstanceData& instance) {
    ChallengeModel* model = Model();
    if (model != nullptr && model->MarkAdTiersAsSeen(instance)) OnUpdateChallengeNotifications();
}

// Each of the two challenges is judged by its own running state, so an ended one can go while its
// partner stays. The related one is handled first, while this instance can still be read for the
// partner's ID.
void ChallengeManager::RemoveIfNeeded(const ChallengeInstanceData& instance) {
    ChallengeModel* model = Model();
    if (model == nullptr) return;
    // A copy is needed because the instance may be owned by the collection it is about to be
    // removed from. The ID is used again for the rebuild and the notification, so nothing below
    // the removal should read the instance.
    const std::string id = instance.ChallengeID;
    if (!instance.RelatedChallenge.empty()) {
        if (const Shared<ChallengeInstanceData> related = GetChallenge(instance.RelatedChallenge);
            related && !IsRunning(*related)) {
            TryRemoveIndividualChallenge(instance.RelatedChallenge);
        }
    }
    if (!IsRunning(instance)) TryRemoveIndividualChallenge(id);
    model->NotifyChanges();
    // A rebuild from game data gets a notice of its own, and only if it reports success; the
    // notice above has already covered the removal.
    if (BuildChallengeAndRelatedFromGameData(id)) model->NotifyChanges();
    OnUpdateChallengeNotifications();
    AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::NewChallengeAccessNotification(id),
                                                          UINotificationType::Generic);
}

// Each stage is represented by the first reward of its last tier. Stages without tiers, without a
// reward or with a consumable one are left out, so a position in the result is not a group number:
// if groups 0 and 2 qualify, the second entry carries group 2.
std::vector<StagedRewardGroup> ChallengeManager::GetNonConsumeableStageRewards(
    const ChallengeInstanceData& instance) const {
    std::vector<StagedRewardGroup> groups;
    if (!instance.IsStagedChallenge()) return groups;
    const RewardsManager& rewards = AppManagers::Rewards();
    // The highest group ID is itself a valid group, hence the inclusive bound.
    for (int group = 0; group <= instance.GetHighestGroupId(); ++group) {
        const std::vector<Shared<RewardTierData>> tiers = instance.GetRewardTiersByGroup(group);
        if (tiers.empty() || tiers.back()->Rewards.empty() || !tiers.back()->Rewards.front()) continue;
        const RewardWithFallback& entry = *tiers.back()->Rewards.front();
        bool wasAvailable = false;
        // A claimed tier is resolved to what was claimed, an open one to what is available now.
        // Either call may set wasAvailable, which starts as false for each group.
        const Shared<RewardItemData> reward = tiers.back()->IsClaimed()
                                                  ? RewardsManager::GetClaimedReward(entry, &wasAvailable)
                                                  : rewards.GetAvailableReward(entry, &wasAvailable);
        if (reward && !reward->IsConsumable()) groups.push_back(StagedRewardGroup{reward, wasAvailable, group});
    }
    return groups;
}

bool ChallengeManager::HasUnclaimedExclusiveRewards(const ChallengeInstanceData& instance) const {
    if (instance.HasUnclaimedExclusiveReward()) return true;
    // Unclaimed elite rewards count only once the challenge has stopped running. With no exclusive
    // reward open and no related challenge, the same instance gives false while it runs and true
    // after it ends.
    if (!IsRunning(instance) && instance.HasUnclaimedEliteReward()) return true;
    if (instance.RelatedChallenge.empty()) return false;
    const Shared<ChallengeInstanceData> related = GetChallenge(instance.RelatedChallenge);
    return related && related->HasUnclaimedExclusiveReward();
}

bool ChallengeManager::IsCompleteAndClaimed(const ChallengeInstanceData& instance) const {
    if (!instance.IsCompleteAndClaimed()) return false;
    const Shared<ChallengeInstanceData> related =
        instance.RelatedChallenge.empty() ? nullptr : GetChallenge(instance.RelatedChallenge);
    // A related challenge that can't be found doesn't hold this one back; it counts as finished.
    return !related || related->IsCompleteAndClaimed();
}

bool ChallengeManager::IsAnyEventInSunset() const {
    const ChallengeModel* model = Model();
    return model != nullptr && !model->ChallengeSunsets.empty();
}

void ChallengeManager::ClaimAllMissedRewards(Ref<Transform> from) {
    ChallengeModel* model = Model();
    if (model == nullptr || model->ChallengeSunsets.empty()) return;
    RewardsManager& rewardsManager = AppManagers::Rewards();
    RewardList rewards;
    // The rewards must be gathered in a list of their own before the sunsets are cleared, since
    // the loop's references end with the collection.
    for (const auto& [id, sunset] : model->ChallengeSunsets) {
        if (!sunset) continue;
        RewardList available = rewardsManager.GetAvailableRewards(sunset->Rewards);
        rewards.insert(rewards.end(), available.begin(), available.end());
    }
    // The sunsets go before anything is shown, so that a kill during the reward view cannot pay them twice.
    model->ChallengeSunsets.Clear();
    model->NotifyChanges();
    const DerivedRewardResponse response = rewardsManager.GiveAndCalculateDerivedRewardsFrom(
        RewardsManager::MergeAllRewards(std::move(rewards)), DetailedRewardOrigin(RewardOrigin::ChallengeMissedRewards),
        true, true);
    // Written with the sunsets' end as one: apart, a kill between them kept the end and lost the rewards.
    AppManagers::Profiles().WriteAllTogether();
    // The view opens after the write, and going back is left to its callback. The notification
    // below is removed without waiting for that callback, as no sunset is left for it to announce.
    response.TryShowAsFlying(from, [] { NavigationManager::Instance().GoBack(); });
    AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::ChallengeInSunset(),
                                                          UINotificationType::Generic);
}

RewardOrigin ChallengeManager::GetOrigin(const ChallengeInstanceData& instance) {
    switch (instance.Kind) {
        case ChallengeKind::Daily:
            return RewardOrigin::DailyChallenge;
        case ChallengeKind::Meter:
            return RewardOrigin::ChallengeCoinMeter;
        case ChallengeKind::City:
            return RewardOrigin::ChallengeCity;
        // A kind without a case of its own is recorded under the default origin, so a new kind
        // needs a case here to be told apart.
        default:
            return RewardOrigin::Default;
    }
}

// The order of the context entries matters: TryGetChallengeIdFromDetailRewardOrigin takes the
// first one as the challenge ID, so nothing may be added ahead of it.
DetailedRewardOrigin ChallengeManager::GetDetailedOrigin(const ChallengeInstanceData& instance, int globalRewardIndex) {
    DetailedRewardOrigin origin(GetOrigin(instance));
    origin.AddContext(instance.ChallengeID);
    // The index counts from zero and the text from one: index 0 of five tiers gives "1/5". The
    // total covers the normal tiers only.
    origin.AddContext(std::to_string(globalRewardIndex + 1) + "/" + std::to_string(instance.RewardTiers.size()));
    origin.AddContext(instance.CurrentSetEntryID);
    origin.AddContext(instance.CurrentSetEntryTimeSlot);
    return origin;
}

// Expects an origin built by GetDetailedOrigin, because the first context entry is returned
// without a look at what kind of origin it is. Without context the output is cleared, so no
// earlier ID is left in it.
bool ChallengeManager::TryGetChallengeIdFromDetailRewardOrigin(const DetailedRewardOrigin& origin,
                                                               std::string& challengeId) {
    const std::vector<std::string>& context = origin.GetAdditionalContext();
    if (context.empty()) {
        challengeId.clear();
        return false;
    }
    challengeId = context.front();
    return true;
}

AccessState ChallengeManager::GetAccessState(const ChallengeInstanceData* instance) const {
    return instance == nullptr ? AccessState::None : _access.GetAccessState(*instance);
}

bool ChallengeManager::IsAccessGranted(const ChallengeInstanceData& instance) const {
    // Populate has to run before Access is read, so that the test below sees the requirements as
    // filled.
    if (instance.Requirements) instance.Requirements->Populate();
    // A missing access collection grants nothing by itself: counted as met, it would report every paid challenge
    // without access terms as entered, and a player would travel without ever buying access.
    if (instance.Requirements && instance.Requirements->Access &&
        RequirementsFactory::Validate(instance.Requirements->Access, true)) {
        return true;
    }
    // An end of zero or less means that no timed access is set, so only met requirements could
    // have granted entry.
    if (instance.EndAccessTs <= 0) return false;
    return GetTimeLeftInChallenge(instance) >= 0;
}

// Converts milliseconds to seconds and doesn't stop at zero: an end 90,000 ms ahead gives 90.0,
// one passed 1,500 ms ago gives -1.5. IsAccessGranted relies on the sign and still grants access
// at exactly 0.
double ChallengeManager::GetTimeLeftInChallenge(const ChallengeInstanceData& instance) const {
    return (instance.EndAccessTs - static_cast<double>(AppCore::Time().ClientUTCUnixTime())) / 1000.0;
}

double ChallengeManager::GetAccessToChallengeTimeLeft(const ChallengeInstanceData* instance) const {
    return instance == nullptr ? 0.0 : instance->GetTimeLeftSeconds(AppCore::Time().ClientUTCUnixTime());
}

void ChallengeManager::PurchaseChallengeAccess(ChallengeInstanceData& instance, const Currency& price,
                                               float durationHours) {
    ChallengeModel* model = Model();
    if (model == nullptr) return;
    // Whole milliseconds in 64 bits: a float of today's Unix milliseconds steps by about two minutes.
    const int64_t end = AppCore::Time().ClientUTCUnixTime() +
                        static_cast<int64_t>(static_cast<double>(durationHours) * 3600.0 * 1000.0);
    // The model decides first; if it refuses, the wallet is not touched.
    if (!model->SetChallengeAccess(instance, price, static_cast<double>(end))) return;
    WalletModel& wallet = *AppManagers::Profiles().Current()->Wallet;
    // The stored balance has a floor of zero: 120 less a price of 50 leaves 70, while 30 less 50
    // leaves 0.
    wallet.SetCurrency(price.CurrencyType, std::max(0, wallet.GetCurrency(price.CurrencyType) - price.Value), 0);
    // The access and its price land as one: written apart, a kill between them kept the access unpaid, or the price
    // without the access.
    AppManagers::Profiles().WriteAllTogether();
}

void ChallengeManager::RefundAccessTransaction(ChallengeInstanceData& instance, const Currency& price) {
    ChallengeModel* model = Model();
    // The refund depends on the model's reset reporting true; otherwise nothing is granted or
    // written.
    if (model == nullptr || !model->ResetAccessTransaction(instance)) return;
    // The currency's enum name serves as the reward ID, so renaming an enum value changes which
    // reward is created here.
    const Shared<RewardItemData> refund =
        RewardItemData::Create(RewardType::Currency, std::string(EnumName(price.CurrencyType)), price.Value);
    AppManagers::Rewards()
        .GiveAndCalculateDerivedRewardsFrom(refund, DetailedRewardOrigin(RewardOrigin::ChallengeAccessRefund))
        .Dismiss();
    // The access's end and its refund land as one: written apart, a kill between them lost the refund.
    AppManagers::Profiles().WriteAllTogether();
}

void ChallengeManager::MarkChallengeAsStarted(const Shared<ChallengeInstanceData>& instance) {
    ChallengeModel* model = Model();
    if (model != nullptr && model->SetAccessed(instance.Get())) OnChallengeStartedFirstTime(instance);
}

void ChallengeManager::JoinEliteChallenges(const Shared<ChallengeInstanceData>& instance) {
    ChallengeModel* model = Model();
    if (model != nullptr && instance && model->JoinEliteChallenges(*instance)) OnEliteChallengeJoined(instance);
}

void ChallengeManager::TryUnlockEliteReward(ChallengeInstanceData& instance) {
    ChallengeModel* model = Model();
    if (model == nullptr || !instance.HasJoinedEliteChallenge()) return;
    const auto& tiers = instance.EliteChallenge->RewardTiers;
    // Searches from the top for the highest tier the score reaches, which needs the tiers in
    // rising order of RequiredScore. With 100, 200 and 300 required and a score of 250, index 2
    // fails and index 1 is unlocked. The index is signed so that the loop can end at -1, also for
    // an empty list.
    for (int index = static_cast<int>(tiers.size()) - 1; index >= 0; --index) {
        if (tiers[index] && tiers[index]->RequiredScore <= instance.CurrentScore) {
            model->UnlockEliteReward(instance, index);
            return;
        }
    }
}

EliteChallengeStatus ChallengeManager::GetEliteChallengeStatus(const ChallengeInstanceData& instance) const {
    if (!IsRunning(instance) || !instance.EliteChallenge) return EliteChallengeStatus::Ineligible;
    // Participation is tested before the unlock, so a player who has joined stays Joined whatever
    // Unlocked says. Once the challenge stops running, the line above gives Ineligible even to
    // those who joined.
    if (instance.EliteChallenge->Participating) return EliteChallengeStatus::Joined;
    return instance.EliteChallenge->Unlocked ? EliteChallengeStatus::Eligible : EliteChallengeStatus::Ineligible;
}

// Looks at the unlock alone, unlike GetEliteChallengeStatus: an ended or already joined challenge
// that is unlocked still gives Eligible, and Joined is never returned.
EliteChallengeStatus ChallengeManager::GetEliteChallengeEligibility(const ChallengeInstanceData& instance) const {
    return instance.EliteChallenge && instance.EliteChallenge->Unlocked ? EliteChallengeStatus::Eligible
                                                                        : EliteChallengeStatus::Ineligible;
}

int ChallengeManager::GetRequiredEliteScore(const ChallengeInstanceData& instance) const {
    // The -1 stands for no elite challenge and must be tested before comparing, since any score
    // from zero up would pass it.
    return instance.EliteChallenge ? instance.EliteChallenge->UnlockingValue : -1;
}

}  // namespace Brantel::Vovezur
