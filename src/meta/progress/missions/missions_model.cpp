/*
 * Describes how mission progress is stored in the profile and holds the rules that keep it
 * consistent. The model carries the index of the current set, its entries and the ad offer;
 * `CompleteSet` empties it for the next set, which `MissionsManager` then fills. `MergeMissions`
 * joins two copies of a profile, by set index first and then entry by entry. The classes at the
 * end plug patching, first values, merging and repair into the profile through `kMissions`.
 */
#include "meta/progress/missions/missions_model.h"

#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(MissionCompletion, Incomplete, Objective, Purchase, Video, Debug);
DESCRIBE_ENUM(SharedFeaturePlacementType, Default, MissionMenu, PauseMenu, EndRun);

// These strings are the keys in stored profiles, mixed case included; a renamed key no longer
// finds the value saved under the old one.
DESCRIBE(MissionEntry) {
    FIELD(Goal, "missionGoal");
    FIELD(ClaimedProgress, "claimedProgress");
    FIELD(Progress, "missionProgress");
    FIELD(Completed, "missionCompleted");
    FIELD(TargetFiller, "targetFiller");
    FIELD(Target, "Target");
    FIELD(Condition, "Condition");
    FIELD(CompletionType, "CompletionType");
    FIELD(ClaimPlacementType, "ClaimPlacementType");
    FIELD(Index, "Index");
}

DESCRIBE(MissionsModel) {
    FIELD(CurrentMissionSet, "currentMissionSet");
    FIELD(ActiveMissions, "activeMissions");
    FIELD(MissionSetLastAdsCheckUpdateTime, "missionSetLastAdsCheckUpdateTime", kForceSerialize);
    FIELD(CurrentSkipWithAdsMission, "currentSkipWithAdsMission", kForceSerialize);
    FIELD(HasVisitedMissionsScreen, "hasVisitedMissionsScreen");
    FIELD(ScoreMultiplierLastVisit, "scoreMultiplierLastVisit", kForceSerialize);
}

// Takes the progress as an argument, so claimed and live values can both be measured against the
// goal. The result is not clamped: 3 of 4 gives 0.75, and 15 of 10 gives 1.5.
float MissionEntry::GetNormalizedProgress(int progress) const {
    // A goal of 0 (the data allows it) would divide by zero and hand the bar an infinite or NaN fill.
    return Goal == 0 ? 1.0f : static_cast<float>(progress) / static_cast<float>(Goal);
}

Shared<MissionEntry> MissionEntry::Clone() const {
    // Whole, the filler of its description included: a row drawn from a copy without it would name no city.
    return MakeShared<MissionEntry>(*this);
}

void MissionEntry::Merge(const MissionEntry& other) {
    // Entries are paired by position, so a different goal means that the two do not describe the
    // same task, and nothing is taken over.
    if (other.Goal != Goal) return;
    if (other.Progress > Progress) {
        Progress = other.Progress;
        // The claimed mark comes from the same side as the progress: 10 with 10 claimed against 25
        // with 20 claimed gives 25 with 20, which leaves 5 to claim.
        ClaimedProgress = other.ClaimedProgress;
    }
    if (other.Completed) Completed = true;
}

// Leaves the active list empty, and `IsActiveSetCompleted` is true for an empty list, so
// `ActivateMissionSet` has to follow at once.
void MissionsModel::CompleteSet() {
    ++CurrentMissionSet;
    CurrentSkipWithAdsMission = -1;
    // Puts the last check far in the past, so the next set does not wait out the cooldown of the
    // old one for its first ad offer.
    MissionSetLastAdsCheckUpdateTime = VovezurTime::MinValueUTC;
    ActiveMissions.clear();
    NotifyChanges();
}

bool MissionsModel::IsActiveSetCompleted() const {
    return std::ranges::all_of(ActiveMissions, [](const Shared<MissionEntry>& entry) { return entry->Completed; });
}

// Asks only whether some progress is unclaimed; unlike `MissionsManager::IsActiveSetClaimable`, it
// does not require the set to be completed.
bool MissionsModel::IsActiveSetClaimable() const {
    return std::ranges::any_of(ActiveMissions, [](const Shared<MissionEntry>& entry) { return !entry->Claimed(); });
}

void MissionsModel::SetHasVisitedMissionsScreen(bool visited) {
    HasVisitedMissionsScreen = visited;
    NotifyChanges();
}

