#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "platform/base/hold.h"

namespace Brantel {

class TimeSpan;

namespace Detail {
struct CancellationState;
}  // namespace Detail

/// Tells work that its result is no longer wanted. Cheap to copy, usable on any thread and after its source is gone.
/// The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool CanBeCanceled() const { return _state != nullptr; }
    bool IsCancellationRequested() const;
    /// Throws `OperationCanceledException`.
    void ThrowIfCancellationRequested() const;

    /// Runs `callback` inside `Cancel`, or at once if that has happened, unless the hold is released first.
    Hold Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationTokenSource;

    std::shared_ptr<Detail::CancellationState> _state;
};

/// Cancels its tokens on request, from the main thread. Copies are the same source. Destroying it cancels nothing.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    // No move, so that a source is never empty.
    CancellationTokenSource(const CancellationTokenSource&) = default;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = default;

    /// A source that is also cancelled when any of `parents` is.
    static CancellationTokenSource Linked(std::initializer_list<CancellationToken> parents);

    CancellationToken Token() const { return _token; }
    bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }

    /// Harmless when repeated. An exception from a callback is logged.
    void Cancel() const;
    /// Cancels after a span of real time, in place of any earlier such request.
    void CancelAfter(TimeSpan span) const;

    bool operator==(const CancellationTokenSource&) const = default;

private:
    CancellationToken _token;
};

}  // namespace Brantel
