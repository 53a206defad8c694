/*
 * Keeps the player's quest season: how it is stored, which times apply, when a set can be claimed
 * or refreshed, and how two copies are joined. The season and its sections name their time slots
 * by id, and start and end are looked up in the scheduler at each call. The section queries build
 * on one another: claims and the set's end decide whether a refresh is due, then the price decides
 * whether it is allowed. MergeQuests settles the season first and then the sections by type, while
 * the sanitizer removes or fills holes so that the section methods find a set to read.
 */
#include "meta/progress/quests/quest_model.h"

#include <algorithm>
#include <stdexcept>

#include "ads/placements/ad_placements_manager.h"
#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "json/field_flag_attributes.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "profile/models/model_declaration.h"
#include "ui/navigation/game_shortcut.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(PaidRefreshType, Either, Keys, Ads);

DESCRIBE(QuestObjectiveEntry) {
    FIELD(SeasonPoints, "seasonPoints");
    FIELD(Shortcut, "shortcut", kEnumAsString);
    FIELD(Icon, "icon");
    // Without kEnumAsString, unlike the shortcut above: the number is stored, so the enumerators
    // must keep their values.
    FIELD(Difficulty, "difficulty");
    FIELD(Goal, "goal");
    FIELD(TargetFiller, "targetFiller");
    FIELD(Target, "target");
    FIELD(Condition, "condition");
    FIELD(CompletionKey, "completionKey");
    FIELD(CurrentProgress, "currentProgress");
    FIELD(Claimed, "claimed");
    FIELD(IsNew, "isNew");
}

DESCRIBE(QuestSetInstanceData) {
    FIELD(StartTime, "startTime", kForceSerialize);
    FIELD(EndTime, "endTime", kForceSerialize);
    // The stored key is spelled so.
    FIELD(LastUpdateTime, "lasUpdateTime", kForceSerialize);
    FIELD(QuestObjectives, "questObjectives");
    FIELD(Type, "type");
}

// Some keys differ from their members: ActiveQuestSet is "questSet" and RefreshCost is
// "refreshSetCost". A member can be renamed freely, but a changed key would no longer match the
// profiles already saved.
DESCRIBE(QuestSectionInstanceData) {
    FIELD(GlobalTimeslotId, "globalTimeslotId");
    FIELD(SunsetPeriod, "sunsetPeriod");
    FIELD(Id, "id");
    FIELD(TitleKey, "titleKey");
    FIELD(Type, "type");
    FIELD(ActiveQuestSet, "questSet");
    FIELD(CurrentSetIndex, "currentSetIndex", kForceSerialize);
    FIELD(RefreshCost, "refreshSetCost");
    FIELD(NumRefresh, "numRefresh");
    FIELD(MaxPaidRefresh, "maxPaidRefresh", kForceSerialize);
    FIELD(SeenLatestChanges, "seenLatestChanges", kForceSerialize);
}

DESCRIBE(ProgressRewardInstanceData) {
    FIELD(Rewards, "rewardWithFallback");
    FIELD(PointsToUnlock, "pointsToUnlock");
    FIELD(State, "state");
    FIELD(Index, "index");
    FIELD(GroupId, "groupId");
}

DESCRIBE(QuestModel) {
    FIELD(GlobalTimeSlotId, "timeSlot", kForceSerialize);
    FIELD(ProgressPoints, "progressPoints");
    FIELD(QuestInstances, "questStates");
    FIELD(PoolPointers, "poolPointers");
    FIELD(ProgressRewards, "rewards");
    FIELD(SunsetPeriod, "sunsetPeriod");
    FIELD(LastSeenGroupId, "lastSeenGroupId");
    FIELD(LastSeenProgressPoints, "lastSeenProgressPoints");
    FIELD(LastAccessDate, "lastAccessDate", kForceSerialize);
    FIELD(LastRefreshDate, "lastRefreshDate", kForceSerialize);
}

