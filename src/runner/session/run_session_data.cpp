/*
 * Keeps the numbers of the current run and announces their changes. Points and coins flow through
 * groups that book each amount to a total and to the board or running part, whichever is active at
 * that moment. Spending draws on separate key and coin counts, and the end of the run copies the
 * points into a group of their own before the high score is checked.
 */
#include "runner/session/run_session_data.h"

#include <cmath>

#include "app/app_managers.h"
#include "platform/base/errors.h"
#include "runner/session/core_runner_manager.h"

namespace Brantel::Vovezur {

// Fractions stay in the stored value, so two additions of 0.5 read as 1. Values beyond the range
// of int are held at its limits.
int RunSessionVariable::Value() const {
    return SaturatingCast<int>(std::floor(_value));
}

void RunSessionVariable::Add(double amount) {
    _value += amount;
    OnChanged();
}

void RunSessionVariable::Reset() {
    _value = 0;
    OnChanged();
}

void RunSessionVariable::Toggle(bool active) {
    _isActive = active;
    OnToggle(_isActive);
}

// The board state survives, and the toggles announce it again to the listeners.
void RunVariableGroup::Reset() {
    Current.Reset();
    OnBoard.Reset();
    OnRunning.Reset();
    Current.Toggle(true);
    OnBoard.Toggle(_isOnBoard);
    OnRunning.Toggle(!_isOnBoard);
}

// Each variable rounds down by itself: 0.5 on a board and 0.5 running give a total of 1, but 0 in
// both parts.
void RunVariableGroup::Add(double amount) {
    Current.Add(amount);
    (_isOnBoard ? OnBoard : OnRunning).Add(amount);
}

void RunVariableGroup::SetIsOnBoard(bool onBoard) {
    _isOnBoard = onBoard;
    OnBoard.Toggle(onBoard);
    OnRunning.Toggle(!onBoard);
}

void RunSessionData::Initialize() {
    Points.Reset();
    Coins.Reset();
    EndGamePoints.Reset();
}

void RunSessionData::Reset() {
    Coins.Reset();
    Points.Reset();
    EndGamePoints.Reset();
    _bonusCoins = 0;
    _availableKeysForUse = 0;
    _availableCoinsForUse = 0;
    LootboxQueue.ClearAll();
    _prevPoints = 0;
    _distance = 0;
    _totalTime = 0;
}

void RunSessionData::AddCoins(int coins) {
    if (coins != 0) Coins.Add(coins);
}

void RunSessionData::AddKeys(int keys) {
    if (keys != 0) _availableKeysForUse += keys;
}

void RunSessionData::AddLootbox(std::string lootBoxId, int priority) {
    LootboxQueue.AddPendingLootBox(std::move(lootBoxId), RewardOrigin::Run, priority);
}

void RunSessionData::AddPoints(double points) {
    // Written as a negation so that NaN is turned away too.
    if (!(points > 0)) return;
    // Has to be read before the addition, or it would equal the new total.
    _prevPoints = Points.Current.Value();
    Points.Add(points);
}

void RunSessionData::SetHoverboardActive(bool active) {
    Coins.SetIsOnBoard(active);
    Points.SetIsOnBoard(active);
}

// With 3 available and 5 asked, `after` is -2: the count drops to 0, 3 are reported as spent and 2
// is returned. With 5 available and 2 asked, 3 stay and -3 is returned.
int RunSessionData::ConsumeAndGetRemaining(int& available, int amount, CurrencyType type, RunSessionData& data) {
    const int after = available - amount;
    available = after;
    int taken = amount;
    if (after < 0) {
        available = 0;
        taken = after + amount;
    }
    if (taken > 0) data.OnRunCurrencySpend(type, taken);
    return -after;
}

int RunSessionData::ConsumeKeysAndGetRemaining(int amount) {
    return ConsumeAndGetRemaining(_availableKeysForUse, amount, CurrencyType::Keys, *this);
}

int RunSessionData::ConsumeCoinsAndGetRemaining(int amount) {
    return ConsumeAndGetRemaining(_availableCoinsForUse, amount, CurrencyType::Coins, *this);
}

void RunSessionData::SetEndGameScore(int multiplier) {
    _multiplierUsed = multiplier;
    // The parts are added one by one, because the group's own `Add` would book everything to the
    // currently active side. These are additions, so the end points must be 0 beforehand; a second
    // call without a reset would double them.
    EndGamePoints.Current.Add(Points.Current.Value());
    EndGamePoints.OnBoard.Add(Points.OnBoard.Value());
    EndGamePoints.OnRunning.Add(Points.OnRunning.Value());
    _isNewHighScore = AppManagers::CoreRunner().TrySetHighScore(EndGamePoints.Current.Value());
}

}  // namespace Brantel::Vovezur
