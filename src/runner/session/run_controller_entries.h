#pragma once

#include <vector>

#include "core/variables/variable_provider.h"
#include "runner/session/run_controller.h"
#include "runner/session/scoring/game_modifiers.h"

namespace Brantel::Vovezur {

class GameModeInfo;
class MilestoneDictionary;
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
