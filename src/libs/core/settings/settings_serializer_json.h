#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/type.h"

namespace Brantel {

/// What one settings file holds.
struct SettingsCopy {
    TypedValue object;
    /// The fields that are not "null" in this copy: those with a value in the file, and all plain values.
    std::vector<const FieldInfo*> fieldsWithValue;
};

/// Reads strict JSON into described classes. Keys match in any case, unknown ones are ignored, and enums are names or
/// numbers. A value of the wrong type throws `InvalidDataException`.
namespace SettingsSerializerJson {

/// A member that the text leaves out becomes zero or empty, or what its `SettingsDefaultAttribute` says.
/// Gives nothing for text that is not JSON.
std::optional<SettingsCopy> Deserialize(const TypeInfo& type, std::string_view text);

/// Overwrites only the members that the text names. Text that is not JSON throws.
void Populate(TypedPointer object, std::string_view text);

}  // namespace SettingsSerializerJson
}  // namespace Brantel
