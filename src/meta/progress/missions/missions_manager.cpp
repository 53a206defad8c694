/*
 * Moves the player's active mission set from progress to completion, claim, reward and the next
 * set. Profile and game data events bind `_missionsModel` and copy the set's definitions into its
 * entries; target and condition events then change their progress during play, and run events
 * reset or settle what depends on a single run. Completing a mission raises its event and may
 * announce the whole set, while `TryUpdateMissionSet` pays the reward and moves on once everything
 * is claimed. The ad offer is one index in the model, with -1 for none. Most changes end in
 * `NotifyChanges` or `MarkAsDirty` on the model.
 */
#include "meta/progress/missions/missions_manager.h"

#include <algorithm>

#include "ads/placements/ad_placements_manager.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/time/vovezur_time.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/random.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/core_runner_manager.h"

namespace Brantel::Vovezur {
namespace {

const Shared<MissionsData>& Data() {
    return GameDataManager::Instance().Missions();
}

// Names the missions whose progress may not carry over from one run to the next; either the target
// or the condition is enough. `CalculateMissionsStateAfterRun` treats the same three cases at the
// end of a run, so a new case has to be added in both places.
bool ResetsEachRun(const MissionEntry& mission) {
    return mission.Target == MissionTarget::StayInLane || mission.Condition == MissionCondition::Exactly ||
           mission.Condition == MissionCondition::SingleRun;
}

}  // namespace

void MissionsManager::Initialize() {
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.OnProfileLoaded.Add(this, [this](const Shared<ProfileModel>&) { InitializeMissions(); });
    profiles.OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { InitializeMissions(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, [this] { InitializeMissions(); });
    EventProvider::RunStarted.AddListener(this, [this] { ClearMissionsBeforeRun(); });
    EventProvider::State_PlayerQuitRun.AddListener(this, [this] { CalculateMissionsStateAfterRun(); });
    EventProvider::State_CharacterDied.AddListener(this, [this] { OnPlayerDied(); });
    // Both helpers must be set before their events are subscribed to below, because
    // `OnTargetUpdate` reads `_missionConditionHelper` without a null test.
    _missionTargetHelper = &MissionTargetHelper::Instance();
    _missionConditionHelper = &MissionConditionHelper::Instance();
    _missionTargetHelper->TargetUpdate.Add(this, &MissionsManager::OnTargetUpdate);
    _missionTargetHelper->TargetReset.Add(this, &MissionsManager::OnTargetReset);
    _missionConditionHelper->ConditionReset.Add(this, &MissionsManager::OnConditionReset);
}

// Runs on profile load, on profile merge and when game data is processed. It needs both sides, so
// the call that arrives first returns early and a later one does the work.
void MissionsManager::InitializeMissions() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile || !profile->Missions || !Data()) return;
    // Taken afresh each time, so that later calls work on the current profile's model and not on
    // one bound earlier.
    _missionsModel = profile->Missions;
    // The order matters: activation fills in goals and may complete entries, and both the ad offer
    // and the set announcement depend on those completed flags.
    ActivateMissionSet();
    RefreshAdsPlacements();
    NotifyIfSetStateUpdated();
}

Shared<MissionSetData> MissionsManager::GetMissionSet(int index) const {
    const Shared<MissionsData>& data = Data();
    // A negative index, as an edited or cut profile file may hold, would read before the start of either list; it
    // finds no set.
    if (data && index >= 0 && index < std::ssize(data->StorySets)) return data->StorySets[index];
    if (data && !data->RepeatableSets.empty() && index >= 0) {
        const int story = static_cast<int>(data->StorySets.size());
        const int repeatable = static_cast<int>(data->RepeatableSets.size());
        // The story branch has already failed, so `index` is at least `story` and the remainder
        // cannot be negative. With 3 story and 2 repeatable sets, index 5 gives (5 - 3) % 2 = 0
        // and index 6 gives 1.
        return data->RepeatableSets[(index - story) % repeatable];
    }
    _logger.Error("There are no repeatable mission sets available.");
    return nullptr;
}

