/*
 * Receives flying icons on a screen and turns their landings into a number that counts up. A
 * listener registers with the controller on start, subscribes to the events of an operation added
 * to it, raises the matching counter's target at a landing and adds the remainder at completion.
 * The counter tweens from the shown amount to the target, capped at the real amount, so the wallet
 * must be credited before the icons land. The wallet counter locks itself during that time to keep
 * wallet events from jumping ahead, and the event coins listener also counts running operations to
 * show and hide its mini bar.
 */
#include "meta/widgets/flying_sprite_listener.h"

#include "app/app_managers.h"
#include "core/audio/audio_clip_info.h"
#include "core/localization/localized_texts.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/event_coins_mini_bar.h"
#include "meta/widgets/flying_sprite.h"
#include "meta/widgets/flying_sprite_controller.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/transform.h"
#include "presentation/audio/audio_handler.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/ui_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(FlyingSpriteCounter) {
    FIELD(_valueText);
    FIELD(_countUpTime);
    FIELD(_totalTime);
    FIELD(_spriteIcon, OptionalReference());
    FIELD(_bounceUpTime);
    FIELD(_bounceDownTime);
    FIELD(_bounceTargetSize);
    FIELD(_flyingCurrencyAudio);
    FIELD(_flyingCurrencyParticles, OptionalReference());
    FIELD(_ease);
}

DESCRIBE(CurrencyCounter) {
    FIELD(_currencyType);
    FIELD(_defaultLockedState);
}

DESCRIBE(FlyingSpriteIdentifierAndDestination) {
    FIELD(Type);
    FIELD(CurrencyCounter);
    FIELD(Root);
}

DESCRIBE(FlyingSpriteListener) {
    FIELD(_destinations);
}

DESCRIBE(FlyingEventCoinsListener) {
    FIELD(_hideDelayTs);
    FIELD(_eventCoinsMiniBar);
    FIELD(_initMiniBar);
}

void FlyingSpriteCounter::OnCreated() {
    SetDirectly();
}

// The count-up's callbacks hold a plain pointer to this counter, so it must not outlive it.
void FlyingSpriteCounter::OnDestroyed() {
    _countUp.Kill();
    _bounce.Kill();
}

void FlyingSpriteCounter::SetDirectly() {
    SetDirectly(GetCurrentAmount());
}

void FlyingSpriteCounter::SetDirectly(int amount) {
    // A count-up still running would write its steps over the amount set here.
    _countUp.Kill();
    // Both amounts move together, so that the next IncreaseTarget builds on what is shown and not
    // on an old target.
    _targetAmount = _currentAmount = amount;
    ShowText();
}

void FlyingSpriteCounter::ShowText() {
    if (_valueText) _valueText->SetValue(_currentAmount);
}

void FlyingSpriteCounter::IncreaseTarget(int increase) {
    // The increase is added to the target, not to the shown number, so landings in quick
    // succession add up. Showing 103 on the way to 105, an increase of 5 gives 110; with 108 in
    // the wallet the target becomes 108, and the new tween runs from 103 to 108.
    _targetAmount = std::min(_targetAmount + increase, GetCurrentAmount());
    _countUp.Kill();
    _countUp = Tweens::Value(this, _currentAmount, _targetAmount, _countUpTime,
                             [this](int value) {
                                 _currentAmount = value;
                                 ShowText();
                             })
                   .SetEase(_ease)
                   .SetUnscaled()
                   .OnComplete([this] { OnCountupDone(); });
}

// The larger the magnitude, the shorter the count-up: a total time of 2 and a magnitude of 50 give
// 0.04 seconds. If either is not positive, the previous duration stays.
void FlyingSpriteCounter::SetCountUpTime(float magnitude) {
    // A magnitude of zero would make the count-up endless.
    if (_totalTime > 0 && magnitude > 0) _countUpTime = _totalTime / magnitude;
}

void FlyingSpriteCounter::PlayBounceEffects() {
    if (_flyingCurrencyAudio) AudioHandler::Play(_flyingCurrencyAudio);
    // The sound plays for every landing, but a bounce under way is left to finish, so that the
    // icon gets back to its scale of 1 before it grows again.
    if (!_spriteIcon || _bounce.IsPlaying()) return;
    _bounce.Kill();
    _bounce = TweenSequence::Start(this)
                  .Append(Tweens::Scale(_spriteIcon, _bounceTargetSize, _bounceUpTime))
                  .Append(Tweens::Scale(_spriteIcon, 1.0f, _bounceDownTime));
    _bounce.SetUnscaled();
}

