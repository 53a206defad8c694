#pragma once

#include <optional>
#include <vector>

#include "platform/base/event.h"

namespace Brantel::Vovezur {

/// The run's total score multiplier: the meta game's base, plus what exists only inside a run (the score booster,
/// the mystery bonus), times a game mode's factor, doubled while double score runs. Owned by `CoreRunnerManager`;
/// points already earned never change with it.
class CoreRunMultiplier {
public:
    /// The meta game's base multiplier sum.
    static int BaseMultiplierSum();

    /// event × (base + booster + mystery) × (2 while double score runs).
    int TotalValue() const;

    int MysteryPowerupMultiplier() const { return _mysteryPowerupMultiplier; }
    /// Raises its event also when the value is unchanged.
    void SetMysteryPowerupMultiplier(int value);
    int EventScoreMultiplier() const { return _eventScoreMultiplier; }
    void SetEventScoreMultiplier(int value) { _eventScoreMultiplier = value; }
    bool DoubleScorePowerupActive() const { return _doubleScorePowerupActive; }
    /// Raises its event also when the value is unchanged.
    void SetDoubleScorePowerupActive(bool active);
    int BoosterMultiplier() const { return _boosterMultiplier; }

    /// Index 0 is tier 1.
    void AssignScoreBoosterMultipliers(std::vector<int> multipliers) {
        _boosterTierMultiplier = std::move(multipliers);
    }
    /// Tier 0, or one that the list lacks, gives no booster bonus. Before the list is assigned it logs and changes
    /// nothing.
    void UpdateScoreBoosterTier(int newTier);
    /// Clears the mystery bonus and double score and sets the event factor to 1; the booster stays.
    void Reset();

    Event<int> OnScoreBoosterMultiplierApplied;
    Event<int> OnMysteryPowerupMultiplierApplied;
    Event<bool> OnDoubleScorePowerupMultiplierApplied;
    Event<> OnReset;

private:
    int _boosterMultiplier = 0;
    int _mysteryPowerupMultiplier = 0;
    int _eventScoreMultiplier = 0;
    bool _doubleScorePowerupActive = false;
    std::optional<std::vector<int>> _boosterTierMultiplier;
};

}  // namespace Brantel::Vovezur