namespace {

constexpr auto RefreshSetDailyPlacement = "RefreshSetDaily";

// Null both for an unknown id and while there is no scheduler; StartOf and EndOf turn that null
// into the maximum date.
Shared<TimeSlotData> FindSlot(std::string_view id) {
    const Shared<SchedulerData>& scheduler = GameDataManager::Instance().Scheduler();
    return scheduler ? scheduler->GetTimeSlotData(id) : nullptr;
}

/// A season that names no slot never starts, and so never ends.
DateTime StartOf(const Shared<TimeSlotData>& slot) {
    return slot ? slot->StartTime.ToUniversalTime() : VovezurTime::MaxValueUTC;
}

// The null case is decided before the addition, so no seconds are added to the maximum date. A
// slot that starts at second 1000 and lasts 600 ends at 1600.
DateTime EndOf(const Shared<TimeSlotData>& slot) {
    return slot ? StartOf(slot).AddSeconds(slot->DurationInSeconds) : VovezurTime::MaxValueUTC;
}

}  // namespace

float QuestObjectiveEntry::GetNormalizedProgress() const {
    // A goal of 0 would divide by zero and hand the row's bar a NaN fill.
    if (Goal <= 0) return 1.0f;
    // The casts come before the division, since 3 / 10 in integers would give 0 instead of 0.3.
    // Progress may run past the goal: 12 of 10 gives 1.2 and is clamped to 1.
    return std::clamp(static_cast<float>(CurrentProgress) / static_cast<float>(Goal), 0.0f, 1.0f);
}

// Progress, claim, points and icon are left out on purpose of the match: the merge uses this to
// pair two copies of one objective that have advanced differently.
bool QuestObjectiveEntry::SameAs(const QuestObjectiveEntry& other) const {
    return Target == other.Target && Condition == other.Condition && Goal == other.Goal;
}

bool QuestSetInstanceData::IsClaimable() const {
    return std::ranges::any_of(QuestObjectives,
                               [](const Shared<QuestObjectiveEntry>& entry) { return entry && entry->Claimable(); });
}

// An empty set passes, as all_of is true for no elements, and a null entry counts as claimed so
// that it cannot block a refresh.
bool QuestSetInstanceData::IsCompletedAndClaimed() const {
    return std::ranges::all_of(QuestObjectives,
                               [](const Shared<QuestObjectiveEntry>& entry) { return !entry || entry->Claimed; });
}

Shared<TimeSlotData> QuestSectionInstanceData::GlobalTimeSlot() const {
    return FindSlot(GlobalTimeslotId);
}

DateTime QuestSectionInstanceData::GlobalStartTime() const {
    return StartOf(GlobalTimeSlot());
}

DateTime QuestSectionInstanceData::GlobalEndTime() const {
    return EndOf(GlobalTimeSlot());
}

// Needs an active set. The end itself belongs to the sunset and the last second does not: with an
// end at 1000 and a SunsetPeriod of 300, 1000 and 1299 are inside and 1300 is outside.
bool QuestSectionInstanceData::IsInSunsetPeriod(DateTime now) const {
    const DateTime end = ActiveQuestSet->EndTime;
    return now >= end && now < end.AddSeconds(SunsetPeriod);
}

// With an end at 1000 and a sunset of 300, a set with one finished, unclaimed objective still runs
// at 1100. Once that objective is claimed, the same call gives false.
bool QuestSectionInstanceData::IsActiveSetRunning(DateTime now) const {
    return (IsClaimable() && IsInSunsetPeriod(now)) || now < ActiveQuestSet->EndTime;
}

bool QuestSectionInstanceData::HasRefreshCostWithKeys() const {
    return RefreshCost && !RefreshCost->CostKeys.empty();
}

// The ad manager is asked last, and not at all for a section that offers no ad. The answer can
// change between two calls as the cap is reached or lifted.
bool QuestSectionInstanceData::HasRefreshCostWithAds() const {
    return RefreshCost && RefreshCost->AdWatch &&
           !AppManagers::AdPlacements().IsAdPlacementCapped(RefreshSetDailyPlacement);
}

