/*
 * Turns game events into achievement progress. Handlers subscribed in Setup() pass an achievement
 * type, an amount and a save option to UpdateAchievementProgress(), which finds the type in
 * _achievements and moves its counters. When a new tier is reached, NotifyAchievementComplete()
 * records it in the profile, sends the event and posts a notification; achievements tracked
 * exactly are judged only when the run ends. _achievements shares its objects with the
 * AchievementsManager, so progress written here is seen there, and the map is refilled each time
 * the manager reports an update.
 */
#include "meta/progress/achievements/shared_achievement_system.h"

#include <cmath>

#include "ads/placements/ad_placements_manager.h"
#include "analytics/analytics_event_controller.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "core/variables/variable_provider.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/character_hunt_model.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/progress/achievements/achievements_manager.h"
#include "meta/progress/achievements/achievements_model.h"
#include "meta/progress/leaderboards/leaderboards_manager.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/progress/trophies/trophies_model.h"
#include "meta/rewards/rewards_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/powers/power_type.h"

namespace Brantel::Vovezur {
namespace {

namespace Types = AchievementTypes;

// Names for the setProgress argument: Add raises a counter by the amount, Set replaces it, for
// sources that already report a full count.
constexpr auto Add = false;
constexpr auto Set = true;

}  // namespace

// Subscribes with this object as the owner, the key by which Destroy() removes the handlers again.
// The handlers call back into this object, so a subscription added here needs its removal there.
void SharedAchievementSystem::Setup() {
    ProfileManager& profiles = AppManagers::Profiles();
    FollowTrophies(profiles.Current());
    // Each load and merge brings another trophies model: held to the one at set-up (none, when the shared scene
    // comes up before the profile), the trophy achievements would never move again.
    profiles.OnProfileLoaded.Add(this, &SharedAchievementSystem::FollowTrophies);
    profiles.OnProfileMerged.Add(this, &SharedAchievementSystem::FollowTrophies);
    AppManagers::Missions().OnMissionCompleted.Add(this, [this](const MissionEntry&) { HandleMissionComplete(); });
    AppManagers::WordHunt().OnWordHuntCompleted.Add(this, &SharedAchievementSystem::HandleWordHuntCompleted);
    AppManagers::CharacterHunt().OnCharacterHuntCompleted.Add(this,
                                                              &SharedAchievementSystem::HandleCharacterHuntComplete);
    AppManagers::AdPlacements().OnDailyVideoWatched.Add(this, &SharedAchievementSystem::HandleDailyVideoWatched);
    AppManagers::TopRun().OnCollectTopRunReward.Add(this, &SharedAchievementSystem::HandleCollectTopRunReward);
    AppManagers::Achievements().AchievementsUpdated.Add(this, &SharedAchievementSystem::HandleAchievementsUpdated);
    AppManagers::Boards().OnBoardAdded.Add(
        this, [this](const BoardUpgradeIdentifier&, RewardOrigin) { HandleBoardAquired(); });
    AppManagers::Characters().OnCharacterAdded.Add(
        this, [this](const CharacterOutfitIdentifier&, RewardOrigin) { HandleCharacterAquired(); });
    AppManagers::Characters().OnOutfitAdded.Add(
        this, [this](const CharacterOutfitIdentifier&, RewardOrigin) { HandleOutfitAquired(); });
    AppManagers::Leaderboards().CollectedCoinsFromFriend.Add(this,
                                                             &SharedAchievementSystem::HandleCollectedCoinsFromFriends);
    RewardsManager& rewards = AppManagers::Rewards();
    rewards.MysteryBoxOpened.Add(this, &SharedAchievementSystem::HandleMysteryBoxOpened);
    rewards.SuperMysteryBoxOpened.Add(this, &SharedAchievementSystem::HandleSuperMysteryBoxOpened);
    rewards.JackpotAquired.Add(this, &SharedAchievementSystem::HandleJackpotAquired);
    EventProvider::State_GameStartedRun.AddListener(this, [this] { HandleRunStarted(); });
    EventProvider::Powerup_StateChanged.AddListener(this, [this](const PowerupStateData& state) {
        OnPowerupChanged(state.Type == PowerType::SuperSneakers, state.Enabled);
    });
    EventProvider::State_GameEndedRun.AddListener(this, [this] { HandleOnRunEnded(); });
    MissionTargetHelper& targets = MissionTargetHelper::Instance();
    targets.TargetUpdate.Add(this, &SharedAchievementSystem::HandleMissionTargetUpdate);
    targets.TargetReset.Add(this, &SharedAchievementSystem::HandleMissionTargetReset);
    // Called by hand because the manager may have built its list before this system was listening;
    // until the map is filled, progress reports find no achievement and are dropped.
    HandleAchievementsUpdated();
}

void SharedAchievementSystem::Destroy() {
    if (_trophies) _trophies->OnChanged.RemoveAll(this);
    _trophies.Reset();
    // When the managers are already gone there is nothing to unsubscribe from. The event provider
    // and the target helper are not reached through AppManagers, so their removal stands outside
    // this check.
    if (AppManagers::HasInstance()) {
        AppManagers::Profiles().OnProfileLoaded.RemoveAll(this);
        AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
        AppManagers::Missions().OnMissionCompleted.RemoveAll(this);
        AppManagers::AdPlacements().OnDailyVideoWatched.RemoveAll(this);
        AppManagers::Achievements().AchievementsUpdated.RemoveAll(this);
        AppManagers::Boards().OnBoardAdded.RemoveAll(this);
        AppManagers::Characters().OnCharacterAdded.RemoveAll(this);
        AppManagers::Characters().OnOutfitAdded.RemoveAll(this);
        AppManagers::Rewards().MysteryBoxOpened.RemoveAll(this);
        AppManagers::Rewards().SuperMysteryBoxOpened.RemoveAll(this);
        AppManagers::Rewards().JackpotAquired.RemoveAll(this);
        AppManagers::TopRun().OnCollectTopRunReward.RemoveAll(this);
        AppManagers::Leaderboards().CollectedCoinsFromFriend.RemoveAll(this);
        AppManagers::WordHunt().OnWordHuntCompleted.RemoveAll(this);
        AppManagers::CharacterHunt().OnCharacterHuntCompleted.RemoveAll(this);
    }
    EventProvider::State_GameStartedRun.RemoveListeners(this);
    EventProvider::Powerup_StateChanged.RemoveListeners(this);
    EventProvider::State_GameEndedRun.RemoveListeners(this);
    MissionTargetHelper::Instance().TargetUpdate.RemoveAll(this);
    MissionTargetHelper::Instance().TargetReset.RemoveAll(this);
    _achievements.Clear();
}

// Unhooks the old model before taking the next, so a replaced profile can't move the progress any
// more, and following the same model twice still leaves one subscription. A null profile, or one
// without trophies, leaves nothing followed.
void SharedAchievementSystem::FollowTrophies(const Shared<ProfileModel>& profile) {
    if (_trophies) _trophies->OnChanged.RemoveAll(this);
    _trophies = profile ? profile->Trophies : nullptr;
    if (_trophies) _trophies->OnChanged.Add(this, [this](ModelBase*) { HandleTrophiesUpdated(); });
}

// A trophy set's id doubles as the type of its achievement. The manager gives the whole progress
// of each set, hence Set, and one save after the loop covers them all.
void SharedAchievementSystem::HandleTrophiesUpdated() {
    AchievementsManager& manager = AppManagers::Achievements();
    for (const Shared<TrophyData>& set : manager.GetTrophySets()) {
        if (!set) continue;
        UpdateAchievementProgress(set->Id, manager.GetTrophyAchievementProgress(set->Id), Set,
                                  AchievementSaveOption::SkipSave);
    }
    manager.SaveState();
}

void SharedAchievementSystem::HandleMissionComplete() {
    UpdateAchievementProgress(Types::CompleteMissions, 1, Add, AchievementSaveOption::SaveIfComplete);
    // A mission completed outside play counts towards the total but not towards the single run.
    if (TryGetValue(VariableProvider::GetBool(BoolVariableId::IsInPlayState))) {
        UpdateAchievementProgress(Types::MissionsSingleRun, 1, Add, AchievementSaveOption::SaveIfComplete);
    }
}

void SharedAchievementSystem::HandleWordHuntCompleted() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile || !profile->WordHunt) return;
    // The streak is already a full count. For an achievement that isn't single-run it can also
    // take progress back: after a streak of 5, a streak of 1 sets the progress to 1.
    UpdateAchievementProgress(Types::CompleteDailyInRow, profile->WordHunt->CurrentStreak, Set,
                              AchievementSaveOption::AlwaysSave);
}

