/*
 * Exercises a bounded ring buffer, a dispatcher that runs queued actions from Update, and a
 * service that serves ad requests one after another. The dispatcher's queue is reached through
 * static calls and so outlives a single dispatcher, which is why its fixture clears it after each
 * test. The service is driven by calling Update and running a frame in turn, while a scripted
 * subclass decides whether an ad is there. The request helper's callbacks append each answer to a
 * vector owned by the test, so the vector shows order, status and duplicates alike.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ads/services/ad_dispatcher.h"
#include "ads/services/ad_service.h"
#include "tests/support/expect_log.h"
#include "tests/support/pump.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Ads {
namespace {

using namespace Testing;

// A request of 5 gives 8 and 9 gives 16, while exact powers such as 4 stay as they are. Zero and
// one are both raised to 2, the smallest buffer there is.
TEST(ConcurrentRingBufferTest, RoundsTheCapacityUpToAPowerOfTwoOfAtLeastTwo) {
    const std::vector<std::pair<int, int>> cases{{0, 2}, {1, 2}, {2, 2}, {3, 4}, {4, 4}, {5, 8}, {9, 16}};
    for (const auto& [requested, capacity] : cases) {
        EXPECT_EQ(ConcurrentRingBuffer<int>(requested).Capacity(), capacity) << requested;
    }
}

TEST(ConcurrentRingBufferTest, KeepsTheOrderAndPutsSequenceSIntoSlotSModuloTheCapacity) {
    ConcurrentRingBuffer<std::string> buffer(4);
    std::string item = "left over";
    // A failed TryDequeue also resets its output, so a caller never goes on with a value from an
    // earlier call.
    EXPECT_FALSE(buffer.TryDequeue(item));
    EXPECT_EQ(item, "");
    for (const char* text : {"a", "b", "c", "d"})
        buffer.Enqueue(text);
    EXPECT_EQ(buffer.Count(), 4);
    EXPECT_EQ(buffer[1], "a");  // The first item has sequence 1 ...
    // The index wraps as well: with a capacity of 4, both buffer[4] and buffer[0] read slot 0,
    // because 4 modulo 4 is 0.
    EXPECT_EQ(buffer[4], "d");  // ... and the fourth goes to slot 0.
    EXPECT_EQ(buffer[0], "d");
    std::string out;
    for (const char* expected : {"a", "b", "c", "d"}) {
        ASSERT_TRUE(buffer.TryDequeue(out));
        EXPECT_EQ(out, expected);
    }
    EXPECT_EQ(buffer.Count(), 0);
    // The fifth item has sequence 5 and so reuses slot 1, which shows that an emptied buffer
    // carries on past its first round.
    buffer.Enqueue("e");
    EXPECT_EQ(buffer.Dequeue(), "e");
}

TEST(ConcurrentRingBufferTest, PassesEveryItemFromOneThreadToAnotherInOrder) {
    // Two slots for 20000 items make the sequence wrap 10000 times. The order can hold only if
    // Enqueue waits for a free slot instead of overwriting an item that is still unread.
    ConcurrentRingBuffer<int> buffer(2);
    constexpr int kItems = 20000;
    std::thread producer([&] {
        for (int i = 1; i <= kItems; ++i)
            buffer.Enqueue(i);
    });
    int expected = 1;
    bool ordered = true;
    while (expected <= kItems) {
        // Dequeue waits for the producer whenever the buffer runs dry.
        ordered = ordered && buffer.Dequeue() == expected;
        ++expected;
    }
    // The join comes before the count is read, so the producer can no longer change it; destroying
    // a thread that is still joinable would end the process.
    producer.join();
    EXPECT_TRUE(ordered);
    EXPECT_EQ(buffer.Count(), 0);
}

class AdDispatcherTest : public SceneFixture {
protected:
    // Actions left in the static queue would run in a later test and touch local variables of this
    // one that are gone by then.
    void TearDown() override {
        AdDispatcher::Clear();
        SceneFixture::TearDown();
    }
};

TEST_F(AdDispatcherTest, RunsOneActionAFrameAndRefusesAFifthWhileFourWait) {
    AdDispatcher dispatcher;
    std::vector<int> ran;
    for (int i = 1; i <= 4; ++i)
        dispatcher.Enqueue([&ran, i] { ran.push_back(i); });
    // The refusal comes as an exception at the caller, and the four actions already waiting are
    // left as they were.
    try {
        dispatcher.Enqueue([&ran] { ran.push_back(5); });
        ADD_FAILURE() << "a fifth action was queued";
    } catch (const ConcurrentRingBufferException& error) {
        EXPECT_STREQ(error.what(),
                     "AdDispatcher queue is at capacity and can not handle any more enqueues. This should not happen!");
    }
    EXPECT_EQ(AdDispatcher::QueuedCount(), 4);
    // The sizes after the five updates are 1, 2, 3, 4 and 4: one action a frame, then nothing
    // more, since the refused fifth never got in.
    for (int frame = 1; frame <= 5; ++frame) {
        dispatcher.Update();
        EXPECT_EQ(ran.size(), static_cast<std::size_t>(std::min(frame, 4)));
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(AdDispatcherTest, RunsEveryRelayedNotificationBeforeTheFramesListenerCall) {
    AdDispatcher dispatcher;
    std::vector<std::string> ran;
    // The listener call is queued first but runs last. Relayed notifications are also not held to
    // one a frame, as a single Update runs both of them and the listener call.
    dispatcher.Enqueue([&] { ran.push_back("listener"); });
    std::thread sdk([&] {
        AdDispatcher::Relay([&] { ran.push_back("opened"); });
        AdDispatcher::Relay([&] { ran.push_back("closed"); });
    });
    // Joining first makes sure that both notifications are in before Update. The lambdas
    // themselves run inside Update, so only this thread writes to the vector.
    sdk.join();
    dispatcher.Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"opened", "closed", "listener"}));
}

/// A service whose ad is there when the test says so.
class ScriptedService final : public BaseRewardedAdService {
public:
    bool IsValidInstance() override { return true; }

    bool available = false;
    // Counts attempts, not requests: a request that is tried again adds one for each try.
    int started = 0;

protected:
    void OnStartRequest(AdRequest&) override { ++started; }
    bool IsRequestCompleted(AdRequest&) override { return available; }
};

class AdServiceTest : public SceneFixture {
protected:
    void TearDown() override {
        // The fixture's member would otherwise hold the service until after the scene has been
        // torn down.
        _service.Reset();
        SceneFixture::TearDown();
    }

    /// Runs frames, with `Update` in each as the request manager would.
    void Frames(int count, double seconds = kFrameSeconds) {
        for (int i = 0; i < count; ++i) {
            _service->Update();
            RunFrames(1, seconds);
        }
    }

    // The callback keeps a reference to the vector, which therefore has to outlive the frames in
    // which the request can be answered.
    Shared<AdRequest> Request(std::vector<AdResponse>& answers, int retries = 0, int timeout = 0,
                              std::optional<CancellationTokenSource> source = std::nullopt) {
        return MakeShared<AdRequest>(
            "placement", AdResponseCallback([&answers](const AdResponse& response) { answers.push_back(response); }),
            std::move(source), retries, timeout, RequestType::Multiple);
    }

    Shared<ScriptedService> _service = MakeShared<ScriptedService>();
};

TEST_F(AdServiceTest, NumbersRequestsAndAnswersAnAvailableAdWithoutAPoll) {
    std::vector<AdResponse> answers;
    const Shared<AdRequest> first = Request(answers);
    const Shared<AdRequest> second = Request(answers);
    _service->EnqueueRequest(first);
    _service->EnqueueRequest(second);
    // The ids are given on enqueueing, in order from 1, since no Update has run yet.
    EXPECT_EQ(first->Id, 1);
    EXPECT_EQ(second->Id, 2);
    _service->available = true;
    Frames(6);  // Well under the 500 ms of a poll.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].Id, 1);
    EXPECT_EQ(answers[0].Status, ResponseStatus::Success);
    EXPECT_EQ(answers[1].Id, 2);
    EXPECT_EQ(_service->started, 2);
}

TEST_F(AdServiceTest, SendsTheSecondRequestOnlyOnceTheFirstIsAnswered) {
    std::vector<AdResponse> answers;
    // The ten-second limit keeps the first request waiting through the first 120 frames, so it is
    // neither answered nor timed out when the count of starts is read.
    _service->EnqueueRequest(Request(answers, 0, 10));
    _service->EnqueueRequest(Request(answers, 0, 10));
    Frames(120);
    EXPECT_EQ(_service->started, 1);
    _service->available = true;
    Frames(120);
    EXPECT_EQ(_service->started, 2);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(AdServiceTest, RetriesATimedOutRequestWhileItHasRetriesAndThenAnswersTimeout) {
    std::vector<AdResponse> answers;
    const Shared<AdRequest> request = Request(answers, 2, 10);
    _service->EnqueueRequest(request);
    // Three attempts of at least ten seconds cannot be over after 29 seconds, but they are after
    // 32. Two retries thus mean three starts and one answer, with no answer for the attempts in
    // between.
    Frames(60 * 29, 1.0 / 60);
    EXPECT_TRUE(answers.empty()) << "answered before the third attempt ran out";
    Frames(60 * 3, 1.0 / 60);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Status, ResponseStatus::Timeout);
    EXPECT_EQ(_service->started, 3);
    // The last attempt alone.
    EXPECT_NEAR(answers[0].ElapsedTimeMS, 10'500, 600);
    EXPECT_EQ(request->Status, RequestStatus::Finished);
}

TEST_F(AdServiceTest, GivesAZeroTimeOutHalfASecond) {
    std::vector<AdResponse> answers;
    const Shared<AdRequest> request = Request(answers, 0, 0);
    EXPECT_EQ(request->Timeout, 0.5);
    _service->EnqueueRequest(request);
    Frames(60);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Status, ResponseStatus::Timeout);
}

TEST_F(AdServiceTest, NeverAnswersACancelledRequestAndGoesOnWithTheNext) {
    std::vector<AdResponse> answers;
    // The request gets a copy of the source, yet cancelling this one reaches it, so copies share
    // their state.
    const CancellationTokenSource source;
    _service->EnqueueRequest(Request(answers, 0, 10, source));
    _service->EnqueueRequest(Request(answers, 0, 10));
    Frames(30);
    source.Cancel();
    Frames(60);
    EXPECT_TRUE(answers.empty());
    _service->available = true;
    Frames(60);
    // Had the first request survived the cancel, its answer with id 1 would have come in ahead of
    // this one.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Id, 2);
}

TEST_F(AdServiceTest, LogsACallbackThatThrowsAndKeepsServing) {
    const ExpectError expected("Exception in BaseService.Update function");
    _service->available = true;
    // The exception leaves the callback during the service's Update, which logs it once; the
    // second request is still answered within the same twelve frames.
    _service->EnqueueRequest(MakeShared<AdRequest>(
        "placement", AdResponseCallback([](const AdResponse&) { throw std::runtime_error("screen gone"); }),
        std::nullopt, RequestType::Single));
    std::vector<AdResponse> answers;
    _service->EnqueueRequest(Request(answers));
    Frames(12);
    EXPECT_EQ(expected.Count(), 1);
    EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
}  // namespace Brantel::Ads
