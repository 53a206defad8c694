/*
 * Maps the achievement data to its JSON fields, holds the fixed table of types with their flags,
 * and works out which tier an achievement has reached. The flags steer that work: they decide
 * whether progress is held against all tier goals or just the current one, and whether it must
 * equal the goal or may exceed it. Flags missing from the data are looked up in the table on first
 * use and then kept.
 */
#include "meta/progress/achievements/achievement.h"

#include <algorithm>

#include "core/gamedata/game_data_section.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/culture.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(AchievementTierData) {
    // A goal of 0 is valid, so code that divides by a goal has to allow for it.
    FIELD(Goal, "goal", kRequired, MinimumValueAttribute(0));
    FIELD(Reward, "reward", kRequired);
}

DESCRIBE(AchievementData) {
    FIELD(Type, "type", kRequired);
    // Not required: when left out it stays -1, and Has fills it in from the table.
    FIELD(Attributes, "attributes");
    FIELD(Tiers, "tiers", kRequired);
}

DESCRIBE(AchievementDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(Achievements, "achievementData", kRequired);
}

const GameDataSection<AchievementDataCollection> kAchievementsSection;

namespace {

using D = AchievementDefinition;

}  // namespace

const std::vector<AchievementDefinition>& AchievementDefinition::All() {
    // Built on the first call and never changed, so the pointers that Get returns stay valid.
    static const std::vector<AchievementDefinition> all{
        {"TrophySet1", D::Trophy},
        {"TrophySet2", D::Trophy},
        {"CoinsFromFriends", D::Facebook | D::KeepProgress},
        {"OwnCharacters", D::KeepProgress},
        {"CompleteMissions", D::KeepProgress},
        {"CompleteDailyInRow", D::KeepProgress},
        {"OwnBoards", D::KeepProgress},
        {"TopRunMedal", D::KeepProgress},
        {"PickupPowerups", D::None},
        {"OwnOutfits", D::KeepProgress},
        {"ScoreNoCoinsSingleRun", D::SingleRun},
        {"MissionsSingleRun", D::SingleRun | D::KeepProgress},
        {"TopRunRank1", D::KeepProgress},
        {"SneakersActive", D::SingleRun | D::TimeBased},
        {"PickupCoinsSingleRun", D::SingleRun | D::Exact},
        {"PickupKeys", D::None},
        {"OpenMysteryBoxes", D::None},
        {"TopRunBeatFriends", D::Facebook},
        {"ScoreNoDodgeSingleRun", D::SingleRun},
        {"WordWeekendsComplete", D::None},
        {"WordWeekendsCompleteSingleEvent", D::None},
        {"Jackpots", D::KeepProgress},
        {"OpenSuperMysteryBoxes", D::None},
        {"TopRunRank0", D::KeepProgress},
        {"TopRunChampion", D::KeepProgress},
        {"ScoreSingleLane", D::SingleRun},
        {"WatchAdForKeys", D::None},
    };
    return all;
}

const AchievementDefinition* AchievementDefinition::Get(std::string_view id) {
    for (const AchievementDefinition& definition : All()) {
        if (definition.StringId == id) return &definition;
    }
    return nullptr;
}

bool AchievementData::Has(int32_t flag) const {
    // Resolved before the test because -1 has all bits set and would report every flag.
    // "MissionsSingleRun" becomes 4 | 32 = 36, so SingleRun and KeepProgress hold and Exact (64)
    // does not. A type outside the table becomes 0 and is not looked up again.
    if (Attributes == -1) {
        const AchievementDefinition* definition = AchievementDefinition::Get(Type);
        Attributes = definition ? definition->Attributes : 0;
    }
    return (Attributes & flag) != 0;
}

Shared<AchievementData> AchievementDataCollection::GetData(std::string_view type) const {
    for (const Shared<AchievementData>& data : Achievements) {
        if (data && data->Type == type) return data;
    }
    return nullptr;
}

bool Achievement::IsTierCompleted() const {
    if (IsAchievementCompleted()) return true;
    // With a goal of 50, a progress of 51 completes an ordinary tier but not an exact one.
    return Definition->IsTrackedExactly() ? Progress == Goal : Progress >= Goal;
}

int Achievement::GetPreviousProgressingTier() const {
    // The walk stops at the first goal not reached, so goals must rise from tier to tier. With
    // goals 5, 10, 20, 40 and a progress of 12 it passes 5 and 10 and returns 1; with a progress
    // of 4 it returns -1.
    if (Definition->KeepsProgressBetweenTiers()) {
        int reached = -1;
        for (size_t i = 0; i < TierGoals.size() && Progress >= TierGoals[i]; ++i)
            reached = static_cast<int>(i);
        return reached;
    }
    // Progress belongs to the current tier alone here, so the tiers below it count as reached; an
    // unfinished tier 0 gives -1.
    return Progress >= Goal ? CurrentTier : CurrentTier - 1;
}

int Achievement::GetHighestClaimableTier() const {
    if (IsAchievementCompleted()) return -1;
    if (Definition->IsTrackedExactly()) {
        if (TierGoals.empty()) return -1;
        // CurrentTier is at most 3 at this point, so the limit matters only when the data has
        // fewer than four goals.
        const int index = std::min(CurrentTier, static_cast<int>(TierGoals.size()) - 1);
        return Progress == TierGoals[index] ? CurrentTier : -1;
    }
    if (!Definition->KeepsProgressBetweenTiers()) return Progress >= Goal ? CurrentTier : -1;
    return GetPreviousProgressingTier();
}

std::string Achievement::NotificationPath() const {
    // The tier is part of the path, so each tier of an achievement has a notice of its own.
    return InGameNotificationsHelper::AchievementNotification(Type() + std::to_string(CurrentTier));
}

// Unfinished achievements come before finished ones, and among them those with a completed tier
// come first. Then the higher tier wins, then the fuller bar. The swapped names at the end put the
// remaining ties in reverse name order, and equal names give false, as a sort's comparison needs.
bool Achievement::SortsBefore(const Achievement& other) const {
    if (IsAchievementCompleted() != other.IsAchievementCompleted()) return !IsAchievementCompleted();
    if (IsTierCompleted() != other.IsTierCompleted()) return IsTierCompleted();
    if (CurrentTier != other.CurrentTier) return CurrentTier > other.CurrentTier;
    if (ProgressRatio != other.ProgressRatio) return ProgressRatio > other.ProgressRatio;
    return CompareInvariant(other.Type(), Type()) < 0;
}

}  // namespace Brantel::Vovezur
