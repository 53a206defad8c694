/*
 * Tests coroutine tasks together with what resumes them: the frame pump, timers, semaphores and
 * worker threads. A task runs at once up to its first unfinished await, and its continuation is
 * queued for a later PumpFrames, so the tests alternate between settling something and pumping.
 * Most of them record progress in a trace string, where the order and absence of marks show who
 * resumed and who was merely unwound. Time comes from a ManualClock where delays matter, and real
 * threads are involved only in the Workers tests.
 */
#include "platform/base/task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/base/async_semaphore.h"
#include "platform/base/clock.h"
#include "platform/base/scheduler.h"
#include "platform/base/shared.h"
#include "platform/base/workers.h"
#include "tests/support/expect_log.h"
#include "tests/support/pump.h"

namespace Brantel::Testing {
namespace {

// Adds its mark when resumed normally and '~' whenever its frame goes away. "a~" thus means it
// finished, and a lone "~" that it was cancelled or destroyed while waiting.
Task<> Trace(std::string* trace, Task<> awaited, char mark) {
    const ScopeExit unwound([=] { *trace += '~'; });
    co_await awaited;
    *trace += mark;
}

// The message is taken by value because it is read after the suspension, when the caller's
// argument may be gone.
Task<int> FailNextFrame(std::string message) {
    co_await Yield();
    throw IOException(message);
}

Task<> CountFrames(int* frames) {
    for (;; ++*frames) {
        co_await Yield();
    }
}

// Coroutines that are members of an Object are tied to its life: once it is destroyed they are
// cancelled at an await instead of resuming.
class Owner : public Object {
public:
    Task<int> Wait(std::string* trace, Task<> awaited) const {
        // Reads a field while the coroutine unwinds, so unwinding has to happen before the
        // object's own members are destroyed.
        const ScopeExit unwound([&] { *trace += _name; });
        co_await awaited;
        *trace += "resumed";
        co_return 1;
    }

    Task<> DestroySelf(std::string* trace) {
        MarkDestroyed();
        co_await CompletedTask();
        *trace += "resumed";
    }

