/*
 * Holds the weekly score state that is saved with the profile and settles it when a local and a
 * cloud copy differ. Within a session, changes go through the member functions, which end in
 * NotifyChanges once they have written; OverrideWith and MergeTopRun write without it. A score
 * lives either in CurrentScore or in the Unsubmitted slot, and its metadata moves with it.
 * MergeTopRun compares StartDate first and scores second, and the merger registered at the end
 * runs it with the current UTC time.
 */
#include "meta/progress/top_run/top_run_model.h"

#include <utility>

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {

DESCRIBE(UnsubmittedScore) {
    FIELD(Score, "score");
    FIELD(ScoreDate, "scoreDate");
    FIELD(Metadata, "metadata");
}

DESCRIBE(TopRunModel) {
    FIELD(HasUnclaimedReward, "hasUnclaimedReward");
    FIELD(CurrentCountry, "currentCountry");
    FIELD(NextCountry, "nextCountry");
    FIELD(CurrentScore, "currentScore");
    FIELD(Unsubmitted, "unsubmittedScore");
    FIELD(PreviousScore, "previousScore");
    FIELD(PreviousBracket, "previousBracket");
    FIELD(StartDate, "startDate", kForceSerialize);
    FIELD(LastClaimedStartDate, "lastClaimedTournamentStart", kForceSerialize);
    FIELD(FriendRuns, "friendRuns");
    FIELD(CurrentTopScoreMetadata, "currentTopScoreMetadata");
}

namespace {

bool IsSet(DateTime date) {
    return date != DateTime::MinValue();
}

/// The ISO week with its own year. Compared by the week's number alone, a score kept from the last week of a year
/// would win over every score of the next year's first weeks, and those would be thrown away.
std::pair<int, int> WeekOf(DateTime date) {
    return {date.IsoWeekYear(), date.IsoWeek()};
}

}  // namespace

void TopRunModel::SetHasUnclaimedReward(bool value) {
    HasUnclaimedReward = value;
    NotifyChanges();
}

void TopRunModel::SetFriendRun(const FriendMetaPlayer& player) {
    FriendRuns.Set(player.uid, player.Runs);
    NotifyChanges();
}

// The exchange empties the request, so a second call keeps the country just taken.
void TopRunModel::SwapCountry() {
    if (!NextCountry.empty()) CurrentCountry = std::exchange(NextCountry, std::string());
    NotifyChanges();
}

// The score must be copied before it is zeroed. A second call in a row loses it: 500 becomes
// PreviousScore, then 0 replaces that. With StartDate at the minimum, MergeTopRun treats the model
// as having no week. Countries, bracket and the unsubmitted score stay.
void TopRunModel::Reset() {
    PreviousScore = CurrentScore;
    CurrentScore = 0;
    StartDate = DateTime::MinValue().WithKind(DateTimeKind::Utc);
    CurrentTopScoreMetadata.reset();
    NotifyChanges();
}

void TopRunModel::SetLastClaimedTournamentStartDate(DateTime date) {
    LastClaimedStartDate = date;
    NotifyChanges();
}

void TopRunModel::SetPreviousBracket(std::string bracket) {
    PreviousBracket = std::move(bracket);
    NotifyChanges();
}

void TopRunModel::SetStartDate(DateTime date) {
    StartDate = date;
    NotifyChanges();
}

void TopRunModel::SetScore(int64_t score) {
    if (score <= CurrentScore) return;
    CurrentScore = score;
    NotifyChanges();
}

void TopRunModel::SetCurrentTopScoreMetadata(std::optional<std::vector<PlayerMetaData>> metadata) {
    CurrentTopScoreMetadata = std::move(metadata);
    NotifyChanges();
}

void TopRunModel::ReplaceCountry(std::string country) {
    CurrentCountry = std::move(country);
    NextCountry.clear();
    NotifyChanges();
}

void TopRunModel::SetNextCountry(const std::string& country) {
    NextCountry = NextCountry == country ? std::string() : country;
    NotifyChanges();
}

// Overwrites whatever waits without comparing; TrySetUnsubmittedScore does the comparing first.
void TopRunModel::SetUnsubmittedScore(int64_t score, DateTime date,
                                      std::optional<std::vector<PlayerMetaData>> metadata) {
    if (!Unsubmitted) Unsubmitted = MakeShared<UnsubmittedScore>();
    Unsubmitted->Score = score;
    Unsubmitted->ScoreDate = date;
    Unsubmitted->Metadata = std::move(metadata);
    NotifyChanges();
}

void TopRunModel::TrySetUnsubmittedScore(int64_t score, DateTime date,
                                         std::optional<std::vector<PlayerMetaData>> metadata) {
    // Zero marks an empty slot, so it must not push out a waiting score.
    if (score == 0) return;
    if (Unsubmitted && Unsubmitted->Score > 0) {
        const auto stored = WeekOf(Unsubmitted->ScoreDate);
        const auto given = WeekOf(date);
        if (stored > given) return;
        // With 400 waiting, another 400 from the same week is dropped and 401 replaces it, while
        // even 10 from a later week gets past both checks.
        if (stored == given && score <= Unsubmitted->Score) return;
    }
    SetUnsubmittedScore(score, date, std::move(metadata));
}

// Assigns directly instead of through SetScore, so the current score can also fall; an empty
// slot's 0 is copied too.
void TopRunModel::ApplyUnsubmittedScore() {
    if (Unsubmitted) {
        CurrentScore = Unsubmitted->Score;
        CurrentTopScoreMetadata = Unsubmitted->Metadata;
    }
    DiscardUnsubmittedScore();
}

void TopRunModel::DiscardUnsubmittedScore() {
    // A fresh object keeps the pointer non-null, with score 0 meaning that nothing waits.
    Unsubmitted = MakeShared<UnsubmittedScore>();
    NotifyChanges();
}

void TopRunModel::OverrideWith(const TopRunModel& other) {
    StartDate = other.StartDate;
    CurrentScore = other.CurrentScore;
    CurrentCountry = other.CurrentCountry;
    PreviousBracket = other.PreviousBracket;
    PreviousScore = other.PreviousScore;
    NextCountry = other.NextCountry;
    HasUnclaimedReward = other.HasUnclaimedReward;
    LastClaimedStartDate = other.LastClaimedStartDate;
    CurrentTopScoreMetadata = other.CurrentTopScoreMetadata;
}

// Different weeks: the cloud copy wins, whichever is later. Only one week set: that side wins.
// Same week, or none on both sides: the higher score decides.
void MergeTopRun(TopRunModel& local, const TopRunModel& cloud, DateTime now) {
    const bool localSet = IsSet(local.StartDate);
    const bool cloudSet = IsSet(cloud.StartDate);
    if (localSet && cloudSet && cloud.StartDate != local.StartDate) {
        if (cloud.StartDate < local.StartDate && local.CurrentScore > 0) {
            // The cloud's week is older: this device's score waits for the week it belongs to.
            if (!local.Unsubmitted) local.Unsubmitted = MakeShared<UnsubmittedScore>();
            // This has to happen before OverrideWith, which replaces the local score and its
            // metadata.
            local.Unsubmitted->Score = local.CurrentScore;
            local.Unsubmitted->ScoreDate = now;
            local.Unsubmitted->Metadata = local.CurrentTopScoreMetadata;
        }
        local.OverrideWith(cloud);
        return;
    }
    if (localSet && !cloudSet) return;
    if (!localSet && cloudSet) return local.OverrideWith(cloud);
    // A tie goes to the cloud: at 300 against 300 its countries and bracket are taken as well,
    // while a local 301 keeps all local fields.
    if (local.CurrentScore <= cloud.CurrentScore) local.OverrideWith(cloud);
}

namespace {

class TopRunModelMerger final : public ModelMerger<TopRunModel> {
    void MergeInner(TopRunModel& source, const TopRunModel& other, const MergeGameSnapshot&) override {
        // The time passed here becomes ScoreDate, from which TrySetUnsubmittedScore later derives
        // the week to compare.
        MergeTopRun(source, other, AppCore::Time().UTCTime());
    }
};

const ModelDeclaration kTopRun(&ProfileModel::TopRun, 1, [](ModelRules& rules) { rules.Merger<TopRunModelMerger>(); });

}  // namespace
}  // namespace Brantel::Vovezur
