#include "platform/device/screen_size_text.h"

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Brantel {

glm::ivec2 ParseScreenSize(std::string_view text) {
    constexpr int kMinSide = 160;
    constexpr int kMaxSide = 8192;
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    const glm::ivec2 size(Strings::ParseInt(sides.front()).value_or(0), Strings::ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || size != glm::clamp(size, kMinSide, kMaxSide)) {
        throw FormatException(
            fmt::format("\"{}\" is no size: give WIDTHxHEIGHT, each {} to {}", text, kMinSide, kMaxSide));
    }
    return size;
}

}  // namespace Brantel
