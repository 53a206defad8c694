/*
 * Starts tweens one by one or as a group, and passes word of their completion upwards. A start
 * reaches the subclass's `DoTransition`, which hands its tween to `Run`; completion then goes
 * through `NotifyOnDoneOnce` and `OnDone` to the handler, which raises its own event once its
 * active list is empty.
 */
#include "ui/widgets/tweens/simple_tween.h"

#include "ui/widgets/animation/animation_targets.h"

namespace Brantel::Vovezur {

void SimpleTween::StartTransition(bool animate) {
    if (_animationTargets) DoTransition(*_animationTargets, animate);
}

void SimpleTween::NotifyOnDoneOnce() {
    if (!_currentTween) return;
    // The kill comes before the report, so that listeners find whatever its callback sets already
    // in place.
    _currentTween.Kill();
    NotifyOnDone();
}

Tween SimpleTween::Run(const Tween& tween, Ease ease) {
    _currentTween = tween.SetEase(ease).SetUnscaled().SetOwner(this).OnComplete([this] { NotifyOnDoneOnce(); });
    return _currentTween;
}

void TweenHandler::AddTweens(const std::vector<Shared<SimpleTween>>& tweens) {
    _tweens.insert(_tweens.end(), tweens.begin(), tweens.end());
}

void TweenHandler::Initialize(Ref<AnimationTargets> targets) {
    for (const Shared<SimpleTween>& tween : _tweens) {
        tween->Initialize(targets);
    }
}

void TweenHandler::StartTransition(bool animate) {
    // Drops the former run's subscriptions, or a restart would add a second one to each tween.
    StopTransition();
    // All count as active first, so that one that is done at once does not speak for the rest.
    for (const Shared<SimpleTween>& tween : _tweens) {
        _activeTweens.push_back(tween.Get());
        tween->OnDone.Add(this, &TweenHandler::OnTweenDone);
    }
    for (const Shared<SimpleTween>& tween : _tweens) {
        tween->StartTransition(animate);
    }
}

void TweenHandler::StopTransition() {
    for (const Shared<SimpleTween>& tween : _tweens) {
        tween->StopTransition();
        tween->OnDone.Remove(this, &TweenHandler::OnTweenDone);
    }
    _activeTweens.clear();
}

void TweenHandler::OnTweenDone(SimpleTween* tween) {
    // A tween that never reports, such as an `AlphaTween` without a propagator, stays in the list
    // and keeps `OnDone` from being raised.
    std::erase(_activeTweens, tween);
    if (_activeTweens.empty()) OnDone();
}

}  // namespace Brantel::Vovezur
