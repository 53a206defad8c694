#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "platform/base/text.h"

namespace Brantel {

/// The base of ids that are texts compared without regard to case, such as those of views and feature toggles.
struct StringEnumId {
    StringEnumId() = default;
    StringEnumId(std::string text) : value(std::move(text)) {}
    StringEnumId(const char* text) : value(text) {}

    bool operator==(const StringEnumId& other) const { return Strings::EqualsIgnoreCase(value, other.value); }
    /// An id is never equal to a plain text; compare with an id, or with `value`.
    bool operator==(const std::string&) const = delete;
    bool operator==(const char*) const = delete;
    size_t GetHashCode() const { return Strings::HashIgnoreCase(value); }

    std::string value;
};

}  // namespace Brantel
