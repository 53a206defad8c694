/*
 * Checks which entries a log channel lets through and how they reach a logger. A channel holds a
 * mask of kinds, and Log is the front through which callers write to it. The first test reads the
 * engine's output through LogCapture, the second gives the channel a recorder of its own.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "libs/core/logging/log.h"
#include "platform/base/errors.h"
#include "tests/support/expect_log.h"

namespace Brantel::Testing {
namespace {

// Channels made here are not registered: the registry reads its overrides once in a process (see settings_test).
TEST(LogChannel, WritesTheKindsInItsMaskAndNoOthers) {
    const ExpectError faults("fault");
    const struct {
        LogLevel level;
        // The levels are bits and not thresholds: Info does not bring warnings with it, and
        // Warning with Info leaves errors out. The Error bit also covers exceptions.
        std::vector<std::string> written;
    } cases[] = {
        {LogLevel::Error, {"Probe: error fault", "exception fault"}},
        {LogLevel::Info, {"Probe: info"}},
        {LogLevel::Warning | LogLevel::Info, {"Probe: info", "Probe: warning"}},
        {LogLevel::Debug, {}},
        {LogLevel::None, {}},
        {LogLevel::All, {"Probe: info", "Probe: warning", "Probe: error fault", "exception fault"}},
    };
    for (const auto& [level, written] : cases) {
        SCOPED_TRACE(static_cast<int>(level));
        // Made anew in each round, so it holds that round's messages alone.
        const LogCapture log;
        const Log logger(std::make_shared<LogChannelEngine>("Probe", level));
        logger.Info("info");
        logger.Warning("warning");
        logger.Error("error fault");
        logger.Exception(Exception("exception fault"));
        const std::vector<std::string> messages = log.Messages();
        // Has to stop the test on a mismatch, since the loop below indexes messages by the
        // expected size.
        ASSERT_EQ(messages.size(), written.size());
        for (size_t index = 0; index < written.size(); ++index) {
            EXPECT_THAT(messages[index], testing::HasSubstr(written[index]));
        }
    }

    const LogCapture log;
    const Log silent = Log::Null();
    // The null channel must ignore this, or one caller could switch on output for all who share
    // it.
    silent.Channel().SetLevel(LogLevel::All);
    silent.Error("error fault");
    silent.Exception(Exception("exception fault"));
    EXPECT_EQ(silent.Channel().Name(), "null");
    EXPECT_EQ(silent.Channel().Level(), LogLevel::None);
    EXPECT_TRUE(log.Messages().empty());
}

TEST(LogChannel, HandsTaggedEntriesToTheLoggerItIsGiven) {
    // The channel is given this object itself, so it is declared first and outlives the channel.
    struct Recorder final : IEngineLogger {
        std::vector<std::string> entries;
        void Log(LogKind kind, std::string_view tag, std::string_view message) override {
            entries.push_back(fmt::format("{} {}|{}", static_cast<int>(kind), tag, message));
        }
        void LogException(const std::exception& error) override { entries.push_back(error.what()); }
    } recorder;
    LogChannelEngine channel("Json", LogLevel::Error | LogLevel::Warning, recorder);
    channel.Info("dropped");
    channel.Warning("late");
    channel.Error("broken");
    // Replaces the mask instead of adding to it, so the exception below is dropped and info
    // passes, while InitialLevel keeps the first mask.
    channel.SetLevel(LogLevel::Info);
    channel.Exception(Exception("dropped too"));
    channel.Info("now");
    EXPECT_THAT(recorder.entries, testing::ElementsAre("1 Json|late", "2 Json|broken", "0 Json|now"));
    EXPECT_EQ(channel.InitialLevel(), LogLevel::Error | LogLevel::Warning);
    EXPECT_EQ(&Log::Null().Channel(), &Log().Channel());
}

}  // namespace
}  // namespace Brantel::Testing