void FlyingSpriteCounter::TryPlayParticles() {
    if (!_flyingCurrencyParticles || _flyingCurrencyParticles->IsAlive()) return;
    _flyingCurrencyParticles->Stop();
    _flyingCurrencyParticles->Play();
}

// Without a profile the amount is 0, which also caps the target of any count-up at 0.
int CurrencyCounter::GetCurrentAmount() const {
    const auto& profile = AppManagers::Profiles().Current();
    return profile ? profile->Wallet->GetCurrency(_currencyType) : 0;
}

void CurrencyCounter::OnCreated() {
    // A counter that is locked from the start still opens on the wallet's amount; the lock only holds back changes.
    FlyingSpriteCounter::OnCreated();
    _isLocked = _defaultLockedState;
    if (!_isLocked) SetDirectly();
}

// Needs a current profile. Wallet changes are not heard while the counter is disabled, so an
// unlocked one catches up here.
void CurrencyCounter::OnEnabled() {
    AppManagers::Profiles().Current()->Wallet->OnCurrencyUpdated.Add(this, &CurrencyCounter::OnCurrencyUpdated);
    // A merge replaces the whole wallet, so it shows through a lock too.
    AppManagers::Profiles().OnProfileMerged.Add(this, [this] { SetDirectly(); });
    if (!_isLocked) SetDirectly();
}

// The merge handler was added with this counter as its owner, so removing by owner also takes away
// the lambda.
void CurrencyCounter::OnDisabled() {
    AppManagers::Profiles().Current()->Wallet->OnCurrencyUpdated.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
}

void CurrencyCounter::OnCurrencyUpdated(const Currency& currency, int /*delta*/,
                                        const DetailedRewardOrigin& /*origin*/) {
    if (!_isLocked && currency.CurrencyType == _currencyType) SetDirectly();
}

// Unlocking jumps to the wallet's amount and ends a count-up that is still running. Locking leaves
// the shown number as it is.
void CurrencyCounter::SetLockedState(bool isLocked) {
    _isLocked = isLocked;
    if (!isLocked) SetDirectly();
}

void CurrencyCounter::IncreaseTarget(int increase) {
    // The lock comes before the count-up starts; a wallet update in the middle would otherwise
    // call SetDirectly and cut it short.
    _isLocked = true;
    FlyingSpriteCounter::IncreaseTarget(increase);
}

// The lock returns to its default, not to its state before the count-up. A counter locked by
// default stays on the amount it has counted to, while an unlocked one takes over the wallet's.
void CurrencyCounter::OnCountupDone() {
    _isLocked = _defaultLockedState;
    if (!_isLocked) SetDirectly();
}

// Registration lasts from start to destruction, not just while enabled; the controller itself
// skips listeners that are inactive when it picks one for a flight.
void FlyingSpriteListener::OnStart() {
    if (const Ref<UIManager> ui = UIManager::Instance(); ui && ui->FlyingSprite()) {
        ui->FlyingSprite()->RegisterListener(this);
    }
}

void FlyingSpriteListener::OnDestroyed() {
    // The UI manager or its controller may be gone before this listener when a scene is torn down,
    // hence the same checks as on start.
    if (const Ref<UIManager> ui = UIManager::Instance(); ui && ui->FlyingSprite()) {
        ui->FlyingSprite()->UnregisterListener(this);
    }
}

// The first entry of a type wins. The pointer leads into the destination list and is valid only
// while that list is unchanged.
const FlyingSpriteIdentifierAndDestination* FlyingSpriteListener::Find(CurrencyType type) const {
    for (const auto& destination : _destinations) {
        if (destination.Type == type) return &destination;
    }
    return nullptr;
}

Ref<Transform> FlyingSpriteListener::GetDestination(CurrencyType type) const {
    const auto* destination = Find(type);
    return destination ? destination->Root : nullptr;
}

Ref<FlyingSpriteCounter> FlyingSpriteListener::CounterForCurrency(CurrencyType type) const {
    const auto* destination = Find(type);
    return destination ? destination->CurrencyCounter : nullptr;
}

