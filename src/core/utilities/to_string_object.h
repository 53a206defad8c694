#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/base/format.h"
#include "platform/base/ordered_map.h"
#include "platform/base/text.h"

namespace Brantel {

/// Builds a description for logs and debug views: "[Point (X=1, Y=2)]". Empty members are shown in red.
class ToStringObject {
public:
    /// Give it `typeid(*this)`.
    explicit ToStringObject(const std::type_info& type, bool isOneLine = true);

    /// Throws if the name is taken, in any letter case.
    void AddMember(std::string_view name, const auto& value) { _members.Add(name, GetValueAsString(value)); }

    /// A collection gives its elements, joined by commas.
    template <class T>
    static std::string GetValueAsString(const T& value) {
        if constexpr (std::is_null_pointer_v<T>) {
            return {};
        } else if constexpr (std::is_convertible_v<const T&, FormatArg>) {
            return FormatValue(value);
        } else if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            std::vector<std::string> elements;
            for (const auto& element : value) {
                elements.push_back(GetValueAsString(element));
            }
            return Strings::Join(elements, ",");
        }
    }

    std::string ToString() const;

private:
    std::string _objectTypeName;
    CaseBlindMap<std::string> _members;
    bool _isOneLine;
};

}  // namespace Brantel
