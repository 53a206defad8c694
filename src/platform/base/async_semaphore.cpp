/*
 * Hands out a counted set of slots in the order they were asked for. Acquire queues a turn and
 * then serves the queue; releasing a Hold gives its slot back and serves the queue again.
 */
#include "platform/base/async_semaphore.h"

#include <deque>

namespace Brantel {

struct AsyncSemaphore::State : std::enable_shared_from_this<State> {
    int freeSlots = 0;
    std::deque<TaskCompletionSource<Hold>> waiting;

    void HandOutSlots() {
        while (freeSlots > 0 && !waiting.empty()) {
            const TaskCompletionSource<Hold> turn = std::move(waiting.front());
            waiting.pop_front();
            // A turn cancelled while it queued is already completed, so it is dropped before it
            // can use up a slot.
            if (turn.IsCompleted()) continue;
            --freeSlots;
            turn.TrySetResult(Hold([self = shared_from_this()] {
                ++self->freeSlots;
                self->HandOutSlots();
            }));
        }
    }
};

AsyncSemaphore::AsyncSemaphore(int slots) : _state(std::make_shared<State>()) {
    _state->freeSlots = slots;
}

Task<Hold> AsyncSemaphore::Acquire(CancellationToken token) const {
    const TaskCompletionSource<Hold> turn;
    const Hold registration = token.Register([turn] { turn.TrySetCanceled(); });
    _state->waiting.push_back(turn);
    _state->HandOutSlots();
    co_return co_await turn.GetTask();
}

int AsyncSemaphore::FreeSlots() const {
    return _state->freeSlots;
}

}  // namespace Brantel
