#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/object.h"

/// The machinery behind `Task`. Nearly all of it is compiled once, in task_state.cpp.
namespace Brantel::Detail {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

/// Where the awaiters of a settled task join the queue of coroutines that are ready to resume.
enum class ResumeOrder { Next, Last };

class TaskWaiter {
public:
    virtual void OnSettled(ResumeOrder order) = 0;

protected:
    ~TaskWaiter() = default;
};

/// The outcome that a task's handles share.
class TaskState {
public:
    virtual ~TaskState();

    /// Succeeds, or ends with `failure`; does nothing and returns false if already settled.
    bool Settle(std::exception_ptr failure, ResumeOrder order);
    /// Returns only if the task succeeded.
    void RequireSuccess();

    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    bool errorObserved = false;
    int handles = 0;
    std::vector<TaskWaiter*> waiters;
};

template <class T>
class ValueState final : public TaskState {
public:
    std::optional<T> value;
};

/// A counted pointer to a `TaskState`.
class TaskStatePointer {
public:
    TaskStatePointer() = default;
    explicit TaskStatePointer(TaskState* state);
    TaskStatePointer(const TaskStatePointer& other);
    TaskStatePointer(TaskStatePointer&& other) noexcept;
    TaskStatePointer& operator=(TaskStatePointer other) noexcept;
    ~TaskStatePointer();

    TaskState* Get() const { return _state; }
    /// Throws `NullReferenceException` for an empty task.
    TaskState* operator->() const;

    template <class T>
    std::optional<T>& Value() const {
        return static_cast<ValueState<T>*>(operator->())->value;
    }

private:
    TaskState* _state = nullptr;
};

/// One running or suspended coroutine.
class Coroutine : private ObjectAttachment, private TaskWaiter {
public:
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept;

    /// Resumes the ready coroutines, and those that become ready meanwhile.
    static void ResumeReady();
    static bool AnyReady();
    /// Unwinds every suspended coroutine; returns false if there was none.
    static bool AbandonAll();

protected:
    Coroutine(TaskState* state, const Object* owner);
    ~Coroutine();

    TaskStatePointer _state;
    bool _returned = false;

private:
    friend class AwaiterBase;

    void OnOwnerDestroyed() override;
    void OnSettled(ResumeOrder order) override;
    void Suspend(std::coroutine_handle<> frame, TaskState& awaited);
    void StopWaiting();
    void Abandon();

    std::coroutine_handle<> _frame;
    TaskState* _awaited = nullptr;
    std::exception_ptr _failure;
    bool _running = true;
    bool _ownerGone = false;
    Coroutine* _older = nullptr;
    Coroutine* _newer = nullptr;
};

class AwaiterBase {
public:
    AwaiterBase(Coroutine& awaiting, TaskStatePointer awaited);

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> frame);
    void await_resume() const;

protected:
    Coroutine& _awaiting;
    TaskStatePointer _awaited;
};

template <class T>
class Awaiter : public AwaiterBase {
public:
    using AwaiterBase::AwaiterBase;

    T await_resume() const {
        _awaited->RequireSuccess();
        T& value = *_awaited.Value<T>();
        if constexpr (std::is_copy_constructible_v<T>) {
            if (_awaited->handles > 1) return value;
        }
        return std::move(value);
    }
};

}  // namespace Brantel::Detail
