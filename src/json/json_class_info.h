#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json_dom.h"
#include "platform/base/type.h"

namespace Brantel {

class JsonContext;

/// The type that JSON sees in a declared type: without the `std::optional` or `Shared` around it.
const TypeInfo& JsonContentType(const TypeInfo& declared);
/// The list or map that a declared type is, holds or acts as; otherwise null.
const TypeInfo* JsonCollectionType(const TypeInfo& declared);
/// The value behind the `std::optional` or `Shared`, a record by its dynamic type; empty if there is none.
TypedValue JsonContentOf(const TypedValue& declared);
/// A part of `whole`, which keeps the whole alive if that is owned at all.
TypedValue JsonPartOf(const TypedValue& whole, const TypeInfo& type, void* address);
/// A view of a value that somebody else keeps alive.
TypedValue JsonBorrow(TypedPointer value);

/// How one field is mapped.
struct JsonFieldInfo {
    bool EnumAsString = false;
    bool EnumListAsStringList = false;
    bool FailOnSizeLimit = false;
    const FieldInfo* Field = nullptr;
    bool IgnoreIfDefault = false;
    bool ForceSerialize = false;
    bool IsKeyField = false;
    bool IsRequired = false;
    bool SerializeByKey = false;
    std::optional<std::string_view> SerializedFileName;
    std::string_view SerializedName;
    /// In UTF-16 units; negative for none.
    int SizeLimit = -1;
    /// The elements of a list, the values of a map, or else the field's own type; as `JsonContentType` gives it.
    const TypeInfo* ValueType = nullptr;

    /// The field's place in `object`, to be read or written.
    TypedValue GetValue(const TypedValue& object) const;
    /// Null if the key is absent or holds null.
    const JsonValue* ReadValue(const JsonDict& json) const;
    void WriteValue(JsonValue value, JsonDict& json) const;
    /// The key of a record of `ValueType`.
    std::optional<std::string> GetKey(TypedPointer record) const;
    /// Cuts a text to the size limit, logging an error, or throws `SizeLimitException`.
    std::string ToLimitedString(std::string text) const;
};

/// How one class is mapped. Each thread keeps its own, so nothing is locked.
class JsonClassInfo {
public:
    explicit JsonClassInfo(const TypeInfo& type);

    static const JsonClassInfo& GetJsonTypeReflection(const TypeInfo& type);
    /// A new one, which no cache keeps: for a tool that must see a type as it is described now.
    static JsonClassInfo GetNonCachedTypeReflection(const TypeInfo& type) { return JsonClassInfo(type); }
    static bool IsClassInfoCached(const TypeInfo& type);
    /// Not while this thread is reading or writing.
    static void DiscardClassInfoCache();

    /// Nothing for a field that takes no part: one marked so, or a `Ref`.
    static std::optional<JsonFieldInfo> GetSerializationFieldInfoOrNull(const FieldInfo& field);
    static std::string_view GetSerializedName(const FieldInfo& field);
    static const TypeInfo& LookupValueType(const FieldInfo& field);

    bool TypeHasKey() const { return _keyField.has_value(); }
    std::optional<std::string_view> KeySerializedName() const;
    /// Nothing for no object, no key field or an absent key. Throws `JsonReflectionException` for an unrelated object.
    std::optional<std::string> GetKey(TypedPointer object) const;

    /// Empty for an abstract type.
    TypedValue Construct(JsonContext& context) const;
    /// Sets the object's field of the type `JsonContext*`, if it has one. The context may end with the read.
    void AttachContext(void* object, JsonContext& context) const;

    std::vector<JsonFieldInfo> CachedSerializedFields;
    std::vector<JsonFieldInfo> CachedSerializedStaticFields;

private:
    std::vector<JsonFieldInfo> GetJsonFields(std::span<const FieldInfo> fields);

    const TypeInfo* _type;
    std::optional<JsonFieldInfo> _keyField;
    const FieldInfo* _jsonContextField = nullptr;
};

}  // namespace Brantel
