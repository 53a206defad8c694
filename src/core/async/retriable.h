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

    Promise<T, E> HandleAndReturn(Component& handler) {
        handler.StartRoutine(Sequence());
        return *this;
    }

protected:
    virtual Routine Sequence() = 0;
};

/// Repeats an operation while it fails with an error worth retrying: `maxRetries` + 2 attempts at most.
template <class T, class E>
struct Retriable {
    static constexpr int kDefaultMaxRetries = 3;

    /// Runs as a routine of `handler`.
    Promise<T, E> Execute(Component& handler) const {
        const Deferred<T, E> outcome;
        handler.StartRoutine(Attempt(*this, outcome));
        return outcome;
    }

    std::function<Promise<T, E>()> makePromise;
    std::function<bool(const E&)> retryErrorChecker;
    int maxRetries = kDefaultMaxRetries;
    /// Optional.
    std::function<void(const E&)> retryErrorLogger;

private:
    static Routine Attempt(Retriable config, Deferred<T, E> outcome) {
        for (int retries = 0; outcome.Pending(); ++retries) {
            const Promise<T, E> promise = config.makePromise();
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
