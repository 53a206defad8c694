#include "platform/sdk/sdk_analytics.h"

#include <fmt/core.h>

#include <deque>
#include <mutex>
#include <utility>

#include "platform/assets/app_folders.h"
#include "platform/assets/stored_files.h"
#include "platform/base/scheduler.h"
#include "platform/base/workers.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

struct State {
    bool isCollecting = false;
    std::string userId;
    std::deque<SdkAnalytics::LoggedEvent> events;
    /// Lines not yet in the log, oldest first, and whether a worker has been given them.
    std::string unwritten;
    bool writeIsDue = false;
};

std::mutex mutex;
/// Held while lines are taken and appended, so that those of two threads reach the log in the order logged.
std::mutex fileMutex;
State state;

SerialWorker& Writer() {
    static SerialWorker writer;
    return writer;
}

void AppendToLog(const std::string& lines) {
    Files::AppendToLog(SdkAnalytics::LogFile(), lines, SdkAnalytics::kMaxLogBytes);
}

/// Appends the lines logged so far.
void WriteUnwritten() {
    const std::scoped_lock writing(fileMutex);
    std::string lines;
    {
        const std::scoped_lock lock(mutex);
        lines = std::exchange(state.unwritten, {});
        state.writeIsDue = false;
    }
    if (lines.empty()) return;
    try {
        AppendToLog(lines);
    } catch (const std::exception&) {
        // A full disk costs the local copy only.
    }
}

const ResetStep kReset([] {
    // The lines of the game that ends go to its own log.
    WriteUnwritten();
    const std::scoped_lock lock(mutex);
    state = {};
});

std::string Describe(const SdkAnalytics::LoggedEvent& event) {
    std::string line = event.name;
    for (const SdkAnalytics::Parameter& parameter : event.parameters) {
        line += ' ' + parameter.name + '=';
        std::visit([&line](const auto& value) { line += fmt::format("{}", value); }, parameter.value);
    }
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return line + '\n';
}

}  // namespace

void SdkAnalytics::LogEvent(std::string name, std::vector<Parameter> parameters) {
    bool handOver = false;
    {
        const std::scoped_lock lock(mutex);
        if (!state.isCollecting) return;
        LoggedEvent event{std::move(name), std::move(parameters)};
        state.unwritten += Describe(event);
        if (state.events.size() == kMaxRememberedEvents) state.events.pop_front();
        state.events.push_back(std::move(event));
        handOver = Scheduler::IsMainThread() && !std::exchange(state.writeIsDue, true);
    }
    // The main thread logs as each view arrives, and an append waits for the disk, which another program's writes
    // can hold up for a tenth of a second: a worker appends for it. Any other thread appends itself.
    if (handOver) {
        Writer().Run(&WriteUnwritten);
    } else if (!Scheduler::IsMainThread()) {
        WriteUnwritten();
    }
}

void SdkAnalytics::SetCollectionEnabled(bool enabled) {
    const std::scoped_lock lock(mutex);
    state.isCollecting = enabled;
}

bool SdkAnalytics::IsCollectionEnabled() {
    const std::scoped_lock lock(mutex);
    return state.isCollecting;
}

void SdkAnalytics::SetUserId(std::string id) {
    const std::scoped_lock lock(mutex);
    state.userId = std::move(id);
}

std::string SdkAnalytics::UserId() {
    const std::scoped_lock lock(mutex);
    return state.userId;
}

std::filesystem::path SdkAnalytics::LogFile() {
    return AppFolders::Cache() / "sdk_analytics.log";
}

std::vector<SdkAnalytics::LoggedEvent> SdkAnalytics::Events() {
    const std::scoped_lock lock(mutex);
    return {state.events.begin(), state.events.end()};
}

}  // namespace Brantel
