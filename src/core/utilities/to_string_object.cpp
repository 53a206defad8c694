/*
 * Joins the members into one bracketed text, on one line or with a line for each. AddMember has
 * already turned the values into text, so later changes to them do not show here.
 */
#include "core/utilities/to_string_object.h"

#include <fmt/core.h>

#include "platform/base/errors.h"

namespace Brantel {

ToStringObject::ToStringObject(const std::type_info& type, bool isOneLine)
    : _objectTypeName(ShortTypeName(type)), _isOneLine(isOneLine) {}

std::string ToStringObject::ToString() const {
    constexpr std::string_view kLineBreak = "\n";
    // The longer form puts the opening parenthesis on a line of its own, before the first member.
    std::string text = _isOneLine ? fmt::format("[{0} (", _objectTypeName)
                                  : fmt::format("[{0}...{1}({1}", _objectTypeName, kLineBreak);
    size_t left = _members.Count();
    for (const auto& [name, value] : _members) {
        text += value.empty() ? fmt::format("<color=red>{0}={1}</color>", name, value)
                              : fmt::format("{0}={1}", name, value);
        // Counting down leaves the last member without a comma.
        if (--left > 0) {
            text += ", ";
            if (!_isOneLine) text += kLineBreak;
        }
    }
    if (!_isOneLine) text += kLineBreak;
    text += ")]";
    if (!_isOneLine) text += kLineBreak;
    return text;
}

}  // namespace Brantel