// Withdraws the current offer by setting it to -1, which lets `RefreshAdsPlacements` draw another
// mission.
void MissionsModel::MarkAsAvailableForAds() {
    CurrentSkipWithAdsMission = -1;
    NotifyChanges();
}

void MergeMissions(MissionsModel& local, const MissionsModel& remote) {
    // The set that is further on wins whole; its missions arrive as seen, since this device never showed them.
    if (remote.CurrentMissionSet > local.CurrentMissionSet) {
        local.ActiveMissions.clear();
        for (const Shared<MissionEntry>& entry : remote.ActiveMissions) {
            if (!entry) continue;
            auto copy = MakeShared<MissionEntry>(*entry);
            copy->ClaimedProgress = copy->Progress;
            local.ActiveMissions.push_back(std::move(copy));
        }
        local.CurrentMissionSet = remote.CurrentMissionSet;
        local.MissionSetLastAdsCheckUpdateTime = remote.MissionSetLastAdsCheckUpdateTime;
        local.CurrentSkipWithAdsMission = remote.CurrentSkipWithAdsMission;
        // One more than the set index, so arriving at set 6 stores 7.
        local.ScoreMultiplierLastVisit = remote.CurrentMissionSet + 1;
        return;
    }
    // A local copy that is further on keeps everything; from here on both sides are at the same
    // set.
    if (remote.CurrentMissionSet < local.CurrentMissionSet) return;
    // The later time wins, so the cooldown runs from the most recent offer on either side.
    if (remote.MissionSetLastAdsCheckUpdateTime > local.MissionSetLastAdsCheckUpdateTime) {
        local.MissionSetLastAdsCheckUpdateTime = remote.MissionSetLastAdsCheckUpdateTime;
    }
    for (size_t i = 0; i < remote.ActiveMissions.size(); ++i) {
        const Shared<MissionEntry>& theirs = remote.ActiveMissions[i];
        if (!theirs) continue;
        // A null local slot matches neither branch and stays null here; `ActivateMissionSet` puts
        // a new entry in such a slot.
        if (i < local.ActiveMissions.size() && local.ActiveMissions[i]) {
            local.ActiveMissions[i]->Merge(*theirs);
        } else if (i >= local.ActiveMissions.size()) {
            auto copy = MakeShared<MissionEntry>(*theirs);
            copy->ClaimedProgress = copy->Progress;
            local.ActiveMissions.push_back(std::move(copy));
        }
    }
}

namespace {

class MissionsModelClaimedProgressPatch final : public ModelPatcher<MissionsModel> {
    void ApplyPatchesInner(MissionsModel& model) override {
        for (const Shared<MissionEntry>& entry : model.ActiveMissions) {
            // Marks stored progress as already claimed, so it does not count as newly gained. The
            // null test means the patch does not depend on the sanitizer having run.
            if (entry) entry->ClaimedProgress = entry->Progress;
        }
    }
};

class MissionsModelInitializer final : public ModelInitializer<MissionsModel> {
    void Initialize(MissionsModel& model, const VovezurGameData&) override { model.ScoreMultiplierLastVisit = 1; }
};

class MissionsModelMerger final : public ModelMerger<MissionsModel> {
    void MergeInner(MissionsModel& source, const MissionsModel& other, const MergeGameSnapshot&) override {
        MergeMissions(source, other);
    }
};

class MissionsModelSanitizer final : public ModelSanitizer<MissionsModel> {
    void Sanitize(MissionsModel& model) override {
        // A null in the stored list (a file edited or cut) would stop every walk over the missions at its first read.
        std::erase(model.ActiveMissions, nullptr);
        // An exact mission counts only at a run's end; progress that a save caught elsewhere is void.
        for (const Shared<MissionEntry>& entry : model.ActiveMissions) {
            // A properly completed exact mission passes untouched, because completion sets its
            // progress to the goal. With a goal of 5, a stored 3 is cleared along with its
            // completed flag, while a stored 5 stays.
            if (entry->Condition == MissionCondition::Exactly && entry->Progress != entry->Goal) {
                entry->Completed = false;
                entry->ClaimedProgress = 0;
                entry->Progress = 0;
            }
        }
    }
};

const ModelDeclaration kMissions(&ProfileModel::Missions, 1, [](ModelRules& rules) {
    rules.Patch<MissionsModelClaimedProgressPatch>();
    rules.Initializer<MissionsModelInitializer>();
    rules.Merger<MissionsModelMerger>();
    rules.Sanitizer<MissionsModelSanitizer>();
});

}  // namespace
}  // namespace Brantel::Vovezur
