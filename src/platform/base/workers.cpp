/*
 * Runs jobs on up to sixteen threads, or in turn on the thread that asks for it when
 * deterministic. A job enters `_jobs`, is executed by `RunOne`, moves to `_finished`, and is
 * handed over by a `DeliverOne` posted to the scheduler. One mutex guards both lists and is
 * released while a job executes or delivers, and `_changed` wakes whoever waits for either list or
 * for the threads' exit. The functions at the end pass calls to the one pool and keep the totals
 * of paced time.
 */
#include "platform/base/workers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <vector>

#include "platform/base/scheduler.h"

namespace Brantel {
namespace {

/// Jobs mostly wait for the disk or the network, so there may be more threads than cores.
constexpr std::size_t kMaxThreads = 16;

class WorkerPool {
public:
    // These three are atomic because `Workers` reads them without taking the lock.
    std::atomic<bool> deterministic = false;
    std::atomic<bool> peersMayHang = false;
    std::atomic<bool> stopping = false;

    void Submit(std::unique_ptr<Detail::Job> job, const void* lane, bool waitsOnPeer) {
        const std::lock_guard lock(_mutex);
        // Settled once, on submission. While deterministic, a plain job is deferred, and one that
        // waits on a peer is deferred too unless peers may hang.
        const bool runsFree = !deterministic || (waitsOnPeer && peersMayHang);
        _jobs.push_back({std::move(job), lane, waitsOnPeer, runsFree});
        if (runsFree) StartThreads();
    }

    /// Lets the waits given so far, but not yet started, run free too.
    void SetPeersMayHang(bool mayHang) {
        const std::lock_guard lock(_mutex);
        peersMayHang = mayHang;
        // Turning it off takes nothing back: jobs already marked free stay with the threads.
        if (!mayHang || !deterministic) return;
        for (Entry& entry : _jobs) {
            if (entry.waitsOnPeer && !entry.started) entry.runsFree = true;
        }
        StartThreads();
    }

    /// With the lock held.
    void StartThreads() {
        // Jobs being run are still in `_jobs`, so they count as well. With two threads busy on two
        // jobs, a third free job makes the count 3 and adds one thread; twenty free jobs stop at
        // sixteen threads.
        const auto freeJobs = static_cast<std::size_t>(std::count_if(_jobs.begin(), _jobs.end(), IsFree));
        while (_threads.size() < std::min(freeJobs, kMaxThreads))
            _threads.emplace_back([this] { ThreadLoop(); });
        _changed.notify_all();
    }

    /// Waits for the jobs of one lane, or for all if it is null, and lends a hand with those not yet started.
    void Finish(const void* lane) {
        std::unique_lock lock(_mutex);
        const auto isWanted = [lane](const Entry& entry) { return lane == nullptr || entry.lane == lane; };
        // An entry leaves `_jobs` only after it has executed, so this also waits for jobs that
        // other threads have started.
        while (std::any_of(_jobs.begin(), _jobs.end(), isWanted)) {
            if (!RunOne(lock, lane, /*freeOnly=*/false)) _changed.wait(lock);
        }
    }

    /// Runs the jobs given so far that have no thread to run them, and waits for them; not those that run free.
    void FinishDeferred() {
        std::unique_lock lock(_mutex);
        const auto isDeferred = [](const Entry& entry) { return !entry.runsFree; };
        while (std::any_of(_jobs.begin(), _jobs.end(), isDeferred)) {
            // Nothing can be run here when a deferred job is already started elsewhere, or when an
            // earlier free job holds its lane. That wait is counted as paced time too.
            if (!RunOne(lock, nullptr, /*freeOnly=*/false, /*deferredOnly=*/true)) {
                const PacedWaits::Timed waiting(PacedWaits::Kind::DiskJobs);
                _changed.wait(lock);
            }
        }
    }

    PacedWaits::LongestJob TakeLongestJob() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_longestJob, {});
    }

    void Stop() {
        // Raised before the wait, so that a long job that asks `IsStopping` can give up while
        // `Finish` waits for it.
        stopping = true;
        Finish(nullptr);
        JoinThreads();
        stopping = false;
        // Delivers at once, without waiting for the posted calls; those then find the list empty
        // and do nothing.
        DeliverFinished();
    }

    void JoinThreads() {
        std::unique_lock lock(_mutex);
        std::vector<std::thread> threads = std::exchange(_threads, {});
        _threadsMustExit = true;
        _changed.notify_all();
        // A thread needs the lock to wake and see the flag, so joining with it held would never
        // end.
        lock.unlock();
        for (std::thread& thread : threads) {
            thread.join();
        }
        _threadsMustExit = false;
    }

private:
    struct Entry {
        std::unique_ptr<Detail::Job> job;
        const void* lane = nullptr;
        bool waitsOnPeer = false;
        /// Taken by the threads as it comes, rather than run in turn by the main thread.
        bool runsFree = false;
        // Set under the lock before the job runs. The entry stays in the list meanwhile, which
        // keeps its lane busy.
        bool started = false;
    };

    static bool IsFree(const Entry& entry) { return entry.runsFree; }

    void ThreadLoop() {
        std::unique_lock lock(_mutex);
        while (!_threadsMustExit) {
            // The threads leave deferred jobs alone, so that those run and finish in the order given.
            if (!RunOne(lock, nullptr, /*freeOnly=*/true)) _changed.wait(lock);
        }
    }