// The first counter runs on across events, while HandleAchievementsUpdated() puts the second back
// to 0 when the hunt stands at its first character. Both updates skip saving, as the one save at
// the end covers them.
void SharedAchievementSystem::HandleCharacterHuntComplete() {
    UpdateAchievementProgress(Types::WordWeekendsComplete, 1, Add, AchievementSaveOption::SkipSave);
    UpdateAchievementProgress(Types::WordWeekendsCompleteSingleEvent, 1, Add, AchievementSaveOption::SkipSave);
    AppManagers::Achievements().SaveState();
}

void SharedAchievementSystem::HandleDailyVideoWatched() {
    UpdateAchievementProgress(Types::WatchAdForKeys, 1, Add, AchievementSaveOption::AlwaysSave);
}

// Reads the owned total afresh instead of adding 1, as the character and outfit handlers do too,
// so an item reported twice isn't counted twice. This needs the inventory to hold the new item by
// the time the event fires.
void SharedAchievementSystem::HandleBoardAquired() {
    SetOwnedCount(Types::OwnBoards, AchievementSaveOption::AlwaysSave);
}

void SharedAchievementSystem::HandleCharacterAquired() {
    SetOwnedCount(Types::OwnCharacters, AchievementSaveOption::AlwaysSave);
}

void SharedAchievementSystem::HandleOutfitAquired() {
    SetOwnedCount(Types::OwnOutfits, AchievementSaveOption::AlwaysSave);
}

