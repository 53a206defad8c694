#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/base/type.h"

namespace Brantel {

/// The base of a class of string constants that can list them. T describes each with `CONSTANT(Name)`.
template <class T>
class StringEnumIds {
public:
    /// The ids, in the order described: the same array on every call, filled on the first.
    static std::span<const std::string_view> GetFieldIdsArray() {
        static const std::vector<std::string_view> fieldIds = PopulateFieldsIds();
        return fieldIds;
    }

private:
    /// The values of T's public constants, in declaration order.
    static std::vector<std::string_view> PopulateFieldsIds() {
        const std::span<const std::string_view> constants = TypeOf<T>().Constants();
        return {constants.begin(), constants.end()};
    }
};

}  // namespace Brantel
