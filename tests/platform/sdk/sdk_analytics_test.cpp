/*
 * Checks when analytics lines reach the log file and in which order. Events logged on the main
 * thread are listed at once but written later, by a pumped frame, by another thread's event or by
 * the reset of the frame loop. The fixture makes the workers deterministic, so a test decides when
 * that write happens.
 */
#include "platform/sdk/sdk_analytics.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/base/workers.h"
#include "platform/scene/frame_loop.h"
#include "tests/support/pump.h"
#include "tests/support/temp_folder.h"

namespace Brantel {
namespace {

class SdkAnalyticsTest : public testing::Test {
protected:
    SdkAnalyticsTest() {
        AppFolders::SetDataFolder(_folder.Path());
        Workers::SetDeterministic(true);
        SdkAnalytics::SetCollectionEnabled(true);
    }

    ~SdkAnalyticsTest() override {
        // The reset comes first because it writes the lines still waiting, which must land in the
        // temporary folder and not in the default one.
        FrameLoop::Reset();
        Workers::SetDeterministic(false);
        AppFolders::SetDataFolder({});
    }

    static std::string Log() {
        // With the error code, exists reports a failure as false instead of throwing, and a log
        // not yet made reads as empty text.
        std::error_code missing;
        return std::filesystem::exists(SdkAnalytics::LogFile(), missing) ? Files::Read(SdkAnalytics::LogFile()) : "";
    }

    Testing::TempFolder _folder;
};

TEST_F(SdkAnalyticsTest, TheMainThreadLeavesItsLinesToAWorkerWhichAppendsThemInOrderWithAnotherThreads) {
    SdkAnalytics::LogEvent("view", {{"name", std::string("settings")}});
    SdkAnalytics::LogEvent("tap", {{"x", int64_t{3}}});
    EXPECT_EQ(Log(), "") << "an append waits for the disk, which the frame must not";
    EXPECT_EQ(SdkAnalytics::Events().size(), 2u) << "the events themselves are there at once";

    // Another thread appends itself, and the main thread's lines before its own.
    std::thread([] { SdkAnalytics::LogEvent("flush", {{"chunks", 2.5}}); }).join();
    EXPECT_EQ(Log(), "view name=settings\ntap x=3\nflush chunks=2.5\n");

    SdkAnalytics::LogEvent("view", {{"name", std::string("store")}});
    // The main thread's line needs a pumped frame here, since no other thread logs after it.
    Testing::PumpFrames();
    EXPECT_EQ(Log(), "view name=settings\ntap x=3\nflush chunks=2.5\nview name=store\n");
}

TEST_F(SdkAnalyticsTest, LinesNotYetWrittenReachTheLogAsTheGameEnds) {
    SdkAnalytics::LogEvent("quit", {});
    FrameLoop::Reset();
    EXPECT_EQ(Log(), "quit\n");
}

}  // namespace
}  // namespace Brantel
