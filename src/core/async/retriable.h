#pragma once

#include <functional>
#include <utility>

#include "core/async/deferred.h"
#include "platform/scene/component.h"

namespace Brantel {

/// Pauses a routine until all the promises are settled.
template <class... Promises>
Wait WaitForPromise(Promises... promises) {
    return Wait::While([promises...] { return (promises.Pending() || ...); });
}

/// A deferred result that a routine of its own settles. It must outlive that routine.
template <class T, class E>
class RunnableDeferred : public Deferred<T, E> {
public:
    virtual ~RunnableDeferred() = default;

    void Handle(Component& handler) { handler.StartRoutine(Sequence()); }

    Promise<T, E> HandleAndReturn(Component& handler) {
        Handle(handler);
        return *this;
    }

protected:
    virtual Routine Sequence() = 0;
};

/// What starts routines that are resumed once a frame.
using IRoutineHandler = Component;

/// Repeats an operation while it fails with an error worth retrying: `maxRetries` + 2 attempts at most.
template <class T, class E>
struct Retriable {
    static constexpr int DefaultMaxRetries = 3;

    /// Makes an attempt; it is given the component whose routine retries.
    using PromiseMaker = std::function<Promise<T, E>(IRoutineHandler& handler)>;
    using PromiseMakerWithoutHandler = std::function<Promise<T, E>()>;
    /// Whether an error is worth another attempt.
    using RetryErrorChecker = std::function<bool(const E&)>;
    using RetryErrorLogger = std::function<void(const E&)>;

    static Retriable Make(PromiseMaker makePromise, RetryErrorChecker retryErrorChecker,
                          int maxRetries = DefaultMaxRetries, RetryErrorLogger retryErrorLogger = nullptr) {
        return {maxRetries, std::move(makePromise), std::move(retryErrorChecker), std::move(retryErrorLogger)};
    }

    static Retriable Make(PromiseMakerWithoutHandler makePromise, RetryErrorChecker retryErrorChecker,
                          int maxRetries = DefaultMaxRetries, RetryErrorLogger retryErrorLogger = nullptr) {
        return Make([makePromise = std::move(makePromise)](Component&) { return makePromise(); },
                    std::move(retryErrorChecker), maxRetries, std::move(retryErrorLogger));
    }

    /// Runs as a routine of `handler`.
    Promise<T, E> Execute(Component& handler) const {
        const Deferred<T, E> outcome;
        handler.StartRoutine(Attempt(*this, outcome, &handler));
        return outcome;
    }

    Promise<T, E> HandleAndReturn(Component& handler) const { return Execute(handler); }

    int maxRetries = DefaultMaxRetries;
    PromiseMaker makePromise;
    RetryErrorChecker retryErrorChecker;
    /// Optional.
    RetryErrorLogger retryErrorLogger;

private:
    // The routine belongs to `handler` and ends with it, so the pointer is good for as long as it runs.
    static Routine Attempt(Retriable config, Deferred<T, E> outcome, Component* handler) {
        for (int retries = 0; outcome.Pending(); ++retries) {
            const Promise<T, E> promise = config.makePromise(*handler);
            co_await WaitForPromise(promise);
            if (promise.Resolved()) {
                outcome.Resolve(promise.Value());
            } else if (retries > config.maxRetries || !config.retryErrorChecker(promise.Error())) {
                outcome.Reject(promise.Error());
            } else if (config.retryErrorLogger) {
                config.retryErrorLogger(promise.Error());
            }
        }
    }
};

}  // namespace Brantel
