/*
 * Defines the shared attribute objects that descriptions name in FIELD. Each modifier sets one
 * flag on the `JsonFieldInfo` it is given and keeps no state, so one constant can serve any number
 * of fields.
 */
#include "json/field_flag_attributes.h"

#include "json/json_class_info.h"

namespace Brantel {

// `constinit` has these ready before any code runs at start-up, so a description set up during
// static initialisation can refer to them whatever the order of the source files.
constinit const EnumAsStringAttribute kEnumAsString;
constinit const EnumListAsStringListAttribute kEnumListAsStringList;
constinit const ForceSerializeAttribute kForceSerialize;
constinit const JsonKeyAttribute kJsonKey;
constinit const JsonSerializeKeyOnlyAttribute kKeyOnly;
constinit const IgnoreIfDefaultAttribute kIgnoreIfDefault;
constinit const NonSerializedMarker kNonSerialized;

void EnumAsStringAttribute::ModifyFieldInfo(JsonFieldInfo& field) const {
    field.EnumAsString = true;
}

void EnumListAsStringListAttribute::ModifyFieldInfo(JsonFieldInfo& field) const {
    field.EnumListAsStringList = true;
}

void ForceSerializeAttribute::ModifyFieldInfo(JsonFieldInfo& field) const {
    field.ForceSerialize = true;
}

void JsonKeyAttribute::ModifyFieldInfo(JsonFieldInfo& field) const {
    field.IsKeyField = true;
}

void JsonSerializeKeyOnlyAttribute::ModifyFieldInfo(JsonFieldInfo& field) const {
    field.SerializeByKey = true;
}

void IgnoreIfDefaultAttribute::ModifyFieldInfo(JsonFieldInfo& field) const {
    field.IgnoreIfDefault = true;
}

}  // namespace Brantel
