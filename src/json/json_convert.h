#pragma once

#include "json/json_dom.h"
#include "platform/base/type.h"

namespace Brantel {

enum class JsonConversion { Done, InvalidCast, BadText, Overflow };

/// Stores a number, numeric text, a flag or null (as 0) at `target`, an integer, character, float or double of `type`.
/// Halves round to the even integer. Unless the result is `Done`, the target is left alone.
JsonConversion ConvertJsonNumber(const JsonValue& value, const TypeInfo& type, void* target);

}  // namespace Brantel
