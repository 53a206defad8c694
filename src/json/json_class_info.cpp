/*
 * Works out for a type which fields the JSON mapper handles and under which names, and keeps the
 * result in a table per thread. An entry is built on first use: fields are filtered, named, given
 * a value type and then adjusted by their attributes. The free functions peel optionals and shared
 * pointers off types and values, so that the mapper meets the content itself. A part of a value
 * shares ownership with its whole, except where the value was borrowed.
 */
#include "json/json_class_info.h"

#include <unordered_map>

#include <fmt/core.h>

#include "json/json_context.h"
#include "json/json_errors.h"
#include "json/json_field_info_modifier_attribute.h"
#include "json/reflection/reflection_wrapper.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel {

// Makes the context pointer a described type, so that a record can declare a field of it. Such a
// field is kept out of the mapping and filled by `AttachContext`.
DESCRIBE(JsonContext*) {
    type.Leaf();
}

namespace {

// One table per thread needs no lock, at the price of building an entry again on each thread that
// uses the type.
thread_local std::unordered_map<const TypeInfo*, JsonClassInfo> cachedClassInfo;

}  // namespace

const TypeInfo& JsonContentType(const TypeInfo& declared) {
    const TypeKind kind = declared.Kind();
    // Peels layer by layer: an optional of a shared record gives the record.
    return kind == TypeKind::Optional || kind == TypeKind::Shared ? JsonContentType(declared.Element()) : declared;
}

const TypeInfo* JsonCollectionType(const TypeInfo& declared) {
    const TypeInfo& type = JsonContentType(declared);
    return type.Kind() == TypeKind::List || type.Kind() == TypeKind::Map ? &type : type.ContainerBase();
}

// Does for a value what `JsonContentType` does for a type. A null pointer or an empty optional at
// any layer gives an empty value.
TypedValue JsonContentOf(const TypedValue& declared) {
    if (!declared) return {};
    const TypeInfo& type = *declared.type;
    if (type.Kind() == TypeKind::Shared) return JsonContentOf(type.GetShared(declared.Address()));
    if (type.Kind() != TypeKind::Optional) return declared;
    if (type.Count(declared.Address()) == 0) return {};
    return JsonContentOf(JsonPartOf(declared, type.Element(), type.At(declared.Address(), 0)));
}

TypedValue JsonPartOf(const TypedValue& whole, const TypeInfo& type, void* address) {
    // The new pointer aims at the part but shares ownership of the whole, so the part stays valid
    // as long as this value is held.
    return {&type, std::shared_ptr<void>(whole.value, address)};
}

TypedValue JsonBorrow(TypedPointer value) {
    // An empty whole means that nothing is owned: the result is not null, yet it does not keep the
    // object alive.
    return value ? JsonPartOf({}, *value.type, value.address) : TypedValue();
}

TypedValue JsonFieldInfo::GetValue(const TypedValue& object) const {
    return JsonPartOf(object, *Field->type, Field->Address(object.Address()));
}

const JsonValue* JsonFieldInfo::ReadValue(const JsonDict& json) const {
    const JsonValue* value = json.Find(SerializedName);
    // An explicit null counts as a missing key, so callers need only one test.
    return value && !value->IsNull() ? value : nullptr;
}

void JsonFieldInfo::WriteValue(JsonValue value, JsonDict& json) const {
    json.Set(SerializedName, std::move(value));
}

std::optional<std::string> JsonFieldInfo::GetKey(TypedPointer record) const {
    return JsonClassInfo::GetJsonTypeReflection(*ValueType).GetKey(record);
}

std::string JsonFieldInfo::ToLimitedString(std::string text) const {
    // A negative limit means none. Lengths count UTF-16 units, not bytes: with a limit of 3, "abc"
    // passes and "abcd" is either refused or logged and cut to "abc".
    if (SizeLimit < 0) return text;
    const size_t length = Strings::Utf16Length(text);
    if (length <= static_cast<size_t>(SizeLimit)) return text;
    if (FailOnSizeLimit) {
        throw SizeLimitException(
            fmt::format("JsonField {0} Failed on Size Limit\nSize: {1}\nLimit: {2}\nFull string: {3}", SerializedName,
                        length, SizeLimit, text));
    }
    AppLegacyLoggers::Instance().Json.Error(
        fmt::format("Json - Truncating field value due to limit ({0})\n{1}", SizeLimit, text));
    return std::string(Strings::Utf16Prefix(text, static_cast<size_t>(SizeLimit)));
}