int MissionsManager::CurrentMissionSetIndex() const {
    return _missionsModel ? _missionsModel->CurrentMissionSet : 0;
}

Shared<RewardItemData> MissionsManager::CurrentReward() const {
    const Shared<MissionSetData> set = _missionsModel ? GetMissionSet(CurrentMissionSetIndex()) : nullptr;
    return set ? set->Reward : nullptr;
}

int MissionsManager::NumberOfStorySets() const {
    return Data() ? static_cast<int>(Data()->StorySets.size()) : 0;
}

// Copies the set's definitions onto the stored entries by position and leaves their progress
// alone, so it can run again on a set in play. Entries are created where the list is short or
// holds null. The model must be bound before the call.
void MissionsManager::ActivateMissionSet() {
    const Shared<MissionSetData> set = GetMissionSet(_missionsModel->CurrentMissionSet);
    if (!set) return;
    std::vector<Shared<MissionEntry>>& active = _missionsModel->ActiveMissions;
    for (int i = 0; i < std::ssize(set->Missions); ++i) {
        if (std::ssize(active) < i + 1) active.push_back(MakeShared<MissionEntry>());
        if (!active[i]) active[i] = MakeShared<MissionEntry>();
        MissionEntry& entry = *active[i];
        const Shared<MissionData>& mission = set->Missions[i];
        if (!mission) continue;
        entry.Target = mission->Target;
        entry.Condition = mission->Condition;
        entry.Goal = mission->Goal;
        entry.Index = i;
        // Game data may have lowered a goal: a progress of 40 completes here when the goal drops
        // from 50 to 30. The flag is set without raising `OnMissionCompleted`.
        if (entry.Progress >= entry.Goal) entry.Completed = true;
    }
    OnActiveMissionSetUpdated();
}

// Announces the state and not the change, so listeners can hear of the same completed set more
// than once, for example after a load and again after a claim.
void MissionsManager::NotifyIfSetStateUpdated() {
    if (!_missionsModel->IsActiveSetCompleted()) return;
    if (const Shared<MissionSetData> set = GetMissionSet(_missionsModel->CurrentMissionSet)) {
        OnMissionSetCompleted(*set);
    }
    // Asked after the completed event on purpose of order: if a listener claimed the progress or
    // moved the set on, this reads the new state.
    if (IsActiveSetClaimable()) OnMissionSetClaimable();
}

bool MissionsManager::IsAdPlacementCapped() const {
    return AppManagers::AdPlacements().IsAdPlacementCapped(SkipMissionPlacement);
}

// Keeps at most one open mission on offer for an ad. A completed set drops the offer, an existing
// offer stays as it is, and a new one needs both the cooldown to be over and the placement not to
// be capped.
void MissionsManager::RefreshAdsPlacements() {
    if (_missionsModel->IsActiveSetCompleted()) {
        _missionsModel->CurrentSkipWithAdsMission = -1;
        return;
    }
    if (_missionsModel->CurrentSkipWithAdsMission >= 0) return;
    const TimeSpan interval = TimeSpan::FromHours(Data() ? Data()->CompletedMissionsAdsHoursInterval : 8);
    if (!IsCooldownReached(_missionsModel->MissionSetLastAdsCheckUpdateTime, interval)) return;
    if (IsAdPlacementCapped()) return;
    std::vector<int> open;
    for (int i = 0; i < std::ssize(_missionsModel->ActiveMissions); ++i) {
        if (!_missionsModel->ActiveMissions[i]->Completed) open.push_back(i);
    }
    if (open.empty()) return;
    // The draw is a position in `open`, which is then turned into a mission index: with missions 0
    // and 2 open, `open` is {0, 2} and a draw of 1 offers mission 2.
    _missionsModel->CurrentSkipWithAdsMission = open[GlobalRandom().Range(0, static_cast<int>(open.size()))];
    // Stamped only when an offer is made, so a call that stopped at the cap does not start the
    // cooldown anew.
    _missionsModel->MissionSetLastAdsCheckUpdateTime = AppCore::Time().UTCTime();
}

