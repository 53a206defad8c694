/*
 * Keeps a player's progress through a season: the tokens, one state for each tier reached, and
 * marks for what the player has seen. The model's setters change fields and end in NotifyChanges;
 * one that returns early notifies of nothing. ModifyReward and GetLastRewardIndexWith work with
 * the count and positions of Rewards, which match tier indices once EnsureRewardsConsistency has
 * filled the gaps and sorted the list. When a cloud copy meets the local one, MergeSeasonHunt
 * picks one side's progress instead of adding the two up. Data of version 1, with a single status
 * for a tier, is turned into this model by the migrator.
 */
#include "meta/events/season_hunt/season_hunt_model.h"

#include <algorithm>
#include <set>

#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"
#include "profile/cloud/model_merger.h"
#include "profile/models/model_declaration.h"
#include "profile/models/model_migrator.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(SeasonRewardStatus, None, Unlocked, Claimed, ClaimedAsFallback);

DESCRIBE(SeasonHuntRewardState) {
    FIELD(TierIndex, "tierIndex");
    // The key is the one version 1 used for a single status; here it holds a list, so old data has
    // to go through the migrator.
    FIELD(MainRewardsStatus, "mainRewardStatus");
}

DESCRIBE(SeasonHuntModel) {
    FIELD(CollectedTokens, "collectedTokens");
    FIELD(CurrentTimeSlotId, "currentTimeSlotId", kForceSerialize);
    FIELD(Rewards, "rewardsThisSeason");
    FIELD(ShownNewSeasonPopup, "shownNewSeasonPopup");
    FIELD(LastUnlockedTierSeen, "lastUnlockedTierSeen");
    FIELD(UnlockedRewardTime, "unlockedRewardTime", kForceSerialize);
}

// Both ways of claiming count, and they may be mixed: {Claimed, ClaimedAsFallback} is claimed,
// {Claimed, Unlocked} is not.
bool SeasonHuntRewardState::IsClaimed() const {
    return std::ranges::all_of(MainRewardsStatus, [](SeasonRewardStatus status) {
        return status == SeasonRewardStatus::Claimed || status == SeasonRewardStatus::ClaimedAsFallback;
    });
}

bool SeasonHuntRewardState::StatusEqual(SeasonRewardStatus status) const {
    return std::ranges::all_of(MainRewardsStatus, [status](SeasonRewardStatus entry) { return entry == status; });
}

void SeasonHuntRewardState::SetStatus(SeasonRewardStatus status) {
    std::ranges::fill(MainRewardsStatus, status);
}

// Needed because migrated states and those made for gaps hold a single entry whatever the tier's
// number of rewards. {Claimed} with a count of 3 becomes three Claimed entries; an empty list is
// padded with None, and a list that is long enough stays as it is.
void SeasonHuntRewardState::ValidateRewardsStatus(int count) {
    const SeasonRewardStatus first = MainRewardsStatus.empty() ? SeasonRewardStatus::None : MainRewardsStatus.front();
    while (static_cast<int>(MainRewardsStatus.size()) < count)
        MainRewardsStatus.push_back(first);
}

void SeasonHuntModel::AddTokens(int value) {
    CollectedTokens += value;
    NotifyChanges();
}

void SeasonHuntModel::SetLastUnlockedTierSeen(int value) {
    LastUnlockedTierSeen = value;
    NotifyChanges();
}

void SeasonHuntModel::SetNewSeasonPopupShown() {
    ShownNewSeasonPopup = true;
    NotifyChanges();
}

void SeasonHuntModel::SetNewActiveSeasonHunt(const std::string& seasonHuntId) {
    if (CurrentTimeSlotId.empty() || seasonHuntId.empty()) return;
    CollectedTokens = 0;
    Rewards.clear();
    ShownNewSeasonPopup = false;
    CurrentTimeSlotId = seasonHuntId;
    NotifyChanges();
}

void SeasonHuntModel::AddReward(int tierIndex, SeasonRewardStatus status, int numRewards) {
    auto state = MakeShared<SeasonHuntRewardState>();
    state->TierIndex = tierIndex;
    // A negative count is raised to 0 first, as the cast to size_t would turn it into a huge size.
    state->MainRewardsStatus.assign(static_cast<size_t>(std::max(0, numRewards)), status);
    Rewards.push_back(std::move(state));
    NotifyChanges();
}

