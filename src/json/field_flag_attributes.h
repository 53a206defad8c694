#pragma once

#include "json/json_field_info_modifier_attribute.h"
#include "platform/base/attribute.h"

// Attributes that steer the JSON mapper: FIELD(State, "state", kEnumAsString, kForceSerialize).
// A field's key is the one given in FIELD, or else its name exactly as declared, underscore included. Every described
// field is mapped, private or not, unless it carries `kNonSerialized`.

namespace Brantel {

/// Writes an enum by name, and leaves it out when it is 0.
class EnumAsStringAttribute final : public JsonFieldInfoModifierAttribute {
public:
    void ModifyFieldInfo(JsonFieldInfo& field) const override;
};

/// Writes the enums in a list or map by name.
class EnumListAsStringListAttribute final : public JsonFieldInfoModifierAttribute {
public:
    void ModifyFieldInfo(JsonFieldInfo& field) const override;
};

/// Writes the field even when it is 0, false, empty or null. A field whose initial value is none of these needs it, or
/// a saved 0 reads back as the initial value.
class ForceSerializeAttribute final : public JsonFieldInfoModifierAttribute {
public:
    void ModifyFieldInfo(JsonFieldInfo& field) const override;
};

/// The field by which other records refer to this one. A key may occur once in a run.
class JsonKeyAttribute final : public JsonFieldInfoModifierAttribute {
public:
    void ModifyFieldInfo(JsonFieldInfo& field) const override;
};

/// The `Shared` records in this field travel as their keys.
class JsonSerializeKeyOnlyAttribute final : public JsonFieldInfoModifierAttribute {
public:
    void ModifyFieldInfo(JsonFieldInfo& field) const override;
};

/// Only a note: default values are left out for every field.
class IgnoreIfDefaultAttribute final : public JsonFieldInfoModifierAttribute {
public:
    void ModifyFieldInfo(JsonFieldInfo& field) const override;
};

extern const EnumAsStringAttribute kEnumAsString;
extern const EnumListAsStringListAttribute kEnumListAsStringList;
extern const ForceSerializeAttribute kForceSerialize;
extern const JsonKeyAttribute kJsonKey;
extern const JsonSerializeKeyOnlyAttribute kKeyOnly;
extern const IgnoreIfDefaultAttribute kIgnoreIfDefault;
extern const NonSerializedMarker kNonSerialized;

}  // namespace Brantel
