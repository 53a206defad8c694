#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "core/time/vovezur_time.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/progress/quests/quest_objective_data.h"
#include "meta/progress/quests/quest_section_data.h"
#include "meta/rewards/reward_state.h"
#include "meta/rewards/reward_with_fallback.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

/// What a refresh may be paid with.
enum class PaidRefreshType { Either = 0, Keys = 1, Ads = 2 };

/// One objective of a section's active set.
struct QuestObjectiveEntry {
    bool Completed() const { return CurrentProgress >= Goal; }
    bool Claimable() const { return Completed() && !Claimed; }
    /// Clamped to 0..1; a goal of 0 counts as reached.
    float GetNormalizedProgress() const;
    /// Same target, condition and goal.
    bool SameAs(const QuestObjectiveEntry& other) const;

    int SeasonPoints = 0;
    ShortcutLocation Shortcut{};
    std::string Icon;
    QuestObjectiveDifficulty Difficulty = QuestObjectiveDifficulty::None;
    int Goal = 0;
    LocalizationFiller TargetFiller = LocalizationFiller::None;
    MissionTarget Target = MissionTarget::None;
    MissionCondition Condition = MissionCondition::None;
    std::string CompletionKey;
    int CurrentProgress = 0;
    bool Claimed = false;
    /// Released by a later set and not shown yet.
    bool IsNew = false;
    /// Not stored: set while its set, or the season, is past its end and only claims remain.
    bool NonCompleteable = false;
};

struct QuestSetInstanceData {
    /// Some objective is completed and not claimed.
    bool IsClaimable() const;
    /// Every objective is claimed; true for none.
    bool IsCompletedAndClaimed() const;

    DateTime StartTime = VovezurTime::MinValueUTC;
    DateTime EndTime = VovezurTime::MinValueUTC;
    /// When the set last appended was released, or when a rotating set started.
    DateTime LastUpdateTime = VovezurTime::MinValueUTC;
    std::vector<Shared<QuestObjectiveEntry>> QuestObjectives;
    /// Stored; nothing sets it.
    QuestSectionType Type = QuestSectionType::None;
};

/// The player's state of one section of the board.
struct QuestSectionInstanceData {
    Shared<TimeSlotData> GlobalTimeSlot() const;
    DateTime GlobalStartTime() const;
    DateTime GlobalEndTime() const;
    /// Past the set's end, within the section's sunset.
    bool IsInSunsetPeriod(DateTime now) const;
    /// Before the set's end, or in its sunset with something to claim.
    bool IsActiveSetRunning(DateTime now) const;
    bool IsClaimable() const { return ActiveQuestSet && ActiveQuestSet->IsClaimable(); }
    bool IsCompletedAndClaimed() const { return !ActiveQuestSet || ActiveQuestSet->IsCompletedAndClaimed(); }
    bool HasRefreshCostWithKeys() const;
    /// Also asks whether the refresh ad is capped now.
    bool HasRefreshCostWithAds() const;
    bool HasRefreshCost() const { return HasRefreshCostWithKeys() || HasRefreshCostWithAds(); }
    /// No exception for -1: the refresh panel uses it only beside `IsRefreshAllowed`.
    bool HitRefreshLimit() const { return NumRefresh >= MaxPaidRefresh; }
    /// The key price of the next refresh; the last price once the list is used up.
    int GetCurrentRefreshCost() const;
    bool IsRefreshAllowed(DateTime now, PaidRefreshType type) const;
    /// The set is done and claimed, still running, and a paid refresh is left; whatever the price.
    bool IsRefreshDue(DateTime now) const;

    std::string GlobalTimeslotId;
    int SunsetPeriod = 0;
    std::string Id;
    std::string TitleKey;
    QuestSectionType Type = QuestSectionType::None;
    Shared<QuestSetInstanceData> ActiveQuestSet = MakeShared<QuestSetInstanceData>();
    /// Rotating: the period index of the set, then one more for each rotation. Appending: the last set released, or
    /// -1 before the first.
    int CurrentSetIndex = 0;
    Shared<RefreshSetCost> RefreshCost;
    int NumRefresh = 0;
    int MaxPaidRefresh = 0;
    bool SeenLatestChanges = true;
};

/// One rung of the player's ladder.
struct ProgressRewardInstanceData final : IRewardedGroupTier {
    bool IsUnclaimed() const override {
        return State == RewardState::Unclaimed || State == RewardState::Unclaimed_AdSeen;
    }
    bool IsInGroup(int groupId) const override { return groupId == -1 || groupId == GroupId; }
    RewardWithFallbackList GetRewards() const override { return Rewards; }

    RewardWithFallbackList Rewards;
    int PointsToUnlock = 0;
    RewardState State = RewardState::Locked;
    int Index = 0;
    int GroupId = 0;
};

/// The player's quest season: the sections with their active sets, the pools' read positions, the season points and
/// the ladder. Built and changed by the `QuestManager`; "never" as the season's slot means no season state.
class QuestModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "quests";
    static constexpr std::string_view FilePath = "quests.json";
    static constexpr auto NeverTimeSlot = "never";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    /// The slot "never" when the id names none.
    Shared<TimeSlotData> GlobalTimeSlot() const;
    DateTime GlobalStartTime() const;
    DateTime GlobalEndTime() const;
    bool IsActive(DateTime now) const;
    bool HasEnded(DateTime now) const;
    bool IsWithinSunsetPeriod(DateTime now) const;

    /// An unknown pool starts at 0.
    int GetPoolPointer(const std::string& id);
    void UpdatePoolPointer(const std::string& id, int index);
    /// Throws `std::out_of_range` outside the ladder.
    void SetRewardState(int index, RewardState state);
    bool AreProgressRewardsClaimable() const;
    void ResetProgress();
    /// Forgets the season.
    void Cleanup();
    int GetHighestGroupId() const;
    int GetIndexOffsetByGroup(int groupId) const;
    bool HasUnclaimedQuests() const;
    void SetAccessed(DateTime now);
    void SetRefreshed(DateTime now);
    bool NeverAccessed() const { return VovezurTime::IsMinValueUTC(LastAccessDate); }
    /// Marks the model dirty, without a save of its own.
    void SetInstanceAsSeen(QuestSectionInstanceData& instance);

    std::string GlobalTimeSlotId = NeverTimeSlot;
    int ProgressPoints = 0;
    OrderedMap<std::string, Shared<QuestSectionInstanceData>> QuestInstances;
    OrderedMap<std::string, int> PoolPointers;
    std::vector<Shared<ProgressRewardInstanceData>> ProgressRewards;
    int SunsetPeriod = 0;
    int LastSeenGroupId = 0;
    int LastSeenProgressPoints = 0;
    DateTime LastAccessDate = VovezurTime::MinValueUTC;
    DateTime LastRefreshDate = VovezurTime::MinValueUTC;
};

/// The merge of a cloud copy into the local model, apart from the profile framework so that tests can run it.
void MergeQuests(QuestModel& source, const QuestModel& other);

}  // namespace Brantel::Vovezur
