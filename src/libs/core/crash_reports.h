#pragma once

#include <exception>
#include <string>

namespace Brantel {

/// The game's crash reporter, as the layers below the game see it. It is called from any thread and never throws.
class ICrashReportSink {
public:
    virtual ~ICrashReportSink() = default;

    /// Writes the message to the error log and reports it as a non-fatal exception. `inner` may be null.
    virtual void LogVovezurException(const std::string& message, const std::exception_ptr& inner) = 0;
    /// Reports a non-fatal exception without logging it.
    virtual void LogException(const std::exception_ptr& error) = 0;
    /// Leaves a breadcrumb for the next report.
    virtual void Log(const std::string& message) = 0;
};

/// Passes reports to the sink that the game sets at start. Without one, only their log lines are written.
namespace CrashReports {

/// The sink must live until it is replaced; null removes it.
void SetSink(ICrashReportSink* sink);

void LogVovezurException(const std::string& message, const std::exception_ptr& inner = nullptr);
void LogException(const std::exception_ptr& error);
void Log(const std::string& message);

}  // namespace CrashReports
}  // namespace Brantel
