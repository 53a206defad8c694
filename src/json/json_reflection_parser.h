#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "json/json_context.h"
#include "platform/base/date_time.h"

/// Between JSON trees and described types. Other modules go through `JsonApi`. A `TypedValue` here is a place to read
/// into or write from; see `JsonBorrow` for one that is not on the heap.
namespace Brantel::JsonReflectionParser {

inline constexpr std::string_view kDateTimeFormatString = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFF'Z'";

/// Reads within a level of its own. Null leaves the target alone; anything else replaces it.
void Deserialize(const TypedValue& target, const JsonValue& json, JsonContext& context);
/// These open no level, so references and after-load hooks stay pending.
TypedValue ReflectionDeserialize(const TypeInfo& type, const JsonDict& json, JsonContext& context);
void ReflectionDeserializeOnto(const TypedValue& object, const JsonDict& json, JsonContext& context);
void RecursiveReadValue(const TypedValue& target, const JsonValue& json, JsonContext& context);

/// Fills `target` with the stored records that the keys in `json` name.
void ReadReference(const TypedValue& target, const JsonValue& json, JsonContext& context);
void CollectReferenceUnknownKeys(const TypeInfo& type, const JsonValue& json, const JsonContext& context,
                                 JsonKeysByType& unknown);

/// From a number, a number in text, a name in any case, or names separated by commas.
std::optional<int64_t> ParseEnum(const JsonValue& json, const TypeInfo& type);
/// A text with a zone gives UTC. One that is no date is logged and gives `DateTime::MinValue()`.
DateTime DateTimeFromString(std::string_view text);

/// Writes within a level of its own.
JsonValue Serialize(const TypedValue& value, JsonContext& context);
/// The fields of an object, without opening a level.
Shared<JsonDict> ReflectionSerialize(const TypedValue& object, JsonContext& context);

/// One value. `field`, where given, is the field that the value is or lies in; its options apply to each element.
JsonValue RecursiveWriteValue(const TypedValue& value, const JsonFieldInfo* field, JsonContext& context);
/// One object by the fields of its run-time type, within a level of its own.
JsonValue RecursiveWriteObject(const TypedValue& object, JsonContext& context);
/// Writes these fields of `object` into `json`: filtered ones and defaults left out, file fields queued.
void SerializeFieldsFrom(std::span<const JsonFieldInfo> fields, const TypedValue& object, JsonDict& json,
                         JsonContext& context);
/// Whether the field's value is left out of its object.
bool IsDefaultTypeValue(const TypedValue& value, const JsonFieldInfo& field);
/// A new zero value of a number, flag, character, enum, date or other plain value; none for texts, containers and
/// records.
TypedValue GetDefaultValue(const TypeInfo& type);
/// The text of a map's key; `field` is the map's field.
std::string GetKey(const TypedValue& key, const JsonFieldInfo* field);
/// Whether the field is written to a file of its own.
bool NeedsFileReference(const JsonFieldInfo& field);
/// Queues the field's file in the context; nothing for a field without one.
void CreateFileReference(const TypedValue& object, const JsonFieldInfo& field, JsonContext& context);
/// Builds the calling thread's class infos for these types and all that their fields reach.
void PrepareReflectionForSerialization(std::span<const TypeInfo* const> types);

}  // namespace Brantel::JsonReflectionParser
