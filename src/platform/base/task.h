#pragma once

#include <cstddef>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/cancellation.h"
#include "platform/base/errors.h"
#include "platform/base/task_state.h"

namespace Brantel {

class TimeSpan;

template <class T = void>
class Task;

namespace Detail {
template <class T>
class Promise;
}  // namespace Detail

/// A coroutine, or any other result that comes later. Main thread only.
///
/// - It starts at once and runs to its first real wait; it resumes inside `Scheduler::Pump`.
/// - The handle can be copied, stored, dropped, and awaited by many, also after the end. Each awaiter gets the same
///   value or exception. A failure that nobody looked at is logged when the last handle goes.
/// - A method of an `Object` (or a function whose first parameter is an `Object&`) never resumes once that object is
///   destroyed: its locals are unwound then and the task ends as cancelled.
/// - Take arguments by value. Never write a coroutine as a lambda with captures: they die with the lambda.
/// - C++ cannot await inside a `catch`: keep `std::current_exception()` and await after the block.
///
/// Any `Task<T>` converts to a `Task<>`. A default-constructed task is empty: it tests as false and throws if awaited.
template <>
class Task<void> {
public:
    using promise_type = Detail::Promise<void>;

    Task() = default;
    Task(std::nullptr_t) {}
    explicit Task(Detail::TaskStatePointer state) : _state(std::move(state)) {}

    explicit operator bool() const { return _state.Get() != nullptr; }
    bool operator==(const Task& other) const { return _state.Get() == other._state.Get(); }

    /// Finished in any way.
    bool IsCompleted() const { return _state->status != Detail::TaskStatus::Pending; }
    bool IsSucceeded() const { return _state->status == Detail::TaskStatus::Succeeded; }
    bool IsFaulted() const { return _state->status == Detail::TaskStatus::Faulted; }
    bool IsCanceled() const { return _state->status == Detail::TaskStatus::Canceled; }
    /// Not empty and not finished: the test for a stored task that later callers should join.
    bool IsPending() const { return *this && !IsCompleted(); }

    /// The exception that ended the task, or null. The failure then counts as handled.
    std::exception_ptr Error() const;
    /// Throws what ended the task, or `InvalidOperationException` while it is pending.
    void Result() const { _state->RequireSuccess(); }
    /// Keeps a failure of this task out of the log.
    void IgnoreFailure() const { _state->errorObserved = true; }

    /// Finishes when this task does, and never fails: `co_await task.Settled(); if (task.IsFaulted()) ...`
    Task<> Settled() const;

    const Detail::TaskStatePointer& State() const& { return _state; }
    Detail::TaskStatePointer State() && { return std::move(_state); }

protected:
    Detail::TaskStatePointer _state;
};

template <class T>
class Task : public Task<void> {
public:
    using promise_type = Detail::Promise<T>;

    Task() = default;
    Task(std::nullptr_t) {}
    explicit Task(Detail::TaskStatePointer state) : Task<void>(std::move(state)) {}

    /// The value of a finished task. Throws what ended it, or `InvalidOperationException` while it is pending.
    const T& Result() const {
        _state->RequireSuccess();
        return *_state.Value<T>();
    }
};

namespace Detail {

template <class T>
TaskState* NewTaskState() {
    if constexpr (std::is_void_v<T>) {
        return new TaskState;
    } else {
        return new ValueState<T>;
    }
}

/// Only tasks can be awaited, so nothing but the scheduler ever resumes a coroutine.
class PromiseBase : public Coroutine {
public:
    AwaiterBase await_transform(Task<> task) { return {*this, std::move(task).State()}; }

    template <class T>
        requires(!std::is_void_v<T>)
    Awaiter<T> await_transform(Task<T> task) {
        return {*this, std::move(task).State()};
    }

protected:
    using Coroutine::Coroutine;
};

template <class T>
class Promise final : public PromiseBase {
public:
    Promise() : PromiseBase(NewTaskState<T>(), nullptr) {}
    explicit Promise(const Object& owner, const auto&...) : PromiseBase(NewTaskState<T>(), &owner) {}

    Task<T> get_return_object() { return Task<T>(_state); }
    void return_value(T value) {
        _state.Value<T>().emplace(std::move(value));
        _returned = true;
    }
};

template <>
class Promise<void> final : public PromiseBase {
public:
    Promise() : PromiseBase(NewTaskState<void>(), nullptr) {}
    explicit Promise(const Object& owner, const auto&...) : PromiseBase(NewTaskState<void>(), &owner) {}

    Task<> get_return_object() { return Task<>(_state); }
    void return_void() { _returned = true; }
};

}  // namespace Detail

/// A task that is completed by hand. Copies complete the same task. The first completion wins and later ones return
/// false. Awaiters resume in the scheduler's next round, never inside the completing call.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(Detail::NewTaskState<T>()) {}

    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsCompleted() const { return _state->status != Detail::TaskStatus::Pending; }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return Settle(nullptr);
    }

    template <class Value = T>
        requires(!std::is_void_v<T>)
    bool TrySetResult(Value&& value) const {
        if (IsCompleted()) return false;
        _state.Value<T>().emplace(std::forward<Value>(value));
        return Settle(nullptr);
    }

    bool TrySetException(std::exception_ptr error) const { return Settle(std::move(error)); }
    template <std::derived_from<std::exception> Error>
    bool TrySetException(const Error& error) const {
        return Settle(std::make_exception_ptr(error));
    }
    bool TrySetCanceled() const { return TrySetException(TaskCanceledException()); }

private:
    bool Settle(std::exception_ptr error) const { return _state->Settle(std::move(error), Detail::ResumeOrder::Last); }

    Detail::TaskStatePointer _state;
};

Task<> CompletedTask();

template <class T>
Task<T> TaskFromResult(T value) {
    const TaskCompletionSource<T> source;
    source.TrySetResult(std::move(value));
    return source.GetTask();
}

/// Finishes in the next frame.
Task<> Yield();
/// Finishes after this frame has been drawn; when awaited at that point, after the next.
Task<> EndOfFrame();

/// Waits on the real-time clock, whatever the time scale, and at least until the next frame.
/// Ends with `TaskCanceledException` as soon as the token is cancelled.
Task<> Delay(TimeSpan span, CancellationToken token = {});
Task<> DelayMilliseconds(int milliseconds, CancellationToken token = {});

/// Waits for every task, then throws the first failure in list order, or else the first cancellation.
Task<> WhenAll(std::vector<Task<>> tasks);

/// The same, with the results in list order.
template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end()));
    std::vector<T> results;
    for (const Task<T>& task : tasks) {
        results.push_back(task.Result());
    }
    co_return results;
}

/// Waits until one task has finished in any way, and gives the index of the first finished one. It never fails.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

/// Ends as `task` does, or as cancelled if the token comes first. The task itself goes on.
Task<> WithCancellation(Task<> task, CancellationToken token);

template <class T>
    requires(!std::is_void_v<T>)
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    co_await WithCancellation(Task<>(task), std::move(token));
    co_return co_await std::move(task);
}

}  // namespace Brantel
