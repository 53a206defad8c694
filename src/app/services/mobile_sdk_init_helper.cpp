/*
 * Waits for the end of the SDK's start and meanwhile feeds the log to the crash reporter. Once the
 * start is over, OnCheckDependencies has the reporter send its queue.
 */
#include "app/services/mobile_sdk_init_helper.h"

#include "app/services/crash_reporter.h"
#include "platform/base/diagnostics.h"
#include "platform/base/type.h"
#include "platform/scene/frame_loop.h"

namespace Brantel::Vovezur {
namespace {

// Owns the log hook; the reset step below releases it.
Hold breadcrumbHook;
const ResetStep kReset([] { breadcrumbHook.Release(); });

}  // namespace

void MobileSdkInitHelper::Initialize() {
    MobileSdkApplication::ExecuteAfterInit(&OnCheckDependencies);
    breadcrumbHook = Diagnostics::AddHook([](const LogEntry& entry) { CrashReporter::Log(entry.message); });
}

void MobileSdkInitHelper::OnCheckDependencies(SdkDependencyStatus status) {
    // Runs for every status, since AfterInit itself checks whether the SDK is ready.
    CrashReporter::AfterInit();
    if (status != SdkDependencyStatus::Available) {
        CrashReporter::Log(fmt::format("The mobile SDK failed to start: {}", EnumName(status)));
    }
}

}  // namespace Brantel::Vovezur
