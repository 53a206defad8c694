#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "json/json_dom.h"
#include "platform/base/type.h"

namespace Brantel {

class JsonContext;

/// The door to the game's lenient JSON: between text, trees and described types (see field_flag_attributes.h). Any
/// thread may call it. Without a context, each call gets a default one.
///
/// Reading: keys ignore case and unknown ones are passed over. A missing key or null keeps the field's initial value;
/// anything else replaces it. A number that does not convert is reported and reads as 0, an unknown enum name as 0, a
/// bad date as year 1. A value of the wrong shape throws `FormatException`. Objects are read as their declared type.
///
/// Writing: objects are written by their dynamic type. Fields that are 0, false, "", the minimum date or null are left
/// out unless forced.
namespace JsonApi {

inline constexpr std::string_view kIndentString = "\t";

/// Null for malformed text, which is logged.
JsonValue DeserializeDom(std::string_view json);
/// Nothing if the tree holds a value that text cannot.
std::optional<std::string> SerializeDom(const JsonValue& value, JsonContext* context = nullptr);

/// About the calling thread's last parse.
bool LastDecodeSuccessful();
int GetLastErrorIndex();
std::string GetLastErrorSnippet();

/// The forms for a type that is known only at run time. A text that is no JSON object reads as "{}".
TypedValue Deserialize(std::string_view json, const TypeInfo& type, JsonContext* context = nullptr);
std::string Serialize(TypedPointer value, JsonContext* context = nullptr);
/// Empty for null.
TypedValue ReflectionDeserializeDom(const TypeInfo& type, const JsonValue& json, JsonContext* context = nullptr);
/// Replaces the value at `target`, unless the JSON is null.
void ReflectionDeserializeDom(TypedPointer target, const JsonValue& json, JsonContext* context = nullptr);
JsonValue ReflectionSerializeDom(TypedPointer value, JsonContext* context = nullptr);
/// These two map the fields alone: references and after-load hooks stay pending in the context.
TypedValue ReflectionDeserializeDomAsType(const TypeInfo& type, const JsonDict& json, JsonContext* context = nullptr);
Shared<JsonDict> ReflectionSerializeDomAsType(const TypeInfo& type, TypedPointer object,
                                              JsonContext* context = nullptr);
/// Overwrites those fields of an existing object that the JSON names.
void DeserializeOnto(TypedPointer object, const JsonDict& json, JsonContext* context = nullptr);

template <class T>
T ReflectionDeserializeDom(const JsonValue& json, JsonContext* context = nullptr) {
    T result{};
    ReflectionDeserializeDom(TypedPointer{&TypeOf<T>(), &result}, json, context);
    return result;
}

/// Malformed or empty text and "null" give a default T: ask for `Shared<Record>` or `std::optional<Record>` to tell.
template <class T>
T Deserialize(std::string_view json, JsonContext* context = nullptr) {
    return ReflectionDeserializeDom<T>(DeserializeDom(json), context);
}

template <class T>
JsonValue ReflectionSerializeDom(const T& value, JsonContext* context = nullptr) {
    return ReflectionSerializeDom(Reflect(value), context);
}

/// Throws `JsonSerializationException` for what JSON cannot hold: NaN, infinity, a cycle.
template <class T>
std::string Serialize(const T& value, JsonContext* context = nullptr) {
    return Serialize(Reflect(value), context);
}

inline std::string Serialize(const TypedValue& value, JsonContext* context = nullptr) {
    return Serialize(value.Pointer(), context);
}

/// Builds the calling thread's mapping tables for these types and all that they reach, ahead of their first use.
void PrepareReflectionForSerialization(std::initializer_list<const TypeInfo*> types);

/// Indents JSON text for display.
std::string BeautifyJson(std::string_view json);
/// The line break of `BeautifyJson`: nothing inside a string, else a line feed and `kIndentString` per level.
void FormatJsonAppendNewLine(bool quoted, std::string& builder, int indent);

int BuilderCapacity();
void SetBuilderCapacity(int capacity);

}  // namespace JsonApi
}  // namespace Brantel
