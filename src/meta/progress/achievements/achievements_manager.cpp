/*
 * Keeps the list of achievements in play, joining the tiers of the game data with the state saved
 * in the profile. PrepareAchievements rebuilds the list whenever either source arrives anew.
 * CollectAchievement pays for a completed tier, moves the achievement on and saves, while
 * SaveState copies tiers and progress back into the profile model. Trophy achievements take their
 * progress from a count of the profile's trophies against the sets in the game data.
 */
#include "meta/progress/achievements/achievements_manager.h"

#include <algorithm>

#include "analytics/analytics_manager.h"
#include "analytics/other/other_analytics_events.h"
#include "app/app_managers.h"
#include "app/services/crash_reporter.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/progress/achievements/achievements_model.h"
#include "meta/progress/trophies/trophies_model.h"
#include "meta/rewards/reward_display_content.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/text.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kLastTier = Achievement::MaximumTiers - 1;

const Shared<AchievementDataCollection>& Data() {
    return GameDataManager::Instance().Achievements();
}

// Goal and NextReward are copies of the current tier's data, so this has to run after each change
// of CurrentTier that leaves a tier to play.
void SetTier(Achievement& achievement) {
    const auto& tiers = achievement.Definition->Tiers;
    if (achievement.CurrentTier < 0 || achievement.CurrentTier >= std::ssize(tiers)) return;
    achievement.Goal = tiers[achievement.CurrentTier]->Goal;
    achievement.NextReward = tiers[achievement.CurrentTier]->Reward;
}

}  // namespace

void AchievementsManager::Initialize() {
    ProfileManager& profiles = AppManagers::Profiles();
    // The list needs both the profile and the game data. Listening to both lets them arrive in
    // either order: the first finds its counterpart missing and leaves the list empty, the second
    // fills it.
    profiles.OnProfileLoaded.Add(this, [this](const Shared<ProfileModel>&) { PrepareAchievements(); });
    profiles.OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { PrepareAchievements(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, [this] { PrepareAchievements(); });
}

void AchievementsManager::PrepareAchievements() {
    // The rebuild makes new objects, so an Achievement that a caller kept from before is no longer
    // the one in the list.
    _achievements.clear();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (Data() && profile && profile->Achievements) {
        for (const Shared<AchievementData>& data : Data()->Achievements) {
            if (!data) continue;
            const Shared<AchievementState> state = profile->Achievements->GetByType(data->Type);
            auto achievement = MakeShared<Achievement>();
            achievement->Definition = data;
            achievement->CurrentTier = state ? state->Tier : 0;
            for (const Shared<AchievementTierData>& tier : data->Tiers)
                achievement->TierGoals.push_back(tier->Goal);
            // An achievement left out here is unknown to GetAchievement, so SaveState passes over
            // it and its saved state stays as it is.
            if (data->RequiresFacebook() && !profile->AllowsSocialRewards()) continue;
            // The recount goes into the saved state first, because the achievement's own progress
            // is read from there just below.
            if (state && data->IsTrophy()) state->Progress = GetTrophyAchievementProgress(data->Type);
            // A finished achievement, at tier 4, has no further goal: it keeps Goal -1, Progress 0
            // and no reward.
            if (achievement->CurrentTier <= kLastTier) {
                achievement->Progress = state ? state->Progress : 0;
                SetTier(*achievement);
            }
            // Has to follow the filling of Goal and Progress, which types without KeepProgress
            // compare to find their tier.
            achievement->NotifiedTier = achievement->GetPreviousProgressingTier();
            _achievements.push_back(std::move(achievement));
        }
    }
    AchievementsUpdated();
}

Shared<RewardDisplayContent> AchievementsManager::CollectAchievement(const Shared<Achievement>& achievement) {
    if (!achievement || !Data() || !Data()->GetData(achievement->Type())) return nullptr;
    // The screens offer a claim only for a completed tier; a second press of a stale button must not pay twice.
    if (!achievement->IsTierCompleted() || achievement->IsAchievementCompleted() || !achievement->NextReward) {
        return nullptr;
    }
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    auto content = RewardDisplayContent::FromReward(achievement->NextReward, {}, RewardOrigin::Achievement);
    content->Achievement = achievement;
    content->BackgroundSchemaId = achievement->CurrentTier == kLastTier ? "purple_background" : "blue_background";
    // Takes the wallet as it stands before AddRewardToWallet pays the reward.
    content->BuildCurrenciesBeforeAndAfter(*profile->Wallet);
    content->AddRewardToDisplayContent(*achievement->NextReward, false, false);
    RewardDisplayList derived;
    AppManagers::Rewards().AddRewardToWallet(achievement->NextReward, &derived, RewardOrigin::Achievement);
    // Logged before the tier moves on, so the event carries the goal, tier and reward just claimed
    // and not those of the next tier.
    AchievementCollectedEvent collected;
    AppManagers::Analytics().LogEvent(collected.Configure(achievement->Type(), achievement->Goal,
                                                          achievement->CurrentTier, achievement->NextReward->Value));
    achievement->NotifiedTier = achievement->GetPreviousProgressingTier();
    // Claiming tier 3 makes this 4, which is what IsAchievementCompleted looks for; the block
    // below is then skipped.
    ++achievement->CurrentTier;
    if (achievement->CurrentTier <= kLastTier) {
        SetTier(*achievement);
        // With KeepProgress a progress of 12 stays 12 and is held against the next threshold; for
        // other types the next tier counts from 0 again.
        if (!achievement->Definition->KeepsProgressBetweenTiers()) achievement->Progress = 0;
        if (achievement->Definition->IsTrophy() && profile->Trophies) {
            if (const Shared<TrophyData> set = GetTrophySet(achievement->Type())) {
                // The set's trophies leave the profile as well, or the next recount in
                // PrepareAchievements would bring back the progress just reset.
                profile->Trophies->RemoveTrophySet(set->Targets);
            }
        }
    }
    SaveState();
    // The tier's reward and its claim land as one: written apart, a kill between them paid the tier again, or kept
    // the claim and lost the reward.
    AppManagers::Profiles().WriteAllTogether();
    // Worked out against the new goal, and before listeners hear of the claim, so that they find
    // the ratio up to date.
    achievement->ProgressRatio = GetProgressRatio(*achievement);
    OnAchievementsClaimed(achievement);
    return content;
}

void AchievementsManager::SaveState() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!Data() || !profile || !profile->Achievements) return;
    AchievementsModel& model = *profile->Achievements;
    bool changed = false;
    for (const Shared<AchievementData>& data : Data()->Achievements) {
        const Shared<Achievement> achievement = data ? GetAchievement(data->Type) : nullptr;
        if (!achievement) continue;
        Shared<AchievementState> state = model.GetByType(data->Type);
        if (!state) {
            state = MakeShared<AchievementState>();
            state->Type = data->Type;
            // A type seen for the first time gets an entry even with no progress, and that alone
            // counts as a change.
            model.Achievements.push_back(state);
            changed = true;
        }
        int progress = achievement->Progress;
        // Progress that adds up over the tiers must not shrink: with 8 here and 12 saved, a move
        // to the next tier still writes 12.
        if (data->KeepsProgressBetweenTiers()) progress = std::max(progress, state->Progress);
        // Either advance is enough, and both values are written together. After a claim without
        // KeepProgress, progress is 0 against a saved 50, but tier 2 is above the saved 1, so the
        // reset is stored too.
        if (progress > state->Progress || achievement->CurrentTier > state->Tier) {
            state->Progress = progress;
            state->Tier = achievement->CurrentTier;
            changed = true;
        }
    }
    // Listeners of the model and of AchievementsStateSaved are left alone when nothing moved.
    if (!changed) return;
    model.NotifyChanges();
    AchievementsStateSaved();
}

