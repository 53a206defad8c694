#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "core/time/vovezur_time.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

/// The numbers are stored.
enum class UserStatKind {
    TotalRuns = 1,
    TotalIAPs = 2,
    TotalIAPCurrencySpent = 3,
    LastIAPTier = 4,
    NumSessions = 5,
    DaysPlayed = 6,
    /// In whole seconds.
    TotalTimeInRuns = 7,
};

/// Counts the player's activity, and keeps the high scores. Every change is saved.
class UserStatsModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "stats";
    static constexpr std::string_view FilePath = "user_stats.json";
    static constexpr std::string_view DefaultHighScoreCategory = "default";
    static constexpr size_t MaxBootstrapTimes = 20;

    UserStatsModel();

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    int64_t GetUserStat(UserStatKind kind) const { return UserStatCollection.GetOrDefault(kind); }
    void SetUserStat(UserStatKind kind, int64_t value);
    void ModifyUserStat(UserStatKind kind, int64_t amount);

    /// Runs are counted as they start, so during one this is its number.
    int CurrentRun() const;
    void AddTotalRuns(int count) { ModifyUserStat(UserStatKind::TotalRuns, count); }
    void SetTotalRuns(int count) { SetUserStat(UserStatKind::TotalRuns, count); }

    int64_t GetHighScore(std::string_view categoryId) const;
    int64_t GetDefaultHighScore() const { return GetHighScore(DefaultHighScoreCategory); }
    /// Takes only a higher score.
    void SetHighScore(std::string_view categoryId, int64_t score);
    void SetDefaultHighScore(int64_t score) { SetHighScore(DefaultHighScoreCategory, score); }

    void ProcessIAP(int referenceCost, int referenceTier, DateTime time);
    void RegisterBootstrapTime(DateTime time);
    /// Whether the clock has gone back between two starts.
    bool HasInconsistentBootstrapTimes() const;
    void CountNewSession(DateTime time);
    void TryToCountNewDay(DateTime time);
    /// Returns false if that iteration was the last one already.
    bool TryUpdateLastCollectiblesIteration(std::string_view id);
    void SetLastReviveWithAdsDateTime(std::string_view gameModeId, DateTime time);

    Event<int64_t> OnHighScoreChanged;
    DateTime LastIAPDate = VovezurTime::MinValueUTC;
    OrderedMap<std::string, int64_t> HighScoreCollection;
    OrderedMap<UserStatKind, int64_t> UserStatCollection;
    DateTime LastStoredDailyLogin;
    DateTime LastDatePlayed = VovezurTime::MinValueUTC;
    DateTime PrevDateLastPlayed = VovezurTime::MinValueUTC;
    /// Oldest first.
    std::vector<DateTime> LastBootstrapTimes;
    std::string LastCollectiblesIterationId;
    /// By game mode.
    OrderedMap<std::string, DateTime> LastReviveWithAdsDateTime;

private:
    bool CheckAndCountNewDayPlayed(DateTime time);
};

}  // namespace Brantel::Vovezur
