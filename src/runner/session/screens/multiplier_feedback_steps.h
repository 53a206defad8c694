#pragma once

#include <functional>

#include "meta/progress/score_multiplier_data.h"
#include "platform/animation/tween.h"
#include "platform/base/listener.h"
#include "ui/feedback/ui_feedback_queue.h"

namespace Brantel::Vovezur {

/// A multiplier gain flown to the top bar's icon, in turn with the other feedback of a screen. It waits for the bar
/// to show; with nobody animating it completes at once.
class FlyingScoreMultiplierUIFeedback final : public UIEnqueueFeedback {
public:
    FlyingScoreMultiplierUIFeedback(ScoreMultiplierType type, int value, Listener<> callback = nullptr)
        : _type(type), _value(value), _callback(std::move(callback)) {}

    void Execute() override;
    /// Drops the completion callback, so a step that the queue abandons never calls it.
    void Dismiss() override;
    void Terminate() override;

private:
    void HandleTopMenuBarShowing();
    void TriggerScoreMultiplierVisuals();
    void OnAnimationCompleted();

    ScoreMultiplierType _type;
    int _value;
    Listener<> _callback;
};

/// A game mode's own multiplier sequence, played in turn with the other feedback, in unscaled time.
class EventMultiplierUIFeedback final : public UIEnqueueFeedback {
public:
    explicit EventMultiplierUIFeedback(std::function<TweenSequence()> sequenceFunc)
        : _sequenceFunc(std::move(sequenceFunc)) {}

    void Execute() override;
    void Dismiss() override;

private:
    std::function<TweenSequence()> _sequenceFunc;
    TweenSequence _sequence;
};

}  // namespace Brantel::Vovezur
