#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct RewardItemData;

/// The behaviour of a kind of achievement, fixed in the game; the game data gives only its tiers.
class AchievementDefinition {
public:
    static constexpr uint8_t None = 0;
    /// Needs a connected social account, and is left out where the profile allows no social rewards.
    static constexpr uint8_t Facebook = 2;
    /// Counted within one run; the progress keeps the best run.
    static constexpr uint8_t SingleRun = 4;
    /// A goal in seconds, shown in whole minutes.
    static constexpr uint8_t TimeBased = 8;
    /// Counts the earned trophies of the trophy set of the same id.
    static constexpr uint8_t Trophy = 16;
    /// Progress adds up over all tiers, whose goals are thresholds; a claim keeps it.
    static constexpr uint8_t KeepProgress = 32;
    /// A tier counts only when progress equals its goal.
    static constexpr uint8_t Exact = 64;

    /// Null for a type that the game does not know.
    static const AchievementDefinition* Get(std::string_view id);
    /// The 27 types, in their fixed order.
    static const std::vector<AchievementDefinition>& All();

    std::string StringId;
    int32_t Attributes = 0;
};

/// The game's names of the achievement types.
namespace AchievementTypes {
inline constexpr std::string_view OwnBoards = "OwnBoards";
inline constexpr std::string_view OwnCharacters = "OwnCharacters";
inline constexpr std::string_view OwnOutfits = "OwnOutfits";
inline constexpr std::string_view CompleteMissions = "CompleteMissions";
inline constexpr std::string_view MissionsSingleRun = "MissionsSingleRun";
inline constexpr std::string_view CompleteDailyInRow = "CompleteDailyInRow";
inline constexpr std::string_view PickupPowerups = "PickupPowerups";
inline constexpr std::string_view PickupKeys = "PickupKeys";
inline constexpr std::string_view PickupCoinsSingleRun = "PickupCoinsSingleRun";
inline constexpr std::string_view ScoreNoCoinsSingleRun = "ScoreNoCoinsSingleRun";
inline constexpr std::string_view ScoreNoDodgeSingleRun = "ScoreNoDodgeSingleRun";
inline constexpr std::string_view ScoreSingleLane = "ScoreSingleLane";
inline constexpr std::string_view SneakersActive = "SneakersActive";
inline constexpr std::string_view OpenMysteryBoxes = "OpenMysteryBoxes";
inline constexpr std::string_view OpenSuperMysteryBoxes = "OpenSuperMysteryBoxes";
inline constexpr std::string_view Jackpots = "Jackpots";
inline constexpr std::string_view WatchAdForKeys = "WatchAdForKeys";
inline constexpr std::string_view WordWeekendsComplete = "WordWeekendsComplete";
inline constexpr std::string_view WordWeekendsCompleteSingleEvent = "WordWeekendsCompleteSingleEvent";
inline constexpr std::string_view CoinsFromFriends = "CoinsFromFriends";
inline constexpr std::string_view TopRunBeatFriends = "TopRunBeatFriends";
inline constexpr std::string_view TopRunMedal = "TopRunMedal";
inline constexpr std::string_view TopRunRank0 = "TopRunRank0";
inline constexpr std::string_view TopRunRank1 = "TopRunRank1";
inline constexpr std::string_view TopRunChampion = "TopRunChampion";
inline constexpr std::string_view TrophySet1 = "TrophySet1";
inline constexpr std::string_view TrophySet2 = "TrophySet2";
inline constexpr std::string_view DailyChallengeClaim = "DailyChallengeClaim";
inline constexpr std::string_view DailyChallengeComplete = "DailyChallengeComplete";
}  // namespace AchievementTypes

struct AchievementTierData {
    int Goal = 0;
    Shared<RewardItemData> Reward;
};

/// One achievement of the game data: its type and its four tiers, lowest first.
struct AchievementData {
    /// The type's flags; resolved from the definitions when the data leaves them out.
    bool Has(int32_t flag) const;
    bool RequiresFacebook() const { return Has(AchievementDefinition::Facebook); }
    bool IsSingleRun() const { return Has(AchievementDefinition::SingleRun); }
    bool IsTimeBased() const { return Has(AchievementDefinition::TimeBased); }
    bool IsTrophy() const { return Has(AchievementDefinition::Trophy); }
    bool KeepsProgressBetweenTiers() const { return Has(AchievementDefinition::KeepProgress); }
    bool IsTrackedExactly() const { return Has(AchievementDefinition::Exact); }

    std::string Type;
    /// -1 until resolved.
    mutable int32_t Attributes = -1;
    std::vector<Shared<AchievementTierData>> Tiers;
};

/// The section "achievements" of the game data.
struct AchievementDataCollection {
    /// Exact; null for an unknown type.
    Shared<AchievementData> GetData(std::string_view type) const;

    std::vector<Shared<AchievementData>> Achievements;
};

/// How a progress update asks the manager to save.
enum class AchievementSaveOption { SkipSave = 0, AlwaysSave = 1, SaveIfComplete = 2 };

/// One achievement as the screens and the progress tracker share it, built from the game data and the profile.
struct Achievement {
    static constexpr int MaximumTiers = 4;

    const std::string& Type() const { return Definition->Type; }
    bool RequiresFacebook() const { return Definition->RequiresFacebook(); }
    bool IsSingleRun() const { return Definition->IsSingleRun(); }
    bool IsTimeBased() const { return Definition->IsTimeBased(); }
    bool IsTrophy() const { return Definition->IsTrophy(); }
    bool KeepsProgressBetweenTiers() const { return Definition->KeepsProgressBetweenTiers(); }
    bool IsTrackedExactly() const { return Definition->IsTrackedExactly(); }
    bool IsTierCompleted() const;
    bool IsAchievementCompleted() const { return CurrentTier > MaximumTiers - 1; }
    bool IsLastTier() const { return CurrentTier == MaximumTiers - 1; }
    int PreviousTier() const { return std::max(CurrentTier - 1, 0); }
    /// The highest tier reached; -1 for none.
    int GetPreviousProgressingTier() const;
    /// -1 when none can be claimed.
    int GetHighestClaimableTier() const;
    /// Where its notice of the current tier lives: "quests.achievements.OwnBoards2".
    std::string NotificationPath() const;
    /// The order of the list on screen.
    bool SortsBefore(const Achievement& other) const;

    Shared<AchievementData> Definition;
    int Goal = -1;
    int Progress = 0;
    int SingleRunProgress = 0;
    int CurrentTier = 0;
    Shared<RewardItemData> NextReward;
    std::vector<int> TierGoals;
    int NotifiedTier = -1;
    float ProgressRatio = 0;
};

}  // namespace Brantel::Vovezur
