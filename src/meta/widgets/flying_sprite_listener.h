#pragma once

#include <vector>

#include "meta/shop/wallet/currency_type.h"
#include "platform/animation/ease.h"
#include "platform/animation/tween.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Brantel {

class Image;
class ParticleSystem;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AudioClipInfo;
struct Currency;
class DetailedRewardOrigin;
class EventCoinsMiniBar;
class FlyingSpriteOperation;
class NumberLocalized;

struct FlyingSpriteIdentifierAndDestination;

/// What the flying-sprite controller asks of a place that icons fly to.
class IFlyingSpriteListener {
public:
    virtual const std::vector<FlyingSpriteIdentifierAndDestination>& GetAllDestinations() const = 0;
    virtual SceneObject& ListenerObject() = 0;
    virtual bool InterestedInFlyingSpriteIdentifier(CurrencyType type) const = 0;
    virtual void HandleOperationAdded(FlyingSpriteOperation& operation) = 0;
    virtual void LockListenerCounter(CurrencyType type, bool locked) = 0;
    /// Null when it is not interested.
    virtual Ref<Transform> GetDestination(CurrencyType type) const = 0;

protected:
    ~IFlyingSpriteListener() = default;
};

/// A number that counts up as icons land on it; the amount it stands for is the subclass's.
class FlyingSpriteCounter : public Component {
public:
    /// Shows the real amount at once.
    void SetDirectly();
    void SetDirectly(int amount);
    /// Never past the real amount.
    virtual void IncreaseTarget(int increase);
    void SetCountUpTime(float magnitude);
    void PlayBounceEffects();
    /// Starts the burst again unless it is still playing.
    void TryPlayParticles();
    float TotalTime() const { return _totalTime; }
    void SetCountUpSeconds(float seconds) { _countUpTime = seconds; }
    int ShownAmount() const { return _currentAmount; }
    int TargetAmount() const { return _targetAmount; }

    virtual int GetCurrentAmount() const = 0;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    virtual void OnCountupDone() {}

private:
    DESCRIBED(FlyingSpriteCounter);

    void ShowText();

    Ref<NumberLocalized> _valueText;
    float _countUpTime = 0.5f;
    float _totalTime = 0;
    Ref<Transform> _spriteIcon;
    float _bounceUpTime = 0.1f;
    float _bounceDownTime = 0.1f;
    float _bounceTargetSize = 1.1f;
    Shared<AudioClipInfo> _flyingCurrencyAudio;
    Ref<ParticleSystem> _flyingCurrencyParticles;
    Ease _ease = Ease::Linear;
    int _targetAmount = 0;
    int _currentAmount = 0;
    Tween _countUp;
    Tween _bounce;
};

/// Holds back the wallet's changes while a reward is on its way to it.
class ILockableSpriteCounter {
public:
    virtual void SetLockedState(bool isLocked) = 0;

protected:
    ~ILockableSpriteCounter() = default;
};

/// The wallet amount of one currency. It is locked while a reward view is open or icons land, so that it counts
/// up with them instead of jumping.
class CurrencyCounter final : public FlyingSpriteCounter, public ILockableSpriteCounter {
public:
    int GetCurrentAmount() const override;
    void IncreaseTarget(int increase) override;
    void SetLockedState(bool isLocked) override;
    void SetDefaultState(bool newState) { _defaultLockedState = newState; }
    bool IsLocked() const { return _isLocked; }
    CurrencyType Type() const { return _currencyType; }

private:
    DESCRIBED(CurrencyCounter);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCountupDone() override;
    void OnCurrencyUpdated(const Currency& currency, int delta, const DetailedRewardOrigin& origin);

    CurrencyType _currencyType = CurrencyType::Coins;
    bool _defaultLockedState = false;
    bool _isLocked = false;
};

/// Where the icons of a currency land, and the counter that counts them in.
struct FlyingSpriteIdentifierAndDestination {
    CurrencyType Type = CurrencyType::None;
    Ref<FlyingSpriteCounter> CurrencyCounter;
    Ref<Transform> Root;
};

/// A place on a screen that receives flights; it registers itself with the controller while it lives.
class FlyingSpriteListener : public Component, public IFlyingSpriteListener {
public:
    SceneObject& ListenerObject() override { return GetObject(); }
    bool InterestedInFlyingSpriteIdentifier(CurrencyType type) const override { return Find(type) != nullptr; }
    void HandleOperationAdded(FlyingSpriteOperation& operation) override;
    void LockListenerCounter(CurrencyType type, bool locked) override;
    Ref<Transform> GetDestination(CurrencyType type) const override;
    Ref<FlyingSpriteCounter> CounterForCurrency(CurrencyType type) const;
    const std::vector<FlyingSpriteIdentifierAndDestination>& GetAllDestinations() const override {
        return _destinations;
    }

    Event<FlyingSpriteOperation&> OnOperationAdded;
    Event<FlyingSpriteOperation&> OnOperationFirstDespawn;
    Event<FlyingSpriteOperation&> OnOperationCompleted;

protected:
    void OnStart() override;
    void OnDestroyed() override;
    virtual void HandleOperationCompleted(FlyingSpriteOperation& operation);

private:
    DESCRIBED(FlyingSpriteListener);

    const FlyingSpriteIdentifierAndDestination* Find(CurrencyType type) const;
    /// A sprite that sets off changes nothing here; only its landing counts.
    void HandleSpriteSpawned(FlyingSpriteOperation& /*operation*/) {}
    void HandleSpriteDespawned(FlyingSpriteOperation& operation);

    std::vector<FlyingSpriteIdentifierAndDestination> _destinations;
    bool _started = false;
};

/// The listener of the season's coins: it drops the mini bar into view while coins fly to it, and lets it slide
/// away a moment after the last has landed.
class FlyingEventCoinsListener final : public FlyingSpriteListener {
public:
    void HandleOperationAdded(FlyingSpriteOperation& operation) override;
    int OperationsUnderWay() const { return _numOperations; }
    Ref<EventCoinsMiniBar> MiniBar() const { return _eventCoinsMiniBar; }

protected:
    void HandleOperationCompleted(FlyingSpriteOperation& operation) override;

private:
    DESCRIBED(FlyingEventCoinsListener);

    void OnEnabled() override;
    void OnDisabled() override;
    Routine HideAfterDelay();

    float _hideDelayTs = 0.8f;
    Ref<EventCoinsMiniBar> _eventCoinsMiniBar;
    bool _initMiniBar = false;
    RoutineHandle _hideRoutine;
    int _numOperations = 0;
};

}  // namespace Brantel::Vovezur