void SeasonHuntModel::ModifyReward(int tierIndex, SeasonRewardStatus status) {
    // Compares a tier index with the number of states, so it relies on a list without gaps from
    // tier 0: with states for tiers 0 to 2, tier 3 stops here.
    if (tierIndex >= RewardCount()) return;
    for (const Shared<SeasonHuntRewardState>& state : Rewards) {
        if (state->TierIndex == tierIndex) state->SetStatus(status);
    }
    NotifyChanges();
}

void SeasonHuntModel::AddOrModifyReward(int tierIndex, SeasonRewardStatus status, int numRewards) {
    // A state that exists keeps the length of its list, and numRewards counts only for a new one.
    // Going through here rather than AddReward avoids a second state for the same tier.
    if (HasRewardStateForTier(tierIndex)) return ModifyReward(tierIndex, status);
    AddReward(tierIndex, status, numRewards);
}

Shared<SeasonHuntRewardState> SeasonHuntModel::GetRewardForTier(int tier) const {
    for (const Shared<SeasonHuntRewardState>& state : Rewards) {
        if (state->TierIndex == tier) return state;
    }
    return nullptr;
}

// Returns a position in Rewards, not a stored tier index. With Claimed, Claimed, Unlocked, a
// search for Claimed gives 1. All entries of a tier must have the status, so a partly claimed tier
// is passed over.
int SeasonHuntModel::GetLastRewardIndexWith(SeasonRewardStatus status) const {
    int last = kNoReward;
    for (int i = 0; i < RewardCount(); ++i) {
        if (Rewards[static_cast<size_t>(i)]->StatusEqual(status)) last = i;
    }
    return last;
}

void SeasonHuntModel::EnsureRewardsConsistency() {
    // A null entry in a stored list ("rewardsThisSeason": [null]) would throw at the first look at its tier index, on
    // every build of the season's tiers, so the season could never be shown or claimed again.
    std::erase(Rewards, nullptr);
    std::vector<Shared<SeasonHuntRewardState>> kept;
    // Starts below every valid tier, so an empty list gets no filler states further down.
    int highest = -1;
    for (const Shared<SeasonHuntRewardState>& state : Rewards) {
        // The first state of a tier keeps its place in kept; a later duplicate can only hand over
        // its statuses, and only when it is claimed and the first is not. This way a claim is not
        // lost to an unclaimed duplicate.
        const auto first = std::ranges::find(kept, state->TierIndex, &SeasonHuntRewardState::TierIndex);
        highest = std::max(highest, state->TierIndex);
        if (first == kept.end()) {
            kept.push_back(state);
        } else if (!(*first)->IsClaimed() && state->IsClaimed()) {
            (*first)->MainRewardsStatus = state->MainRewardsStatus;
        }
    }
    Rewards = std::move(kept);
    // Fills the tiers below the highest one stored: states for 0 and 3 gain unlocked ones for 1
    // and 2. The highest tier has a state already, so the loop stops before it.
    for (int tier = 0; tier < highest; ++tier) {
        if (!HasRewardStateForTier(tier)) {
            auto state = MakeShared<SeasonHuntRewardState>();
            state->TierIndex = tier;
            state->MainRewardsStatus = {SeasonRewardStatus::Unlocked};
            Rewards.push_back(std::move(state));
        }
    }
    // Fillers were appended at the end, so the order is restored last; this also sends the
    // notification for the whole repair.
    SortRewards();
}

void SeasonHuntModel::SortRewards() {
    std::ranges::sort(Rewards, {}, &SeasonHuntRewardState::TierIndex);
    NotifyChanges();
}

void SeasonHuntModel::MarkRewardsAsUnlocked(DateTime nowTime) {
    // A time already stored stays, so the age of waiting rewards counts from the first one and not
    // from the latest.
    if (UnlockedRewardTime.Year() > 1899) return;
    UnlockedRewardTime = nowTime;
    NotifyChanges();
}

void SeasonHuntModel::MarkAllRewardsAsClaimed() {
    if (UnlockedRewardTime.Year() < 1901) return;
    UnlockedRewardTime = VovezurTime::MinValueUTC;
    NotifyChanges();
}