    Task<> UseSlot(const AsyncSemaphore* semaphore, Task<> until, CancellationToken token = {}) {
        // The slot is given back when the frame ends, however that comes about.
        const Hold slot = co_await semaphore->Acquire(token);
        co_await until;
    }

private:
    // Being on the heap, the text is freed with its owner, which makes a late read far more likely
    // to show than one of bytes left in place.
    std::string _name = "a name too long for the small-string buffer";
};

TEST(Task, YieldWaitsExactlyOneFrame) {
    int frames = 0;
    CountFrames(&frames);
    // The call has already run up to its first Yield, but nothing is counted until a frame passes.
    EXPECT_EQ(frames, 0);
    PumpFrames(3);
    EXPECT_EQ(frames, 3);
}

TEST(Task, AwaitersResumeInOrderAfterTheCompletingCall) {
    std::string trace;
    const TaskCompletionSource<std::string> source;
    Trace(&trace, source.GetTask(), 'a');
    Trace(&trace, source.GetTask(), 'b');
    EXPECT_TRUE(source.TrySetResult("first"));
    // The first outcome stands; later attempts report false and change nothing.
    EXPECT_FALSE(source.TrySetResult("second"));
    EXPECT_FALSE(source.TrySetCanceled());
    // Completing the source only queues the waiters, so none of them runs inside the setter's
    // call.
    EXPECT_EQ(trace, "");
    PumpFrames();
    // The task is already complete, so this await goes straight on and needs no frame.
    Trace(&trace, source.GetTask(), 'c');
    EXPECT_EQ(trace, "a~b~c~");
    EXPECT_EQ(source.GetTask().Result(), "first");
}

TEST(Task, OnlyUnobservedFailuresAreLogged) {
    const ExpectError logged("IOException: dropped");
    FailNextFrame("dropped");
    FailNextFrame("ignored").IgnoreFailure();
    // Awaiting hands the failure to the caller and IgnoreFailure waives it, so the dropped task
    // alone is logged.
    EXPECT_THROW(Await(FailNextFrame("awaited")), IOException);
    EXPECT_EQ(logged.Count(), 1);
}

TEST(Task, UnwindsWithItsOwnerWhetherWaitingOrAlreadyQueued) {
    // The owner dies either while the task still waits or after its resumption was queued. Both
    // must end alike.
    for (const bool queued : {false, true}) {
        std::string trace;
        auto owner = MakeShared<Owner>();
        const TaskCompletionSource<> source;
        const Task<int> task = owner->Wait(&trace, source.GetTask());
        const Task<> outer = Trace(&trace, task, 'x');
        if (queued) source.TrySetResult();
        owner.Reset();
        // In the first round this settles a source whose waiter is gone; in the second it has no
        // effect.
        source.TrySetResult();
        PumpFrames();
        // Neither "resumed" nor 'x' appears. The outer task is cancelled along with the one it
        // awaited and adds the final '~'.
        EXPECT_EQ(trace, "a name too long for the small-string buffer~");
        EXPECT_TRUE(task.IsCanceled());
        EXPECT_TRUE(outer.IsCanceled());
    }
}

TEST(Task, StopsAtItsNextAwaitWhenItDestroysItsOwner) {
    std::string trace;
    Owner owner;
    // Even an await on a finished task checks the owner, so the cancellation shows without pumping
    // a frame.
    EXPECT_TRUE(owner.DestroySelf(&trace).IsCanceled());
    EXPECT_EQ(trace, "");
}

TEST(Task, WhenAllWaitsForAllAndPrefersTheFirstFailure) {
    const TaskCompletionSource<> canceled;
    const TaskCompletionSource<> slow;
    canceled.TrySetCanceled();
    const Task<> all = WhenAll({canceled.GetTask(), slow.GetTask(), FailNextFrame("early")});
    // By now the third task has failed, but the second is still open, so the whole must wait.
    PumpFrames(2);
    EXPECT_FALSE(all.IsCompleted());
    slow.TrySetException(FormatException("late"));
    // First means position in the list, not time: the second task's late failure beats the third's
    // early one. A cancellation gives way to either.
    EXPECT_THROW(Await(all), FormatException);
    EXPECT_EQ(Await(WhenAll(std::vector{TaskFromResult(1), TaskFromResult(2)})), (std::vector{1, 2}));
}

TEST(Task, DelayRacesOnTheReplaceableClock) {
    ManualClock clock;
    const CancellationTokenSource parent;
    // The linked source is a temporary, so its token must keep working, and keep following the
    // parent, after the source is gone.
    const CancellationToken token = CancellationTokenSource::Linked({parent.Token()}).Token();
    parent.CancelAfter(TimeSpan::FromSeconds(2));
    // The longest span must not overflow when it is added to the current time.
    const Task<> endless = Delay(TimeSpan::MaxValue(), token);
    const Task<std::size_t> first = WhenAny({endless, DelayMilliseconds(1000)});
    const Task<int> cutShort = WithCancellation(TaskCompletionSource<int>().GetTask(), token);

    clock.AdvanceSeconds(0.999);
    PumpFrames();
    EXPECT_FALSE(first.IsCompleted());
    clock.AdvanceSeconds(0.001);
    PumpFrames();
    // The result is the index of the winner, here the one-second delay.
    EXPECT_EQ(first.Result(), 1U);
    // This reaches two seconds, where the parent's timeout cancels everything that holds the
    // linked token.
    clock.AdvanceSeconds(1);
    PumpFrames();
    EXPECT_THROW(endless.Result(), TaskCanceledException);
    EXPECT_TRUE(cutShort.IsCanceled());
    EXPECT_TRUE(DelayMilliseconds(1, token).IsCanceled());
}

TEST(Scheduler, ARepeatingTimerRunsEachPeriodUntilItsHoldGoes) {
    ManualClock clock;
    std::vector<double> ticks;
    std::vector<double> laterTicks;
    Hold later;
    Hold timer = Scheduler::Every(TimeSpan::FromSeconds(1), [&] {
        ticks.push_back(Clock::MonotonicSeconds());
        if (ticks.size() == 2) {
            // Started at second 2, so it runs at seconds 4 and 6, then drops its own hold.
            later = Scheduler::Every(TimeSpan::FromSeconds(2), [&] {
                laterTicks.push_back(Clock::MonotonicSeconds());
                if (laterTicks.size() == 2) later = {};  // From inside its own action.
            });
        }
    });
    const double start = Clock::MonotonicSeconds();
    // A hundred steps of 0.1 s make ten periods. After the hold is dropped, three more seconds
    // must add no tick.
    for (int frame = 0; frame < 100; ++frame) {
        clock.AdvanceSeconds(0.1);
        PumpFrames();
    }
    timer = {};
    for (int frame = 0; frame < 30; ++frame) {
        clock.AdvanceSeconds(0.1);
        PumpFrames();
    }
    ASSERT_EQ(ticks.size(), 10U);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        // Measured from the start and not from the previous tick, so that a small delay in each
        // period could not add up unnoticed.
        EXPECT_NEAR(ticks[i] - start, static_cast<double>(i + 1), 0.01) << i;
    }
    EXPECT_EQ(laterTicks.size(), 2U);
    EXPECT_NEAR(laterTicks[1] - laterTicks[0], 2, 0.01);
}

TEST(Task, SemaphoreSlotsSurviveCancelledAndDestroyedWaiters) {
    const AsyncSemaphore semaphore(1);
    const TaskCompletionSource<> firstDone;
    const CancellationTokenSource cancel;
    Owner owner;
    Owner doomed;
    // Takes the only slot and keeps it until firstDone; the next three calls queue behind it in
    // order.
    owner.UseSlot(&semaphore, firstDone.GetTask());
    const Task<> canceled = owner.UseSlot(&semaphore, CompletedTask(), cancel.Token());
    doomed.UseSlot(&semaphore, CompletedTask());
    const Task<> last = owner.UseSlot(&semaphore, CompletedTask());
    cancel.Cancel();
    doomed.MarkDestroyed();
    PumpFrames();
    EXPECT_TRUE(canceled.IsCanceled());
    // The two waiters ahead are gone, but their leaving must not free a slot that the first task
    // still holds.
    EXPECT_FALSE(last.IsCompleted());
    firstDone.TrySetResult();
    PumpFrames();
    EXPECT_TRUE(last.IsSucceeded());
    // Exactly one slot is free again: none lost with the dropped waiters and none returned twice.
    EXPECT_EQ(semaphore.FreeSlots(), 1);
}

TEST(Workers, HandBackValuesAndExceptions) {
    EXPECT_FALSE(Await(Workers::Run([] { return Scheduler::IsMainThread(); })));
    EXPECT_THROW(Await(Workers::Run([] { throw IOException("disk"); })), IOException);
}

TEST(Workers, DeterministicResultsArriveInOrderInTheNextFrame) {
    Workers::SetDeterministic(true);
    std::string trace;
    for (const char mark : {'a', 'b', 'c'}) {
        Trace(&trace, Workers::Run([] {}), mark);
    }
    // The jobs are empty, yet their results wait for this frame and then arrive in the order they
    // were given.
    PumpFrames();
    EXPECT_EQ(trace, "a~b~c~");
}

TEST(Workers, APeerThatNeverAnswersLeavesDeterministicFramesGoing) {
    // Whether the wait is given before peers may hang or after, it must not hold up the frame nor the jobs behind it.
    for (const bool waitGivenFirst : {true, false}) {
        SCOPED_TRACE(waitGivenFirst ? "wait given first" : "peers may hang first");
        Workers::SetDeterministic(true);
        const ScopeExit restore([] { Workers::SetPeersMayHang(false); });
        // Shared with the job, which may still be reading the flag on another thread after this
        // round has ended.
        auto answered = std::make_shared<std::atomic<bool>>(false);
        // Gives up in the end, so that a frame which waits for it fails the test rather than hanging it.
        const auto wait = [answered] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!*answered && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        };
        std::string trace;
        if (!waitGivenFirst) Workers::SetPeersMayHang(true);
        Trace(&trace, Workers::RunWaitingOnPeer(wait), 'p');
        if (waitGivenFirst) Workers::SetPeersMayHang(true);
        for (const char mark : {'a', 'b'}) {
            Trace(&trace, Workers::Run([] {}), mark);
        }
        PumpFrames();
        // The frame went through both ordinary jobs although the peer has not answered yet.
        EXPECT_EQ(trace, "a~b~");
        *answered = true;
        // The answer arrives from a thread at an unknown moment, so frames are pumped until all
        // six characters are there.
        PumpUntil([&trace] { return trace.size() == 6; });
        EXPECT_EQ(trace, "a~b~p~");
    }
}

