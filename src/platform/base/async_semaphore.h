#pragma once

#include <memory>

#include "platform/base/task.h"

namespace Brantel {

/// Lets a limited number of tasks in at a time, first come first served:
/// `const Hold slot = co_await semaphore.Acquire(token);`
class AsyncSemaphore {
public:
    explicit AsyncSemaphore(int slots = 1);
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

    /// The slot is taken for as long as the hold lives, which may be longer than the semaphore does.
    [[nodiscard]] Task<Hold> Acquire(CancellationToken token = {}) const;
    int FreeSlots() const;

private:
    struct State;

    std::shared_ptr<State> _state;
};

}  // namespace Brantel