void SharedAchievementSystem::HandleCollectedCoinsFromFriends(int coins) {
    UpdateAchievementProgress(Types::CoinsFromFriends, coins, Add, AchievementSaveOption::AlwaysSave);
}

void SharedAchievementSystem::HandleMysteryBoxOpened() {
    UpdateAchievementProgress(Types::OpenMysteryBoxes, 1, Add, AchievementSaveOption::AlwaysSave);
}

void SharedAchievementSystem::HandleSuperMysteryBoxOpened() {
    UpdateAchievementProgress(Types::OpenSuperMysteryBoxes, 1, Add, AchievementSaveOption::AlwaysSave);
}

void SharedAchievementSystem::HandleJackpotAquired() {
    UpdateAchievementProgress(Types::Jackpots, 1, Add, AchievementSaveOption::AlwaysSave);
}

// A bracket also counts for the lower ones. "champion" adds 1 to all four types, "diamond" to
// TopRunMedal, TopRunRank0 and TopRunRank1, and "gold" to TopRunMedal and TopRunRank1. Any other
// bracket adds to TopRunMedal alone, except "none", which adds nothing.
void SharedAchievementSystem::HandleCollectTopRunReward(const std::string& bracketId) {
    const auto add = [this](std::string_view type) {
        UpdateAchievementProgress(type, 1, Add, AchievementSaveOption::SkipSave);
    };
    if (bracketId != TopRunRankNoMedalAchievementBracket) add(Types::TopRunMedal);
    if (bracketId == TopRunChampionAchievementBracket) add(Types::TopRunChampion);
    if (bracketId == TopRunChampionAchievementBracket || bracketId == TopRunRank0AchievementBracket) {
        add(Types::TopRunRank0);
    }
    if (bracketId == TopRunChampionAchievementBracket || bracketId == TopRunRank0AchievementBracket ||
        bracketId == TopRunRank1AchievementBracket) {
        add(Types::TopRunRank1);
    }
    AppManagers::Achievements().SaveState();
}

// Any type but OwnBoards and OwnCharacters is counted as outfits, so a new owned type needs a
// branch of its own. Without a profile or the inventory in question, progress stays as it was
// instead of dropping to 0.
void SharedAchievementSystem::SetOwnedCount(std::string_view type, AchievementSaveOption saveOption) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile) return;
    if (type == Types::OwnBoards) {
        if (profile->Boards) {
            UpdateAchievementProgress(type, profile->Boards->NumberOfOwnedBoards(), Set, saveOption);
        }
    } else if (profile->Characters) {
        const int owned = type == Types::OwnCharacters ? profile->Characters->NumberOfOwnedCharacter()
                                                       : profile->Characters->NumberOfOwnedOutfits();
        UpdateAchievementProgress(type, owned, Set, saveOption);
    }
}

void SharedAchievementSystem::SetOwnedCounts() {
    SetOwnedCount(Types::OwnCharacters, AchievementSaveOption::SkipSave);
    SetOwnedCount(Types::OwnOutfits, AchievementSaveOption::SkipSave);
    SetOwnedCount(Types::OwnBoards, AchievementSaveOption::SkipSave);
}

