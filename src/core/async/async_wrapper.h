#pragma once

#include <exception>
#include <functional>
#include <future>
#include <tuple>
#include <utility>

namespace Brantel {

/// Runs one call on a background thread and hands what it threw to the thread that joins it with `EndInvoke`.
class AsyncWrapperBase {
public:
    AsyncWrapperBase() = default;
    AsyncWrapperBase(const AsyncWrapperBase&) = delete;
    AsyncWrapperBase& operator=(const AsyncWrapperBase&) = delete;
    /// Joins a call still running, so that it never outlives the arguments it was given.
    virtual ~AsyncWrapperBase() {
        if (_asyncResult.valid()) _asyncResult.wait();
    }

    /// Waits for the call to end, then rethrows its failure, if it had one.
    void EndInvoke() {
        if (_asyncResult.valid()) _asyncResult.get();
        if (Error) std::rethrow_exception(Error);
    }

    /// What the call threw; read it only after `EndInvoke`.
    std::exception_ptr Error;

protected:
    /// `completed`, if given, runs on the background thread once the call has ended, failed or not.
    void Start(std::function<void()> completed) {
        _asyncResult = std::async(std::launch::async, [this, completed = std::move(completed)] {
            try {
                _asyncMethod();
            } catch (...) {
                Error = std::current_exception();
            }
            if (completed) completed();
        });
    }

    std::function<void()> _asyncMethod;

private:
    std::future<void> _asyncResult;
};

/// `AsyncWrapper<T>` or `AsyncWrapper<T1, T2>`: a call of that many arguments. The caller leaves the arguments alone
/// until `EndInvoke` returns.
template <class... Args>
class AsyncWrapper : public AsyncWrapperBase {
public:
    explicit AsyncWrapper(std::function<void(Args...)> method) : _method(std::move(method)) {
        _asyncMethod = [this] { std::apply(_method, _arguments); };
    }

    void BeginInvoke(Args... arguments, std::function<void()> completed = nullptr) {
        Error = nullptr;
        _arguments = std::tuple<Args...>(std::move(arguments)...);
        Start(std::move(completed));
    }

private:
    std::function<void(Args...)> _method;
    std::tuple<Args...> _arguments;
};

namespace ThreadUtility {

/// Does nothing: the main thread is never held up on purpose.
inline void BlockMainThread([[maybe_unused]] float seconds) {}

}  // namespace ThreadUtility
}  // namespace Brantel
