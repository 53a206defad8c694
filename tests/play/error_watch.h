#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/base/diagnostics.h"

namespace Brantel::Testing {

/// Compares the errors and exceptions in the log with those that the script has declared.
class ErrorWatch {
public:
    ErrorWatch();

    /// From now on errors that contain `text` are allowed, and one of them is required.
    void Expect(std::string text);
    /// The same, but none need come.
    void Allow(std::string text);
    /// These throw `ScriptFailure`.
    void RequireNoSurprise() const;
    void RequireAllSeen() const;

private:
    void OnEntry(const LogEntry& entry);

    mutable std::mutex _mutex;
    std::map<std::string, bool> _wasSeen;
    std::optional<std::string> _firstSurprise;
    Hold _hook;
};

}  // namespace Brantel::Testing
