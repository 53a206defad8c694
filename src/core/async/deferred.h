#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace Brantel {

enum class PromiseState { Pending, Rejected, Resolved };

/// What every promise and wait group tells, whatever its value and error: its state, and a handler for its settling.
class IPromise {
public:
    using UntypedHandler = std::function<void(const IPromise&)>;

    virtual ~IPromise() = default;

    virtual PromiseState State() const = 0;
    bool Pending() const { return State() == PromiseState::Pending; }
    bool Rejected() const { return State() == PromiseState::Rejected; }
    bool Resolved() const { return State() == PromiseState::Resolved; }

    /// Runs the handler now if the promise is settled, else when it is, with the promise itself.
    virtual void Then(UntypedHandler handler) const = 0;
};

/// A result that is settled once, on the main thread, and tells its handlers at that moment. Copies share the result.
/// A failure is a value here; code that can await uses `Task`.
template <class T = std::monostate, class E = std::monostate>
class Promise : public IPromise {
public:
    using Handler = std::function<void(const Promise&)>;

    PromiseState State() const override { return _result->state; }
    const T& Value() const { return _result->value; }
    const E& Error() const { return _result->error; }

    /// Runs the handler now if the promise is settled, else when it is. An untyped handler given here takes this way
    /// too, and is given the same promise.
    template <std::invocable<const Promise&> Callable>
    void Then(Callable handler) const {
        if (Pending()) {
            _result->handlers.emplace_back(std::move(handler));
        } else {
            handler(*this);
        }
    }

    void Then(UntypedHandler handler) const override {
        Then([handler = std::move(handler)](const Promise& promise) { handler(promise); });
    }

protected:
    Promise() = default;

    void Settle(PromiseState state, T value, E error) const {
        if (!Pending()) return;
        const Promise kept = *this;
        const std::vector<Handler> handlers = std::move(_result->handlers);
        *_result = {state, std::move(value), std::move(error)};
        for (const Handler& handler : handlers) {
            handler(kept);
        }
    }

private:
    struct Result {
        PromiseState state = PromiseState::Pending;
        T value{};
        E error{};
        std::vector<Handler> handlers;
    };

    std::shared_ptr<Result> _result = std::make_shared<Result>();
};

/// The side of a promise that settles it. Only the first call counts; an exception from a handler reaches the caller.
template <class T = std::monostate, class E = std::monostate>
class Deferred : public Promise<T, E> {
public:
    Deferred() = default;

    void Resolve(T value = {}) const { this->Settle(PromiseState::Resolved, std::move(value), {}); }
    void Reject(E error = {}) const { this->Settle(PromiseState::Rejected, {}, std::move(error)); }
};

/// Rejects with the first member that does. Resolves when all have, but never before its first `Then`, so that members
/// can be added one by one.
template <class E>
class WaitGroup final : public IPromise {
public:
    using Result = Promise<std::monostate, E>;

    WaitGroup() = default;

    template <class T>
    void Add(const Promise<T, E>& promise) {
        ++_group->pending;
        promise.Then([group = _group](const Promise<T, E>& settled) {
            --group->pending;
            if (settled.Rejected()) group->deferred.Reject(settled.Error());
            group->ResolveIfDrained();
        });
    }

    /// Stages the group: it resolves once every member has. A handler that would take any promise takes the untyped
    /// form below.
    template <class Callable>
        requires(std::invocable<Callable, const Result&> && !std::invocable<Callable, const IPromise&>)
    void Then(Callable handler) const {
        _group->staged = true;
        _group->ResolveIfDrained();
        _group->deferred.Then(std::move(handler));
    }

    /// Stages the group as the typed form does, and gives the handler the group itself.
    void Then(UntypedHandler handler) const override {
        // Weak, since the group's own result keeps the handler: a group that never settles would else never go.
        _group->staged = true;
        _group->ResolveIfDrained();
        _group->deferred.Then([weak = std::weak_ptr(_group), handler = std::move(handler)](const Result&) {
            if (const auto group = weak.lock()) handler(WaitGroup(group));
        });
    }

    PromiseState State() const override { return _group->deferred.State(); }
    const E& Error() const { return _group->deferred.Error(); }
    const Result& Outcome() const { return _group->deferred; }

private:
    struct Group;

    explicit WaitGroup(std::shared_ptr<Group> group) : _group(std::move(group)) {}

    struct Group {
        void ResolveIfDrained() const {
            if (staged && pending < 1) deferred.Resolve();
        }

        Deferred<std::monostate, E> deferred;
        bool staged = false;
        int pending = 0;
    };

    std::shared_ptr<Group> _group = std::make_shared<Group>();
};

}  // namespace Brantel