// A result of 0 also stands for a section without key prices, so ask HasRefreshCostWithKeys before
// showing it as a price.
int QuestSectionInstanceData::GetCurrentRefreshCost() const {
    if (!HasRefreshCostWithKeys()) return 0;
    const std::vector<int>& prices = RefreshCost->CostKeys;
    // The early return above guarantees at least one price, so size() - 1 cannot wrap around. With
    // prices 10, 20, 50, a NumRefresh of 0 costs 10, 2 costs 50 and 7 still costs 50; a negative
    // count is read as 0 before the cast to an unsigned type.
    return prices[std::clamp<size_t>(static_cast<size_t>(std::max(NumRefresh, 0)), 0, prices.size() - 1)];
}

bool QuestSectionInstanceData::IsRefreshDue(DateTime now) const {
    if (!IsCompletedAndClaimed() || now > ActiveQuestSet->EndTime) return false;
    // -1 lifts the limit and 0 forbids paid refreshes. A limit of 3 allows them while NumRefresh
    // is 0, 1 or 2.
    return MaxPaidRefresh == -1 || (MaxPaidRefresh > 0 && NumRefresh < MaxPaidRefresh);
}

bool QuestSectionInstanceData::IsRefreshAllowed(DateTime now, PaidRefreshType type) const {
    // Comes before the price checks, so the ad manager is not asked about a set that is still
    // being played.
    if (!IsRefreshDue(now)) return false;
    switch (type) {
        case PaidRefreshType::Keys:
            return HasRefreshCostWithKeys();
        case PaidRefreshType::Ads:
            return HasRefreshCostWithAds();
        case PaidRefreshType::Either:
            // Keys are tried first, so the ad cap matters here just for a section without key
            // prices.
            return HasRefreshCostWithKeys() || HasRefreshCostWithAds();
    }
    // Reached for a value outside the enumerators, such as a number cast to the type.
    return false;
}

// If the scheduler has no "never" slot either, the result is null, and the season's start and end
// both become the maximum date.
Shared<TimeSlotData> QuestModel::GlobalTimeSlot() const {
    const Shared<TimeSlotData> slot = FindSlot(GlobalTimeSlotId);
    return slot ? slot : FindSlot(NeverTimeSlot);
}

DateTime QuestModel::GlobalStartTime() const {
    return StartOf(GlobalTimeSlot());
}

DateTime QuestModel::GlobalEndTime() const {
    return EndOf(GlobalTimeSlot());
}

// The start counts and the end does not: a season from 1000 to 1600 is active at 1000 and at 1599,
// but not at 1600.
bool QuestModel::IsActive(DateTime now) const {
    return GlobalStartTime() <= now && now < GlobalEndTime();
}

bool QuestModel::HasEnded(DateTime now) const {
    return now > GlobalEndTime();
}

// HasEnded goes first for a reason: a season without a slot ends at the maximum date, which now
// cannot pass, so AddSeconds is not reached with a date it could overflow. With an end at 1600 and
// a SunsetPeriod of 100, 1700 is the last second inside.
bool QuestModel::IsWithinSunsetPeriod(DateTime now) const {
    return HasEnded(now) && now <= GlobalEndTime().AddSeconds(SunsetPeriod);
}

// Not const, because reading an unknown pool also writes its 0 into the stored map. Neither this
// nor UpdatePoolPointer calls NotifyChanges.
int QuestModel::GetPoolPointer(const std::string& id) {
    if (const int* pointer = PoolPointers.Find(id)) return *pointer;
    PoolPointers.Set(id, 0);
    return 0;
}

void QuestModel::UpdatePoolPointer(const std::string& id, int index) {
    PoolPointers.Set(id, index);
}

void QuestModel::SetRewardState(int index, RewardState state) {
    // The order matters: the range is checked before the rung is read. A ladder of 3 rungs accepts
    // 0 to 2, and a null rung throws like an index outside it.
    if (index < 0 || index >= std::ssize(ProgressRewards) || !ProgressRewards[index]) {
        throw std::out_of_range("The quest ladder has no rung " + std::to_string(index) + ".");
    }
    // Setting the state a rung already has sends no notification.
    if (ProgressRewards[index]->State == state) return;
    ProgressRewards[index]->State = state;
    NotifyChanges();
}

