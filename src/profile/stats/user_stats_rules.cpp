#include "platform/base/clock.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "profile/models/model_declaration.h"
#include "profile/stats/user_stats_model.h"

namespace Brantel::Vovezur {

/// The statistics as version 1 files hold them.
class UserStatsModelV1 final : public ModelBase {
public:
    std::string_view Identifier() const override { return UserStatsModel::StaticIdentifier; }
    std::string_view FileName() const override { return UserStatsModel::FilePath; }

    int TotalRuns = 0;
    int TotalIAPs = 0;
    int TotalIAPCurrencySpent = 0;
    DateTime LastIAPDate;
    int LastIAPTier = 0;
    float TotalTimeInRuns = 0;
    int64_t Highscore = 0;
    DateTime LastStoredDailyLogin = Clock::UtcNow();
    int NumSessions = 0;
    int DaysPlayed = 0;
    DateTime LastDatePlayed;
    DateTime PrevDateLastPlayed;
    std::vector<DateTime> LastBootstrapTimes;
    std::string LastCollectiblesIterationId;
};

DESCRIBE(UserStatsModelV1) {
    FIELD(TotalRuns, "totalRuns");
    FIELD(TotalIAPs, "totalIAPs");
    FIELD(TotalIAPCurrencySpent, "totalIAPCurrencySpent");
    FIELD(LastIAPDate, "lastIAPDate");
    FIELD(LastIAPTier, "lastIAPTier");
    FIELD(TotalTimeInRuns, "totalTimeInRuns");
    FIELD(Highscore, "highscore");
    FIELD(LastStoredDailyLogin, "lastStoredDailyLogin");
    FIELD(NumSessions, "numSessions");
    FIELD(DaysPlayed, "daysPlayed");
    FIELD(LastDatePlayed, "lastDatePlayed");
    FIELD(PrevDateLastPlayed, "prevDateLastPlayed");
    FIELD(LastBootstrapTimes, "lastBootstrapTimes");
    FIELD(LastCollectiblesIterationId, "LastCollectiblesIterationId");
}

namespace {

class UserStatsModelMigratorV1 final : public ModelMigrator<UserStatsModelV1, UserStatsModel> {
    Shared<UserStatsModel> MigrateInner(const UserStatsModelV1& other) override {
        auto stats = MakeShared<UserStatsModel>();
        stats->SetDefaultHighScore(other.Highscore);
        stats->LastIAPDate = other.LastIAPDate;
        stats->LastStoredDailyLogin = other.LastStoredDailyLogin;
        stats->LastDatePlayed = other.LastDatePlayed;
        stats->PrevDateLastPlayed = other.PrevDateLastPlayed;
        stats->LastBootstrapTimes = other.LastBootstrapTimes;
        stats->LastCollectiblesIterationId = other.LastCollectiblesIterationId;
        stats->UserStatCollection = {
            {UserStatKind::TotalRuns, other.TotalRuns},
            {UserStatKind::TotalIAPs, other.TotalIAPs},
            {UserStatKind::TotalIAPCurrencySpent, other.TotalIAPCurrencySpent},
            {UserStatKind::LastIAPTier, other.LastIAPTier},
            {UserStatKind::NumSessions, other.NumSessions},
            {UserStatKind::DaysPlayed, other.DaysPlayed},
            {UserStatKind::TotalTimeInRuns, SaturatingCast<int64_t>(other.TotalTimeInRuns)},
        };
        return stats;
    }
};

class UserStatsModelMerger final : public ModelMerger<UserStatsModel> {
    void MergeInner(UserStatsModel& source, const UserStatsModel& other, const MergeGameSnapshot&) override {
        for (const UserStatKind kind : EnumValues<UserStatKind>()) {
            source.SetUserStat(kind, GetHighest(source.GetUserStat(kind), other.GetUserStat(kind)));
        }
        source.LastStoredDailyLogin = GetNewest(source.LastStoredDailyLogin, other.LastStoredDailyLogin);
        source.PrevDateLastPlayed = GetNewest(source.PrevDateLastPlayed, other.PrevDateLastPlayed);
        source.LastDatePlayed = GetNewest(source.LastDatePlayed, other.LastDatePlayed);
        source.LastIAPDate = GetNewest(source.LastIAPDate, other.LastIAPDate);
        MergeOrKeepNewest(source.LastReviveWithAdsDateTime, other.LastReviveWithAdsDateTime);
        MergeOrKeepHighest(source.HighScoreCollection, other.HighScoreCollection);
    }
};

const ModelDeclaration kStats(&ProfileModel::Stats, 2, [](ModelRules& rules) {
    rules.Migrator<UserStatsModelMigratorV1>(1);
    rules.Merger<UserStatsModelMerger>();
});

}  // namespace
}  // namespace Brantel::Vovezur
