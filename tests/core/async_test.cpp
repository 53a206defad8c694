/*
 * Checks a frame-driven job queue, retries, an asynchronous call wrapper and promise groups by
 * what they leave behind: letters, attempt counts and settled states. In the queue tests the jobs
 * append letters to one shared string and the fixture adds a dot when the queue reports its work
 * done, so the string shows the order of the steps.
 */
#include "core/async/async_wrapper.h"
#include "core/async/retriable.h"
#include "core/async/worker_queue.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

// The letters are taken by value because the coroutine outlives the call's argument; the string is
// held by pointer and must outlive the job. It also waits after the last letter, so "ab" needs a
// third step to finish.
Routine Write(std::string* text, std::string letters) {
    for (const char letter : letters) {
        if (letter == '!') throw InvalidOperationException("bad job");
        *text += letter;
        co_await Wait::Frame();
    }
}

class WorkQueue : public SceneFixture {
protected:
    WorkQueue() {
        queue->OnWorkDone.Add([this] { text += '.'; });
    }

    Ref<WorkerQueue> queue = Spawn<WorkerQueue>();
    std::string text;
};

TEST_F(WorkQueue, TakesOneStepAFrameWhenEachOverrunsTheBudget) {
    TestClock().SetBudgetCheckCost(TimeSpan::FromMilliseconds(5));
    const auto first = queue->Enqueue(Write(&text, "ab"));
    const auto second = queue->Enqueue(Write(&text, "c"));
    RunFrames(2);
    EXPECT_EQ(text, "ab");
    // Both letters are written, but the job's last wait is not yet over, so it is still executing
    // and the second has not begun.
    EXPECT_EQ(first->State, WorkerQueueTaskState::Executing);
    EXPECT_EQ(second->State, WorkerQueueTaskState::Queued);
    RunFrames(5);
    EXPECT_EQ(text, "abc.");
}

TEST_F(WorkQueue, EndsTheFrameOnceTheBudgetIsExceededNotWhenItIsMet) {
    // Each step costs 1 ms of the 2 ms budget: the second step meets it, the third exceeds it.
    TestClock().SetBudgetCheckCost(TimeSpan::FromMilliseconds(1));
    // Three letters in one frame show that the queue resumes a job past its frame wait while
    // budget is left.
    queue->Enqueue(Write(&text, "abcdef"));
    RunFrames(1);
    EXPECT_EQ(text, "abc");
}

TEST_F(WorkQueue, GoesOnInTheFrameAfterAJobThrew) {
    const ExpectError failure("bad job");
    const auto broken = queue->Enqueue(Write(&text, "a!b"));
    queue->Enqueue(Write(&text, "cd"));
    RunFrames(2);
    // The throw ended the first job, so its "b" is missing, and the job still counts as done.
    EXPECT_EQ(text, "acd.");
    EXPECT_EQ(broken->State, WorkerQueueTaskState::Done);
}

TEST_F(WorkQueue, ARetryMakesTwoAttemptsMoreThanItsLimit) {
    int attempts = 0;
    const auto fail = [&] {
        const Deferred<int, int> result;
        result.Reject(++attempts);
        return result;
    };
    EXPECT_EQ((Retriable<int, int>::Make(fail, [](int) { return true; }).Execute(*queue).Error()), 5);
    // The counter goes on from 5, so 6 means a single attempt: a predicate that answers false ends
    // the retries.
    EXPECT_EQ((Retriable<int, int>::Make(fail, [](int) { return false; }).Execute(*queue).Error()), 6);

    // The handler-taking form is given the component whose routine retries, and a limit of 0 still tries twice.
    std::vector<Component*> handlers;
    const auto failWith = [&](Component& handler) {
        handlers.push_back(&handler);
        const Deferred<int, int> result;
        result.Reject(0);
        return result;
    };
    Retriable<int, int>::Make(failWith, [](int) { return true; }, 0).HandleAndReturn(*queue);
    EXPECT_EQ(handlers, (std::vector<Component*>{queue.Get(), queue.Get()}));
}

TEST(AsyncWrappers, RethrowTheWorkersFailureAtTheJoin) {
    AsyncWrapper<int, std::string> wrapper([](int count, std::string text) {
        if (count > static_cast<int>(text.size())) throw InvalidOperationException(text);
    });
    wrapper.BeginInvoke(1, "ab");
    EXPECT_NO_THROW(wrapper.EndInvoke());
    std::atomic<bool> completed = false;
    wrapper.BeginInvoke(3, "ab", [&] { completed = true; });
    EXPECT_THROW(wrapper.EndInvoke(), InvalidOperationException);
    // The completion callback runs for a failed call too; the flag is atomic because it may be set
    // on another thread.
    EXPECT_TRUE(completed);
    EXPECT_TRUE(wrapper.Error);
}

TEST(WaitGroups, ResolveOnlyOnceStagedButRejectAtOnce) {
    const Deferred<int, int> done;
    done.Resolve(1);
    done.Reject(2);
    WaitGroup<int> group;
    group.Add(done);
    // Its one member is resolved already, yet the group stays pending until Then is called.
    EXPECT_TRUE(group.Outcome().Pending());
    std::vector<PromiseState> told;
    group.Then([&](const IPromise& settled) { told.push_back(settled.State()); });
    EXPECT_TRUE(group.Resolved());
    EXPECT_EQ(told, std::vector{PromiseState::Resolved});

    // The untyped form is given the promise itself, also when it settles later.
    const Deferred<int, int> later;
    const IPromise& untyped = later;
    untyped.Then([&](const IPromise& settled) { told.push_back(settled.State()); });
    later.Reject(3);
    EXPECT_EQ(told, (std::vector{PromiseState::Resolved, PromiseState::Rejected}));

    const Deferred<int, int> failing;
    WaitGroup<int> other;
    other.Add(failing);
    // This member does not settle at all, so the rejection with 7 is passed on without waiting for
    // it, and without a Then.
    other.Add(Deferred<int, int>());
    failing.Reject(7);
    EXPECT_EQ(other.Outcome().Error(), 7);
}

}  // namespace
}  // namespace Brantel::Testing
