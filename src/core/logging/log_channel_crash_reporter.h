#pragma once

#include "libs/core/logging/log_channel.h"

namespace Brantel {

class VovezurException;

/// An engine channel with a debug level, which can also send chosen warnings and exceptions to the crash reporter.
class LogChannelCrashReporter final : public LogChannelEngine {
public:
    explicit LogChannelCrashReporter(std::string name, LogLevel level = LogLevel::Info)
        : LogChannelEngine(std::move(name), level) {}
    LogChannelCrashReporter(std::string name, LogLevel level, IEngineLogger& logger)
        : LogChannelEngine(std::move(name), level, logger) {}

    void Debug(std::string_view message);

    /// These log and report, or do neither, as the level says.
    void CrashReporterWarning(const std::string& message);
    void CrashReporterException(const std::string& message, const std::exception_ptr& error);
    void CrashReporterException(const std::exception_ptr& error);

private:
    void Report(const VovezurException& report);
};

}  // namespace Brantel
