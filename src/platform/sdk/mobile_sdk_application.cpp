#include "platform/sdk/mobile_sdk_application.h"

#include <atomic>
#include <mutex>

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
/// Guards the waiting handlers. Recursive, since a handler that the completion calls under it may subscribe another.
std::recursive_mutex lockObj;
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
    {
        // Under the lock, so that a handler added meanwhile from another thread is either among these or, seeing the
        // check finished, called by its own subscription; none is lost.
        const std::lock_guard lock(lockObj);
        // Each handler on its own: the list is taken whole, so a handler that threw would leave every later one
        // waiting for a status that never comes.
        for (const auto& handler : std::exchange(check.handlers, {})) {
            Diagnostics::Guard([&] { handler(check.outcome); });
        }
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
    {
        const std::lock_guard lock(lockObj);
        if (!Initialized()) {
            check.handlers.push_back(std::move(handler));
            return;
        }
    }
    handler(Status());
}

Event<std::string>& MobileSdkApplication::PushTokenReceived() {
    return pushTokenReceived;
}

void MobileSdkApplication::Simulate(SdkDependencyStatus outcome, int frames) {
    check.outcome = outcome;
    check.frames = frames;
}

}  // namespace Brantel
