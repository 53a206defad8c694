#pragma once

#include <vector>

#include "core/variables/variable_provider.h"
#include "runner/session/run_controller.h"
#include "runner/session/scoring/game_modifiers.h"

namespace Brantel::Vovezur {

class GameModeInfo;
class MilestoneDictionary;
struct Milestone;
class HoverboardPowerEffect;
class RunSessionData;
class BaseRunHint;
struct RunHint;
struct HoverboardStateChangedEvent;

/// Keeps the score's board split in step with the boards that ride, and tells the bus when the first starts and the
/// last ends.
class RunControllerHoverboardEntry final : public RunControllerEntry {
public:
    explicit RunControllerHoverboardEntry(RunSessionData& sessionData) : _runSessionData(sessionData) {}

    void RunStarted() override;
    void RunEnded() override;

private:
    void HandleHoverboardStateChanged(const HoverboardStateChangedEvent& change);

    RunSessionData& _runSessionData;
    std::vector<const HoverboardPowerEffect*> _activeHoverboards;
};

/// Counts the run's real playing time, for the session, the statistics and the frame-rate sampler.
class RunControllerRunTimeEntry final : public RunControllerEntry {
public:
    explicit RunControllerRunTimeEntry(RunSessionData& sessionData) : _runSessionData(sessionData) {}

    void RunUpdate() override;

private:
    RunSessionData& _runSessionData;
};

/// Turns each pickup of a coin, key or token into what it gains under the profile's modifiers.
class RunControllerPickupsEntry final : public RunControllerEntry {
public:
    void RunStarted() override;
    void RunEnded() override;

private:
    void HandleCoin();
    void HandleKey();
    void HandleSeasonToken();

    ActiveGameModifiers _modifiers;
    GlobalBool& _doubleCoinsPowerupActive = *VariableProvider::GetBool(BoolVariableId::DoubleCoinPowerupActive);
};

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

/// Keeps the run's hint going: the challenge's own, or else the first that the tutorial asks for.
class RunControllerHintsEntry final : public RunControllerEntry {
public:
    void RunStarted() override;
    void RunUpdate() override;
    void RunEnded() override;

private:
    void HandleShowHint(const Shared<RunHint>& hint);
    void MakeActive(const Shared<RunHint>& hint);

    Shared<BaseRunHint> _activeHint;
};

/// Builds the runner scene's controller: the entries that its game mode and challenge allow, in their fixed order.
Shared<RunController> CreateRunController(const GameModeInfo* mode, RunSessionData& sessionData,
                                          MilestoneDictionary& milestones, bool hasChallenge = false);

}  // namespace Brantel::Vovezur