void SharedAchievementSystem::HandleAchievementsUpdated() {
    // Emptied first, so that an achievement the manager no longer lists stops receiving progress.
    _achievements.Clear();
    for (const Shared<Achievement>& achievement : AppManagers::Achievements().AllAchievements()) {
        _achievements.Set(achievement->Type(), achievement);
    }
    // Must follow the refill, since the counts find their achievements through the map. SkipSave
    // holds back only the write: a tier that these counts reach is still announced.
    SetOwnedCounts();
    // A new event's hunt starts at its first character, and so does the count of characters in one event.
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (profile && profile->CharacterHunt && profile->CharacterHunt->CurrentWordIndex == 0) {
        ResetAchievementProgress(Types::WordWeekendsCompleteSingleEvent);
    }
}

// An unknown type or a completed achievement returns before anything else, so even AlwaysSave
// writes nothing for it.
void SharedAchievementSystem::UpdateAchievementProgress(std::string_view type, int amount, bool setProgress,
                                                        AchievementSaveOption saveOption) {
    const Shared<Achievement> found = _achievements.GetOrDefault(type);
    if (!found || found->IsAchievementCompleted()) return;
    Achievement& achievement = *found;
    const AchievementData& data = *achievement.Definition;
    // A single-run achievement has two counters: SingleRunProgress for this run and Progress for
    // the best run. With a best of 40 and a run at 38, adding 5 gives 43 for both; a next run that
    // gets to 10 leaves Progress at 43. When tracked exactly, Progress waits for the end of the
    // run, because the count may still overshoot the goal.
    if (data.IsSingleRun()) {
        achievement.SingleRunProgress = setProgress ? amount : achievement.SingleRunProgress + amount;
        if (!data.IsTrackedExactly())
            achievement.Progress = std::max(achievement.Progress, achievement.SingleRunProgress);
    } else {
        achievement.Progress = setProgress ? amount : achievement.Progress + amount;
    }
    // NotifiedTier keeps a tier from being announced on every further report. With NotifiedTier 1
    // and reached 2 the tier is announced and NotifiedTier becomes 2, so the next report fails 2 <
    // 2. An achievement that doesn't keep its progress between tiers must also have NotifiedTier
    // below CurrentTier: at 2 and 2 nothing is sent, however far the progress runs.
    const int reached = achievement.GetPreviousProgressingTier();
    if (!data.IsTrackedExactly() && achievement.Progress >= achievement.Goal && achievement.NotifiedTier < reached &&
        (data.KeepsProgressBetweenTiers() || achievement.NotifiedTier < achievement.CurrentTier)) {
        NotifyAchievementComplete(achievement, saveOption);
    }
    // Comes after the announcement, so that the save includes what the announcement changed.
    if (saveOption == AchievementSaveOption::AlwaysSave) AppManagers::Achievements().SaveState();
}

// For a single-run achievement this clears only the current run's count, and the best run in
// Progress survives. Nothing is saved here.
void SharedAchievementSystem::ResetAchievementProgress(std::string_view type) {
    const Shared<Achievement> achievement = _achievements.GetOrDefault(type);
    if (!achievement) return;
    (achievement->Definition->IsSingleRun() ? achievement->SingleRunProgress : achievement->Progress) = 0;
}

// Called both for progress that passes a goal and for exact goals met at the end of a run. Without
// a profile the tier isn't recorded or sent to analytics, but the event and the notification still
// go out.
void SharedAchievementSystem::NotifyAchievementComplete(Achievement& achievement, AchievementSaveOption saveOption) {
    const int tier = achievement.GetHighestClaimableTier();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (profile && profile->Achievements) {
        AchievementsModel& model = *profile->Achievements;
        Shared<AchievementState> state = model.GetByType(achievement.Type());
        if (!state) {
            // A tier reached before the achievement's first save: its state is made as the save would make it.
            state = MakeShared<AchievementState>();
            state->Type = achievement.Type();
            state->Tier = achievement.CurrentTier;
            model.Achievements.push_back(state);
            model.NotifyChanges();
        }
        // Several tiers can be reached at once: with LastCompletedTier 0 and tier 2, tiers 1 to 2
        // are reported. The report must come before the new value is stored, as its range starts
        // from the old one.
        if (state->LastCompletedTier < tier) {
            Analytics::AnalyticsEventController::Instance().HandleAchievementTiersUnlocked(
                achievement, state->LastCompletedTier + 1, tier);
            state->SetLastCompletedTier(tier, model);
        }
    }
    // Set before the event goes out, since a listener that reports more progress could otherwise
    // have the same tier announced again.
    achievement.NotifiedTier = achievement.GetPreviousProgressingTier();
    // The event needs a shared pointer and this method has only a reference, so the achievement is
    // looked up again by type; one that isn't in the map gets no event.
    const Shared<Achievement> shared = _achievements.GetOrDefault(achievement.Type());
    if (shared) EventProvider::Ui_AchievementComplete.DispatchEvent(shared);
    // AlwaysSave is left to UpdateAchievementProgress(), which saves once this call returns, so a
    // reached tier isn't written twice.
    if (saveOption == AchievementSaveOption::SaveIfComplete) AppManagers::Achievements().SaveState();
    AppManagers::InGameNotifications().AddOrUpdateNotification(
        achievement.NotificationPath(), UINotificationType::Generic,
        AppCore::Time().ClientUTCToday() + TimeSpan::FromDays(1));
}

