/*
 * Filters messages by level and passes the rest to an engine logger, by default one that writes to
 * the platform's diagnostics. The text methods meet in `Write`, which tests the level bit and adds
 * the channel's name as the tag; exceptions take a path of their own.
 */
#include "libs/core/logging/log_channel.h"

#include <fmt/core.h>

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"

namespace Brantel {

DESCRIBE_FLAGS(LogLevel, None, Error, Warning, Info, Debug, All);

namespace {

class PlatformLogger final : public IEngineLogger {
public:
    void Log(LogKind kind, std::string_view tag, std::string_view message) override {
        // Channel "Ads" and message "no fill" give "Ads: no fill".
        Diagnostics::Write(kind, fmt::format("{}: {}", tag, message));
    }

    void LogException(const std::exception& error) override { Diagnostics::Exception(error); }
};

}  // namespace

IEngineLogger& IEngineLogger::Default() {
    static auto* const logger = new PlatformLogger;  // Never destroyed: static destructors log too.
    return *logger;
}

LogChannelEngine::LogChannelEngine(std::string name, LogLevel level)
    : LogChannelEngine(std::move(name), level, IEngineLogger::Default()) {}

// Only the logger's address is kept, so a logger passed in must outlive the channel. Both levels
// start equal; `SetLevel` moves just the current one.
LogChannelEngine::LogChannelEngine(std::string name, LogLevel level, IEngineLogger& logger)
    : _name(std::move(name)), _initialLevel(level), _currentLevel(level), _logger(&logger) {}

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
    // Exceptions share the `Error` bit, and they reach the logger without the channel's name.
    if (ShouldLog(LogLevel::Error)) _logger->LogException(error);
}

void LogChannelEngine::Write(LogLevel logLevel, LogKind kind, std::string_view message) const {
    // The level is read anew for each message, so a change applies from the next one. With `Error
    // | Warning` (3), `Info` (4) gives 4 & 3 = 0 and is dropped, while `All` (-1) has the bits of
    // every kind.
    if (ShouldLog(logLevel)) _logger->Log(kind, _name, message);
}

}  // namespace Brantel
