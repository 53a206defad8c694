#pragma once

#include <exception>
#include <string>

#include "platform/base/errors.h"

namespace Brantel {

/// The game's own failure. It is often handed to the crash reporter without being thrown, and still says where it
/// came from. `extraSkipFrames` lets a reporting function leave itself out of the trace.
class VovezurException : public Exception {
public:
    explicit VovezurException(std::string message, int extraSkipFrames = 0);
    VovezurException(const std::string& message, const std::exception_ptr& inner, int extraSkipFrames = 0);
    explicit VovezurException(const std::exception_ptr& inner, int extraSkipFrames = 0);

    /// The inner exception's trace if it has one, else that of the code that made this one.
    std::string StackTrace() const override;
    /// Type, message and inner exceptions, then the trace.
    std::string ToString() const;

private:
    int _extraSkipFrames;
};

}  // namespace Brantel
