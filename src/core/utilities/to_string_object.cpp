#include "core/utilities/to_string_object.h"

#include <fmt/core.h>

#include "platform/base/errors.h"

namespace Brantel {

ToStringObject::ToStringObject(const std::type_info& type, bool isOneLine)
    : _objectTypeName(ShortTypeName(type)), _isOneLine(isOneLine) {}

std::string ToStringObject::ToString() const {
    std::vector<std::string> members;
    for (const auto& [name, text] : _members) {
        members.push_back(text.empty() ? fmt::format("<color=red>{}=</color>", name)
                                       : fmt::format("{}={}", name, text));
    }
    if (_isOneLine) return fmt::format("[{} ({})]", _objectTypeName, Strings::Join(members, ", "));
    return fmt::format("[{}...\n(\n{}\n)]\n", _objectTypeName, Strings::Join(members, ", \n"));
}

}  // namespace Brantel
