#include "libs/core/logging/log_channel.h"

#include <fmt/core.h>

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"

namespace Brantel {

DESCRIBE_FLAGS(LogLevel, None, Error, Warning, Info, Debug, All);

LogChannelEngine::LogChannelEngine(std::string name, LogLevel level) : _name(std::move(name)), _currentLevel(level) {}

void LogChannelEngine::Info(std::string_view message) {
    Write(LogLevel::Info, LogKind::Info, message);
}

void LogChannelEngine::Warning(std::string_view message) {
    Write(LogLevel::Warning, LogKind::Warning, message);
}

void LogChannelEngine::Error(std::string_view message) {
    Write(LogLevel::Error, LogKind::Error, message);
}

void LogChannelEngine::Exception(const std::exception& error) {
    if (ShouldLog(LogLevel::Error)) Diagnostics::Exception(error);
}

void LogChannelEngine::Write(LogLevel logLevel, LogKind kind, std::string_view message) const {
    if (ShouldLog(logLevel)) Diagnostics::Write(kind, fmt::format("{}: {}", _name, message));
}

}  // namespace Brantel
