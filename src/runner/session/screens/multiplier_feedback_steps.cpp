/*
 * Two feedback steps that hold their place in a queue until their animation ends. The flying step
 * waits for the top bar if need be, hands its gain to the score multiplier manager and ends when
 * that reports completion; the event step ends from a callback at the tail of its own tween
 * sequence. Dismiss abandons a step without calling Terminate.
 */
#include "runner/session/screens/multiplier_feedback_steps.h"

#include "app/app_managers.h"
#include "meta/progress/score_multiplier_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"

namespace Brantel::Vovezur {

namespace {

SliceManager* Slices() {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    return navigation ? &navigation->GetSliceManager() : nullptr;
}

}  // namespace

void FlyingScoreMultiplierUIFeedback::Execute() {
    SliceManager* slices = Slices();
    // Without any top bar nothing would ever show it, and the queue would stall.
    if (slices == nullptr || !slices->TopBar() || slices->IsTopBarShowing()) {
        TriggerScoreMultiplierVisuals();
    } else {
        slices->OnTopMenuBarShown.Add(this, &FlyingScoreMultiplierUIFeedback::HandleTopMenuBarShowing);
    }
}

void FlyingScoreMultiplierUIFeedback::HandleTopMenuBarShowing() {
    // Unsubscribes first, so a later showing of the bar cannot play the gain twice.
    if (SliceManager* slices = Slices()) slices->OnTopMenuBarShown.RemoveAll(this);
    TriggerScoreMultiplierVisuals();
}

void FlyingScoreMultiplierUIFeedback::TriggerScoreMultiplierVisuals() {
    AppManagers::ScoreMultiplier().NotifyScoreMultiplierIncreased(
        _type, _value, {this, &FlyingScoreMultiplierUIFeedback::OnAnimationCompleted});
}

void FlyingScoreMultiplierUIFeedback::OnAnimationCompleted() {
    AppManagers::ScoreMultiplier().NotifyScoreMultiplierUpdated();
    Terminate();
}

void FlyingScoreMultiplierUIFeedback::Terminate() {
    // Moved into a local, so a second Terminate finds no callback, and the last line reads no
    // member after the base class has ended the step.
    const Listener<> callback = std::exchange(_callback, nullptr);
    UIEnqueueFeedback::Terminate();
    if (callback) callback();
}

void FlyingScoreMultiplierUIFeedback::Dismiss() {
    // A step dismissed while still waiting must not start when the bar appears.
    if (SliceManager* slices = Slices()) slices->OnTopMenuBarShown.RemoveAll(this);
    _callback = nullptr;
}

void EventMultiplierUIFeedback::Execute() {
    _sequence = _sequenceFunc();
    _sequence.AppendCallback([this] { Terminate(); });
    _sequence.SetUnscaled();
}

void EventMultiplierUIFeedback::Dismiss() {
    if (_sequence) _sequence.Kill();
}

}  // namespace Brantel::Vovezur
