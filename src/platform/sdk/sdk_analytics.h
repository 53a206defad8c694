#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace Brantel {

/// Stands in for the analytics side of the mobile SDK. Nothing leaves the machine: each logged event becomes one line
/// of a local log of bounded size, appended by a worker when the main thread logs it. Any thread; it never throws.
namespace SdkAnalytics {

/// A text, an integer or a real number.
using ParameterValue = std::variant<std::string, int64_t, double>;
struct Parameter {
    std::string name;
    ParameterValue value;
};

struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;
};

/// A log that outgrows this becomes the ".old" one, in place of the last.
constexpr std::uintmax_t kMaxLogBytes = 256 * 1024;
/// How many of the latest events `Events` keeps.
constexpr std::size_t kMaxRememberedEvents = 256;

void LogEvent(std::string name, std::vector<Parameter> parameters);
/// Off at first, until the game has learnt that the SDK can be used.
void SetCollectionEnabled(bool enabled);
bool IsCollectionEnabled();
void SetUserId(std::string id);
std::string UserId();

std::filesystem::path LogFile();
/// Oldest first.
std::vector<LoggedEvent> Events();

}  // namespace SdkAnalytics

}  // namespace Brantel
