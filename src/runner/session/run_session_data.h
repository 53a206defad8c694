#pragma once

#include <cstdint>
#include <string>

#include "meta/rewards/pending_lootboxes.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/base/event.h"

namespace Brantel::Vovezur {

/// One counted number of a run. It only tells of changes; it never clamps.
class RunSessionVariable {
public:
    /// Rounded down.
    int Value() const;
    void Add(double amount);
    void Reset();
    void Toggle(bool active);
    /// Tells `OnToggle` the stored state again, for a listener that has just joined.
    void Activate() { OnToggle(_isActive); }
    bool IsActive() const { return _isActive; }

    Event<> OnChanged;
    Event<bool> OnToggle;

private:
    double _value = 0;
    bool _isActive = false;
};

/// A run's number, split into what was earned on a board and what running. Every addition goes to `Current` and to
/// exactly one of the two parts.
class RunVariableGroup {
public:
    void Reset();
    void Add(double amount);
    void SetIsOnBoard(bool onBoard);
    bool IsOnBoard() const { return _isOnBoard; }

    RunSessionVariable Current;
    RunSessionVariable OnBoard;
    RunSessionVariable OnRunning;

private:
    bool _isOnBoard = false;
};

/// The one record of the current run, owned by `CoreRunnerManager` and reset at each start, never replaced. Scoring,
/// pickups, revive and the run's screens read and write it.
class RunSessionData {
public:
    /// Resets the three groups.
    void Initialize();
    /// Clears the run's numbers, but leaves `MultiplierUsed`, `IsNewHighScore` and `PausedRunOnce`.
    void Reset();

    void AddCoins(int coins);
    void AddKeys(int keys);
    void AddLootbox(std::string lootBoxId, int priority);
    /// Ignores 0 and less.
    void AddPoints(double points);
    /// Replaces the bonus; it does not add.
    void AddBonusCoins(int coins) { _bonusCoins = coins; }
    void AddRunTime(float seconds) { _totalTime += seconds; }
    void SetHoverboardActive(bool active);

    /// These take what the run holds and return the part of the request that it could not cover (0 or less when
    /// it covered all).
    int ConsumeKeysAndGetRemaining(int amount);
    int ConsumeCoinsAndGetRemaining(int amount);

    /// Copies the points into the end points, records the multiplier and checks the high score.
    void SetEndGameScore(int multiplier);
    void ResetNewHighScore() { _isNewHighScore = false; }

    float Distance() const { return _distance; }
    void SetDistance(float distance) { _distance = distance; }
    int AvailableKeysForUse() const { return _availableKeysForUse; }
    int AvailableCoinsForUse() const { return _availableCoinsForUse; }
    float TotalTime() const { return _totalTime; }
    int BonusCoins() const { return _bonusCoins; }
    int MultiplierUsed() const { return _multiplierUsed; }
    bool IsNewHighScore() const { return _isNewHighScore; }
    bool PausedRunOnce() const { return _pausedRunOnce; }
    void SetPausedRunOnce(bool paused) { _pausedRunOnce = paused; }
    int TotalCoins() const { return Coins.Current.Value() + _bonusCoins; }
    /// The whole points just before the latest addition.
    int PrevPointsEarned() const { return static_cast<int>(_prevPoints); }

    /// Keys or coins of this run that were spent inside it.
    Event<CurrencyType, int> OnRunCurrencySpend;
    PendingLootboxes LootboxQueue;
    RunVariableGroup Points;
    RunVariableGroup Coins;
    RunVariableGroup EndGamePoints;

private:
    static int ConsumeAndGetRemaining(int& available, int amount, CurrencyType type, RunSessionData& data);

    float _distance = 0;
    int _availableKeysForUse = 0;
    int _availableCoinsForUse = 0;
    float _totalTime = 0;
    int _bonusCoins = 0;
    int _multiplierUsed = 0;
    bool _isNewHighScore = false;
    bool _pausedRunOnce = false;
    int64_t _prevPoints = 0;
};

}  // namespace Brantel::Vovezur
