/*
 * Keeps counters, high scores and play dates, and tells the model's listeners when they change.
 * Counter changes pass through SetUserStat, which notifies; methods that write a field directly
 * either notify themselves or rely on a counter change that follows. Days are counted in one
 * private check, shared by a new session and by a day that begins while the game runs.
 */
#include "profile/stats/user_stats_model.h"

#include <algorithm>
#include <limits>

#include "json/field_flag_attributes.h"
#include "platform/base/clock.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(UserStatKind, TotalRuns, TotalIAPs, TotalIAPCurrencySpent, LastIAPTier, NumSessions, DaysPlayed,
              TotalTimeInRuns);

DESCRIBE(UserStatsModel) {
    FIELD(LastIAPDate, "lastIAPDate", kForceSerialize);
    FIELD(HighScoreCollection, "highScoreCollection");
    FIELD(UserStatCollection, "userStatCollection");
    FIELD(LastStoredDailyLogin, "lastStoredDailyLogin", kForceSerialize);
    FIELD(LastDatePlayed, "lastDatePlayed", kForceSerialize);
    FIELD(PrevDateLastPlayed, "prevDateLastPlayed", kForceSerialize);
    FIELD(LastBootstrapTimes, "lastBootstrapTimes", kForceSerialize);
    FIELD(LastCollectiblesIterationId, "LastCollectiblesIterationId", kForceSerialize);
    FIELD(LastReviveWithAdsDateTime, "lastReviveWithAdsDateTime", kForceSerialize);
}

UserStatsModel::UserStatsModel() : LastStoredDailyLogin(Clock::LocalNow()) {}

void UserStatsModel::SetUserStat(UserStatKind kind, int64_t value) {
    UserStatCollection.Set(kind, value);
    NotifyChanges();
}

void UserStatsModel::ModifyUserStat(UserStatKind kind, int64_t amount) {
    int64_t sum = 0;
    // Held at the ends of the range: a mail may carry any amount, and a sum past them would be undefined, in practice
    // a huge count turned negative.
    if (__builtin_add_overflow(GetUserStat(kind), amount, &sum)) {
        // A sum can leave the range only in the direction of the amount, so its sign picks the
        // end: the maximum plus 1 stays the maximum.
        sum = amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    SetUserStat(kind, sum);
}

int UserStatsModel::CurrentRun() const {
    // The counter has 64 bits and the result fewer, so a huge count is held at the largest int
    // rather than wrapping.
    return SaturatingCast<int>(GetUserStat(UserStatKind::TotalRuns));
}

int64_t UserStatsModel::GetHighScore(std::string_view categoryId) const {
    return categoryId.empty() ? 0 : HighScoreCollection.GetOrDefault(categoryId);
}

void UserStatsModel::SetHighScore(std::string_view categoryId, int64_t score) {
    // A category without a score reads as 0, so a first score of 0 or less is not stored.
    if (categoryId.empty() || score <= GetHighScore(categoryId)) return;
    HighScoreCollection.Set(categoryId, score);
    // Raised after the score is stored, so a listener that reads the high score gets the new one.
    OnHighScoreChanged(score);
    NotifyChanges();
}

void UserStatsModel::ProcessIAP(int referenceCost, int referenceTier, DateTime time) {
    ModifyUserStat(UserStatKind::TotalIAPs, 1);
    ModifyUserStat(UserStatKind::TotalIAPCurrencySpent, referenceCost);
    // Set before the tier, whose SetUserStat notifies, so the date needs no notification of its
    // own.
    LastIAPDate = time;
    SetUserStat(UserStatKind::LastIAPTier, referenceTier);
}

void UserStatsModel::RegisterBootstrapTime(DateTime time) {
    // At 20 entries the oldest goes before the new one is added, so the list keeps the latest 20
    // starts.
    if (LastBootstrapTimes.size() >= MaxBootstrapTimes) LastBootstrapTimes.erase(LastBootstrapTimes.begin());
    LastBootstrapTimes.push_back(time);
    NotifyChanges();
}

bool UserStatsModel::HasInconsistentBootstrapTimes() const {
    // Equal times count as sorted. One step back keeps this true until the entries around it have
    // been pushed out.
    return !std::ranges::is_sorted(LastBootstrapTimes);
}

void UserStatsModel::CountNewSession(DateTime time) {
    ModifyUserStat(UserStatKind::NumSessions, 1);
    CheckAndCountNewDayPlayed(time);
    NotifyChanges();
}

void UserStatsModel::TryToCountNewDay(DateTime time) {
    if (CheckAndCountNewDayPlayed(time)) NotifyChanges();
}

bool UserStatsModel::TryUpdateLastCollectiblesIteration(std::string_view id) {
    if (id == LastCollectiblesIterationId) return false;
    LastCollectiblesIterationId = id;
    NotifyChanges();
    return true;
}

void UserStatsModel::SetLastReviveWithAdsDateTime(std::string_view gameModeId, DateTime time) {
    LastReviveWithAdsDateTime.Set(gameModeId, time);
    NotifyChanges();
}

bool UserStatsModel::CheckAndCountNewDayPlayed(DateTime time) {
    const DateTime day = time.Date();
    // Both sides are dates without a time, so 23:50 and 00:10 the next morning are two days. A
    // clock set back gives a negative difference and counts nothing.
    if (day - LastDatePlayed < TimeSpan::FromDays(1)) return false;
    // Must run before LastDatePlayed is overwritten. On the first day ever there is no earlier
    // date, so the day itself is taken instead of the minimum.
    PrevDateLastPlayed = VovezurTime::IsMinValueUTC(LastDatePlayed) ? day : LastDatePlayed;
    LastDatePlayed = day;
    ModifyUserStat(UserStatKind::DaysPlayed, 1);
    return true;
}

}  // namespace Brantel::Vovezur
