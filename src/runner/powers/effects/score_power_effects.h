#pragma once

#include "runner/powers/power_effect.h"

namespace Brantel::Vovezur {

/// Doubles the score from the end of the frame in which its power starts.
class DoubleScorePowerEffect : public PowerEffect {
public:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    DESCRIBED(DoubleScorePowerEffect);

    Routine SwitchOnAtEndOfFrame();

    bool _debug = false;
    RoutineHandle _startCoroutine;
};

/// Doubles the coins that the runner picks up.
class DoubleCoinsPowerEffect : public PowerEffect {
public:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    DESCRIBED(DoubleCoinsPowerEffect);

    bool _debug = false;
};

/// Adds a bonus to the score multiplier.
class PlusTenScoreMultiplierPowerEffect : public PowerEffect {
public:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    DESCRIBED(PlusTenScoreMultiplierPowerEffect);

    int _mysteryPowerupMultiplierValue = 10;
    bool _debug = false;
};

/// Ends a stumble as the magnet starts. The pull is the magnetizer's.
class MagnetPowerEffect : public PowerEffect {
public:
    void OnActivated() override;

private:
    DESCRIBED(MagnetPowerEffect);
};

}  // namespace Brantel::Vovezur
