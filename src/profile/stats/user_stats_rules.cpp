/*
 * Declares how stored statistics are brought up to date and how two copies are merged. A version 1
 * file is read into UserStatsModelV1, whose separate fields the migrator moves into the current
 * model's collections. The merger then works on current models alone, taking the higher count and
 * the newer date, and changes its source in place. The declaration at the end ties both to the
 * profile's Stats member.
 */
#include "json/field_flag_attributes.h"
#include "platform/base/clock.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "profile/models/model_declaration.h"
#include "profile/stats/user_stats_model.h"

namespace Brantel::Vovezur {

/// The statistics as version 1 files hold them. Its operations count as the current model's do, on its own fields;
/// the game reads such a file only to migrate it.
class UserStatsModelV1 final : public ModelBase {
public:
    std::string_view Identifier() const override { return UserStatsModel::StaticIdentifier; }
    std::string_view FileName() const override { return UserStatsModel::FilePath; }

    /// The run under way is one past those counted.
    int CurrentRun() const { return SaturatingCast<int>(int64_t{TotalRuns} + 1); }

    void ProcessIAP(int referenceCost, int referenceTier, DateTime time) {
        // The counts are plain ints here, so they go through Added, which sums in 64 bits and then
        // holds the result within int.
        TotalIAPs = Added(TotalIAPs, 1);
        TotalIAPCurrencySpent = Added(TotalIAPCurrencySpent, referenceCost);
        LastIAPDate = time;
        LastIAPTier = referenceTier;
        NotifyChanges();
    }

    void RegisterBootstrapTime(DateTime time) {
        // Shares the current model's limit, so the migrated list fits it without being cut.
        if (LastBootstrapTimes.size() >= UserStatsModel::MaxBootstrapTimes) {
            LastBootstrapTimes.erase(LastBootstrapTimes.begin());
        }
        LastBootstrapTimes.push_back(time);
        NotifyChanges();
    }

    void AddTotalRuns(int count) {
        TotalRuns = Added(TotalRuns, count);
        NotifyChanges();
    }

    /// Only a strictly higher score replaces the one kept.
    void SetHighscore(int64_t score) {
        if (score <= Highscore) return;
        Highscore = score;
        OnHighScoreChanged(score);
        NotifyChanges();
    }

    void CountNewSession(DateTime time) {
        NumSessions = Added(NumSessions, 1);
        // The result is not needed: the session count has changed in any case, so the notification
        // below is sent for both.
        CheckAndCountNewDayPlayed(time);
        NotifyChanges();
    }

    void TryToCountNewDay(DateTime time) {
        if (CheckAndCountNewDayPlayed(time)) NotifyChanges();
    }

    bool TryUpdateLastCollectiblesIteration(std::string_view id) {
        if (id == LastCollectiblesIterationId) return false;
        LastCollectiblesIterationId = id;
        NotifyChanges();
        return true;
    }

    /// Its dates start at the plain minimum, not the one marked UTC.
    bool CheckAndCountNewDayPlayed(DateTime time) {
        const DateTime day = time.Date();
        if (day - LastDatePlayed < TimeSpan::FromDays(1)) return false;
        // Read before LastDatePlayed is replaced. On the first day it still holds the minimum, and
        // the day itself becomes the previous one.
        PrevDateLastPlayed = LastDatePlayed == DateTime::MinValue() ? day : LastDatePlayed;
        LastDatePlayed = day;
        DaysPlayed = Added(DaysPlayed, 1);
        return true;
    }

    Event<int64_t> OnHighScoreChanged;

