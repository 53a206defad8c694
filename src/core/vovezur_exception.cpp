#include "core/vovezur_exception.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/base/text.h"

namespace Brantel {

namespace {

/// What an inner exception brings along; empty for one without a trace.
std::string TraceOf(const std::exception_ptr& inner) {
    const auto* ours = ExceptionAs<Exception>(inner);
    return ours != nullptr ? ours->StackTrace() : std::string();
}

}  // namespace

// Each constructor captures in its own frame, which the capture leaves out with itself, so that the trace begins
// where the exception was made. None delegates to another, whose frame would stand in the way.
[[gnu::noinline]] VovezurException::VovezurException(std::string message, int extraSkipFrames)
    : Exception(std::move(message)) {
    _customStackTrace = GetCurrentStackTrace(extraSkipFrames);
}

[[gnu::noinline]] VovezurException::VovezurException(const std::string& message, const std::exception_ptr& inner,
                                                     int extraSkipFrames)
    : Exception(fmt::format(CustomMessageFormat, message, ExceptionMessage(inner)), inner),
      _customStackTrace(TraceOf(inner)) {
    if (_customStackTrace.empty()) _customStackTrace = GetCurrentStackTrace(extraSkipFrames);
}

[[gnu::noinline]] VovezurException::VovezurException(const std::exception_ptr& inner, int extraSkipFrames)
    : Exception(fmt::format(CustomMessageFormat, ExceptionMessage(inner), ExceptionMessage(inner)), inner),
      _customStackTrace(TraceOf(inner)) {
    if (_customStackTrace.empty()) _customStackTrace = GetCurrentStackTrace(extraSkipFrames);
}

std::string VovezurException::StackTrace() const {
    return _customStackTrace;
}

[[gnu::noinline]] std::string VovezurException::GetCurrentStackTrace(int extraSkipFrames) {
    // The trace's first frame is this function, which called the capture; the next is our caller.
    std::vector<std::string> frames = Strings::Split(CurrentStackTrace(), '\n', Strings::EmptyParts::Remove);
    const auto skipped =
        static_cast<std::ptrdiff_t>(std::min<std::size_t>(2 + std::max(extraSkipFrames, 0), frames.size()));
    frames.erase(frames.begin(), frames.begin() + skipped);
    return Strings::Join(frames, "\n");
}

std::string VovezurException::ToString() const {
    const std::string trace = StackTrace();
    return trace.empty() ? DescribeException(*this) : DescribeException(*this) + '\n' + trace;
}

}  // namespace Brantel