bool MissionsManager::IsActiveSetCompleted() const {
    return _missionsModel && _missionsModel->IsActiveSetCompleted();
}

bool MissionsManager::IsActiveSetClaimable() const {
    return IsActiveSetCompleted() && !IsActiveSetCompletedAndClaimed();
}

bool MissionsManager::IsActiveSetCompletedAndClaimed() const {
    return _missionsModel && _missionsModel->IsActiveSetCompletedAndClaimed();
}

// An empty list counts as completed, because `all_of` holds for no elements.
// `IsSetCompletedAndClaimable` is false for the same list, since it also needs one unclaimed
// entry.
bool MissionsManager::IsSetCompleted(const std::vector<Shared<MissionEntry>>& entries) {
    return std::ranges::all_of(entries, [](const Shared<MissionEntry>& entry) { return entry->Completed; });
}

bool MissionsManager::IsSetCompletedAndClaimable(const std::vector<Shared<MissionEntry>>& entries) {
    return IsSetCompleted(entries) &&
           std::ranges::any_of(entries, [](const Shared<MissionEntry>& entry) { return !entry->Claimed(); });
}

bool MissionsManager::IsCooldownReached(DateTime source, TimeSpan cooldown) {
    return AppCore::Time().UTCTime() - source >= cooldown;
}

// The price grows linearly with the set index up to a ceiling. With a minimum of 100, an inflation
// of 20 and a maximum of 500, set 5 costs 200, while set 30 would come to 700 and costs 500.
Currency MissionsManager::GetMissionSkipCost() const {
    const Shared<MissionsData>& data = Data();
    if (!data) return {CurrencyType::Coins, 0};
    // In 64 bits, so that a long-lived profile cannot wrap the price round to a small one.
    const int64_t price = int64_t{data->SkipPriceMin} + int64_t{CurrentMissionSetIndex()} * data->SkipInflation;
    return {CurrencyType::Coins, static_cast<int>(std::min<int64_t>(price, data->SkipPriceMax))};
}

bool MissionsManager::IsValidWithAds(int index) const {
    if (IsAdPlacementCapped()) return false;
    // The second test matters when nothing is on offer: the stored index is then -1, and an
    // `index` of -1 would otherwise match it.
    return _missionsModel && index == _missionsModel->CurrentSkipWithAdsMission &&
           _missionsModel->CurrentSkipWithAdsMission >= 0;
}

Shared<MissionEntry> MissionsManager::EntryAt(int index) const {
    if (!_missionsModel || index < 0 || index >= std::ssize(_missionsModel->ActiveMissions)) return nullptr;
    return _missionsModel->ActiveMissions[index];
}

void MissionsManager::SetMissionAsPurchased(int index) {
    // Holding a `Shared` of its own keeps the entry alive through the events below, even if a
    // listener moves the set on and clears the active list.
    const Shared<MissionEntry> entry = EntryAt(index);
    if (!entry) return;
    entry->Completed = true;
    // Progress jumps to the goal but `ClaimedProgress` stays behind, so the purchase still has to
    // be claimed before the set can move on.
    entry->Progress = entry->Goal;
    entry->CompletionType = MissionCompletion::Purchase;
    // An offer on a different mission survives the purchase.
    if (index == _missionsModel->CurrentSkipWithAdsMission) _missionsModel->MarkAsAvailableForAds();
    OnMissionCompleted(*entry);
    OnMissionPurchased(*entry);
    NotifyIfSetStateUpdated();
    _missionsModel->NotifyChanges();
    OnProgressUpdated();
}

