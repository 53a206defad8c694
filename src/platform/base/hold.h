#pragma once

#include <functional>
#include <utility>

#include "platform/base/object.h"

namespace Brantel {

namespace Detail {

/// Logs the exception being handled, which came out of a clean-up action.
void ReportCleanupFailure() noexcept;

/// Marks the unwinding of a coroutine whose owner is gone. Its clean-up actions then find the owner's widgets
/// destroyed, which is expected and not reported.
class AbandonScope {
public:
    AbandonScope();
    ~AbandonScope();
    AbandonScope(const AbandonScope&) = delete;
    AbandonScope& operator=(const AbandonScope&) = delete;
};

}  // namespace Detail

/// Runs an action on every way out of a scope: `const ScopeExit reset([&] { _busy = false; });`.
/// An exception from the action is logged.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    ~ScopeExit() {
        try {
            if (_armed) _action();
        } catch (...) {
            Detail::ReportCleanupFailure();
        }
    }

    void Dismiss() { _armed = false; }

private:
    Action _action;
    bool _armed = true;
};

/// Keeps something in force (an overlay, a lock, a registration) until it is released or goes out of scope.
/// It can be moved, stored and returned.
class [[nodiscard]] Hold {
public:
    Hold() = default;
    explicit Hold(std::function<void()> release);
    /// The action is skipped if `owner` is destroyed first, so it may capture the owner's `this`.
    Hold(const Object* owner, std::function<void()> release);
    Hold(Hold&& other) noexcept;
    Hold& operator=(Hold&& other) noexcept;
    ~Hold();

    /// Runs the action now, once. An exception from it is logged.
    void Release() noexcept;
    /// Forgets the action without running it.
    void Dismiss() { _release = nullptr; }
    explicit operator bool() const { return static_cast<bool>(_release); }

private:
    std::function<void()> _release;
    ObjectHandle _owner;
};

}  // namespace Brantel
