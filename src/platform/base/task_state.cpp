/*
 * Moves each coroutine between three states: running, listed as a waiter on the task it awaits, or
 * in the ready queue. Settling a task only queues its waiting coroutines; `ResumeReady` runs them.
 * When a coroutine ends, its promise's destructor settles its task, which readies the next ones in
 * turn. A linked list of all live coroutines lets `AbandonAll` find those that are suspended.
 * Queue, list and handle counts have no locks, so they belong to one thread.
 */
#include "platform/base/task_state.h"

#include <algorithm>
#include <deque>

#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"

namespace Brantel::Detail {
namespace {

std::deque<Coroutine*>& ReadyQueue() {
    static auto* const queue = new std::deque<Coroutine*>;  // Never destroyed: static objects own coroutines too.
    return *queue;
}

Coroutine* newestCoroutine = nullptr;

}  // namespace

TaskState::~TaskState() {
    if (status == TaskStatus::Faulted && !errorObserved) Diagnostics::Exception(error);
}

bool TaskState::Settle(std::exception_ptr failure, ResumeOrder order) {
    if (status != TaskStatus::Pending) return false;
    error = std::move(failure);
    if (!error) {
        status = TaskStatus::Succeeded;
    } else {
        status = ExceptionAs<OperationCanceledException>(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    }

    std::vector<TaskWaiter*> waiting = std::exchange(waiters, {});
    // For waiters A and B, B goes to the front first and then A, so the queue starts with A, B.
    if (order == ResumeOrder::Next) std::reverse(waiting.begin(), waiting.end());  // Each jumps the queue.
    for (TaskWaiter* waiter : waiting) {
        waiter->OnSettled(order);
    }
    return true;
}

void TaskState::RequireSuccess() {
    if (status == TaskStatus::Succeeded) return;
    if (status == TaskStatus::Pending) throw InvalidOperationException("The task has not finished.");
    errorObserved = true;
    std::rethrow_exception(error);
}

TaskStatePointer::TaskStatePointer(TaskState* state) : _state(state) {
    if (_state != nullptr) ++_state->handles;
}

TaskStatePointer::TaskStatePointer(const TaskStatePointer& other) : TaskStatePointer(other._state) {}

TaskStatePointer::TaskStatePointer(TaskStatePointer&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}

// The old state leaves with the by-value parameter, which also makes self-assignment harmless.
TaskStatePointer& TaskStatePointer::operator=(TaskStatePointer other) noexcept {
    std::swap(_state, other._state);
    return *this;
}

TaskStatePointer::~TaskStatePointer() {
    if (_state != nullptr && --_state->handles == 0) delete _state;
}

TaskState* TaskStatePointer::operator->() const {
    if (_state == nullptr) throw NullReferenceException("The task is empty.");
    return _state;
}

Coroutine::Coroutine(TaskState* state, const Object* owner)
    : _state(state), _older(std::exchange(newestCoroutine, this)) {
    if (_older != nullptr) _older->_newer = this;
    if (owner == nullptr) return;
    // With an owner already destroyed, the body still runs up to its first wait, where `Suspend`
    // unwinds it.
    _ownerGone = owner->IsDestroyed();
    if (!_ownerGone) AttachTo(*owner);
}

// The task settles only here, after the locals are gone, so that its awaiters find all its holds released.
Coroutine::~Coroutine() {
    Detach();
    if (_older != nullptr) _older->_newer = _newer;
    (_newer != nullptr ? _newer->_older : newestCoroutine) = _older;
    // Neither a return nor an exception means that the frame was destroyed while suspended.
    if (!_returned && !_failure) _failure = std::make_exception_ptr(TaskCanceledException());
    _state->Settle(_failure, ResumeOrder::Next);
}

void Coroutine::unhandled_exception() noexcept {
    _failure = std::current_exception();
}

void Coroutine::Suspend(std::coroutine_handle<> frame, TaskState& awaited) {
    _frame = frame;
    // `Abandon` destroys the frame and this object with it, so nothing may touch a member
    // afterwards.
    if (_ownerGone) {
        Abandon();
        return;
    }
    _running = false;
    _awaited = &awaited;
    awaited.waiters.push_back(this);
}

void Coroutine::OnSettled(ResumeOrder order) {
    _awaited = nullptr;
    ReadyQueue().insert(order == ResumeOrder::Next ? ReadyQueue().begin() : ReadyQueue().end(), this);
}

void Coroutine::OnOwnerDestroyed() {
    _ownerGone = true;
    // A running coroutine cannot be destroyed under its own feet; the flag ends it at its next
    // wait.
    if (!_running) Abandon();
}

void Coroutine::StopWaiting() {
    // `_awaited` tells which list holds this coroutine: set, the awaited task's waiters; null, at
    // most the ready queue. A pointer left in either would dangle.
    if (_awaited != nullptr) {
        std::erase(std::exchange(_awaited, nullptr)->waiters, static_cast<TaskWaiter*>(this));
    } else {
        std::erase(ReadyQueue(), this);
    }
}

void Coroutine::Abandon() {
    StopWaiting();
    _running = true;  // One of its locals may be what keeps the owner alive.
    const AbandonScope scope;
    _frame.destroy();
}

void Coroutine::ResumeReady() {
    while (AnyReady()) {
        Coroutine* next = ReadyQueue().front();
        // Popped before resuming, because the coroutine may finish and be gone when `resume`
        // returns.
        ReadyQueue().pop_front();
        next->_running = true;
        next->_frame.resume();
    }
}

bool Coroutine::AnyReady() {
    return !ReadyQueue().empty();
}

bool Coroutine::AbandonAll() {
    for (bool any = false;; any = true) {
        // Starts over from the newest each time, since unwinding one coroutine can remove others
        // from the list.
        Coroutine* suspended = newestCoroutine;
        while (suspended != nullptr && suspended->_running) {
            suspended = suspended->_older;
        }
        if (suspended == nullptr) return any;
        suspended->Abandon();
    }
}

AwaiterBase::AwaiterBase(Coroutine& awaiting, TaskStatePointer awaited)
    : _awaiting(awaiting), _awaited(std::move(awaited)) {}

bool AwaiterBase::await_ready() const {
    // If the owner is gone, even a finished task counts as not ready, so that `Suspend` gets to
    // unwind the coroutine.
    return !_awaiting._ownerGone && _awaited->status != TaskStatus::Pending;
}

void AwaiterBase::await_suspend(std::coroutine_handle<> frame) {
    _awaiting.Suspend(frame, *_awaited.operator->());
}

void AwaiterBase::await_resume() const {
    _awaited->RequireSuccess();
}

}  // namespace Brantel::Detail
