#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/base/task.h"

namespace Brantel {

enum class ContentStatus { None, Succeeded, Failed };

/// One operation of `AddressableContent`. It never finishes inside the call that started it, and its task never fails:
/// a failure shows as `ContentStatus::Failed` with an empty result, and with the error that caused it when there was
/// one. Copies refer to the same operation.
template <class T>
class ContentHandle {
public:
    /// An invalid handle.
    ContentHandle() = default;
    static ContentHandle Begin() { return ContentHandle(std::make_shared<State>()); }

    /// Started and not released.
    bool IsValid() const { return _state && !_state->isReleased; }
    bool IsDone() const { return Status() != ContentStatus::None; }
    ContentStatus Status() const { return _state ? _state->status : ContentStatus::None; }
    /// Exactly 1 when done.
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    /// Empty unless the operation has succeeded and the handle is valid.
    T Result() const { return _state ? _state->result : T(); }
    /// What made the operation fail, or null.
    std::exception_ptr OperationException() const { return _state ? _state->error : nullptr; }

    /// Gives `Result()` once the operation is done.
    Task<T> GetTask() const { return ResultWhenDone(*this); }

    /// Lets go of the result, so that an asset that nobody else holds can be unloaded. Harmless when repeated.
    void Release() const {
        if (!_state) return;
        _state->isReleased = true;
        _state->result = T();
    }

    /// For whoever began the operation.
    void Succeed(T result) const {
        if (IsValid()) _state->result = std::move(result);
        Finish(ContentStatus::Succeeded);
    }
    void Fail(std::exception_ptr error = nullptr) const {
        _state->error = std::move(error);
        Finish(ContentStatus::Failed);
    }

private:
    struct State {
        ContentStatus status = ContentStatus::None;
        bool isReleased = false;
        T result{};
        std::exception_ptr error;
        TaskCompletionSource<> done;
    };

    explicit ContentHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    static Task<T> ResultWhenDone(ContentHandle handle) {
        if (handle._state) co_await handle._state->done.GetTask();
        co_return handle.Result();
    }

    void Finish(ContentStatus status) const {
        _state->status = status;
        _state->done.TrySetResult();
    }

    std::shared_ptr<State> _state;
};

}  // namespace Brantel
