/*
 * Runs the tests with a listener that surrounds each of them, fixture included, with fresh folders
 * and a watch on the log. An error that no test expects and that is not logged by design becomes a
 * test failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/base/diagnostics.h"
#include "platform/base/scheduler.h"
#include "platform/base/workers.h"
#include "tests/support/expect_log.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Testing {
namespace {

void FailOnUnexpectedError(const LogEntry& entry) {
    if (!entry.IsFailure() || ExpectError::Claim(entry) || IsLoggedByDesign(entry)) return;
    ADD_FAILURE() << "Unexpected error in the log: " << entry.message << '\n' << entry.stackTrace;
}

/// Gives each test private folders of its own, watches its log and unwinds the tasks that it leaves behind.
class TestIsolation : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        _home.emplace();
        setenv("XDG_DATA_HOME", (*_home / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (*_home / "cache").c_str(), 1);
        _logHook = Diagnostics::AddHook(&FailOnUnexpectedError);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // The fixture is already destroyed here. Tasks are unwound while the log hook and the
        // folders are still there, so an error logged on the way still counts.
        Scheduler::Shutdown();
        Workers::SetDeterministic(false);
        _logHook.Release();
        _home.reset();
    }

    std::optional<TempFolder> _home;
    Hold _logHook;
};

}  // namespace
}  // namespace Brantel::Testing

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // GoogleTest takes ownership of the listener. End events reach listeners in reverse order, so
    // this one finishes before the result printer does.
    testing::UnitTest::GetInstance()->listeners().Append(new Brantel::Testing::TestIsolation);
    return RUN_ALL_TESTS();
}
