/*
 * Gathers breadcrumbs, keys and a user id in memory and writes them into a local log whenever an
 * exception is recorded. The setters only change the shared state; RecordException turns that
 * state and the exception into one text block and appends it. A single mutex guards the state, and
 * the public methods that touch it take it themselves.
 */
#include "platform/sdk/crash_service.h"

#include <deque>
#include <mutex>
#include "platform/assets/app_folders.h"
#include "platform/assets/stored_files.h"
#include "platform/base/clock.h"
#include "platform/base/errors.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

constexpr std::size_t kMaxBreadcrumbLength = 500;

struct State {
    bool isCollecting = true;
    std::deque<std::string> breadcrumbs;
    std::map<std::string, std::string> customKeys;
    std::map<std::string, std::string> userProperties;
    std::string userId;
};

// Not recursive: code that holds it must read the state directly, since calling UserId or another
// locking method from there would lock it twice.
std::mutex mutex;
State state;

const ResetStep kReset([] {
    const std::scoped_lock lock(mutex);
    state = {};
});

// The caller must hold the mutex. Composing leaves the state as it is, so breadcrumbs already
// written appear again in the next report if they are still among the latest. User properties are
// not part of the text.
std::string ComposeReport(const std::exception_ptr& error) {
    std::string report = fmt::format("=== {} {}\n", Clock::UtcNow().ToString("u"), DescribeException(error));
    if (const auto* ours = ExceptionAs<Exception>(error)) report += ours->StackTrace() + '\n';
    if (!state.userId.empty()) report += fmt::format("user {}\n", state.userId);
    for (const auto& [key, value] : state.customKeys) {
        report += fmt::format("key {} = {}\n", key, value);
    }
    for (const std::string& line : state.breadcrumbs) {
        report += fmt::format("log {}\n", line);
    }
    return report;
}

void AppendToLog(const std::string& report) {
    Files::AppendToLog(CrashService::LogFile(), report, CrashService::kMaxLogBytes);
}

}  // namespace

void CrashService::RecordException(const std::exception_ptr& error) {
    // Held through the file write as well, so that reports from two threads reach the log one
    // after the other.
    const std::scoped_lock lock(mutex);
    if (!state.isCollecting) return;
    try {
        AppendToLog(ComposeReport(error));
    } catch (const std::exception&) {
        // There is nobody left to tell that a report could not be kept.
    }
}

void CrashService::AddBreadcrumb(std::string line) {
    // Cut to at most 500 bytes, never padded: 620 bytes become 500, while 20 stay 20. It works on
    // the caller's own copy, so no lock is needed yet.
    line.resize(std::min(line.size(), kMaxBreadcrumbLength));
    const std::scoped_lock lock(mutex);
    // Dropping before adding keeps the count at 64 or below; the 65th line pushes out the first.
    if (state.breadcrumbs.size() == kMaxBreadcrumbs) state.breadcrumbs.pop_front();
    state.breadcrumbs.push_back(std::move(line));
}

void CrashService::SetCustomKey(std::string key, std::string value) {
    const std::scoped_lock lock(mutex);
    state.customKeys.insert_or_assign(std::move(key), std::move(value));
}

void CrashService::SetUserId(std::string id) {
    const std::scoped_lock lock(mutex);
    state.userId = std::move(id);
}

void CrashService::SetUserProperty(std::string name, std::string value) {
    const std::scoped_lock lock(mutex);
    state.userProperties.insert_or_assign(std::move(name), std::move(value));
}

void CrashService::SetCollectionEnabled(bool enabled) {
    const std::scoped_lock lock(mutex);
    // Only RecordException looks at this flag. Breadcrumbs and keys are still gathered while it is
    // off, so a report made after switching on again includes them.
    state.isCollecting = enabled;
}

std::filesystem::path CrashService::LogFile() {
    return AppFolders::Cache() / "crash_reports.log";
}

std::vector<std::string> CrashService::Breadcrumbs() {
    const std::scoped_lock lock(mutex);
    return {state.breadcrumbs.begin(), state.breadcrumbs.end()};
}

std::map<std::string, std::string> CrashService::CustomKeys() {
    const std::scoped_lock lock(mutex);
    return state.customKeys;
}

std::string CrashService::UserId() {
    const std::scoped_lock lock(mutex);
    return state.userId;
}

std::map<std::string, std::string> CrashService::UserProperties() {
    const std::scoped_lock lock(mutex);
    return state.userProperties;
}

}  // namespace Brantel
