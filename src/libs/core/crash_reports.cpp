/*
 * Forwards reports to one process-wide sink held in an atomic pointer; without a sink,
 * `LogVovezurException` alone falls back to the error log.
 */
#include "libs/core/crash_reports.h"

#include <atomic>

#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"

namespace Brantel::CrashReports {
namespace {

std::atomic<ICrashReportSink*> currentSink = nullptr;

}  // namespace

void SetSink(ICrashReportSink* sink) {
    currentSink = sink;
}

void LogVovezurException(const std::string& message, const std::exception_ptr& inner) {
    // The pointer is read once into a local, so a concurrent `SetSink(nullptr)` cannot make it
    // null between the test and the call.
    if (ICrashReportSink* sink = currentSink) {
        sink->LogVovezurException(message, inner);
    } else {
        Diagnostics::Error(inner ? message + "\n" + DescribeException(inner) : message);
    }
}

void LogException(const std::exception_ptr& error) {
    if (ICrashReportSink* sink = currentSink) sink->LogException(error);
}

void Log(const std::string& message) {
    if (ICrashReportSink* sink = currentSink) sink->Log(message);
}

}  // namespace Brantel::CrashReports
