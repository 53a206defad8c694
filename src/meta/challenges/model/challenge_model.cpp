/*
 * Changes the player's challenges and announces it, and converts, merges and tidies the stored
 * data. An operation edits the instance or tier it is handed, or one of the two maps, then calls
 * NotifyChanges; several skip that call when the edit reports no change. Scores pass from SetScore
 * through SetScoreOverride, which also brings the elite part up to date. PatchRequirementsMeta,
 * MergeChallenges and the sanitizers work on whole models, through small classes that kChallenges
 * declares to the profile framework. The merge and the patch test for null entries themselves, so
 * neither relies on the sanitizers having run.
 */
#include "meta/challenges/model/challenge_model.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "core/requirements/requirements_collection.h"
#include "json/json_dom.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {

// Only the two maps are described, so the world tour scroll fields begin at their defaults after a
// load.
DESCRIBE(ChallengeModel) {
    FIELD(ChallengeInstances, "challengeStates");
    FIELD(ChallengeSunsets, "challengeSunsets");
}

void ChallengeModel::MarkAsSeen(ChallengeInstanceData& instance, bool seen) {
    instance.MarkAsSeen = seen;
    NotifyChanges();
}

void ChallengeModel::SetScore(ChallengeInstanceData& instance, int64_t score) {
    // An equal score stops here too, so repeating a score neither updates the elite part nor
    // notifies.
    if (score > instance.CurrentScore) SetScoreOverride(instance, score);
}

void ChallengeModel::SetScoreOverride(ChallengeInstanceData& instance, int64_t score) {
    if (const Shared<EliteChallengeInstanceData>& elite = instance.EliteChallenge) {
        // Unlocking is one-way: with an UnlockingValue of 500, a score of 600 unlocks, and a later
        // override to 400 leaves it unlocked.
        if (!elite->Unlocked) elite->Unlocked = score >= elite->UnlockingValue;
        // Takes the new score as an argument because CurrentScore still holds the old one. It does
        // nothing until the player participates, so unlocking alone opens no tier.
        elite->UpdateEliteChallengeRewards(score);
    }
    instance.CurrentScore = score;
    NotifyChanges();
}

void ChallengeModel::TrySetHighScore(ChallengeInstanceData& instance, int64_t score) {
    if (instance.HighScore >= score) return;
    instance.HighScore = score;
    NotifyChanges();
}

void ChallengeModel::UpdateLastSeenScore(ChallengeInstanceData& instance, int64_t score) {
    // Only an equal score is skipped; a lower one is stored, so the seen score can follow
    // CurrentScore down.
    if (instance.LastSeenScore == score) return;
    instance.LastSeenScore = score;
    NotifyChanges();
}

void ChallengeModel::UpdateLastSeenGroupId(ChallengeInstanceData& instance, int groupId) {
    // The id is stored without a check against the existing groups, so the caller must pass a
    // valid one.
    instance.LastSeenGroupId = groupId;
    NotifyChanges();
}

bool ChallengeModel::MarkAdTiersAsSeen(ChallengeInstanceData& instance) {
    if (!instance.MarkAdTiersAsSeen()) return false;
    NotifyChanges();
    return true;
}

bool ChallengeModel::SetChallengeAccess(ChallengeInstanceData& instance, const Currency& payout,
                                        double timeExpiration) {
    if (!instance.SetChallengeAccess(payout, timeExpiration)) return false;
    NotifyChanges();
    return true;
}

bool ChallengeModel::ResetAccessTransaction(ChallengeInstanceData& instance) {
    if (!instance.ResetAccessTransaction()) return false;
    NotifyChanges();
    return true;
}

void ChallengeModel::SetRewardState(ChallengeInstanceData&, RewardTierData& tier, RewardState state) {
    // The instance parameter is unnamed because the change lies entirely in the tier. The tier
    // must belong to this model, or the notification would announce a change that the model does
    // not hold.
    if (ChallengeInstanceData::SetRewardState(tier, state)) NotifyChanges();
}

void ChallengeModel::SetClaimedReward(ChallengeInstanceData&, RewardTierData& tier, const RewardList& rewards) {
    // The state change acts as the gate: when it is refused, the rewards stay unmarked and nothing
    // is announced.
    if (!ChallengeInstanceData::SetRewardState(tier, RewardState::Claimed)) return;
    // The result is ignored on purpose of order: the state has already changed, so the
    // notification is due even for an empty reward list.
    tier.SetClaimedRewards(rewards);
    NotifyChanges();
}

void ChallengeModel::UnlockEliteReward(ChallengeInstanceData& instance, int tierIndex) {
    if (instance.UnlockEliteReward(tierIndex)) NotifyChanges();
}

