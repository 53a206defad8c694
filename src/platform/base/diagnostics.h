#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/hold.h"

namespace Brantel {

enum class LogKind { Info, Warning, Error, Exception };

struct LogEntry {
    LogKind kind = LogKind::Info;
    std::string message;
    /// Filled for errors and exceptions.
    std::string stackTrace;

    bool IsFailure() const { return kind == LogKind::Error || kind == LogKind::Exception; }
};

/// The platform's log: every entry goes to standard error and to the hooks. Usable from any thread.
namespace Diagnostics {

void Write(LogKind kind, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
/// Logs the type, message, inner exceptions and stack of an exception.
void Exception(const std::exception& error);
void Exception(const std::exception_ptr& error);

/// Calls `hook` for each entry, on the thread that logs and one entry at a time, for as long as the hold lives.
/// What a hook itself logs reaches no hook.
Hold AddHook(std::function<void(const LogEntry&)> hook);

/// Whether entries are printed to standard error; on by default.
void SetConsoleOutput(bool enabled);

/// Runs a callback and logs an exception from it, so that the caller can go on. Returns false if it threw.
template <class Callback>
bool Guard(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        Exception(std::current_exception());
        return false;
    }
}

}  // namespace Diagnostics
}  // namespace Brantel
