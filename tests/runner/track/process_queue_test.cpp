/*
 * Follows a process queue through one string: a process adds its letter when it starts and a tilde
 * when it is destroyed, and the queue adds a full stop when it is done. Comparing that log checks
 * starts, completion and destruction in one go, order included.
 */
#include <string>

#include <gtest/gtest.h>

#include "runner/track/themes/process_queue.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// Writes its letter when it starts, and finishes when told to, or at once.
class Step final : public BaseProcessQueueProcess {
public:
    Step(std::string& log, char letter, bool waits) : _log(log), _letter(letter), _waits(waits) {}

private:
    void OnExecute() override {
        // Written before Finish(), which can start the next process within the call; the other way
        // round the letters would come out of order.
        _log += _letter;
        if (!_waits) Finish();
    }
    void OnDestroy() override { _log += '~'; }

    std::string& _log;
    char _letter;
    bool _waits;
};

struct Queue {
    explicit Queue(bool autoDestroy = false) : queue(MakeShared<ProcessQueue>(autoDestroy)) {
        queue->OnDone.Add(queue.Get(), [this] { log += '.'; });
    }
    Shared<Step> Add(char letter, bool waits = false) {
        auto step = MakeShared<Step>(log, letter, waits);
        queue->Enqueue(step);
        return step;
    }

    // Stands before the queue because members are destroyed in reverse, so the string outlives
    // what writes to it.
    std::string log;
    Shared<ProcessQueue> queue;
};

TEST(ProcessQueue, RunsOneProcessAtATimeAndThenSaysItIsDone) {
    Queue empty(true);
    empty.queue->Execute();
    EXPECT_EQ(empty.log, ".");

    Queue eager;
    eager.Add('a');
    eager.Add('b');
    eager.Add('c');
    eager.queue->Execute();
    EXPECT_EQ(eager.log, "abc.");

    Queue waiting(true);
    const Shared<Step> first = waiting.Add('a', true);
    const Shared<Step> second = waiting.Add('b', true);
    waiting.queue->Execute();
    EXPECT_EQ(waiting.log, "a");
    EXPECT_EQ(waiting.queue->Current(), first);
    first->Finish();
    first->Finish();  // Reported twice, it still lets only the next one start.
    EXPECT_EQ(waiting.log, "ab");
    second->Finish();
    EXPECT_EQ(waiting.log, "ab.~~");
}

TEST(ProcessQueue, ADestroyedQueueLeavesItsRunningProcessWithNowhereToGo) {
    Queue abandoned;
    const Shared<Step> running = abandoned.Add('a', true);
    abandoned.Add('b');
    abandoned.queue->Execute();
    abandoned.queue->Destroy();
    // Both processes got their tilde from Destroy(), the second without having started; finishing
    // now adds neither a letter nor the full stop.
    running->Finish();
    EXPECT_EQ(abandoned.log, "a~~");
}

}  // namespace
}  // namespace Brantel::Testing
