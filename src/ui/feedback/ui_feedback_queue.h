#pragma once

#include <deque>

#include "platform/base/event.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// One moment of a series, such as a new high score or a reward. It runs once.
class UIEnqueueFeedback : public Object {
public:
    Event<> OnDone;

    virtual void Execute() = 0;
    /// Undoes its subscriptions and what it showed.
    virtual void Dismiss() = 0;
    /// What a step subscribes to whatever ends it. The step may be gone when this returns.
    virtual void Terminate();

protected:
    void NotifyDone() { OnDone(); }
};

/// Runs steps one after another.
class UIFeedbackQueue : public Object {
public:
    /// After the last step.
    Event<> OnDone;

    void Enqueue(Shared<UIEnqueueFeedback> step);
    /// Starts the first step; with none it is done at once.
    void Execute();
    bool HasData() const { return !_queue.empty(); }
    /// Dismisses no step, and does not raise `OnDone`.
    void Clear();

private:
    void OnStepDone(const UIEnqueueFeedback* step);

    std::deque<Shared<UIEnqueueFeedback>> _queue;
};

}  // namespace Brantel::Vovezur
