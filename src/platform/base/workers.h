#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/task.h"

namespace Brantel {

namespace Detail {

/// Made and destroyed on the main thread; only `Execute` runs on a worker.
class Job {
public:
    virtual ~Job() = default;
    virtual void Execute() = 0;
    virtual void Deliver() = 0;
};

/// Jobs of the same non-null lane run one at a time, in order. A job that `waitsOnPeer` may block for as long as
/// another program takes to answer.
void SubmitJob(std::unique_ptr<Job> job, const void* lane, bool waitsOnPeer = false);
void RunDeferredJobs();
void StopWorkers();

template <class Work>
class FunctionJob final : public Job {
public:
    using Result = std::invoke_result_t<Work&>;
    static_assert(!std::is_base_of_v<Task<>, Result>, "Coroutines run on the main thread only");

    static Task<Result> Submit(Work work, const void* lane, bool waitsOnPeer = false) {
        std::unique_ptr<Job> job(new FunctionJob(std::move(work)));
        Task<Result> task = static_cast<FunctionJob&>(*job)._source.GetTask();
        SubmitJob(std::move(job), lane, waitsOnPeer);
        return task;
    }

private:
    explicit FunctionJob(Work work) : _work(std::move(work)) {}

    void Execute() override {
        try {
            if constexpr (std::is_void_v<Result>) {
                _work();
            } else {
                _result.emplace(_work());
            }
        } catch (...) {
            _error = std::current_exception();
        }
    }

    void Deliver() override {
        if (_error) {
            _source.TrySetException(_error);
        } else if constexpr (std::is_void_v<Result>) {
            _source.TrySetResult();
        } else {
            _source.TrySetResult(std::move(*_result));
        }
    }

    Work _work;
    TaskCompletionSource<Result> _source;
    std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> _result;
    std::exception_ptr _error;
};

}  // namespace Detail

/// Background threads for work that blocks. The work captures by value all that it needs, since it may outlive the
/// coroutine that waits for it, and touches no game state and no task.
namespace Workers {

/// From the main thread. The task gets the function's result or exception.
template <class Work>
auto Run(Work work) {
    return Detail::FunctionJob<Work>::Submit(std::move(work), nullptr);
}

/// For work that waits on another program, such as a network transfer, which may never answer. It is a job like any
/// other unless peers are allowed to hang.
template <class Work>
auto RunWaitingOnPeer(Work work) {
    return Detail::FunctionJob<Work>::Submit(std::move(work), nullptr, /*waitsOnPeer=*/true);
}

/// When on, no threads are used: each `Scheduler::Pump` first runs the jobs given so far, in order. Results then
/// arrive in the same order and frame on every run.
void SetDeterministic(bool deterministic);
bool IsDeterministic();

/// When on, jobs that wait on a peer run on threads of their own even while deterministic, and a `Scheduler::Pump`
/// waits only for the others. A peer that never answers then leaves the frames going, and with them the clocks that
/// end its wait, while all other work still finishes in the frame and order that it would without the peer.
void SetPeersMayHang(bool mayHang);
bool PeersMayHang();

/// Blocks until every job given so far has run. Results still arrive in the next `Scheduler::Pump`.
void WaitUntilIdle();

/// True while the program is shutting down and waits for the workers: a long job should give up.
bool IsStopping();

}  // namespace Workers

/// The main thread's time on work that runs beside the frames when the workers are free, but that it runs itself or
/// waits for while they are deterministic, to keep their pace. A timed frame can take it out, since the game does not
/// spend it there, and say what a long frame waited on.
namespace PacedWaits {

enum class Kind : std::uint8_t { DiskJobs, PeerJobs, Ping, Flush, Engagement };
inline constexpr int kKinds = 5;

void Add(Kind kind, std::chrono::steady_clock::duration span);
/// Since the start of the program.
std::chrono::steady_clock::duration Total(Kind kind);
std::chrono::steady_clock::duration Total();
std::string_view NameOf(Kind kind);

/// The longest job that the main thread ran itself since the last call, by its type's mangled name (null if none).
struct LongestJob {
    const char* type = nullptr;
    std::chrono::steady_clock::duration span{};
};
LongestJob TakeLongestJob();

/// Adds the time from its making to its end.
class Timed {
public:
    explicit Timed(Kind kind) : _kind(kind), _start(std::chrono::steady_clock::now()) {}
    ~Timed() { Add(_kind, std::chrono::steady_clock::now() - _start); }
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

private:
    Kind _kind;
    std::chrono::steady_clock::time_point _start;
};

}  // namespace PacedWaits

/// Runs its jobs in the background one at a time, in the order given. They still run if it is destroyed first.
class SerialWorker {
public:
    SerialWorker() = default;
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    template <class Work>
    auto Run(Work work) {
        return Detail::FunctionJob<Work>::Submit(std::move(work), this);
    }

    /// Blocks until its jobs have run.
    void Flush();
};

}  // namespace Brantel
