#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "libs/core/logging/log.h"
#include "meta/challenges/progress_tracker.h"
#include "meta/progress/top_run/top_run_group.h"
#include "meta/progress/top_run/tournament_meta_player.h"
#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

class RunSessionData;
class TopRunClaimedEvent;
class TopRunModel;
class TopRunService;
struct ChallengeScore;
struct Milestone;
struct TopRunData;
struct TournamentResponse;

enum class TopRunStatus { Default = 0, Refreshing = 1, Ready = 2 };

/// What a fetched group means for the player.
enum class TopRunGroupStatus { Default = 0, Active = 1, Expired = 2, Unclaimed = 3, Claimed = 4 };

/// The player's side of the weekly tournament, reached as `AppManagers::TopRun()`. Keeps the active group and the
/// profile's top-run model in step, decides when to fetch the group again or make a new one, places each run's score
/// in the group (or keeps it for the next group), and claims a finished week. A fetch or a claim always ends with
/// `Status` back at `Ready`, whatever the service did, so that no screen waits for ever.
class TopRunManager final : public Object, public IProgressProvider {
public:
    static constexpr auto FallbackCountry = "cz";
    static constexpr int ExpirationBufferSeconds = 30;
    static constexpr auto ProgressProviderKey = "TopRunManagerProvider";
    static constexpr TimeSpan RequestRetryMinTime = TimeSpan::FromSeconds(5);

    TopRunManager();
    ~TopRunManager() override;

    Event<> OnTopRunStatusChanged;
    /// The bracket whose reward was claimed.
    Event<const std::string&> OnCollectTopRunReward;
    Event<const TopRunResult&> OnTopRunResult;

    void Initialize();

    /// Null without game data.
    const Shared<TopRunData>& Data() const;
    const Shared<TopRunGroup>& ActiveTopRun() const { return _activeTopRun; }
    TopRunStatus Status() const { return _status; }
    /// Scores reach the service only while the player is signed in with the friends' provider.
    bool IsScoreShared() const;
    /// The country played for; the region's when none was chosen, or the fallback.
    std::string CurrentCountry();
    /// Null before the first profile.
    Shared<TopRunModel> Model() const;
    const Log& Log() const { return _log; }

    // The progress of a run.

    /// True only when the active group's best score rose.
    bool UpdateLocalProgress(const RunSessionData& session) override;
    /// Scores go only with a group, from a scene, while signed in with the friends' provider.
    bool ShouldSubmitProgress() override;
    std::vector<Shared<ChallengeScore>> PackProgressForSubmission() override;
    void OnProgressSubmitSuccess() override;
    void OnProgressSubmitFailed() override;
    std::string_view ProviderKey() const override { return ProgressProviderKey; }

    void SetWantedCountry(const std::string& country);
    void SetStatus(TopRunStatus status);
    bool ShouldUpdateTopRun();
    TopRunGroupStatus GetGroupStatus(const Shared<TopRunGroup>& group);
    void CheckUnsubmittedScore(TopRunGroup& group);
    void ProcessTopRunGroup(const Shared<TopRunGroup>& group);
    void SetActiveTopRunGroup(Shared<TopRunGroup> group);
    /// The text key of the bracket's name; empty for an unknown one.
    std::string GetBracketName(std::string_view bracketId) const;
    /// One milestone for each other player of the active group.
    void GetRunMilestone(std::vector<Shared<Milestone>>& milestones, int64_t currentScore);

    // Talking to the service.

    /// True when a group is active afterwards. A failure of the service leaves the group as it was.
    Task<bool> FetchAndSetTournamentAsync(bool forceUpdate);
    Task<TournamentResponse> FetchTournamentAsync();
    Task<bool> SetTournamentAsync(TournamentResponse response);
    /// Null when refused, failed, or asked within five seconds of the last answer.
    Task<Shared<TopRunGroup>> CreateTournamentAsync();
    /// Books the finished week's claim, gives its rewards in the same write, and moves on to a new group; the result
    /// carries what was given, which the result screen shows. Null when there is nothing to claim.
    Task<Shared<TopRunResult>> CollectTopRunReward();

private:
    TopRunScoreMetadata CurrentSelection() const;
    TopRunScoreMetadata ProfileSelection() const;
    DateTime ServerNow() const;
    DateTime ClientNow() const;

    Shared<TopRunGroup> _activeTopRun;
    TopRunStatus _status = TopRunStatus::Default;
    DateTime _nextUpdate = DateTime::MinValue().WithKind(DateTimeKind::Utc);
    DateTime _lastCreateAttempt = DateTime::MinValue().WithKind(DateTimeKind::Utc);
    Shared<TopRunService> _service;
    /// Configured again for each claim.
    std::unique_ptr<TopRunClaimedEvent> _topRunClaimedEvent;
    Brantel::Log _log{LogChannels::Engine("TopRunManager", LogLevel::Error)};
};

}  // namespace Brantel::Vovezur
