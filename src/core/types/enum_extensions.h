#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

#include "platform/base/errors.h"
#include "platform/base/type.h"

/// Operations on enums whose values are bits. All but the two plain tests throw unless the enum was described with
/// DESCRIBE_FLAGS.
namespace Brantel {

/// The mark that DESCRIBE_FLAGS puts on an enum whose values are bits.
struct FlagsAttribute {};

}  // namespace Brantel

namespace Brantel::EnumExtensions {

/// The enum's flags mark, or null when it has none.
template <class T>
const FlagsAttribute* GetFlagsAttribute() {
    static constexpr FlagsAttribute kMark;
    return TypeOf<T>().IsFlags() ? &kMark : nullptr;
}

template <class T>
bool HasFlagsAttribute() {
    return GetFlagsAttribute<T>() != nullptr;
}

template <class T>
bool CheckFlagsAttribute() {
    if (HasFlagsAttribute<T>()) return true;
    throw InvalidOperationException(
        fmt::format("Instance of type {0} must have attribute of type {1}.", TypeOf<T>().Name(), "FlagsAttribute"));
}

/// Whether all bits of `entry` are set.
template <class T>
constexpr bool HasEnumFlag(T value, T entry, bool ignoreZeroValueEnum = true) {
    const auto bits = static_cast<int64_t>(entry);
    return bits == 0 ? !ignoreZeroValueEnum : (static_cast<int64_t>(value) & bits) == bits;
}

template <class T>
bool HasAnyEnumFlag(T value, const std::vector<T>& entries) {
    return std::ranges::any_of(entries, [value](T entry) { return HasEnumFlag(value, entry); });
}

template <class T>
bool HasMatchingEnumFlags(T value, T enumFlag) {
    CheckFlagsAttribute<T>();
    return value == enumFlag;
}

template <class T>
T SetEnumFlag(T value, T enumFlag, bool set) {
    CheckFlagsAttribute<T>();
    const auto bits = static_cast<int64_t>(enumFlag);
    return static_cast<T>(set ? static_cast<int64_t>(value) | bits : static_cast<int64_t>(value) & ~bits);
}

template <class T>
T AddEnumFlag(T value, T enumFlag) {
    return SetEnumFlag(value, enumFlag, true);
}

template <class T>
T RemoveEnumFlag(T value, T enumFlag) {
    return SetEnumFlag(value, enumFlag, false);
}

/// The declared values, ascending.
template <class T>
std::vector<T> GetEnumValues() {
    static_assert(std::is_enum_v<T>, "Type T must be an Enum");
    CheckFlagsAttribute<T>();
    std::vector<T> values = EnumValues<T>();
    std::ranges::sort(values);
    return values;
}

template <class T>
std::vector<std::string> GetEnumNames() {
    std::vector<std::string> names;
    for (const T value : GetEnumValues<T>()) {
        names.push_back(EnumName(value));
    }
    return names;
}

/// The place among `GetEnumValues`, or -1.
template <class T>
int GetEnumIndex(T instance) {
    const std::vector<T> values = GetEnumValues<T>();
    const auto found = std::ranges::find(values, instance);
    return found != values.end() ? static_cast<int>(found - values.begin()) : -1;
}

/// The declared values that are set, never the zero value.
template <class T>
std::vector<T> ListEnumFlags(T value) {
    std::vector<T> flags = GetEnumValues<T>();
    std::erase_if(flags, [value](T flag) { return !HasEnumFlag(value, flag); });
    return flags;
}

/// Reads the exact name or the number of one declared value.
template <class T>
T Parse(std::string_view text, T defaultValue) {
    const std::vector<T> values = GetEnumValues<T>();
    for (const T value : values) {
        if (text == EnumName(value)) return value;
    }
    // A number as an integer reads: spaces around it and a sign in front are allowed.
    std::string_view digits = text;
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front())))
        digits.remove_prefix(1);
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back())))
        digits.remove_suffix(1);
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-')) return defaultValue;
    }
    int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return defaultValue;
    for (const T value : values) {
        if (static_cast<int64_t>(value) == number) return value;
    }
    return defaultValue;
}

}  // namespace Brantel::EnumExtensions

namespace Brantel {

/// The enum operations of `EnumExtensions` that take no value, gathered in one class.
class EnumUtility {
public:
    template <class T>
    static const FlagsAttribute* GetFlagsAttribute() {
        return EnumExtensions::GetFlagsAttribute<T>();
    }
    template <class T>
    static bool HasFlagsAttribute() {
        return EnumExtensions::HasFlagsAttribute<T>();
    }
    template <class T>
    static bool CheckFlagsAttribute() {
        return EnumExtensions::CheckFlagsAttribute<T>();
    }
    template <class T>
    static std::vector<T> GetEnumValues() {
        return EnumExtensions::GetEnumValues<T>();
    }
    template <class T>
    static std::vector<std::string> GetEnumNames() {
        return EnumExtensions::GetEnumNames<T>();
    }
    template <class T>
    static int GetEnumIndex(T instance) {
        return EnumExtensions::GetEnumIndex(instance);
    }
    template <class T>
    static T Parse(std::string_view value, T defaultValue) {
        return EnumExtensions::Parse(value, defaultValue);
    }
};

}  // namespace Brantel
