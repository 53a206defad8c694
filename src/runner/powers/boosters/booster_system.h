#pragma once

namespace Brantel::Vovezur {

/// The head start and the score booster: consumables that are offered for a few seconds, and stack to three tiers.
class BoosterSystem {
public:
    static constexpr int MaxBoosterTier = 3;

    virtual ~BoosterSystem() = default;

    /// The seconds for which the booster is still offered; zero or less when it is not.
    virtual float HeadstartViewTimer() const = 0;
    virtual float ScoreBoosterViewTimer() const = 0;
    virtual int HeadstartTier() const = 0;
    virtual int ScoreBoosterTier() const = 0;
    bool HeadstartActive() const { return HeadstartTier() > 0; }
    bool ScoreBoosterActive() const { return ScoreBoosterTier() > 0; }
    bool HeadstartMaxed() const { return HeadstartTier() >= MaxBoosterTier; }
    bool ScoreBoosterMaxed() const { return ScoreBoosterTier() >= MaxBoosterTier; }

    /// These offer the booster to a player who has one, or has used one before.
    virtual void StartHeadstartTimer() = 0;
    virtual void StartScoreBoosterTimer() = 0;
    virtual void HideHeadstart() = 0;
    /// These pay for one more tier.
    virtual void TryToUseHeadstart() = 0;
    virtual void TryToUseScoreBooster() = 0;

    /// Cuts a flight short, at the end of a run.
    virtual void FinishFlightIfNeeded() = 0;
    virtual void WorldReposition(float amount) = 0;
    /// Once in each frame of play, after the powers.
    virtual void UpdateBoosterSystem() = 0;
};

}  // namespace Brantel::Vovezur