void FlyingSpriteListener::HandleOperationAdded(FlyingSpriteOperation& operation) {
    if (!InterestedInFlyingSpriteIdentifier(operation.RewardItem)) return;
    // The flag belongs to the listener, not to one operation. Two flights added before any icon
    // lands therefore raise OnOperationFirstDespawn once, for whichever lands first.
    _started = true;
    // The handler is virtual, so a subclass's override runs although the base's name is given
    // here.
    operation.OnOperationCompleted.Add(this, &FlyingSpriteListener::HandleOperationCompleted);
    operation.OnSpriteSpawned.Add(this, &FlyingSpriteListener::HandleSpriteSpawned);
    operation.OnSpriteDespawned.Add(this, &FlyingSpriteListener::HandleSpriteDespawned);
    OnOperationAdded.Invoke(operation);
}

void FlyingSpriteListener::HandleSpriteDespawned(FlyingSpriteOperation& operation) {
    if (const Ref<FlyingSpriteCounter> counter = CounterForCurrency(operation.RewardItem)) {
        // Whole-number division: 25 units on 10 icons give 2 per landing, or 20 in total, and
        // HandleOperationCompleted adds the other 5.
        const int perSpawn = operation.AmountPerSpawn();
        // A flight of no amount would divide the total time by zero, and count up for ever.
        if (counter->TotalTime() > 0) {
            counter->SetCountUpSeconds(counter->TotalTime() /
                                       static_cast<float>(std::max(1, operation.CurrencyAmount * perSpawn)));
        }
        // IncreaseTarget starts its tween with the duration set above, so that has to be done
        // first.
        counter->IncreaseTarget(perSpawn);
        counter->PlayBounceEffects();
        counter->TryPlayParticles();
    }
    if (_started) {
        OnOperationFirstDespawn.Invoke(operation);
        _started = false;
    }
}

void FlyingSpriteListener::HandleOperationCompleted(FlyingSpriteOperation& operation) {
    operation.OnOperationCompleted.RemoveAll(this);
    operation.OnSpriteSpawned.RemoveAll(this);
    operation.OnSpriteDespawned.RemoveAll(this);
    OnOperationCompleted.Invoke(operation);
    if (const Ref<FlyingSpriteCounter> counter = CounterForCurrency(operation.RewardItem)) {
        counter->IncreaseTarget(operation.LeftoverAmount());
    }
}

// A currency without a destination, or a counter that cannot be locked, is passed over silently.
void FlyingSpriteListener::LockListenerCounter(CurrencyType type, bool locked) {
    const Ref<FlyingSpriteCounter> counter = CounterForCurrency(type);
    if (auto* lockable = counter ? dynamic_cast<ILockableSpriteCounter*>(&*counter) : nullptr) {
        lockable->SetLockedState(locked);
    }
}

void FlyingEventCoinsListener::OnEnabled() {
    _numOperations = 0;
    if (_initMiniBar && _eventCoinsMiniBar) {
        _eventCoinsMiniBar->Init();
        _eventCoinsMiniBar->Hide();
    }
}

void FlyingEventCoinsListener::OnDisabled() {
    _hideRoutine.Stop();
    _hideRoutine = {};
}

void FlyingEventCoinsListener::HandleOperationAdded(FlyingSpriteOperation& operation) {
    FlyingSpriteListener::HandleOperationAdded(operation);
    ++_numOperations;
    // A new flight within the delay after the last completion cancels the pending hide, so the bar
    // stays in view instead of sliding away under the icons.
    _hideRoutine.Stop();
    _hideRoutine = {};
    if (_eventCoinsMiniBar) _eventCoinsMiniBar->UpdateVisibility(true);
}

void FlyingEventCoinsListener::HandleOperationCompleted(FlyingSpriteOperation& operation) {
    FlyingSpriteListener::HandleOperationCompleted(operation);
    // The count before the decrement is kept, and 1 means that this was the last flight. With two
    // under way, the first completion sees 2 and does nothing; the second sees 1 and starts the
    // delay.
    const int before = _numOperations--;
    if (before == 1 && !_hideRoutine.IsRunning() && GetObject().IsActiveInHierarchy()) {
        _hideRoutine = StartRoutine(HideAfterDelay());
    }
}

Routine FlyingEventCoinsListener::HideAfterDelay() {
    // Real seconds pass even while the game's time is stopped, so the bar also hides during a
    // pause.
    co_await Wait::RealSeconds(_hideDelayTs);
    if (_eventCoinsMiniBar) _eventCoinsMiniBar->UpdateVisibility(false);
    _hideRoutine = {};
}

}  // namespace Brantel::Vovezur
