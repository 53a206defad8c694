/*
 * Checks in which frame each kind of wait lets a coroutine go on, and what ends a routine: its
 * object, its handle, its component's destruction or an exception. The helper coroutines push the
 * current frame number to a shared list, so the order of entries shows both the frame and the
 * sequence of resumption. A counter raised on scope exit shows that ended routines are really
 * unwound.
 */
#include <gmock/gmock.h>

#include "platform/base/task.h"
#include "platform/scene/frame_time.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using ::testing::ElementsAre;

class RoutineTest : public SceneFixture {
protected:
    Routine NoteFrameAfter(Wait wait) {
        co_await wait;
        frames.push_back(FrameTime::FrameCount());
    }

    // The function is taken by value because the coroutine outlives the call that passes it. The
    // loop has no exit, so the scope guard fires only when the routine is ended from outside or
    // eachFrame throws.
    Routine TickForEver(std::function<void()> eachFrame = [] {}) {
        const ScopeExit unwind([this] { ++unwound; });
        for (;;) {
            co_await Wait::Frame();
            eachFrame();
            frames.push_back(FrameTime::FrameCount());
        }
    }

    // Awaiting a routine runs it to its end before the next line. The last entry is the task's
    // result, not a frame.
    Routine EveryKindOfWait(Task<int> task) {
        co_await NoteFrameAfter(Wait::Until([] { return true; }));
        co_await NoteFrameAfter(Wait::Frame());
        co_await NoteFrameAfter(Wait::EndOfFrame());
        co_await NoteFrameAfter(Wait::EndOfFrame());
        co_await NoteFrameAfter(Wait::While([] { return FrameTime::FrameCount() < 5; }));
        co_await StartGlobalRoutine(NoteFrameAfter(Wait::Frame()));
        frames.push_back(co_await task);
    }

    Routine Throw() {
        co_await Wait::Frame();
        throw InvalidOperationException("slip");
    }

    Routine CatchOnceThenFail() {
        try {
            co_await Throw();
        } catch (const InvalidOperationException&) {
            frames.push_back(FrameTime::FrameCount());
        }
        co_await Throw();
    }

    const Ref<Component> host = Spawn<Component>();
    std::vector<int64_t> frames;
    int unwound = 0;
};

TEST_F(RoutineTest, EachWaitEndsInTheRightFrame) {
    const TaskCompletionSource<int> answer;
    const RoutineHandle handle = host->StartRoutine(EveryKindOfWait(answer.GetTask()));
    RunFrames(10);
    EXPECT_TRUE(handle.IsRunning());
    answer.TrySetResult(42);
    RunFrames();
    // A condition that already holds passes at once, in frame 0. The second EndOfFrame begins at
    // the end of frame 1 and so lasts until the end of frame 2.
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 2, 5, 6, 42));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OnlyScaledWaitsStandStillInAPause) {
    host->StartRoutine(NoteFrameAfter(Wait::Seconds(0.5f)));
    host->StartRoutine(NoteFrameAfter(Wait::RealSeconds(0.5f)));
    FrameTime::SetScale(0.0f);
    // Four paused frames of 0.25 seconds complete the real wait in frame 2. The scaled one gains
    // nothing until the scale returns, and then needs frames 5 and 6.
    RunFrames(4, 0.25);
    FrameTime::SetScale(1.0f);
    RunFrames(4, 0.25);
    EXPECT_THAT(frames, ElementsAre(2, 6));
}

TEST_F(RoutineTest, ARoutineEndsWithItsObjectEvenFromInsideButNotWithItsComponentSwitch) {
    // In frame 2 this routine switches off its own object, yet still runs on to its next wait and
    // notes the 2. The other routine is ended before its turn, so it notes only frame 1.
    host->StartRoutine(TickForEver([&] { host->GetObject().SetActive(FrameTime::FrameCount() < 2); }));
    host->StartRoutine(TickForEver());
    host->SetEnabled(false);
    RunFrames(3);
    EXPECT_THAT(frames, ElementsAre(1, 1, 2));
    EXPECT_EQ(unwound, 2);
    // A routine refused on an inactive object does not begin its body, so the count of unwound
    // routines stays at 2.
    EXPECT_FALSE(host->StartRoutine(TickForEver()).IsRunning());

    host->GetObject().SetActive(true);
    RoutineHandle stopped = host->StartRoutine(TickForEver());
    const RoutineHandle other = host->StartRoutine(TickForEver());
    stopped.Stop();
    // Stopping a second time must do nothing, in particular not to the other routine.
    stopped.Stop();
    EXPECT_TRUE(other.IsRunning());
    host->DestroyComponent();
    RunFrames();
    EXPECT_EQ(unwound, 4);
}

TEST_F(RoutineTest, AnExceptionReachesTheCallerAndEndsOnlyThatRoutine) {
    const ExpectError error("slip");
    const RoutineHandle failing = host->StartRoutine(CatchOnceThenFail());
    host->StartRoutine(TickForEver());
    RunFrames(3);
    // The first throw is caught in frame 1, and the second ends the routine in frame 2 with one
    // logged error. The ticking routine adds the other 1, the 2 and the 3.
    EXPECT_THAT(frames, ElementsAre(1, 1, 2, 3));
    EXPECT_EQ(error.Count(), 1);
    EXPECT_FALSE(failing.IsRunning());

    Routine byHand = Throw();
    // Stepped by hand, the routine first reports that it is waiting, then throws to the caller,
    // and afterwards counts as finished.
    EXPECT_TRUE(byHand.Step());
    EXPECT_THROW(byHand.Step(), InvalidOperationException);
    EXPECT_FALSE(byHand.Step());
}

}  // namespace
}  // namespace Brantel::Testing