bool QuestModel::AreProgressRewardsClaimable() const {
    return std::ranges::any_of(ProgressRewards, [](const Shared<ProgressRewardInstanceData>& rung) {
        return rung && rung->State == RewardState::Unclaimed;
    });
}

// The sections, the season's slot, its sunset and the two dates stay; Cleanup removes the first
// two itself.
void QuestModel::ResetProgress() {
    ProgressPoints = 0;
    LastSeenGroupId = 0;
    LastSeenProgressPoints = 0;
    ProgressRewards.clear();
    PoolPointers.Clear();
    NotifyChanges();
}

void QuestModel::Cleanup() {
    QuestInstances.Clear();
    GlobalTimeSlotId = NeverTimeSlot;
    // Last, so that the NotifyChanges inside it goes out when the sections and the slot are
    // already cleared.
    ResetProgress();
}

// An empty ladder gives 0, the same as a ladder whose groups are all 0.
int QuestModel::GetHighestGroupId() const {
    int highest = 0;
    for (const Shared<ProgressRewardInstanceData>& rung : ProgressRewards) {
        if (rung) highest = std::max(highest, rung->GroupId);
    }
    return highest;
}

// The position of the group's first rung: with groups 0, 0, 1, 1, group 1 gives 2. An unknown
// group gives 0, which the caller cannot tell from a group that begins the ladder.
int QuestModel::GetIndexOffsetByGroup(int groupId) const {
    for (int i = 0; i < std::ssize(ProgressRewards); ++i) {
        if (ProgressRewards[i] && ProgressRewards[i]->GroupId == groupId) return i;
    }
    return 0;
}

// Looks at no clock: a finished, unclaimed objective counts even when its set's sunset has passed.
bool QuestModel::HasUnclaimedQuests() const {
    for (const auto& [id, instance] : QuestInstances) {
        if (instance && instance->IsClaimable()) return true;
    }
    return false;
}

void QuestModel::SetAccessed(DateTime now) {
    LastAccessDate = now;
    NotifyChanges();
}

void QuestModel::SetRefreshed(DateTime now) {
    LastRefreshDate = now;
    NotifyChanges();
}

void QuestModel::SetInstanceAsSeen(QuestSectionInstanceData& instance) {
    // Opening a section again must not mark the model dirty when nothing has changed.
    if (instance.SeenLatestChanges) return;
    instance.SeenLatestChanges = true;
    MarkAsDirty();
}