// An instance stored without requirements asks for no items, so it has no cooldowns to keep; following the missing
// record would throw out of the end of the run that puts its items on cooldown.
void ChallengeModel::PutCharacterOnCooldown(ChallengeInstanceData& instance, std::string_view itemId, DateTime start) {
    if (!instance.Requirements) return;
    instance.Requirements->Populate();
    instance.Requirements->SetCharacterCooldownItem(itemId, start);
    NotifyChanges();
}

void ChallengeModel::PutBoardOnCooldown(ChallengeInstanceData& instance, std::string_view itemId, DateTime start) {
    if (!instance.Requirements) return;
    instance.Requirements->Populate();
    instance.Requirements->SetBoardCooldownItem(itemId, start);
    NotifyChanges();
}

void ChallengeModel::ResetCharacterCooldownItem(ChallengeInstanceData& instance, std::string_view itemId) {
    if (!instance.Requirements) return;
    instance.Requirements->Populate();
    // Putting an item on cooldown always notifies once requirements exist; a reset notifies only
    // if it changed something.
    if (instance.Requirements->ResetCharacterCooldownItem(itemId)) NotifyChanges();
}

void ChallengeModel::ResetBoardCooldownItem(ChallengeInstanceData& instance, std::string_view itemId) {
    if (!instance.Requirements) return;
    instance.Requirements->Populate();
    if (instance.Requirements->ResetBoardCooldownItem(itemId)) NotifyChanges();
}

void ChallengeModel::RemoveChallenge(std::string_view challengeId) {
    // The id is copied before the removal, so it may be a view into the very instance being
    // removed. A plain reference to that instance dangles afterwards unless some Shared still
    // holds it.
    if (ChallengeInstances.Remove(std::string(challengeId))) NotifyChanges();
}

void ChallengeModel::AddSunset(std::string_view challengeId, Shared<SunsetChallengeInfo> info) {
    ChallengeSunsets.Set(std::string(challengeId), std::move(info));
    NotifyChanges();
}

void ChallengeModel::RemoveSunset(std::string_view challengeId) {
    if (ChallengeSunsets.Remove(std::string(challengeId))) NotifyChanges();
}

bool ChallengeModel::JoinEliteChallenges(ChallengeInstanceData& instance) {
    if (!instance.EliteChallenge) return false;
    // Read before the flag is overwritten, since the result tells a first join from a repeated
    // one.
    const bool wasParticipating = instance.EliteChallenge->Participating;
    instance.EliteChallenge->Participating = true;
    // Catches up on score earned before joining, and must follow the flag because the update
    // returns at once for a non-participant. With 250 points and tiers at 100 and 200, the second
    // tier opens right away.
    instance.EliteChallenge->UpdateEliteChallengeRewards(instance.CurrentScore);
    NotifyChanges();
    return !wasParticipating;
}

bool ChallengeModel::IncreaseGroup(ChallengeInstanceData& instance) {
    if (!instance.IncreaseGroup()) return false;
    NotifyChanges();
    return true;
}

bool ChallengeModel::SetAccessed(ChallengeInstanceData* instance) {
    // Takes a pointer so that callers can pass the result of a lookup unchecked; null gives false,
    // as does a second call.
    if (instance == nullptr || instance->Accessed) return false;
    instance->Accessed = true;
    NotifyChanges();
    return true;
}

// Stores the two inputs only; the tiers' RequiredScore values are not recalculated here.
void ChallengeModel::SetRewardsScore(ChallengeInstanceData& instance, float requirementsMultiplier, int roundingValue) {
    instance.RequirementsMultiplier = requirementsMultiplier;
    instance.RoundingValue = roundingValue;
    NotifyChanges();
}

void ChallengeModel::UpdateChallengeContext(ChallengeInstanceData& instance, const Shared<EventItemContext>& context) {
    // A null context does not clear the one already held.
    if (context && context != instance.EventItemContext) instance.SetContext(context);
    NotifyChanges();
}

