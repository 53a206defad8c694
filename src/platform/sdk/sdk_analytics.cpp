#include "platform/sdk/sdk_analytics.h"

#include <fmt/core.h>

#include <deque>
#include <fstream>
#include <mutex>

#include "platform/assets/app_folders.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

struct State {
    bool isCollecting = false;
    std::string userId;
    std::deque<SdkAnalytics::LoggedEvent> events;
};

std::mutex mutex;
State state;

const ResetStep kReset([] {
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

void AppendToLog(const std::string& line) {
    const std::filesystem::path file = SdkAnalytics::LogFile();
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    if (!missing && size + line.size() > SdkAnalytics::kMaxLogBytes) {
        std::filesystem::rename(file, file.string() + ".old", missing);
    }
    std::ofstream(file, std::ios::app) << line;
}

}  // namespace

void SdkAnalytics::LogEvent(std::string name, std::vector<Parameter> parameters) {
    const std::scoped_lock lock(mutex);
    if (!state.isCollecting) return;
    LoggedEvent event{std::move(name), std::move(parameters)};
    try {
        AppendToLog(Describe(event));
    } catch (const std::exception&) {
        // A full disk costs the local copy only.
    }
    if (state.events.size() == kMaxRememberedEvents) state.events.pop_front();
    state.events.push_back(std::move(event));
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
