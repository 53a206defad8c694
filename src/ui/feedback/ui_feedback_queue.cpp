/*
 * Runs steps in order by letting the end of one start the next. The running step stays at the
 * front until it reports done; it is then erased and `Execute` is called again, until an empty
 * queue raises the queue's own `OnDone`.
 */
#include "ui/feedback/ui_feedback_queue.h"

#include <algorithm>
#include <utility>

namespace Brantel::Vovezur {

void UIEnqueueFeedback::Terminate() {
    Dismiss();
    NotifyDone();
}

void UIFeedbackQueue::Enqueue(Shared<UIEnqueueFeedback> step) {
    // The capture is a raw pointer because a shared one, stored in the step's own event, would
    // make the step keep itself alive.
    step->OnDone.Add(this, [this, done = step.Get()] { OnStepDone(done); });
    _queue.push_back(std::move(step));
}

void UIFeedbackQueue::Execute() {
    if (_queue.empty()) return OnDone();
    // The copy keeps alive a step that finishes inside this call.
    const Shared<UIEnqueueFeedback> step = _queue.front();
    step->Execute();
}

void UIFeedbackQueue::Clear() {
    for (const Shared<UIEnqueueFeedback>& step : std::exchange(_queue, {})) {
        step->OnDone.RemoveAll(this);
    }
}

void UIFeedbackQueue::OnStepDone(const UIEnqueueFeedback* step) {
    const auto found = std::ranges::find(_queue, step, &Shared<UIEnqueueFeedback>::Get);
    (*found)->OnDone.RemoveAll(this);
    _queue.erase(found);
    Execute();
}

}  // namespace Brantel::Vovezur
