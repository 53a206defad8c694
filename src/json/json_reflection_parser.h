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

/// Builds the calling thread's class infos for these types and all that their fields reach.
void PrepareReflectionForSerialization(std::span<const TypeInfo* const> types);

}  // namespace Brantel::JsonReflectionParser