    // Finds the earliest job that may start now, with the lock held. The first entry of a lane
    // blocks the later ones even if it is only passed over: with a deferred job of lane A, then a
    // free one of A, then a free one with no lane, a thread gets the third.
    std::list<Entry>::iterator NextRunnable(const void* onlyLane, bool freeOnly, bool deferredOnly) {
        std::vector<const void*> busyLanes;
        for (auto entry = _jobs.begin(); entry != _jobs.end(); ++entry) {
            const bool laneIsBusy = std::find(busyLanes.begin(), busyLanes.end(), entry->lane) != busyLanes.end();
            const bool kindIsWanted = (!freeOnly || entry->runsFree) && (!deferredOnly || !entry->runsFree);
            if (!entry->started && !laneIsBusy && kindIsWanted && (onlyLane == nullptr || entry->lane == onlyLane)) {
                return entry;
            }
            // Jobs without a lane are not recorded, so any number of them can run side by side.
            if (entry->lane != nullptr && !laneIsBusy) busyLanes.push_back(entry->lane);
        }
        return _jobs.end();
    }

    // Needs the lock held and returns with it held, but lets go of it while the job executes, so
    // callers must check their conditions again after true. False means that nothing could start
    // and the lock was never released.
    bool RunOne(std::unique_lock<std::mutex>& lock, const void* onlyLane, bool freeOnly, bool deferredOnly = false) {
        const auto entry = NextRunnable(onlyLane, freeOnly, deferredOnly);
        if (entry == _jobs.end()) return false;
        entry->started = true;
        // The iterator outlives the unlocked stretch, since adding or removing other entries of a
        // `std::list` leaves it valid.
        lock.unlock();
        if (deferredOnly) {
            const auto start = std::chrono::steady_clock::now();
            entry->job->Execute();
            const auto span = std::chrono::steady_clock::now() - start;
            PacedWaits::Add(entry->waitsOnPeer ? PacedWaits::Kind::PeerJobs : PacedWaits::Kind::DiskJobs, span);
            if (const Detail::Job& job = *entry->job; span > _longestJob.span) {
                _longestJob = {.type = typeid(job).name(), .span = span};
            }
        } else {
            entry->job->Execute();
        }
        lock.lock();
        // Moves the node itself, so jobs are delivered in the order in which they finished.
        _finished.splice(_finished.end(), _jobs, entry);
        // One call is posted for each job, but it delivers whichever is at the front, not
        // necessarily this one.
        Scheduler::Post([this] { DeliverOne(); });
        _changed.notify_all();
        return true;
    }

    bool DeliverOne() {
        std::unique_lock lock(_mutex);
        if (_finished.empty()) return false;
        const std::unique_ptr<Detail::Job> job = std::move(_finished.front().job);
        _finished.pop_front();
        // Delivering may resume code that submits another job, which would deadlock if the lock
        // were still held.
        lock.unlock();
        job->Deliver();
        return true;
    }

    void DeliverFinished() {
        while (DeliverOne()) {
        }
    }

    std::mutex _mutex;
    // Shared by idle threads and by callers waiting in `Finish` or `FinishDeferred`, so it is
    // always notified for all: waking a single waiter might pick one that can't use the change.
    std::condition_variable _changed;
    std::list<Entry> _jobs;
    std::list<Entry> _finished;
    std::vector<std::thread> _threads;
    bool _threadsMustExit = false;
    /// Of the jobs run in turn on the main thread.
    PacedWaits::LongestJob _longestJob;
};

std::array<std::atomic<std::int64_t>, PacedWaits::kKinds> pacedNanoseconds{};

WorkerPool& Pool() {
    static auto* const pool = new WorkerPool;  // Never destroyed: a program may exit without a shutdown.
    return *pool;
}

}  // namespace

void Detail::SubmitJob(std::unique_ptr<Job> job, const void* lane, bool waitsOnPeer) {
    Pool().Submit(std::move(job), lane, waitsOnPeer);
}

void Detail::RunDeferredJobs() {
    if (Pool().deterministic) Pool().FinishDeferred();
}

void Detail::StopWorkers() {
    Pool().Stop();
}

void Workers::SetDeterministic(bool deterministic) {
    // Deferred jobs must be gone before the switch, since threads take only free ones, and the
    // threads must be gone before deterministic running begins.
    Pool().Finish(nullptr);
    Pool().JoinThreads();
    Pool().deterministic = deterministic;
}

bool Workers::IsDeterministic() {
    return Pool().deterministic;
}

void Workers::SetPeersMayHang(bool mayHang) {
    Pool().SetPeersMayHang(mayHang);
}

bool Workers::PeersMayHang() {
    return Pool().peersMayHang;
}

void Workers::WaitUntilIdle() {
    Pool().Finish(nullptr);
}

bool Workers::IsStopping() {
    return Pool().stopping;
}

void SerialWorker::Flush() {
    // The worker's own address is its lane; the pool only compares it.
    Pool().Finish(this);
}

void PacedWaits::Add(Kind kind, std::chrono::steady_clock::duration span) {
    pacedNanoseconds[static_cast<std::size_t>(kind)] +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(span).count();
}

std::chrono::steady_clock::duration PacedWaits::Total(Kind kind) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::nanoseconds(pacedNanoseconds[static_cast<std::size_t>(kind)].load()));
}

std::chrono::steady_clock::duration PacedWaits::Total() {
    std::chrono::steady_clock::duration total{};
    for (int kind = 0; kind < kKinds; ++kind)
        total += Total(static_cast<Kind>(kind));
    return total;
}

PacedWaits::LongestJob PacedWaits::TakeLongestJob() {
    return Pool().TakeLongestJob();
}

std::string_view PacedWaits::NameOf(Kind kind) {
    switch (kind) {
        case Kind::DiskJobs:
            return "jobs";
        case Kind::PeerJobs:
            return "requests";
        case Kind::Ping:
            return "ping";
        case Kind::Flush:
            return "analytics flush";
        case Kind::Engagement:
            return "engagement event";
    }
    return "?";
}

}  // namespace Brantel