void MergeSeasonHunt(SeasonHuntModel& local, const SeasonHuntModel& remote, const std::string& seasonId) {
    // With no season running there is nothing to compare by, and the local progress stays.
    if (seasonId.empty()) return;
    const bool localInSeason = local.CurrentTimeSlotId == seasonId;
    const bool remoteInSeason = remote.CurrentTimeSlotId == seasonId;
    bool remoteWins = remoteInSeason && !localInSeason;
    if (localInSeason && remoteInSeason) {
        // With both sides in the season, more tokens win; on equal tokens the claim further along
        // decides. At 120 tokens each, a remote last claim at position 4 beats a local one at 2. A
        // full tie keeps the local side.
        remoteWins = remote.CollectedTokens > local.CollectedTokens ||
                     (remote.CollectedTokens == local.CollectedTokens &&
                      remote.GetLastRewardIndexWith(SeasonRewardStatus::Claimed) >
                          local.GetLastRewardIndexWith(SeasonRewardStatus::Claimed));
    }
    if (!remoteWins) return;
    local.CollectedTokens = remote.CollectedTokens;
    local.Rewards = remote.Rewards;
    local.ShownNewSeasonPopup = remote.ShownNewSeasonPopup;
    local.CurrentTimeSlotId = remote.CurrentTimeSlotId;
    local.LastUnlockedTierSeen = remote.LastUnlockedTierSeen;
}

/// What version 1 files hold: one status for each tier.
struct SeasonHuntRewardStateV1 {
    int TierIndex = 0;
    SeasonRewardStatus MainRewardStatus = SeasonRewardStatus::None;
};

class SeasonHuntModelV1 final : public ModelBase {
public:
    // Identifier and file name are those of the current model, so the old layout is read from the
    // same stored data.
    std::string_view Identifier() const override { return SeasonHuntModel::StaticIdentifier; }
    std::string_view FileName() const override { return SeasonHuntModel::FilePath; }

    int CollectedTokens = 0;
    std::string CurrentTimeSlotId;
    std::vector<SeasonHuntRewardStateV1> Rewards;
    bool ShownNewSeasonPopup = false;
    int LastUnlockedTierSeen = 0;
    bool HasClaimedSeasonHuntReward = false;
};

DESCRIBE(SeasonHuntRewardStateV1) {
    FIELD(TierIndex, "tierIndex");
    FIELD(MainRewardStatus, "mainRewardStatus");
}

DESCRIBE(SeasonHuntModelV1) {
    FIELD(CollectedTokens, "collectedTokens");
    FIELD(CurrentTimeSlotId, "currentTimeSlotId");
    FIELD(Rewards, "rewardsThisSeason");
    FIELD(ShownNewSeasonPopup, "shownNewSeasonPopup");
    FIELD(LastUnlockedTierSeen, "lastUnlockedTierSeen");
    FIELD(HasClaimedSeasonHuntReward, "hasClaimedSeasonHuntReward");
}

namespace {

class SeasonHuntModelMigratorV1 final : public ModelMigrator<SeasonHuntModelV1, SeasonHuntModel> {
    Shared<SeasonHuntModel> MigrateInner(const SeasonHuntModelV1& other) override {
        auto model = MakeShared<SeasonHuntModel>();
        model->CollectedTokens = other.CollectedTokens;
        model->CurrentTimeSlotId = other.CurrentTimeSlotId;
        model->ShownNewSeasonPopup = other.ShownNewSeasonPopup;
        model->LastUnlockedTierSeen = other.LastUnlockedTierSeen;
        for (const SeasonHuntRewardStateV1& old : other.Rewards) {
            auto state = MakeShared<SeasonHuntRewardState>();
            state->TierIndex = old.TierIndex;
            // The one old status becomes a list of one; ValidateRewardsStatus can later spread it
            // over all rewards of the tier.
            state->MainRewardsStatus = {old.MainRewardStatus};
            model->Rewards.push_back(std::move(state));
        }
        return model;
    }
};

class SeasonHuntModelMerger final : public ModelMerger<SeasonHuntModel> {
    void MergeInner(SeasonHuntModel& source, const SeasonHuntModel& other, const MergeGameSnapshot& snapshot) override {
        MergeSeasonHunt(source, other, snapshot.CurrentSeasonHuntId);
    }
};

// Ties the profile's field to version 2 of the model, with the migrator registered for data of
// version 1.
const ModelDeclaration kSeasonHunt(&ProfileModel::SeasonHunt, 2, [](ModelRules& rules) {
    rules.Migrator<SeasonHuntModelMigratorV1>(1);
    rules.Merger<SeasonHuntModelMerger>();
});

}  // namespace
}  // namespace Brantel::Vovezur
