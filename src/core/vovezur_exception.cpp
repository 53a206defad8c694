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
    : Exception(fmt::format("{0}\n Inner exception:{1}", message, ExceptionMessage(inner)), inner),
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

std::string VovezurException::ToString() const {
    const std::string trace = StackTrace();
    return trace.empty() ? DescribeException(*this) : DescribeException(*this) + '\n' + trace;
}

}  // namespace Brantel