void MissionsManager::SetMissionAsCompletedByAds(int index) {
    const Shared<MissionEntry> entry = EntryAt(index);
    if (!entry) return;
    entry->Completed = true;
    entry->Progress = entry->Goal;
    entry->CompletionType = MissionCompletion::Video;
    // Withdraws the current offer without comparing it to `index`. The next one is drawn by a
    // later `RefreshAdsPlacements`, not here.
    _missionsModel->MarkAsAvailableForAds();
    OnMissionCompleted(*entry);
    NotifyIfSetStateUpdated();
    _missionsModel->NotifyChanges();
    OnProgressUpdated();
}

void MissionsManager::SkipMissionSet() {
    // Clears the active list and raises the set index, so the activation that follows builds new
    // entries instead of writing over those of the skipped set.
    _missionsModel->CompleteSet();
    ActivateMissionSet();
    RefreshAdsPlacements();
    OnProgressUpdated();
    // Activation has already raised this event for a set it found; this second one comes after the
    // ad offer was renewed.
    OnActiveMissionSetUpdated();
}

// Stores the value and nothing more: reaching the goal this way neither completes the mission nor
// raises an event.
void MissionsManager::SetMissionProgress(MissionEntry& mission, int progress) {
    mission.Progress = progress;
    _missionsModel->MarkAsDirty();
}

ActiveMissionsSnapshot MissionsManager::GetStateSnapshot() const {
    ActiveMissionsSnapshot snapshot;
    if (!_missionsModel) return snapshot;
    for (const Shared<MissionEntry>& entry : _missionsModel->ActiveMissions) {
        // Cloned, so that later progress or claims on the live entries leave the snapshot as it
        // was. The reward below is shared, not cloned.
        snapshot.MissionEntries.push_back(entry->Clone());
    }
    snapshot.CurrentMissionSet = CurrentMissionSetIndex();
    snapshot.Reward = CurrentReward();
    return snapshot;
}

bool MissionsManager::TryClaimSetProgress(MissionCompletion completion, SharedFeaturePlacementType placement) {
    bool claimed = false;
    // A copy: a claim may announce the set, and a listener may move it on.
    const std::vector<Shared<MissionEntry>> active = _missionsModel->ActiveMissions;
    for (const Shared<MissionEntry>& entry : active) {
        // `|=` evaluates its right side every time, so each entry is claimed even after an earlier
        // one returned true; `||` would stop at the first success.
        claimed |= TryClaimProgress(*entry, completion, placement);
    }
    return claimed;
}

bool MissionsManager::TryUpdateMissionSet(DerivedRewardResponse& response) {
    response = {};
    if (!IsActiveSetCompletedAndClaimed()) {
        RefreshAdsPlacements();
        return false;
    }
    // Looked up before `CompleteSet` raises the index; afterwards the same call would return the
    // next set and its reward.
    const Shared<MissionSetData> set = GetMissionSet(_missionsModel->CurrentMissionSet);
    if (set && set->Reward) {
        response = AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(set->Reward, RewardOrigin::Mission);
    }
    _missionsModel->CompleteSet();
    ActivateMissionSet();
    // The set's reward and its completion land as one: written apart, a kill between them paid the set again, or
    // moved on to the next set without the reward.
    AppManagers::Profiles().WriteAllTogether();
    RefreshAdsPlacements();
    return true;
}

void MissionsManager::SetMissionAsCompleted(MissionEntry& mission, MissionCompletion completion) {
    mission.Completed = true;
    mission.Progress = mission.Goal;
    mission.CompletionType = completion;
    const auto& active = _missionsModel->ActiveMissions;
    // The entry is found by address because the ad offer is stored as a position. A mission that
    // is not in the active list leaves the offer untouched.
    const auto found =
        std::ranges::find_if(active, [&mission](const Shared<MissionEntry>& entry) { return entry.Get() == &mission; });
    if (found != active.end() && found - active.begin() == _missionsModel->CurrentSkipWithAdsMission) {
        _missionsModel->MarkAsAvailableForAds();
    }
    // Listeners run while `mission` is still a reference, so the caller must keep the entry alive.
    // The callers in this class do so with a list of `Shared` entries.
    OnMissionCompleted(mission);
    NotifyIfSetStateUpdated();
    _missionsModel->NotifyChanges();
    OnProgressUpdated();
}