namespace {

// Ignores case, while MergeQuests compares the two slot ids exactly; "Never" against "never"
// therefore enters its branch for different seasons and is caught there as no season.
bool IsNoSeason(std::string_view id) {
    return Strings::EqualsIgnoreCase(id, QuestModel::NeverTimeSlot);
}

/// Each objective takes the larger progress and the claim of every objective of the other side that is the same.
void MergeIdenticalObjectives(std::vector<Shared<QuestObjectiveEntry>>& source,
                              const std::vector<Shared<QuestObjectiveEntry>>& other) {
    for (const Shared<QuestObjectiveEntry>& mine : source) {
        if (!mine) continue;
        for (const Shared<QuestObjectiveEntry>& theirs : other) {
            if (!theirs || !mine->SameAs(*theirs)) continue;
            // The larger value, not the sum, because both copies may have counted the same play: 4
            // here and 7 there give 7.
            mine->CurrentProgress = std::max(mine->CurrentProgress, theirs->CurrentProgress);
            mine->Claimed = mine->Claimed || theirs->Claimed;
        }
    }
}

// Picks the section to keep, and mixes objectives just when both sides hold the same set. Both
// sections must have an active set, which MergeQuests checks before the call.
Shared<QuestSectionInstanceData> MergeRotating(const Shared<QuestSectionInstanceData>& source,
                                               const Shared<QuestSectionInstanceData>& other) {
    if (source->GlobalTimeslotId == other->GlobalTimeslotId) {
        const QuestSetInstanceData& mine = *source->ActiveQuestSet;
        const QuestSetInstanceData& theirs = *other->ActiveQuestSet;
        // Different starts mean different rotations, whose objectives do not belong together, so
        // the later one wins whole.
        if (mine.StartTime != theirs.StartTime) return mine.StartTime > theirs.StartTime ? source : other;
        // A refresh replaces the objectives without a new period, so with equal starts the side
        // with more refreshes holds the newer set: 2 beats 1.
        if (source->NumRefresh != other->NumRefresh) return source->NumRefresh > other->NumRefresh ? source : other;
        MergeIdenticalObjectives(source->ActiveQuestSet->QuestObjectives, theirs.QuestObjectives);
        return source;
    }
    // With equal starts the local section stays.
    return source->GlobalStartTime() > other->GlobalStartTime() ? source : other;
}

void MergeAppendable(QuestSectionInstanceData& source, const QuestSectionInstanceData& other) {
    std::vector<Shared<QuestObjectiveEntry>>& mine = source.ActiveQuestSet->QuestObjectives;
    const std::vector<Shared<QuestObjectiveEntry>>& theirs = other.ActiveQuestSet->QuestObjectives;
    // Lists of equal length are taken to hold the same released sets, so nothing is appended.
    // Otherwise, with one objective A here and A, B, B there, A is known and both B entries are
    // added.
    if (mine.size() != theirs.size()) {
        // Compared with the objectives this side held before the merge: two equal objectives of the other side, from
        // two released sets, are both taken; compared with the growing list, the second would be lost with its points.
        const size_t before = mine.size();
        for (const Shared<QuestObjectiveEntry>& entry : theirs) {
            if (!entry) continue;
            // The search range is built anew from begin() for each entry, since push_back may move
            // the vector and make kept iterators invalid; the count in before stays right.
            const bool known =
                std::any_of(mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(before),
                            [&entry](const Shared<QuestObjectiveEntry>& own) { return own && own->SameAs(*entry); });
            if (!known) mine.push_back(entry);
        }
    }
    MergeIdenticalObjectives(mine, theirs);
}

}  // namespace