namespace {

// Combines two copies of the same run, keeping the further progress of each field. Scores come
// first because the elite step below works from the merged CurrentScore.
void MergeStates(ChallengeInstanceData& local, const ChallengeInstanceData& cloud) {
    local.CurrentScore = std::max(local.CurrentScore, cloud.CurrentScore);
    local.HighScore = std::max(local.HighScore, cloud.HighScore);
    // Tiers are matched by index, which means something only when both lists have the same length;
    // otherwise the local tiers stay as they are.
    if (local.RewardTiers.size() == cloud.RewardTiers.size()) {
        for (size_t index = 0; index < local.RewardTiers.size(); ++index) {
            // The cloud copy is outside input: a tier written as null would otherwise throw out of the whole merge
            // and lose the rest of the cloud's challenges.
            if (!local.RewardTiers[index] || !cloud.RewardTiers[index]) continue;
            RewardTierData& mine = *local.RewardTiers[index];
            const RewardTierData& theirs = *cloud.RewardTiers[index];
            // Compares the numeric values of RewardState, so the order of its enumerators decides
            // which copy is further along; reordering them would change the merge. Rewards travel
            // with the state so that both come from the same copy.
            if (static_cast<int>(theirs.State) > static_cast<int>(mine.State)) {
                mine.State = theirs.State;
                mine.Rewards = theirs.Rewards;
            }
        }
    }
    // The cloud's elite part is taken only where the local copy has none. After that the tiers are
    // worked out from the merged score: Participating has to be set before the update, which
    // otherwise returns without opening anything.
    if (!local.EliteChallenge && cloud.EliteChallenge) local.EliteChallenge = cloud.EliteChallenge;
    if (const Shared<EliteChallengeInstanceData>& elite = local.EliteChallenge;
        elite && local.CurrentScore >= elite->UnlockingValue) {
        elite->Unlocked = true;
        elite->Participating = true;
        elite->UpdateEliteChallengeRewards(local.CurrentScore);
    }
    // This return ends the function, so a merge step added for other fields belongs above it.
    if (!cloud.EventItemContext) return;
    if (local.EventItemContext) {
        local.EventItemContext->IsActive = local.EventItemContext->IsActive || cloud.EventItemContext->IsActive;
        local.EventItemContext->MultiplierValue =
            std::max(local.EventItemContext->MultiplierValue, cloud.EventItemContext->MultiplierValue);
    } else {
        local.EventItemContext = cloud.EventItemContext;
    }
}

}  // namespace

// Walks the cloud's entries only, so a challenge known only locally stays untouched. For a shared
// id, MultiplierOnStart is compared first, then StartDate, and only copies equal in both are
// merged field by field. A local multiplier of 2 against a cloud 3 takes the cloud's copy whole,
// even with a lower score; against a cloud 1 the local copy stays.
void MergeChallenges(ChallengeModel& local, const ChallengeModel& cloud, DateTime now) {
    for (const auto& [id, theirs] : cloud.ChallengeInstances) {
        if (!theirs) continue;
        Shared<ChallengeInstanceData>* mine = local.ChallengeInstances.Find(id);
        // A null local entry counts as absent and is filled from the cloud.
        if (mine == nullptr || !*mine) {
            local.ChallengeInstances.Set(id, theirs);
        } else if ((*mine)->MultiplierOnStart < theirs->MultiplierOnStart) {
            *mine = theirs;
        } else if ((*mine)->MultiplierOnStart == theirs->MultiplierOnStart) {
            // A later start means a newer run and replaces the local one, but only if it has
            // already begun: a cloud start still ahead of now leaves the local copy in place.
            if (theirs->StartDate > (*mine)->StartDate && theirs->StartDate < now) {
                *mine = theirs;
            } else if (theirs->StartDate == (*mine)->StartDate) {
                MergeStates(**mine, *theirs);
            }
        }
    }
    // Sunsets are not merged reward by reward: the copy with more rewards wins whole, and on a tie
    // the local one stays.
    for (const auto& [id, theirs] : cloud.ChallengeSunsets) {
        if (!theirs) continue;
        Shared<SunsetChallengeInfo>* mine = local.ChallengeSunsets.Find(id);
        if (mine == nullptr || !*mine) {
            local.ChallengeSunsets.Set(id, theirs);
        } else if ((*mine)->Rewards.size() < theirs->Rewards.size()) {
            *mine = theirs;
        }
    }
}