void MissionsManager::SetMissionProgressClaimed(MissionEntry& mission, int progress) {
    mission.ClaimedProgress = progress;
    _missionsModel->MarkAsDirty();
    OnProgressUpdated();
}

// Claims without the tests of `TryClaimProgress` and without raising `OnMissionCompletedClaimed`,
// but announces the set if it is completed.
void MissionsManager::ClaimMissionProgress(MissionEntry& mission) {
    mission.ClaimedProgress = mission.Progress;
    _missionsModel->MarkAsDirty();
    NotifyIfSetStateUpdated();
    _missionsModel->NotifyChanges();
    OnProgressUpdated();
}

// Moves the claimed mark up to the current progress: with 10 claimed and 25 of 25 reached, the
// mark becomes 25 and `OnMissionCompletedClaimed` follows. At 18 of 25 the mark moves without that
// event.
bool MissionsManager::TryClaimProgress(MissionEntry& mission, MissionCompletion, SharedFeaturePlacementType placement) {
    if (mission.ClaimedProgress == mission.Progress) return false;
    // An exact mission off its goal returns true with its claimed mark unchanged, so true does not
    // prove that the mark moved.
    if (mission.Condition == MissionCondition::Exactly && mission.Progress != mission.Goal) return true;
    if (mission.ClaimedProgress >= mission.Progress) return false;
    mission.ClaimedProgress = mission.Progress;
    OnProgressUpdated();
    if (mission.Progress >= mission.Goal) OnMissionCompletedClaimed(mission, placement);
    _missionsModel->MarkAsDirty();
    _missionsModel->NotifyChanges();
    return true;
}

int MissionsManager::UnclaimedCompletedMissions() const {
    if (!_missionsModel) return 0;
    return static_cast<int>(
        std::ranges::count_if(_missionsModel->ActiveMissions,
                              [](const Shared<MissionEntry>& entry) { return entry->Completed && !entry->Claimed(); }));
}

void MissionsManager::SaveOrMarkDirty(bool changedMuch) {
    if (changedMuch || !AppManagers::CoreRunner().IsInActiveRun()) {
        _missionsModel->NotifyChanges();
    } else {
        _missionsModel->MarkAsDirty();
    }
}

// Adds a report to the open missions with this target whose condition holds now. A progress of 8
// plus 5 passes a goal of 10; completion then sets it back to exactly 10.
void MissionsManager::OnTargetUpdate(MissionTarget target, int amount) {
    if (!_missionsModel) return;
    _toCompleteMissions.clear();
    const MissionConditionHelper& conditions = *_missionConditionHelper;
    for (const Shared<MissionEntry>& entry : _missionsModel->ActiveMissions) {
        if (entry->Completed || entry->Target != target || !conditions.ConditionCheck(entry->Condition)) continue;
        entry->Progress = SaturatingCast<int>(int64_t{entry->Progress} + amount);
        _missionsModel->MarkAsDirty();
        // An exact mission can still overshoot its goal, so reaching it proves nothing yet;
        // `CalculateMissionsStateAfterRun` decides it.
        if (entry->Progress >= entry->Goal && entry->Condition != MissionCondition::Exactly) {
            _toCompleteMissions.push_back(entry);
        }
    }
    // Completion is put off until the walk is over, because its listeners may change the active
    // list. The local list also protects this loop from a listener that reports another target:
    // that nested call clears and refills the member.
    const std::vector<Shared<MissionEntry>> completing = std::move(_toCompleteMissions);
    _toCompleteMissions.clear();
    for (const Shared<MissionEntry>& entry : completing) {
        SetMissionAsCompleted(*entry, MissionCompletion::Objective);
    }
    SaveOrMarkDirty(!completing.empty());
}