    int TotalRuns = 0;
    int TotalIAPs = 0;
    int TotalIAPCurrencySpent = 0;
    DateTime LastIAPDate;
    int LastIAPTier = 0;
    // A fraction of a second can be held here, while the current model counts whole seconds.
    float TotalTimeInRuns = 0;
    int64_t Highscore = 0;
    // A file without this field leaves the UTC time of loading in it; the current model starts
    // from local time instead.
    DateTime LastStoredDailyLogin = Clock::UtcNow();
    int NumSessions = 0;
    int DaysPlayed = 0;
    DateTime LastDatePlayed;
    DateTime PrevDateLastPlayed;
    std::vector<DateTime> LastBootstrapTimes;
    std::string LastCollectiblesIterationId;

private:
    /// Held at the ends of the range, as the current model's sums are.
    static int Added(int value, int amount) { return SaturatingCast<int>(int64_t{value} + amount); }
};

// These keys are the format of files already on disk. Renaming one would leave its field at the
// default when such a file is read, and the migrator would carry that default on.
DESCRIBE(UserStatsModelV1) {
    FIELD(TotalRuns, "totalRuns");
    FIELD(TotalIAPs, "totalIAPs");
    FIELD(TotalIAPCurrencySpent, "totalIAPCurrencySpent");
    FIELD(LastIAPDate, "lastIAPDate", kForceSerialize);
    FIELD(LastIAPTier, "lastIAPTier");
    FIELD(TotalTimeInRuns, "totalTimeInRuns");
    FIELD(Highscore, "highscore");
    FIELD(LastStoredDailyLogin, "lastStoredDailyLogin", kForceSerialize);
    FIELD(NumSessions, "numSessions");
    FIELD(DaysPlayed, "daysPlayed");
    FIELD(LastDatePlayed, "lastDatePlayed", kForceSerialize);
    FIELD(PrevDateLastPlayed, "prevDateLastPlayed", kForceSerialize);
    FIELD(LastBootstrapTimes, "lastBootstrapTimes", kForceSerialize);
    FIELD(LastCollectiblesIterationId, "LastCollectiblesIterationId", kForceSerialize);
}

namespace {

// Builds a new model and leaves the old one untouched. What version 1 did not have, the times of
// revives by game mode, stays empty.
class UserStatsModelMigratorV1 final : public ModelMigrator<UserStatsModelV1, UserStatsModel> {
    Shared<UserStatsModel> MigrateInner(const UserStatsModelV1& other) override {
        auto stats = MakeShared<UserStatsModel>();
        // The single score becomes that of the default category. A score of 0 adds no entry, since
        // SetHighScore takes only one above the current 0.
        stats->SetDefaultHighScore(other.Highscore);
        stats->LastIAPDate = other.LastIAPDate;
        stats->LastStoredDailyLogin = other.LastStoredDailyLogin;
        stats->LastDatePlayed = other.LastDatePlayed;
        stats->PrevDateLastPlayed = other.PrevDateLastPlayed;
        stats->LastBootstrapTimes = other.LastBootstrapTimes;
        stats->LastCollectiblesIterationId = other.LastCollectiblesIterationId;
        // Replaces the whole collection at once. The high score set above lives in another
        // collection and is not affected. The time in runs is the one float, and is held within
        // the range of 64 bits as it becomes a whole number.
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

// LastBootstrapTimes and LastCollectiblesIterationId are not merged, so the source keeps its own.
class UserStatsModelMerger final : public ModelMerger<UserStatsModel> {
    void MergeInner(UserStatsModel& source, const UserStatsModel& other, const MergeGameSnapshot&) override {
        const auto takeHighest = [&](std::initializer_list<UserStatKind> kinds) {
            for (const UserStatKind kind : kinds) {
                // The higher count is taken and not the sum, because both copies may include the
                // same runs: 40 and 45 give 45, not 85. Merging the same copy again therefore
                // changes nothing.
                source.SetUserStat(kind, GetHighest(source.GetUserStat(kind), other.GetUserStat(kind)));
            }
        };
        takeHighest({UserStatKind::TotalRuns, UserStatKind::TotalTimeInRuns});
        source.LastStoredDailyLogin = GetNewest(source.LastStoredDailyLogin, other.LastStoredDailyLogin);
        takeHighest({UserStatKind::NumSessions, UserStatKind::DaysPlayed});
        // Each date is compared on its own, so the two may come from different copies.
        source.PrevDateLastPlayed = GetNewest(source.PrevDateLastPlayed, other.PrevDateLastPlayed);
        source.LastDatePlayed = GetNewest(source.LastDatePlayed, other.LastDatePlayed);
        // The tier is the higher of the two, whichever purchase came later: tiers 5 and 2 give 5.
        takeHighest({UserStatKind::TotalIAPs, UserStatKind::TotalIAPCurrencySpent, UserStatKind::LastIAPTier});
        source.LastIAPDate = GetNewest(source.LastIAPDate, other.LastIAPDate);
        MergeOrKeepNewest(source.LastReviveWithAdsDateTime, other.LastReviveWithAdsDateTime);
        MergeOrKeepHighest(source.HighScoreCollection, other.HighScoreCollection);
    }
};

// Models are written as version 2. A later change of the format needs a higher number here and a
// migrator for version 2, or files already stored could not be brought forward.
const ModelDeclaration kStats(&ProfileModel::Stats, 2, [](ModelRules& rules) {
    rules.Migrator<UserStatsModelMigratorV1>(1);
    rules.Merger<UserStatsModelMerger>();
});

}  // namespace
}  // namespace Brantel::Vovezur