void MergeQuests(QuestModel& source, const QuestModel& other) {
    if (source.GlobalTimeSlotId != other.GlobalTimeSlotId) {
        // The raw starts of the two slots decide; the later season wins whole. A side with no season at all loses:
        // the slot "never" starts at the end of time, and would otherwise wipe a season played on the other device.
        const bool mineNone = IsNoSeason(source.GlobalTimeSlotId);
        const bool theirsNone = IsNoSeason(other.GlobalTimeSlotId);
        // Tested before the local side, so if neither has a season the local model stays as it is.
        if (theirsNone) return;
        const Shared<TimeSlotData> mine = source.GlobalTimeSlot();
        const Shared<TimeSlotData> theirs = other.GlobalTimeSlot();
        const DateTime mineStart = mine ? mine->StartTime : VovezurTime::MaxValueUTC;
        const DateTime theirStart = theirs ? theirs->StartTime : VovezurTime::MaxValueUTC;
        // A tie keeps the local season: starts of 1000 here and 2000 there take theirs, 2000 and
        // 2000 keep ours. Without a local season the dates are not compared.
        if (!mineNone && theirStart <= mineStart) return;
        // Points, sections, pool positions and ladder belong to one season and must move together.
        // A new season field in QuestModel has to be added to this list, or it would keep the
        // value of the replaced season.
        source.ProgressPoints = other.ProgressPoints;
        source.QuestInstances.Clear();
        for (const auto& [id, state] : other.QuestInstances) {
            if (state) source.QuestInstances.Set(id, state);
        }
        source.PoolPointers = other.PoolPointers;
        source.GlobalTimeSlotId = other.GlobalTimeSlotId;
        source.ProgressRewards.clear();
        for (const Shared<ProgressRewardInstanceData>& rung : other.ProgressRewards) {
            if (rung) source.ProgressRewards.push_back(rung);
        }
        // These dates move with a whole season; when both sides share the season, the local ones
        // stay.
        source.LastAccessDate = other.LastAccessDate;
        source.LastRefreshDate = other.LastRefreshDate;
        source.LastSeenGroupId = other.LastSeenGroupId;
        source.LastSeenProgressPoints = other.LastSeenProgressPoints;
        source.SunsetPeriod = other.SunsetPeriod;
        return;
    }
    // From here both sides play the same season, so counters take the larger value: 120 and 150
    // points give 150.
    source.ProgressPoints = std::max(source.ProgressPoints, other.ProgressPoints);
    source.LastSeenProgressPoints = std::max(source.LastSeenProgressPoints, other.LastSeenProgressPoints);
    source.LastSeenGroupId = std::max(source.LastSeenGroupId, other.LastSeenGroupId);
    // Rungs are paired by position, which means nothing when the ladders differ in length; the
    // local states then stay.
    if (source.ProgressRewards.size() == other.ProgressRewards.size()) {
        for (size_t i = 0; i < source.ProgressRewards.size(); ++i) {
            if (!source.ProgressRewards[i] || !other.ProgressRewards[i]) continue;
            RewardState& state = source.ProgressRewards[i]->State;
            // The order of the RewardState values decides which state wins, so reordering that
            // enum would change the merge.
            state = std::max(state, other.ProgressRewards[i]->State);
        }
    }
    for (const auto& [id, theirs] : other.QuestInstances) {
        // Together with the check on the local section below, this lets both merge helpers read
        // the two sets without testing for null.
        if (!theirs || !theirs->ActiveQuestSet) continue;
        Shared<QuestSectionInstanceData>* mine = source.QuestInstances.Find(id);
        if (!mine || !*mine || !(*mine)->ActiveQuestSet) {
            source.QuestInstances.Set(id, theirs);
            continue;
        }
        // The local section's type chooses the rule. An appending section is changed in place,
        // while a rotating one may be replaced in the map by the other side's.
        switch ((*mine)->Type) {
            case QuestSectionType::Appendable:
                MergeAppendable(**mine, *theirs);
                break;
            case QuestSectionType::Rotating: {
                const Shared<QuestSectionInstanceData> kept = MergeRotating(*mine, theirs);
                *mine = kept;
                break;
            }
            // Without a known type there is no rule to join by, so the local section stays.
            case QuestSectionType::None:
                break;
        }
    }
}

namespace {

class QuestModelMerger final : public ModelMerger<QuestModel> {
    void MergeInner(QuestModel& source, const QuestModel& other, const MergeGameSnapshot&) override {
        MergeQuests(source, other);
    }
};

class QuestModelSanitizer final : public ModelSanitizer<QuestModel> {
    void Sanitize(QuestModel& model) override {
        // A file written by hand or cut short may hold holes; the rules below expect whole records.
        model.QuestInstances.RemoveIf([](const auto& entry) { return !entry.second; });
        for (auto& [id, state] : model.QuestInstances) {
            // A default set ends at the minimum date and has no objectives, so it is neither
            // running nor claimable.
            if (!state->ActiveQuestSet) state->ActiveQuestSet = MakeShared<QuestSetInstanceData>();
            std::erase(state->ActiveQuestSet->QuestObjectives, nullptr);
        }
        std::erase(model.ProgressRewards, nullptr);
        for (int i = 0; i < std::ssize(model.ProgressRewards); ++i) {
            // Runs after the holes are gone, so that Index equals the position that SetRewardState
            // expects: from A, null, B remain A with 0 and B with 1, whatever was stored.
            model.ProgressRewards[i]->Index = i;
        }
    }
};

// A constant at namespace scope: its constructor runs during static initialization, so nothing
// here has to call it to tie both rules to the profile's Quests model.
const ModelDeclaration kQuests(&ProfileModel::Quests, 1, [](ModelRules& rules) {
    rules.Merger<QuestModelMerger>();
    rules.Sanitizer<QuestModelSanitizer>();
});

}  // namespace
}  // namespace Brantel::Vovezur
