#include "platform/base/workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/scheduler.h"

namespace Brantel {
namespace {

/// Jobs mostly wait for the disk or the network, so there may be more threads than cores.
constexpr std::size_t kMaxThreads = 16;

class WorkerPool {
public:
    std::atomic<bool> deterministic = false;
    std::atomic<bool> stopping = false;

    void Submit(std::unique_ptr<Detail::Job> job, const void* lane) {
        const std::lock_guard lock(_mutex);
        _jobs.push_back({std::move(job), lane});
        if (deterministic) return;
        if (_threads.size() < std::min(_jobs.size(), kMaxThreads)) _threads.emplace_back([this] { ThreadLoop(); });
        _changed.notify_all();
    }

    /// Waits for the jobs of one lane, or for all if it is null, and lends a hand with those not yet started.
    void Finish(const void* lane) {
        std::unique_lock lock(_mutex);
        const auto isWanted = [lane](const Entry& entry) { return lane == nullptr || entry.lane == lane; };
        while (std::any_of(_jobs.begin(), _jobs.end(), isWanted)) {
            if (!RunOne(lock, lane)) _changed.wait(lock);
        }
    }

    void Stop() {
        stopping = true;
        Finish(nullptr);
        JoinThreads();
        stopping = false;
        DeliverFinished();
    }

    void JoinThreads() {
        std::unique_lock lock(_mutex);
        std::vector<std::thread> threads = std::exchange(_threads, {});
        _threadsMustExit = true;
        _changed.notify_all();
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
        bool started = false;
    };

    void ThreadLoop() {
        std::unique_lock lock(_mutex);
        while (!_threadsMustExit) {
            if (!RunOne(lock, nullptr)) _changed.wait(lock);
        }
    }

    std::list<Entry>::iterator NextRunnable(const void* onlyLane) {
        std::vector<const void*> busyLanes;
        for (auto entry = _jobs.begin(); entry != _jobs.end(); ++entry) {
            const bool laneIsBusy = std::find(busyLanes.begin(), busyLanes.end(), entry->lane) != busyLanes.end();
            if (!entry->started && !laneIsBusy && (onlyLane == nullptr || entry->lane == onlyLane)) return entry;
            if (entry->lane != nullptr && !laneIsBusy) busyLanes.push_back(entry->lane);
        }
        return _jobs.end();
    }

    bool RunOne(std::unique_lock<std::mutex>& lock, const void* onlyLane) {
        const auto entry = NextRunnable(onlyLane);
        if (entry == _jobs.end()) return false;
        entry->started = true;
        lock.unlock();
        entry->job->Execute();
        lock.lock();
        _finished.splice(_finished.end(), _jobs, entry);
        Scheduler::Post([this] { DeliverOne(); });
        _changed.notify_all();
        return true;
    }

    bool DeliverOne() {
        std::unique_lock lock(_mutex);
        if (_finished.empty()) return false;
        const std::unique_ptr<Detail::Job> job = std::move(_finished.front().job);
        _finished.pop_front();
        lock.unlock();
        job->Deliver();
        return true;
    }

    void DeliverFinished() {
        while (DeliverOne()) {
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::list<Entry> _jobs;
    std::list<Entry> _finished;
    std::vector<std::thread> _threads;
    bool _threadsMustExit = false;
};

WorkerPool& Pool() {
    static auto* const pool = new WorkerPool;  // Never destroyed: a program may exit without a shutdown.
    return *pool;
}

}  // namespace

void Detail::SubmitJob(std::unique_ptr<Job> job, const void* lane) {
    Pool().Submit(std::move(job), lane);
}

void Detail::RunDeferredJobs() {
    if (Pool().deterministic) Pool().Finish(nullptr);
}

void Detail::StopWorkers() {
    Pool().Stop();
}

void Workers::SetDeterministic(bool deterministic) {
    Pool().Finish(nullptr);
    Pool().JoinThreads();
    Pool().deterministic = deterministic;
}

bool Workers::IsDeterministic() {
    return Pool().deterministic;
}

void Workers::WaitUntilIdle() {
    Pool().Finish(nullptr);
}

bool Workers::IsStopping() {
    return Pool().stopping;
}

void SerialWorker::Flush() {
    Pool().Finish(this);
}

}  // namespace Brantel