// Old data keeps one list per property, matched to the comma-separated ids in Value by position;
// the new form keeps one record per item. With Value "a, b, c" and limitRuns [3, 1], a gets 3, b
// gets 1, and c gets no limitRuns entry.
void PatchRequirementsMeta(ChallengeModel& model) {
    static constexpr std::string_view kOldLists[] = {"limitRuns", "tryable", "cooldown", "skipCost",
                                                     "alternativeSkipCost"};
    for (const auto& [id, instance] : model.ChallengeInstances) {
        if (!instance || !instance->Requirements || !instance->Requirements->Participation) continue;
        const RequirementsCollection& participation = *instance->Requirements->Participation;
        // Only the first participation requirement is converted, so an empty list or a null first
        // entry leaves nothing to do.
        if (participation.Data.empty() || !participation.Data.front()) continue;
        RequirementData& requirement = *participation.Data.front();
        // An existing "items" key marks data already converted, which makes a second pass harmless
        // to it.
        if (requirement.Value.empty() || !requirement.Meta || requirement.Meta->ContainsKey("items")) continue;
        JsonDict& meta = *requirement.Meta;
        std::string value = requirement.Value;
        // Works on a copy, so the stored Value keeps its spaces. Without this, "a, b" would yield
        // the id " b".
        std::erase(value, ' ');
        // A missing list becomes an empty one, so the loop needs only its index checks and no null
        // checks.
        const auto list = [&meta](std::string_view key) {
            const Shared<JsonList> found = meta.GetList(key);
            return found ? found : MakeShared<JsonList>();
        };
        const Shared<JsonList> limitRuns = list("limitRuns");
        const Shared<JsonList> tryable = list("tryable");
        const Shared<JsonList> cooldown = list("cooldown");
        const Shared<JsonList> skipCost = list("skipCost");
        const Shared<JsonList> alternative = list("alternativeSkipCost");
        auto items = MakeShared<JsonList>();
        int index = 0;
        for (const std::string& itemId : Strings::Split(value, ',')) {
            JsonDict item;
            item.Set("id", itemId);
            if (index < limitRuns->Count()) {
                // An entry that is not an integer becomes 0 here, while an unreadable cooldown
                // below becomes -1.
                item.Set("limitRuns", static_cast<int32_t>((*limitRuns)[index].AsInteger().value_or(0)));
            }
            if (index < tryable->Count()) item.Set("tryable", (*tryable)[index].AsBool().value_or(false));
            if (index < cooldown->Count()) {
                item.Set("cooldown", static_cast<int32_t>((*cooldown)[index].AsInteger().value_or(-1)));
            }
            if (index < skipCost->Count()) {
                // An entry {"value": 5} becomes "skipCostKeys": [5]; a record without "value"
                // gives [0], and an entry that is not a record adds no key.
                if (const Shared<JsonDict> cost = skipCost->GetDict(index)) {
                    const JsonValue* amount = cost->Find("value");
                    item.Set("skipCostKeys", JsonList{amount ? *amount : JsonValue(0)});
                }
            }
            // Past the end of the old list the item gets an explicit "None" cost; an entry within
            // the list that is not a record leaves the key out.
            if (index < alternative->Count()) {
                if (const Shared<JsonDict> cost = alternative->GetDict(index)) {
                    item.Set("alternativeSkipCost", JsonList{JsonValue(*cost)});
                }
            } else {
                item.Set("alternativeSkipCost", JsonList{JsonValue(JsonDict{{"currencyType", "None"}})});
            }
            items->Add(JsonValue(std::move(item)));
            ++index;
        }
        // The old lists go only after the loop has read them, and before "items" is written, so
        // the two forms never stand side by side in the result.
        for (const std::string_view key : kOldLists)
            meta.Remove(key);
        meta.Set("items", JsonValue(items));
    }
}

namespace {

class ChallengesModelRequirementsMetaPatch final : public ModelPatcher<ChallengeModel> {
    void ApplyPatchesInner(ChallengeModel& model) override { PatchRequirementsMeta(model); }
};

class ChallengeModelMerger final : public ModelMerger<ChallengeModel> {
    void MergeInner(ChallengeModel& source, const ChallengeModel& other, const MergeGameSnapshot&) override {
        // The source is the local model and receives the result; the other copy is only read.
        MergeChallenges(source, other, AppCore::Time().UTCTime());
    }
};

class ChallengesEnsureDataStructureSanitizer final : public ModelSanitizer<ChallengeModel> {
    void Sanitize(ChallengeModel& model) override {
        model.ChallengeInstances.RemoveIf([](const auto& entry) { return entry.second == nullptr; });
        model.ChallengeSunsets.RemoveIf([](const auto& entry) { return entry.second == nullptr; });
    }
};

class ChallengesEnsureValidSunsetSanitizer final : public ModelSanitizer<ChallengeModel> {
    void Sanitize(ChallengeModel& model) override {
        model.ChallengeSunsets.RemoveIf(
            [](const auto& entry) { return entry.second == nullptr || entry.second->Rewards.empty(); });
    }
};

// Constructing this object is what ties the rules to the profile's Challenge model; a new patch or
// sanitizer class has no effect until it is listed here.
const ModelDeclaration kChallenges(&ProfileModel::Challenge, 1, [](ModelRules& rules) {
    rules.Patch<ChallengesModelRequirementsMetaPatch>();
    rules.Merger<ChallengeModelMerger>();
    rules.Sanitizer<ChallengesEnsureDataStructureSanitizer>();
    rules.Sanitizer<ChallengesEnsureValidSunsetSanitizer>();
});

}  // namespace
}  // namespace Brantel::Vovezur
