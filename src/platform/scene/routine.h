#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Brantel {

/// What a routine pauses for: `co_await Wait::Seconds(0.5f);`. Every wait but `EndOfFrame` is looked at once a frame,
/// after the updates, from the next frame on.
class Wait {
public:
    static Wait Frame() { return {}; }
    /// After this frame is drawn; asked for during that phase, after the next.
    static Wait EndOfFrame();
    /// Scaled time, which stands still in a pause.
    static Wait Seconds(float seconds);
    static Wait RealSeconds(float seconds);
    /// These two do not pause at all when the condition is already met.
    static Wait Until(std::function<bool()> condition);
    static Wait While(std::function<bool()> condition);

    bool IsForEndOfFrame() const { return _kind == Kind::EndOfFrame; }
    bool IsNeedless() const { return _kind == Kind::Condition && _condition(); }
    /// Whether its time has come or its condition holds. Always true of the two frame waits.
    bool IsOver() const;

private:
    enum class Kind { Frame, EndOfFrame, ScaledTime, UnscaledTime, Condition };

    Kind _kind = Kind::Frame;
    double _until = 0.0;
    std::function<bool()> _condition;
};

/// Refers to a routine that was started. It may be empty, and may outlive the routine.
class RoutineHandle {
public:
    struct State;

    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<State> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// Unwinds the routine where it is paused. Called from inside the routine, it takes effect at the next pause.
    void Stop();

private:
    std::weak_ptr<State> _state;
};

/// A coroutine that is stepped by the frame loop. It does nothing until it is handed to `Component::StartRoutine` or
/// `StartGlobalRoutine`, awaited by another routine, or stepped by hand. It takes its arguments by value, and may await
/// a `Wait`, a `Routine`, a `RoutineHandle` or a `Task` (whose result or exception it then gets).
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs up to the next pause, whether or not the current wait is over. Returns false once the routine has ended.
    /// An exception ends the routine and reaches the caller.
    bool Step();
    bool IsDone() const { return !_frame || _frame.done(); }
    /// What the routine last paused for. It must not be done.
    const Wait& CurrentWait() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
    void Resume();
    void RethrowFailure();

    std::coroutine_handle<promise_type> _frame;
};

class Routine::promise_type {
public:
    struct Pause {
        bool isNeedless;

        bool await_ready() const noexcept { return isNeedless; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    template <class Work>
    struct PauseForResult : Pause {
        Work work;

        auto await_resume() const { return work.Result(); }
    };

    struct Call : Pause {
        promise_type& caller;

        void await_resume() const { std::exchange(caller._callee, Routine()).RethrowFailure(); }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }

    Pause await_transform(Wait wait);
    Pause await_transform(RoutineHandle other);
    Call await_transform(Routine callee);

    template <class Work>
        requires requires(const Work& work) { work.IsCompleted(); }
    PauseForResult<Work> await_transform(Work work) {
        return {await_transform(Wait::Until([work] { return work.IsCompleted(); })), work};
    }

private:
    friend class Routine;

    Wait _wait;
    Routine _callee;
    std::exception_ptr _failure;
};

/// Starts a routine that no component owns, running it up to its first pause. It must not rely on anything that can
/// be destroyed meanwhile, other than through a `Ref`.
RoutineHandle StartGlobalRoutine(Routine routine);

}  // namespace Brantel
