#include "platform/sdk/mobile_sdk_application.h"

#include <atomic>
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/task.h"
#include "platform/device/device_info.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {

DESCRIBE_ENUM(SdkDependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavilableMissing,
              UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther);

namespace {

struct Check {
    SdkDependencyStatus outcome = SdkDependencyStatus::Available;
    int frames = 1;
    bool isStarted = false;
    std::vector<Listener<SdkDependencyStatus>> handlers;
};

Check check;
std::atomic<bool> isInitialized = false;
std::atomic<SdkDependencyStatus> status = SdkDependencyStatus::UnavailableDisabled;
Event<std::string> pushTokenReceived;

const ResetStep kReset([] {
    check = {};
    isInitialized = false;
    status = SdkDependencyStatus::UnavailableDisabled;
    pushTokenReceived.Clear();
});

Task<> RunCheck() {
    for (int frame = 0; frame < check.frames; ++frame) {
        co_await Yield();
    }
    status = check.outcome;
    isInitialized = true;
    // Each handler on its own: the list is taken whole, so a handler that threw would leave every later one waiting
    // for a status that never comes.
    for (const auto& handler : std::exchange(check.handlers, {})) {
        Diagnostics::Guard([&] { handler(check.outcome); });
    }
    if (check.outcome != SdkDependencyStatus::Available) co_return;
    co_await Yield();
    if (!pushTokenReceived.IsEmpty()) pushTokenReceived("local-" + DeviceInfo::InstallId());
}

}  // namespace

void MobileSdkApplication::Init() {
    if (!std::exchange(check.isStarted, true)) RunCheck();
}

bool MobileSdkApplication::Initialized() {
    return isInitialized;
}

SdkDependencyStatus MobileSdkApplication::Status() {
    return status;
}

void MobileSdkApplication::ExecuteAfterInit(Listener<SdkDependencyStatus> handler) {
    if (Initialized()) {
        handler(Status());
    } else {
        check.handlers.push_back(std::move(handler));
    }
}

Event<std::string>& MobileSdkApplication::PushTokenReceived() {
    return pushTokenReceived;
}

void MobileSdkApplication::Simulate(SdkDependencyStatus outcome, int frames) {
    check.outcome = outcome;
    check.frames = frames;
}

}  // namespace Brantel