TEST(Workers, OnlyTheWorkThatTheDeterministicPaceBringsIntoTheFrameIsCountedAsPaced) {
    using PacedWaits::Kind;
    Workers::SetDeterministic(true);
    const ScopeExit restore([] { Workers::SetDeterministic(false); });
    const auto sleep = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
    std::string trace;

    // Waited for on purpose, as the game would wait for them too.
    const auto before = PacedWaits::Total();
    SerialWorker serial;
    Trace(&trace, serial.Run(sleep), 's');
    // Blocks until the serial job is done. Neither this wait nor WaitUntilIdle below may add to
    // the total.
    serial.Flush();
    Trace(&trace, Workers::Run(sleep), 'w');
    Workers::WaitUntilIdle();
    EXPECT_EQ(PacedWaits::Total(), before);

    // Run by the frame itself, where the game would leave them to the threads.
    const auto disk = PacedWaits::Total(Kind::DiskJobs);
    const auto peer = PacedWaits::Total(Kind::PeerJobs);
    Trace(&trace, Workers::Run(sleep), 'd');
    Trace(&trace, Workers::RunWaitingOnPeer(sleep), 'p');
    PumpFrames();
    EXPECT_EQ(trace, "s~w~d~p~");
    // sleep_for lasts at least the time asked for, so the lower bound holds on a slow machine too.
    EXPECT_GE(PacedWaits::Total(Kind::DiskJobs) - disk, std::chrono::milliseconds(5));
    EXPECT_GE(PacedWaits::Total(Kind::PeerJobs) - peer, std::chrono::milliseconds(5));
}

TEST(Workers, ShutdownFinishesQueuedJobsInOrderAndUnwindsTasks) {
    std::vector<int> written;
    std::string trace;
    SerialWorker serial;
    for (int i = 0; i < 200; ++i) {
        // The vector needs no lock: a serial worker runs its jobs one after another, and the test
        // reads it after the shutdown.
        serial.Run([&written, i] { written.push_back(i); });
    }
    Trace(&trace, serial.Run([] {}), 'a');
    // Nothing can complete this task any more, so the shutdown itself has to unwind it.
    Trace(&trace, TaskCompletionSource<>().GetTask(), 'b');
    Scheduler::Shutdown();
    // Both tasks unwind without their marks, even 'a', whose job is queued behind the 200 that do
    // get finished.
    EXPECT_EQ(trace, "~~");
    EXPECT_EQ(written.size(), 200U);
    EXPECT_TRUE(std::ranges::is_sorted(written));
}

}  // namespace
}  // namespace Brantel::Testing
