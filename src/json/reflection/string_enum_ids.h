#pragma once

#include <span>
#include <string_view>

#include "platform/base/type.h"

namespace Brantel {

/// The base of a class of string constants that can list them. T describes each with `CONSTANT(Name)`.
template <class T>
class StringEnumIds {
public:
    /// The ids, in the order described.
    static std::span<const std::string_view> GetFieldIdsArray() { return TypeOf<T>().Constants(); }
};

}  // namespace Brantel