JsonClassInfo::JsonClassInfo(const TypeInfo& type) : _type(&type) {
    CachedSerializedFields = GetJsonFields(ReflectionWrapper::GetFieldsForTree(type, FieldScope::Instance));
    CachedSerializedStaticFields = GetJsonFields(ReflectionWrapper::GetFieldsForTree(type, FieldScope::Static));
}

const JsonClassInfo& JsonClassInfo::GetJsonTypeReflection(const TypeInfo& type) {
    // The entry is built only if the type has none yet. References to it survive later insertions,
    // as an `unordered_map` does not move its elements, but not `DiscardClassInfoCache`.
    return cachedClassInfo.try_emplace(&type, type).first->second;
}

bool JsonClassInfo::IsClassInfoCached(const TypeInfo& type) {
    return cachedClassInfo.contains(&type);
}

void JsonClassInfo::DiscardClassInfoCache() {
    cachedClassInfo.clear();
}

std::optional<JsonFieldInfo> JsonClassInfo::GetSerializationFieldInfoOrNull(const FieldInfo& field) {
    if (field.attributes.Has<NonSerializedMarker>() || field.type->Kind() == TypeKind::Ref) return std::nullopt;
    JsonFieldInfo info{
        .Field = &field, .SerializedName = GetSerializedName(field), .ValueType = &LookupValueType(field)};
    // Runs after the defaults are filled in, so that a modifier can change them. Attributes of
    // other kinds are passed over.
    for (const auto& attribute : field.attributes) {
        if (const auto* modifier = dynamic_cast<const JsonFieldInfoModifierAttribute*>(attribute.get())) {
            modifier->ModifyFieldInfo(info);
        }
    }
    return info;
}

std::string_view JsonClassInfo::GetSerializedName(const FieldInfo& field) {
    return field.alias.empty() ? field.name : field.alias;
}

const TypeInfo& JsonClassInfo::LookupValueType(const FieldInfo& field) {
    // For a list of shared records this gives the record type, and for an optional number the
    // number type.
    const TypeInfo* collection = JsonCollectionType(*field.type);
    return JsonContentType(collection ? collection->Element() : *field.type);
}

std::vector<JsonFieldInfo> JsonClassInfo::GetJsonFields(std::span<const FieldInfo> fields) {
    std::vector<JsonFieldInfo> mapped;
    for (const FieldInfo& field : fields) {
        if (field.type == &TypeOf<JsonContext*>()) {
            // Keeps a pointer into the span, as `Field` does in each mapped entry, so the field
            // descriptions have to outlive the table.
            _jsonContextField = &field;
        } else if (const std::optional<JsonFieldInfo> info = GetSerializationFieldInfoOrNull(field)) {
            // The copy is taken once the attributes have been applied. If several fields are
            // marked as key, the last one counts.
            if (info->IsKeyField) _keyField = info;
            mapped.push_back(*info);
        }
    }
    return mapped;
}

std::optional<std::string_view> JsonClassInfo::KeySerializedName() const {
    return _keyField ? std::optional(_keyField->SerializedName) : std::nullopt;
}

std::optional<std::string> JsonClassInfo::GetKey(TypedPointer object) const {
    if (!object) return std::nullopt;
    void* address = object.As(*_type);
    // Checked before the key field, so an object of a foreign type throws even where this type has
    // no key. A missing or empty key gives nothing instead.
    if (!address) {
        throw JsonReflectionException(
            fmt::format("Object must be descendant of the type associated with the JsonClassInfo instance. ({0})",
                        _type->FullName()));
    }
    if (!_keyField) return std::nullopt;
    const TypedValue key = JsonContentOf(_keyField->GetValue(JsonBorrow({_type, address})));
    return key ? std::optional(key.type->ToText(key.Address())) : std::nullopt;
}

TypedValue JsonClassInfo::Construct(JsonContext& context) const {
    if (_type->IsAbstract()) return {};
    TypedValue object = _type->Create();
    // The context is attached before the caller gets the object, so it is there while the fields
    // are being read.
    AttachContext(object.Address(), context);
    return object;
}

void JsonClassInfo::AttachContext(void* object, JsonContext& context) const {
    if (_jsonContextField) *static_cast<JsonContext**>(_jsonContextField->Address(object)) = &context;
}

}  // namespace Brantel