// Stops the sneaker timer, so a power-up still on from an earlier run doesn't add the time between
// runs, and clears the per-run counts while Progress keeps the best.
void SharedAchievementSystem::HandleRunStarted() {
    _sneakerTimer = -1;
    for (const auto& [type, achievement] : _achievements) {
        if (achievement->Definition->IsSingleRun()) achievement->SingleRunProgress = 0;
    }
}

// An exact goal counts only if the run ends on it: with a goal of 10, a run ending at 10 is
// announced and one ending at 12 is not. The closing save also keeps progress that was reported
// with SaveIfComplete but reached no tier.
void SharedAchievementSystem::HandleOnRunEnded() {
    for (const auto& [type, achievement] : _achievements) {
        if (achievement->Definition->IsTrackedExactly() && achievement->SingleRunProgress == achievement->Goal) {
            achievement->Progress = achievement->SingleRunProgress;
            NotifyAchievementComplete(*achievement, AchievementSaveOption::SkipSave);
        }
    }
    AppManagers::Achievements().SaveState();
}

void SharedAchievementSystem::OnPowerupChanged(bool sneakers, bool enabled) {
    if (!sneakers) return;
    if (enabled) {
        // A negative timer means stopped. Picking up sneakers while a pair is active keeps the
        // first start, so the whole stretch counts as one.
        if (_sneakerTimer < 0) _sneakerTimer = VovezurTime::time;
        return;
    }
    if (_sneakerTimer < 0) return;
    // Part seconds are dropped for each stretch: on at 12.5 and off at 20.4 adds 7.
    const int seconds = static_cast<int>(std::floor(VovezurTime::time - _sneakerTimer));
    UpdateAchievementProgress(Types::SneakersActive, seconds, Add, AchievementSaveOption::SaveIfComplete);
    _sneakerTimer = -1;
}

void SharedAchievementSystem::HandleMissionTargetUpdate(MissionTarget target, int amount) {
    constexpr auto saveIfComplete = AchievementSaveOption::SaveIfComplete;
    switch (target) {
        // Score feeds three counters at once, and each is put back to 0 by its own event: a coin
        // picked up, a barrier dodged or a reset of the StayInLane target. What is left is the
        // score since that last happened.
        case MissionTarget::CollectScore:
            UpdateAchievementProgress(Types::ScoreNoCoinsSingleRun, amount, Add, saveIfComplete);
            UpdateAchievementProgress(Types::ScoreNoDodgeSingleRun, amount, Add, saveIfComplete);
            UpdateAchievementProgress(Types::ScoreSingleLane, amount, Add, saveIfComplete);
            return;
        case MissionTarget::DodgeBarriers:
            return ResetAchievementProgress(Types::ScoreNoDodgeSingleRun);
        case MissionTarget::PickupCoins:
            UpdateAchievementProgress(Types::PickupCoinsSingleRun, amount, Add, saveIfComplete);
            return ResetAchievementProgress(Types::ScoreNoCoinsSingleRun);
        case MissionTarget::PickupKeys:
            return UpdateAchievementProgress(Types::PickupKeys, amount, Add, saveIfComplete);
        case MissionTarget::PickupPowerups:
            return UpdateAchievementProgress(Types::PickupPowerups, amount, Add, saveIfComplete);
        case MissionTarget::DailyChallengeClaim:
            return UpdateAchievementProgress(Types::DailyChallengeClaim, amount, Add,
                                             AchievementSaveOption::AlwaysSave);
        case MissionTarget::DailyChallengeComplete:
            return UpdateAchievementProgress(Types::DailyChallengeComplete, amount, Add,
                                             AchievementSaveOption::AlwaysSave);
        default:
            return;
    }
}

// Resets of other targets are ignored, as the run's own counters are cleared when a run starts.
void SharedAchievementSystem::HandleMissionTargetReset(MissionTarget target) {
    if (target == MissionTarget::StayInLane) ResetAchievementProgress(Types::ScoreSingleLane);
}

}  // namespace Brantel::Vovezur
