#include "platform/sdk/advertising_id_service.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/object.h"
#include "platform/scene/frame_loop.h"
#include "tests/support/pump.h"

namespace Brantel {
namespace {

using Status = TrackingAuthorizationStatus;

/// Hears both notifications of the tracking prompt.
class TrackingAuthorizationTest : public testing::Test {
protected:
    TrackingAuthorizationTest() {
        AdvertisingIdService::OnUserInputShow().Add(&_listener, [this] { ++_shown; });
        AdvertisingIdService::OnUserInputReceived().Add(&_listener,
                                                        [this](Status status) { _received.push_back(status); });
    }
    ~TrackingAuthorizationTest() override { FrameLoop::Reset(); }

    Object _listener;
    int _shown = 0;
    std::vector<Status> _received;
};

// This system has no prompt: each request is answered in a later frame with a status of its own, apart from the
// system's four, and nobody hears of a prompt.
TEST_F(TrackingAuthorizationTest, WithoutAPromptEachRequestIsNotSupportedAndAnnouncesNothing) {
    for (const bool force : {false, true}) {
        const Task<Status> request = AdvertisingIdService::RequestTrackingAuthorization(force, {});
        EXPECT_FALSE(request.IsCompleted());
        EXPECT_EQ(Testing::Await(request), Status::NotSupported);
        EXPECT_EQ(static_cast<int32_t>(request.Result()), 99999);
    }
    EXPECT_EQ(_shown, 0);
    EXPECT_TRUE(_received.empty());
}

TEST_F(TrackingAuthorizationTest, ACancelledRequestEndsCancelledAndTheNextOneIsStillAnswered) {
    const CancellationTokenSource before;
    before.Cancel();
    const Task<Status> refused = AdvertisingIdService::RequestTrackingAuthorization(false, before.Token());
    EXPECT_TRUE(refused.IsCanceled());
    refused.IgnoreFailure();

    const CancellationTokenSource during;
    const Task<Status> dropped = AdvertisingIdService::RequestTrackingAuthorization(false, during.Token());
    during.Cancel();
    Testing::PumpUntil([&] { return dropped.IsCompleted(); });
    EXPECT_TRUE(dropped.IsCanceled());
    dropped.IgnoreFailure();

    EXPECT_EQ(Testing::Await(AdvertisingIdService::RequestTrackingAuthorization(false, {})), Status::NotSupported);
}

// Two callers that ask at once are both answered, with the one status.
TEST_F(TrackingAuthorizationTest, ARequestMadeWhileAnotherWaitsGetsTheSameAnswer) {
    AdvertisingIdService::SimulateTrackingPrompt(Status::Denied);
    const Task<Status> first = AdvertisingIdService::RequestTrackingAuthorization(false, {});
    const Task<Status> second = AdvertisingIdService::RequestTrackingAuthorization(false, {});
    EXPECT_EQ(Testing::Await(first), Status::Denied);
    EXPECT_EQ(Testing::Await(second), Status::Denied);
    EXPECT_EQ(_received, std::vector{Status::Denied});
}

// The system's answer completes the request in progress; only an answer that the player chose is announced, once.
TEST_F(TrackingAuthorizationTest, AnAnswerCompletesOnlyTheRequestInProgressAndAnnouncesAChoiceOnce) {
    AdvertisingIdService::OnRequestComplete(static_cast<int32_t>(Status::Authorized), true);
    EXPECT_TRUE(_received.empty());

    const Task<Status> chosen = AdvertisingIdService::RequestTrackingAuthorization(false, {});
    AdvertisingIdService::OnRequestComplete(static_cast<int32_t>(Status::Restricted), true);
    AdvertisingIdService::OnRequestComplete(static_cast<int32_t>(Status::Authorized), true);
    EXPECT_EQ(Testing::Await(chosen), Status::Restricted);
    EXPECT_EQ(_received, std::vector{Status::Restricted});

    const Task<Status> reported = AdvertisingIdService::RequestTrackingAuthorization(false, {});
    AdvertisingIdService::OnRequestComplete(static_cast<int32_t>(Status::Denied), false);
    EXPECT_EQ(Testing::Await(reported), Status::Denied);
    Testing::PumpFrames(3);  // The system's own answer of the request, which comes too late.
    EXPECT_EQ(_received, std::vector{Status::Restricted});
    EXPECT_EQ(_shown, 0);
}

}  // namespace
}  // namespace Brantel