// The type must match exactly, including case; null also stands for an achievement that
// PrepareAchievements left out.
Shared<Achievement> AchievementsManager::GetAchievement(std::string_view type) const {
    for (const Shared<Achievement>& achievement : _achievements) {
        if (achievement->Type() == type) return achievement;
    }
    return nullptr;
}

float AchievementsManager::GetProgressRatio(const Achievement& achievement) {
    // A goal of 0 would divide by zero and hand the row's bar a NaN fill.
    if (achievement.Goal == 0) return 1.0f;
    // 3 of 4 gives 0.75, and 15 of 10 is held at 1.
    return std::clamp(static_cast<float>(achievement.Progress) / static_cast<float>(achievement.Goal), 0.0f, 1.0f);
}

void AchievementsManager::RefreshProgressRatios() {
    for (const Shared<Achievement>& achievement : _achievements)
        achievement->ProgressRatio = GetProgressRatio(*achievement);
}

// Returns a copy of the list, empty while the game data has no trophy sets, so callers can loop
// without a null check.
std::vector<Shared<TrophyData>> AchievementsManager::GetTrophySets() const {
    const Shared<TrophyDataCollection>& sets = GameDataManager::Instance().TrophySets();
    return sets ? sets->Sets : std::vector<Shared<TrophyData>>{};
}

Shared<TrophyData> AchievementsManager::GetTrophySet(std::string_view setId) const {
    for (const Shared<TrophyData>& set : GetTrophySets()) {
        // Unlike the lookup of achievements, this one ignores case, so a set is found even if its
        // id is written differently from the achievement type.
        if (set && Strings::EqualsIgnoreCase(set->Id, setId)) return set;
    }
    return nullptr;
}

// Targets are joined set by set, and one that two sets share appears twice.
std::vector<std::string> AchievementsManager::GetAllTrophyTargets() const {
    std::vector<std::string> targets;
    for (const Shared<TrophyData>& set : GetTrophySets()) {
        if (set) targets.insert(targets.end(), set->Targets.begin(), set->Targets.end());
    }
    return targets;
}

int AchievementsManager::GetTrophyAchievementProgress(std::string_view setId) const {
    try {
        // An unknown set, or no profile yet, throws on the null it follows.
        const Shared<TrophyData> set = GetTrophySet(setId);
        return AppManagers::Profiles().Current()->Trophies->CountEarnedTrophies(set->Targets);
    } catch (...) {
        const std::string message =
            fmt::format("Error while trying to fetch progress for trophy achievement {}.", setId);
        _logger.Error(message);
        CrashReporter::LogVovezurException(message, std::current_exception());
        // A failed count reads as no trophies earned, so PrepareAchievements can go on with the
        // remaining achievements.
        return 0;
    }
}

}  // namespace Brantel::Vovezur
