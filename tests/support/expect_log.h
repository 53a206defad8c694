#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/diagnostics.h"

namespace Brantel::Testing {

/// Declares that an error or exception containing `text` is logged while this lives, once or more. The test fails if
/// none is. Any logged error that no such scope expects fails the test too.
class ExpectError {
public:
    explicit ExpectError(std::string text = {});
    ~ExpectError();
    ExpectError(const ExpectError&) = delete;
    ExpectError& operator=(const ExpectError&) = delete;

    int Count() const;

    /// Whether a living scope expects the entry; it is then counted there.
    static bool Claim(const LogEntry& entry);

private:
    std::string _text;
    int _count = 0;
};

/// Whether the game logs the error on purpose in the normal course of things, so that no test need declare it: the
/// auth manager's note that a first start has no identity yet, before it registers one.
bool IsLoggedByDesign(const LogEntry& entry);

/// Records the log entries of every kind while it lives. It excuses no errors.
class LogCapture {
public:
    LogCapture();

    std::vector<std::string> Messages() const;
    bool Contains(std::string_view text) const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _messages;
    Hold _hook;
};

}  // namespace Brantel::Testing
