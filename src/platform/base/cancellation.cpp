/*
 * Carries a cancel request from a source to the callbacks registered on its tokens. Source and
 * tokens share one state, which holds the flag, the callbacks, the links to parents and the timer.
 * Cancelling sets the flag once and then drains the callbacks, each outside the lock.
 */
#include "platform/base/cancellation.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/base/scheduler.h"

namespace Brantel {

struct Detail::CancellationState {
    using Callbacks = std::map<std::uint64_t, std::function<void()>>;

    std::atomic<bool> requested = false;
    std::mutex mutex;
    Callbacks callbacks;
    std::uint64_t nextId = 0;
    std::vector<Hold> parentRegistrations;
    Hold timer;

    // Ids only grow, so the first entry is the oldest registration. The entry leaves the map under
    // the lock and is run by the caller without it.
    Callbacks::node_type TakeFirst() {
        const std::lock_guard lock(mutex);
        return callbacks.empty() ? Callbacks::node_type() : callbacks.extract(callbacks.begin());
    }

    // Returning the node lets the callback's captures be destroyed after the lock is released. An
    // id that has already run gives an empty node.
    Callbacks::node_type Take(std::uint64_t id) {
        const std::lock_guard lock(mutex);
        return callbacks.extract(id);
    }
};

namespace {

using Detail::CancellationState;

void CancelState(const std::weak_ptr<CancellationState>& weakState) {
    const auto state = weakState.lock();
    if (!state || state->requested.exchange(true)) return;
    // One at a time, since a callback may release the registration of a later one.
    while (const auto callback = state->TakeFirst()) {
        Diagnostics::Guard(callback.mapped());
    }
}

}  // namespace

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->requested;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

Hold CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    std::unique_lock lock(_state->mutex);
    // Checked under the lock so that no callback is missed: if the flag is set just after this,
    // TakeFirst has to wait and then finds the new entry.
    if (_state->requested) {
        lock.unlock();
        callback();
        return {};
    }
    const std::uint64_t id = _state->nextId++;
    _state->callbacks.emplace(id, std::move(callback));
    return Hold([state = _state, id] { state->Take(id); });
}

CancellationTokenSource::CancellationTokenSource() {
    _token._state = std::make_shared<CancellationState>();
}

CancellationTokenSource CancellationTokenSource::Linked(std::initializer_list<CancellationToken> parents) {
    const CancellationTokenSource source;
    const auto& state = source._token._state;
    for (const CancellationToken& parent : parents) {
        // If a parent is already cancelled, this runs at once and the new source starts out
        // cancelled.
        state->parentRegistrations.push_back(parent.Register([weak = std::weak_ptr(state)] { CancelState(weak); }));
    }
    return source;
}

void CancellationTokenSource::Cancel() const {
    CancelState(_token._state);
}

void CancellationTokenSource::CancelAfter(TimeSpan span) const {
    // The state owns the timer, so a strong pointer here would keep both alive in a cycle.
    _token._state->timer = Scheduler::After(span, [weak = std::weak_ptr(_token._state)] { CancelState(weak); });
}

}  // namespace Brantel
