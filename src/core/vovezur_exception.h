#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/base/errors.h"

namespace Brantel {

/// The game's own failure. It is often handed to the crash reporter without being thrown, and still says where it
/// came from. `extraSkipFrames` lets a reporting function leave itself out of the trace.
class VovezurException : public Exception {
public:
    /// The message of one that wraps another: its own message, then the inner one's.
    static constexpr std::string_view CustomMessageFormat = "{0}\n Inner exception:{1}";

    explicit VovezurException(std::string message, int extraSkipFrames = 0);
    VovezurException(const std::string& message, const std::exception_ptr& inner, int extraSkipFrames = 0);
    explicit VovezurException(const std::exception_ptr& inner, int extraSkipFrames = 0);

    /// The inner exception's trace if it has one, else that of the code that made this one.
    std::string StackTrace() const override;
    /// Type, message and inner exceptions, then the trace.
    std::string ToString() const;

    /// The calling thread's trace, without this function's frame, its caller's (a constructor, as a rule) and
    /// `extraSkipFrames` more, so that it starts where that caller was called from.
    static std::string GetCurrentStackTrace(int extraSkipFrames = 0);

private:
    std::string _customStackTrace;
};

}  // namespace Brantel
