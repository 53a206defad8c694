#pragma once

#include <vector>

#include "runner/session/run_controller.h"

namespace Brantel::Vovezur {

class MilestoneDictionary;
struct Milestone;
class RunSessionData;

/// Fills the scene's milestones at each run's start, nearest first, and empties them at its end.
/// Takes the season's progress as it stands when a run starts, for the end of the run to count up from.
class RunControllerSeasonHuntEntry final : public RunControllerEntry {
public:
    void RunStarted() override;
};

class RunControllerMilestonesEntry final : public RunControllerEntry {
public:
    RunControllerMilestonesEntry(MilestoneDictionary& dictionary, RunSessionData& sessionData)
        : _dictionary(dictionary), _runSessionData(sessionData) {}

    /// Score milestones before others of the same target scale, then by converted target and priority; the local
    /// player's own entry is dropped unless it is the highest rival.
    static void SortAndFilter(std::vector<Shared<Milestone>>& milestones);

    void RunStarted() override;
    void RunEnded() override;

private:
    MilestoneDictionary& _dictionary;
    RunSessionData& _runSessionData;
};

/// Tells the challenge manager of a challenge run: a snapshot of its progress at the start; at the end the run's crew
/// goes on cooldown and the run's score is submitted through the progress tracker.
class RunControllerChallengesEntry final : public RunControllerEntry {
public:
    explicit RunControllerChallengesEntry(RunSessionData& sessionData) : _runSessionData(sessionData) {}

    void RunStarted() override;
    void RunEnded() override;
    Task<> AsyncRunEnded() override;

private:
    RunSessionData& _runSessionData;
};

/// Brings the friends' figures up to date at the run's end, and posts the player's own.
class RunControllerLeaderboardsEntry final : public RunControllerEntry {
public:
    Task<> AsyncRunEnded() override;
};

/// Places the run's score in the week's tournament group at its end, and sends it when it is the week's best.
class RunControllerTopRunEntry final : public RunControllerEntry {
public:
    explicit RunControllerTopRunEntry(RunSessionData& sessionData) : _runSessionData(sessionData) {}

    Task<> AsyncRunEnded() override;

private:
    RunSessionData& _runSessionData;
};

}  // namespace Brantel::Vovezur
