/*
 * Writes to the engine log and passes chosen warnings and exceptions on to `CrashReports`, with
 * one level check deciding for both.
 */
#include "core/logging/log_channel_crash_reporter.h"

#include "core/vovezur_exception.h"
#include "libs/core/crash_reports.h"
#include "platform/base/diagnostics.h"

namespace Brantel {

void LogChannelCrashReporter::Debug(std::string_view message) {
    Write(LogLevel::Debug, LogKind::Info, message);
}

void LogChannelCrashReporter::CrashReporterWarning(const std::string& message) {
    // Checked here because the call to `CrashReports::Log` below stands outside the channel's own
    // filtering.
    if (!ShouldLog(LogLevel::Warning)) return;
    Warning(message);
    CrashReports::Log(message);
}

void LogChannelCrashReporter::CrashReporterException(const std::string& message, const std::exception_ptr& error) {
    if (ShouldLog(LogLevel::Error)) Report(VovezurException(message, error));
}

void LogChannelCrashReporter::CrashReporterException(const std::exception_ptr& error) {
    if (ShouldLog(LogLevel::Error)) Report(VovezurException(error));
}

// Callers check the level first. The exception pointer holds its own copy of `report`, so the
// caller's temporary may end.
void LogChannelCrashReporter::Report(const VovezurException& report) {
    Error(report.ToString());
    CrashReports::LogException(std::make_exception_ptr(report));
}

}  // namespace Brantel
