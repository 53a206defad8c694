/*
 * Initializes the helper and then the SDK, steps three frames of a sixtieth of a second, and reads
 * the crash service's log file.
 */
#include "tests/support/game/crash_reports.h"

#include <filesystem>

#include "app/services/mobile_sdk_init_helper.h"
#include "platform/assets/files.h"
#include "platform/scene/frame_loop.h"
#include "platform/sdk/crash_service.h"
#include "platform/sdk/mobile_sdk_application.h"

namespace Brantel::Testing {

namespace {

constexpr int kStartFrames = 3;
constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

std::string KeptCrashReports() {
    Vovezur::MobileSdkInitHelper::Initialize();
    MobileSdkApplication::Init();
    for (int frame = 0; frame < kStartFrames; ++frame) {
        FrameLoop::RunFrame(kFrameSeconds);
    }
    const std::filesystem::path log = CrashService::LogFile();
    // Without a log file the result is an empty string, so a caller cannot tell it from an empty
    // log.
    return std::filesystem::exists(log) ? Files::Read(log) : std::string();
}

}  // namespace Brantel::Testing
