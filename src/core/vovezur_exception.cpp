#include "core/vovezur_exception.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/base/text.h"

namespace Brantel {

VovezurException::VovezurException(std::string message, int extraSkipFrames)
    : Exception(std::move(message)), _extraSkipFrames(extraSkipFrames) {}

VovezurException::VovezurException(const std::string& message, const std::exception_ptr& inner, int extraSkipFrames)
    : Exception(fmt::format(CustomMessageFormat, message, ExceptionMessage(inner)), inner),
      _extraSkipFrames(extraSkipFrames) {}

VovezurException::VovezurException(const std::exception_ptr& inner, int extraSkipFrames)
    : VovezurException(ExceptionMessage(inner), inner, extraSkipFrames) {}

std::string VovezurException::StackTrace() const {
    if (const auto* inner = ExceptionAs<Exception>(InnerException())) {
        if (std::string trace = inner->StackTrace(); !trace.empty()) return trace;
    }
    std::vector<std::string> frames = Strings::Split(Exception::StackTrace(), '\n', Strings::EmptyParts::Remove);
    const auto caller = std::ranges::find_if_not(
        frames, [](const std::string& frame) { return Strings::Contains(frame, "Exception::"); });
    frames.erase(frames.begin(), std::ranges::next(caller, std::max(_extraSkipFrames, 0), frames.end()));
    return Strings::Join(frames, "\n");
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
