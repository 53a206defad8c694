#pragma once

#include <iosfwd>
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

/// Reads one settings copy from a stream.
class ISettingsSerializer {
public:
    virtual ~ISettingsSerializer() = default;

    /// Nothing for text that is not JSON.
    virtual std::optional<SettingsCopy> Deserialize(const TypeInfo& type, std::istream& stream) const = 0;
};

/// Reads strict JSON into described classes. Keys match in any case, unknown ones are ignored, and enums are names or
/// numbers. A value of the wrong type throws `InvalidDataException`.
class SettingsSerializerJson final : public ISettingsSerializer {
public:
    /// The text is UTF-8 unless a byte-order mark names another encoding.
    std::optional<SettingsCopy> Deserialize(const TypeInfo& type, std::istream& stream) const override;

    /// A member that the text leaves out becomes zero or empty, or what its `SettingsDefaultAttribute` says.
    /// Gives nothing for text that is not JSON.
    static std::optional<SettingsCopy> Deserialize(const TypeInfo& type, std::string_view text);

    /// Overwrites only the members that the text names. Text that is not JSON throws.
    static void Populate(TypedPointer object, std::string_view text);
};

}  // namespace Brantel