void MissionsManager::OnTargetReset(MissionTarget target) {
    if (!_missionsModel) return;
    bool reset = false;
    for (const Shared<MissionEntry>& entry : _missionsModel->ActiveMissions) {
        if (entry->Completed || entry->Target != target) continue;
        reset = true;
        entry->Progress = 0;
        // Raises `OnProgressUpdated` while the active list is being walked, so its listeners must
        // not add or remove missions. Progress is zeroed first, so they see both values at 0.
        SetMissionProgressClaimed(*entry, 0);
    }
    SaveOrMarkDirty(reset);
}

void MissionsManager::OnConditionReset(MissionCondition condition) {
    if (!_missionsModel) return;
    bool reset = false;
    for (const Shared<MissionEntry>& entry : _missionsModel->ActiveMissions) {
        if (entry->Completed || entry->Condition != condition) continue;
        reset = true;
        entry->Progress = 0;
        SetMissionProgressClaimed(*entry, 0);
    }
    // Differs from `SaveOrMarkDirty` when nothing was reset: this only marks the model dirty, even
    // outside a run.
    if (reset) {
        _missionsModel->NotifyChanges();
    } else {
        _missionsModel->MarkAsDirty();
    }
}

void MissionsManager::ClearMissionsBeforeRun() {
    // Start time and conditions are set before the null test, so they are right for the run even
    // without a model.
    _runStartTime = VovezurTime::time;
    _missionConditionHelper->ResetConditions();
    if (!_missionsModel) return;
    for (const Shared<MissionEntry>& entry : _missionsModel->ActiveMissions) {
        if (entry->Completed || !ResetsEachRun(*entry)) continue;
        entry->Progress = 0;
        entry->ClaimedProgress = 0;
    }
    _missionsModel->NotifyChanges();
}

void MissionsManager::CalculateMissionsStateAfterRun() {
    if (!_missionsModel) return;
    std::vector<Shared<MissionEntry>> completing;
    for (const Shared<MissionEntry>& entry : _missionsModel->ActiveMissions) {
        if (entry->Completed) continue;
        // Tested before the other resets, so an exact mission that also has the target
        // `StayInLane` can still complete. With a goal of 3, a progress of 3 completes, while 2 or
        // 4 goes back to 0.
        if (entry->Condition == MissionCondition::Exactly) {
            if (entry->Progress == entry->Goal) {
                completing.push_back(entry);
            } else {
                entry->Progress = 0;
                entry->ClaimedProgress = 0;
            }
        } else if (entry->Target == MissionTarget::StayInLane || entry->Condition == MissionCondition::SingleRun) {
            entry->Progress = 0;
            entry->ClaimedProgress = 0;
        }
    }
    for (const Shared<MissionEntry>& entry : completing) {
        SetMissionAsCompleted(*entry, MissionCompletion::Objective);
    }
    _missionsModel->NotifyChanges();
}

void MissionsManager::OnPlayerDied() {
    CalculateMissionsAfterDied(VovezurTime::time - _runStartTime);
}

// `LoseBefore` reads the goal as a time limit in the units of the game time: with a goal of 30,
// losing at 12.5 completes the mission and losing at exactly 30 does not.
void MissionsManager::CalculateMissionsAfterDied(float runTime) {
    if (!_missionsModel) return;
    std::vector<Shared<MissionEntry>> completing;
    for (const Shared<MissionEntry>& entry : _missionsModel->ActiveMissions) {
        if (!entry->Completed && entry->Target == MissionTarget::LoseBefore &&
            static_cast<float>(entry->Goal) > runTime) {
            completing.push_back(entry);
        }
    }
    for (const Shared<MissionEntry>& entry : completing) {
        SetMissionAsCompleted(*entry, MissionCompletion::Objective);
    }
    _missionsModel->NotifyChanges();
}

}  // namespace Brantel::Vovezur
