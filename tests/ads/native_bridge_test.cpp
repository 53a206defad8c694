/*
 * Sends requests from a native bridge service to a simulated device and checks what the caller
 * gets back. The service owns a scene object whose name goes along with each command, and the
 * device's answer returns to it as JSON text. Handlers set on the host by command name choose that
 * answer, and the fixture drives the service by calling Update before each frame. Covered are
 * good, refused, unreadable and withheld answers.
 */
#include <gtest/gtest.h>

#include "ads/services/native_bridge.h"
#include "platform/base/describe.h"
#include "platform/scene/world.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Ads::NativeBridge {

/// What the device's code tells of its advertising identifier.
struct AdvertisingInfoResponse : NativeServiceResponse {
    std::string advertisingId;
    bool trackingEnabled = false;
};

// Lists only what this response adds; status, id and error belong to the base type, and a test
// answer sets two of those by name as well.
DESCRIBE(AdvertisingInfoResponse) {
    FIELD(advertisingId);
    FIELD(trackingEnabled);
}

namespace {

using namespace Testing;

class AdvertisingInfoRequest final : public NativeServiceRequest<AdvertisingInfoResponse> {
public:
    using NativeServiceRequest::NativeServiceRequest;
    // Only sends the command and returns. The answer comes separately, addressed to the object of
    // the given name.
    void Execute(const std::string& bridgeObjectName) override {
        NativeBridgeHost::Send(bridgeObjectName, command, "");
    }
    // Can be changed for each request, which lets a test pick the handler on the host that will
    // answer.
    std::string command = "advertisingInfo";
};

class AdvertisingInfoBridge final : public NativeBridgeHelper<AdvertisingInfoRequest> {};

using AdvertisingInfoService =
    NativeBridgeService<AdvertisingInfoBridge, AdvertisingInfoRequest, AdvertisingInfoResponse>;

class NativeBridgeTest : public SceneFixture {
protected:
    void TearDown() override {
        // Releases the service while the scene that holds its bridge object is still there.
        _service.Reset();
        SceneFixture::TearDown();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _service->Update();
            RunFrames(1, kFrameSeconds);
        }
    }

    // No retries and no cancellation, so each request ends with its first answer or its time-out.
    // The callback writes to the fixture's vector, which lives longer than any request made here.
    Shared<AdvertisingInfoRequest> Request(const char* command, int timeoutSeconds = 5) {
        auto request = MakeShared<AdvertisingInfoRequest>(
            Listener<AdvertisingInfoResponse>(
                [this](const AdvertisingInfoResponse& answer) { answers.push_back(answer); }),
            std::nullopt, 0, timeoutSeconds);
        request->command = command;
        return request;
    }

    std::vector<AdvertisingInfoResponse> answers;
    Shared<AdvertisingInfoService> _service = MakeShared<AdvertisingInfoService>("AdvertisingInfoBridge");
};

TEST_F(NativeBridgeTest, TheDevicesAnswerReachesTheCallerWithItsOwnFields) {
    // Nobody placed this object in the scene; creating the service with that name did.
    const Ref<SceneObject> holder = World::FindObject("AdvertisingInfoBridge");
    ASSERT_TRUE(holder) << "the bridge has an object of its own";
    EXPECT_TRUE(holder->GetComponent<AdvertisingInfoBridge>());

    _service->EnqueueRequest(Request("advertisingInfo"));
    _service->EnqueueRequest(Request("advertisingInfo"));
    Frames(70);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].Id, 1);
    EXPECT_EQ(answers[1].Id, 2);
    EXPECT_EQ(answers[0].Status, ResponseStatus::Success);
    EXPECT_EQ(answers[0].advertisingId.size(), 36u);
    EXPECT_EQ(answers[1].advertisingId, answers[0].advertisingId) << "one identifier a data folder";
    EXPECT_TRUE(answers[0].trackingEnabled);
}

// The answer's own status is what the caller hears: a device that reports a time-out is not taken for a success.
TEST_F(NativeBridgeTest, KeepsTheStatusOfTheAnswerAndItsError) {
    NativeBridgeHost::SetCommand("refuse", [](const std::string&) {
        return std::string(R"({"Status": "Timeout", "error": "no identifier on this device"})");
    });
    _service->EnqueueRequest(Request("refuse"));
    Frames(70);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Status, ResponseStatus::Timeout);
    // The error text proves that the time-out was reported by the device and is not the service's
    // own limit running out.
    EXPECT_EQ(answers[0].error, "no identifier on this device");
}

// An answer that is no JSON is a cancel, which the queue drops; the next request is served.
TEST_F(NativeBridgeTest, AnAnswerThatCannotBeReadIsLoggedAndDropped) {
    const ExpectError parse("");
    NativeBridgeHost::SetCommand("garble", [](const std::string&) { return std::string("{not json"); });
    _service->EnqueueRequest(Request("garble"));
    // No handler is set for this command, and what comes back cannot be read either, which makes
    // the second logged error.
    _service->EnqueueRequest(Request("unknown command"));
    _service->EnqueueRequest(Request("advertisingInfo"));
    Frames(150);
    EXPECT_EQ(parse.Count(), 2) << "one of the bridge's for each answer that cannot be read; the reader logs none";
    ASSERT_EQ(answers.size(), 1u);
    // Dropped requests still use up their ids, so the first one to be answered is number 3.
    EXPECT_EQ(answers[0].Id, 3);
    EXPECT_EQ(_service->GenerateNewResponse(ResponseStatus::Success, 7).Id, 7);
}

TEST_F(NativeBridgeTest, ARequestWhoseAnswerNeverComesTimesOut) {
    // The host keeps its answers back from here on, so only the limit of one second can end the
    // request.
    NativeBridgeHost::SetHolding(true);
    _service->EnqueueRequest(Request("advertisingInfo", 1));
    Frames(120);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Status, ResponseStatus::Timeout);
    // The setting belongs to the host and not to the fixture, so it would carry over to the tests
    // that follow.
    NativeBridgeHost::SetHolding(false);
}

}  // namespace
}  // namespace Brantel::Ads::NativeBridge
