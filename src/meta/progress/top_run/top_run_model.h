#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "meta/progress/meta_players.h"
#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// A score that no valid group took yet, or whose submission failed.
struct UnsubmittedScore {
    /// 0 is none.
    int64_t Score = 0;
    DateTime ScoreDate;
    std::optional<std::vector<PlayerMetaData>> Metadata;
};

/// The player's side of the weekly tournament, between sessions: the country played for and the one asked for next,
/// the week's best score and the last week's, a score waiting for a group, and what was last claimed.
class TopRunModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "topRun";
    static constexpr std::string_view FilePath = "top_run.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    void SetHasUnclaimedReward(bool value);
    /// 0 for a friend never collected from.
    int GetFriendRuns(std::string_view uid) const { return FriendRuns.GetOrDefault(uid, 0); }
    void SetFriendRun(const FriendMetaPlayer& player);
    /// Takes the asked country, if any; notifies either way.
    void SwapCountry();
    /// Starts a new week: this week's best becomes last week's.
    void Reset();
    void SetLastClaimedTournamentStartDate(DateTime date);
    void SetPreviousBracket(std::string bracket);
    void SetStartDate(DateTime date);
    /// Only ever raises it; notifies only then.
    void SetScore(int64_t score);
    void SetCurrentTopScoreMetadata(std::optional<std::vector<PlayerMetaData>> metadata);
    void ReplaceCountry(std::string country);
    /// Asking again for the country asked for withdraws the request.
    void SetNextCountry(const std::string& country);
    void SetUnsubmittedScore(int64_t score, DateTime date, std::optional<std::vector<PlayerMetaData>> metadata);
    /// Keeps the better score of a week, and a later week's over an earlier one's.
    void TrySetUnsubmittedScore(int64_t score, DateTime date, std::optional<std::vector<PlayerMetaData>> metadata);
    void ApplyUnsubmittedScore();
    void DiscardUnsubmittedScore();
    /// Copies what the cloud's copy decides, all but the unsubmitted score and the friends' runs.
    void OverrideWith(const TopRunModel& other);

    bool HasUnclaimedReward = false;
    std::string CurrentCountry;
    std::string NextCountry;
    int64_t CurrentScore = 0;
    Shared<UnsubmittedScore> Unsubmitted = MakeShared<UnsubmittedScore>();
    int64_t PreviousScore = 0;
    std::string PreviousBracket;
    /// The start of the week that `CurrentScore` belongs to; the minimum is none.
    DateTime StartDate = DateTime::MinValue().WithKind(DateTimeKind::Utc);
    DateTime LastClaimedStartDate = DateTime::MinValue().WithKind(DateTimeKind::Utc);
    OrderedMap<std::string, int> FriendRuns;
    std::optional<std::vector<PlayerMetaData>> CurrentTopScoreMetadata;
};

/// The local model keeps the result. `now` dates a local score that an earlier cloud week pushes out.
void MergeTopRun(TopRunModel& local, const TopRunModel& cloud, DateTime now);

}  // namespace Brantel::Vovezur
