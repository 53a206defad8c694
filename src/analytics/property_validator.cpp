/*
 * Implements the checks made on single event values. The numeric rules share
 * PropertyIntValidator::Validate, which converts the value and calls the derived OnValidate only
 * if that worked, while the null and type checks look at the raw value. Each Validate clears the
 * error first, and a failure fills it with a message that names the key.
 */
#include "analytics/property_validator.h"

#include <fmt/core.h>

#include <cmath>

#include "analytics/analytics_data_event.h"
#include "platform/base/text.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {
namespace {

std::string KindName(const RawValue& value) {
    // Indexed by the variant's active alternative, so the order must follow that of RawValue.
    static constexpr const char* kNames[] = {"Null", "String", "Int64", "Double"};
    return kNames[value.index()];
}

std::string KindName(PropertyKind kind) {
    // Follows the order of PropertyKind: Int is 0 and gives "Int32", Text is 3 and gives "String".
    static constexpr const char* kNames[] = {"Int32", "Int64", "Single", "String"};
    return kNames[static_cast<int>(kind)];
}

std::optional<int32_t> ToInt32(const RawValue& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) {
        if (*integer < INT32_MIN || *integer > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(*integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        // Halves go to the even neighbour, as the general conversion of numbers rounds them.
        const double rounded = std::nearbyint(*real);
        // The negated form also refuses NaN, for which both comparisons are false. The range is
        // tested after rounding: 2147483647.4 becomes 2147483647 and passes, 2147483647.5 becomes
        // 2147483648 and does not.
        if (!(rounded >= INT32_MIN && rounded <= INT32_MAX)) return std::nullopt;
        return static_cast<int32_t>(rounded);
    }
    // Text is accepted if it parses as an integer once trimmed, so " 12 " counts as 12. Null falls
    // through to no value.
    if (const auto* text = std::get_if<std::string>(&value)) return Strings::ParseInt(Strings::Trim(*text));
    return std::nullopt;
}

std::string TypeError(const std::string& key, const RawValue& value, const std::string& expected) {
    // A null has no type worth naming, so the message gives only the expected one.
    if (std::holds_alternative<std::monostate>(value)) {
        return fmt::format("Invalid Type for key: {} - it was expected {}", key, expected);
    }
    return fmt::format("Invalid Type for key: {} - {} but it was expected {}", key, KindName(value), expected);
}

}  // namespace

bool PropertyIntValidator::Validate(const std::string& key, const RawValue& value, std::string& error) const {
    error.clear();
    const std::optional<int32_t> number = ToInt32(value);
    if (!number) {
        error = TypeError(key, value, "Int32");
        return false;
    }
    return OnValidate(key, *number, error);
}

bool PropertyNullValidator::Validate(const std::string& key, const RawValue& value, std::string& error) const {
    error.clear();
    const auto* text = std::get_if<std::string>(&value);
    // Empty text counts as null, but zero does not, nor does text made only of spaces, since
    // nothing is trimmed here.
    if (std::holds_alternative<std::monostate>(value) || (text != nullptr && text->empty())) {
        error = "Null Value for key: " + key;
        return false;
    }
    return true;
}

bool PropertyTypeValidator::Validate(const std::string& key, const RawValue& value, std::string& error) const {
    error.clear();
    // Only Text is compared with the stored type; for the numeric kinds the result is true
    // whatever the value.
    if (_kind != PropertyKind::Text) return true;
    if (std::holds_alternative<std::monostate>(value) && _canBeNull) return true;
    if (std::holds_alternative<std::string>(value)) return true;
    error = TypeError(key, value, KindName(_kind));
    return false;
}

bool PropertyValidatorAsIntBool::OnValidate(const std::string& key, int32_t value, std::string& error) const {
    if (value == 0 || value == 1) return true;
    error = fmt::format("Invalid value - {} needs to be 0 or 1 but it's {}", key, value);
    return false;
}

bool PropertyValidatorBetween::OnValidate(const std::string& key, int32_t value, std::string& error) const {
    if (value >= _min && value <= _max) return true;
    error = fmt::format("Invalid value - {} needs to be between {} & {} but it's {}", key, _min, _max, value);
    return false;
}

bool PropertyValidatorGreaterThan::OnValidate(const std::string& key, int32_t value, std::string& error) const {
    if (value >= _min) return true;
    error = fmt::format("Invalid value - {} needs to be greater than {} but it's {}", key, _min, value);
    return false;
}

}  // namespace Brantel::Vovezur
