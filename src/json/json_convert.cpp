#include "json/json_convert.h"

#include <cmath>

#include "platform/base/text.h"

namespace Brantel {
namespace {

JsonConversion StoreInteger(int64_t number, const TypeInfo& type, void* target) {
    const bool isReal = type.Kind() == TypeKind::Float || type.Kind() == TypeKind::Double;
    if (!isReal && !type.CanHold(number)) return JsonConversion::Overflow;
    type.SetInteger(target, number);
    return JsonConversion::Done;
}

// Halfway between the largest float and the next power of two: from here on, a float would be infinite.
constexpr double kFloatLimit = 0x1p128 - 0x1p103;

JsonConversion StoreReal(double number, const TypeInfo& type, void* target) {
    // Infinity and NaN could never be written back.
    if (std::isnan(number)) return JsonConversion::BadText;
    if (std::isinf(number) || (type.Kind() == TypeKind::Float && std::abs(number) >= kFloatLimit)) {
        return JsonConversion::Overflow;
    }
    if (!type.IsInteger()) {
        type.SetNumber(target, number);
        return JsonConversion::Done;
    }
    constexpr double kIntegerLimit = 0x1p63;
    const double rounded = std::nearbyint(number);
    const bool fits = rounded >= -kIntegerLimit && rounded < kIntegerLimit;
    return fits ? StoreInteger(static_cast<int64_t>(rounded), type, target) : JsonConversion::Overflow;
}

}  // namespace

JsonConversion ConvertJsonNumber(const JsonValue& value, const TypeInfo& type, void* target) {
    if (value.IsNull()) return StoreInteger(0, type, target);
    if (const std::optional<int64_t> integer = value.AsInteger()) return StoreInteger(*integer, type, target);
    if (const std::string* text = value.AsString()) {
        if (type.Kind() == TypeKind::Float || type.Kind() == TypeKind::Double) {
            // "nan" and "inf" would read as numbers that no JSON text can hold, so that the record could never be
            // written again: the writer throws for them.
            const std::optional<double> number = Strings::ParseDouble(*text);
            if (!number || !std::isfinite(*number)) return JsonConversion::BadText;
        }
        return type.FromText(target, *text) ? JsonConversion::Done : JsonConversion::BadText;
    }
    if (type.Kind() == TypeKind::Char) return JsonConversion::InvalidCast;
    if (const std::optional<bool> flag = value.AsBool()) return StoreInteger(*flag, type, target);
    if (value.GetKind() == JsonValue::Kind::Decimal) {
        // A whole decimal may have more digits than a double.
        if (const auto integer = Strings::ParseInt64(value.ToString())) return StoreInteger(*integer, type, target);
    }
    const std::optional<double> number = value.AsNumber();
    return number ? StoreReal(*number, type, target) : JsonConversion::InvalidCast;
}

}  // namespace Brantel
