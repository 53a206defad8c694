#pragma once

#include <vector>

#include "core/maths/smooth_values.h"
#include "platform/base/object.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class CoreRunnerManager;
class RunSessionData;

/// One source of a run's points. It listens from its construction until `Destroy`.
class BasePointsControllerEntry : public Object {
public:
    explicit BasePointsControllerEntry(RunSessionData& sessionData);

    virtual void Update() {}
    virtual void Destroy() {}

protected:
    RunSessionData& _runSessionData;
    CoreRunnerManager& _runnerManager;
};

/// Coins are worth their points times the base multiplier alone.
class PointsPerCoinControllerEntry final : public BasePointsControllerEntry {
public:
    explicit PointsPerCoinControllerEntry(RunSessionData& sessionData);
    void Destroy() override;

private:
    void OnCoinsCollected(const int& amount);

    float _pointsPerCoin = 0;
};

/// Points for each stretch run, counted from 0 at each run's start.
class PointsPerDistanceControllerEntry final : public BasePointsControllerEntry {
public:
    explicit PointsPerDistanceControllerEntry(RunSessionData& sessionData);
    void Update() override;
    void Destroy() override;

private:
    void HandleRunStarted() { _lastDistanceAdded = 0; }

    float _lastDistanceAdded = 0;
    float _pointsPerDistance = 0;
};

/// The points of the highest head-start tier reached, counted up over a few seconds.
class PointsPerHeadStartsControllerEntry final : public BasePointsControllerEntry {
public:
    static constexpr float HeadStartAwardDuration = 5.0f;

    explicit PointsPerHeadStartsControllerEntry(RunSessionData& sessionData);
    void Update() override;
    void Destroy() override;

    SmoothInt HeadStartPoints;

private:
    void ResetData();
    void HandleHeadStartTierChanged(int tier);

    std::vector<int> _headStartTierPoints;
};

/// Points for power-ups and letters.
class PointsPerPickupControllerEntry final : public BasePointsControllerEntry {
public:
    explicit PointsPerPickupControllerEntry(RunSessionData& sessionData);
    void Destroy() override;

private:
    void HandlePickup();

    float _pointsPerPickup = 0;
};

/// The run's sources of points, updated by the playing state. When the run is quit it records the end score.
class PointsController : public Object {
public:
    explicit PointsController(RunSessionData& sessionData);

    void AddEntry(Shared<BasePointsControllerEntry> entry) { _entries.push_back(std::move(entry)); }
    void Update();
    virtual void Destroy();

private:
    void HandleOnPlayerQuitRun();

    std::vector<Shared<BasePointsControllerEntry>> _entries;
    RunSessionData& _sessionData;
};

/// Coins, distance, head starts and pickups.
class DefaultPointsController final : public PointsController {
public:
    explicit DefaultPointsController(RunSessionData& sessionData);
};

}  // namespace Brantel::Vovezur
