/*
 * Turns reflected C++ values into a tree of JsonValue nodes. The functions at the end hand a value
 * to a short-lived Writer, which switches on the kind of the content and recurses through lists,
 * maps and class fields. The field being written travels down with the recursion, so its options
 * also reach the elements inside it. The Writer keeps no state but the JsonContext, where keyed
 * records, key references and file references gather while the tree is built.
 */
#include <deque>
#include <unordered_set>

#include <fmt/core.h>

#include "json/json_errors.h"
#include "json/json_parser.h"
#include "json/json_reflection_parser.h"

namespace Brantel {
namespace {

// Without a field there are no options to consult, so an enum at the root is written as a number.
bool WritesEnumNames(const JsonFieldInfo* field) {
    return field && (field->EnumAsString || field->EnumListAsStringList);
}

/// An enum's number travels as a signed 32-bit integer, which holds no other underlying type's whole range.
int64_t EnumNumber(const TypeInfo& type, const void* value) {
    if (type.Element().Kind() != TypeKind::Int32) {
        throw InvalidCastException(fmt::format("{} is no enum over a signed 32-bit integer.", type.FullName()));
    }
    return type.GetInteger(value);
}

std::string Limited(std::string text, const JsonFieldInfo* field) {
    return field ? field->ToLimitedString(std::move(text)) : std::move(text);
}

// Decides whether WriteField may leave a field out. Null content is default, and so is an empty
// string, which is tested before the types are compared and so counts even when the declared type
// wraps it.
bool IsDefault(const TypedValue& declared, const JsonFieldInfo& field) {
    const TypedValue value = JsonContentOf(declared);
    if (!value) return true;
    const TypeInfo& type = *value.type;
    if (type.Kind() == TypeKind::String) return static_cast<const std::string*>(value.Address())->empty();
    // Content whose type differs from the declared one, as behind a pointer or a base, is written
    // even if it is zero, because leaving it out would lose the difference between null and zero.
    if (&type != declared.type) return false;
    // A zero enum is dropped only under EnumAsString. Written as a number, or under
    // EnumListAsStringList alone, it still appears as 0 or by its name.
    if (type.Kind() == TypeKind::Enum) return field.EnumAsString && EnumNumber(type, value.Address()) == 0;
    if (type.IsPrimitive()) return type.GetNumber(value.Address()) == 0;
    if (const auto* date = value.Pointer().As<DateTime>()) return *date == DateTime::MinValue();
    if (const auto* json = value.Pointer().As<JsonValue>()) return json->IsNull();
    return type.HasTextForm() && type.ToText(value.Address()).empty();
}

// Map keys must be text, so each one is reduced to a string here. An enum key of value 2 becomes
// "2" unless the field asks for names, and a type with a key of its own is represented by that
// key, or by "" when it has none.
std::string KeyText(const TypedValue& declared, const JsonFieldInfo* field) {
    const TypedValue key = JsonContentOf(declared);
    if (!key) throw JsonSerializationException("A map with a null key cannot be written.");
    const TypeInfo& type = JsonContentType(*declared.type);
    if (type.Kind() == TypeKind::Enum && !WritesEnumNames(field)) return std::to_string(type.GetInteger(key.Address()));
    const JsonClassInfo& info = JsonClassInfo::GetJsonTypeReflection(type);
    return info.TypeHasKey() ? info.GetKey(key.Pointer()).value_or("") : type.ToText(key.Address());
}

/// One write. `field`, where given, is the field that the value is or lies in; its options apply.
class Writer {
public:
    explicit Writer(JsonContext& context) : _context(context) {}

    // Null content becomes a JSON null before anything else is looked up. The custom serializer is
    // chosen by the declared type, while the switch goes by the type of the content.
    JsonValue RecursiveWriteValue(const TypedValue& declared, const JsonFieldInfo* field) {
        const TypedValue value = JsonContentOf(declared);
        if (!value) return nullptr;
        const TypeInfo& declaredType = JsonContentType(*declared.type);
        const bool byKey = field && field->SerializeByKey;
        // SerializeByKey takes precedence over a custom serializer here, since the field wants the
        // record's key and not its body.
        if (!byKey && _context.HasCustomSerializer(declaredType)) return WriteCustom(declaredType, value);

        const TypeInfo& type = *value.type;
        switch (type.Kind()) {
            case TypeKind::Bool:
                return type.GetInteger(value.Address()) != 0;
            case TypeKind::Float:
            case TypeKind::Double:
                return type.GetNumber(value.Address());
            case TypeKind::Char:
                return type.ToText(value.Address());
            case TypeKind::String:
                return Limited(type.ToText(value.Address()), field);
            case TypeKind::Enum:
                if (WritesEnumNames(field)) return Limited(type.ToText(value.Address()), field);
                return EnumNumber(type, value.Address());
            case TypeKind::List:
                return WriteList(value, field);
            case TypeKind::Map:
                return WriteMap(value, field);
            case TypeKind::Leaf:
                return WriteLeaf(value, declared.type->Kind() == TypeKind::Shared, field);
            case TypeKind::Class:
                // A class built on a container has no single key to write. It goes on to
                // RecursiveWriteObject, which passes the same field down, so its items are written
                // by key instead.
                if (byKey && !type.ContainerBase()) return WriteKey(value, *field);
                return RecursiveWriteObject(value, declared.type->Kind() == TypeKind::Shared, field);
            // Half of this type's range lies above 9223372036854775807, the largest int64_t, which
            // is the type the text reader gives its integers.
            case TypeKind::UInt64:
                throw JsonSerializationException("ulongs are not supported.");
            case TypeKind::Ref:
                throw JsonSerializationException("A Ref cannot be written.");
            default:
                return type.GetInteger(value.Address());
        }
    }

    // Expects content that is already unwrapped and not null. It looks for neither a custom
    // serializer nor a container base; callers that want those go through RecursiveWriteObject.
    Shared<JsonDict> WriteFields(const TypedValue& object, bool standsAlone) {
        const TypeInfo& type = *object.type;
        if (!type.IsDescribed()) throw JsonReflectionException(fmt::format("{} is not described.", type.FullName()));
        const JsonClassInfo& info = JsonClassInfo::GetJsonTypeReflection(type);
        auto json = MakeShared<JsonDict>(static_cast<int>(info.CachedSerializedFields.size()));
        // Runs before the fields are walked, so a record is stored ahead of the records nested in
        // it.
        _context.StoreKeyedRecord(info, object, standsAlone);
        _context.ForEachField(info, [&](const JsonFieldInfo& field) { WriteField(field, object, *json); });
        return json;
    }

    void WriteField(const JsonFieldInfo& field, const TypedValue& object, JsonDict& json) {
        const TypedValue value = field.GetValue(object);
        // Tested before the default check, so a reference is recorded even for a null or default
        // value. Nothing is put into `json` for such a field.
        if (field.SerializedFileName) {
            _context.JsonFileReferences.push_back({std::string(*field.SerializedFileName), object, field});
        } else if (field.ForceSerialize || !IsDefault(value, field)) {
            field.WriteValue(RecursiveWriteValue(value, &field), json);
        }
    }

    // Looks up a custom serializer by the object's own type, so a derived object declared through
    // its base still finds the one registered for it.
    JsonValue RecursiveWriteObject(const TypedValue& object, bool standsAlone, const JsonFieldInfo* field) {
        const TypeInfo& type = *object.type;
        // WriteCustom makes its own BeginSerialize and EndSerialize calls, so this return has to
        // come before the pair below.
        if (_context.HasCustomSerializer(type)) return WriteCustom(type, object);
        // With a container base, only that base part is written, as a list or map. The class's own
        // fields do not appear, and no keyed record is stored.
        const TypeInfo* container = type.ContainerBase();
        _context.BeginSerialize();
        JsonValue json =
            container ? RecursiveWriteValue(JsonPartOf(object, *container, object.Pointer().As(*container)), field)
                      : JsonValue(WriteFields(object, standsAlone));
        _context.EndSerialize();
        return json;
    }

private:
    // Call only after HasCustomSerializer has returned true, as CustomSerializers is dereferenced
    // without a test.
    JsonValue WriteCustom(const TypeInfo& type, const TypedValue& value) {
        const JsonCustomSerializerCollection& serializers = *_context.CustomSerializers;
        _context.BeginSerialize();
        JsonValue json = type.Kind() == TypeKind::List
                             ? JsonValue(serializers.SerializeList(type, value.Pointer(), _context))
                             : JsonValue(serializers.Serialize(type, value.Pointer(), _context));
        _context.EndSerialize();
        return json;
    }

    // The reference is registered even for a record without a key, under "", while the JSON then
    // holds null.
    JsonValue WriteKey(const TypedValue& record, const JsonFieldInfo& field) {
        const std::optional<std::string> key = field.GetKey(record.Pointer());
        _context.RegisterSerializeByKeyReference(field, key.value_or(""));
        return key ? JsonValue(*key) : JsonValue();
    }

    // Null elements are written as null and not skipped, so positions are kept: three records of
    // which the second is null still give three items.
    JsonValue WriteList(const TypedValue& list, const JsonFieldInfo* field) {
        const TypeInfo& type = *list.type;
        const size_t count = type.Count(list.Address());
        JsonList json(static_cast<int>(count));
        for (size_t index = 0; index < count; ++index) {
            json.Add(RecursiveWriteValue(JsonPartOf(list, type.Element(), type.At(list.Address(), index)), field));
        }
        return json;
    }

    // A null value stays as a null member, whereas a null key makes KeyText throw and ends the
    // write.
    JsonValue WriteMap(const TypedValue& map, const JsonFieldInfo* field) {
        const TypeInfo& type = *map.type;
        JsonDict json(static_cast<int>(type.Count(map.Address())));
        for (const auto& [key, value] : type.Entries(map.Address())) {
            const std::string name = KeyText(JsonPartOf(map, type.Key(), const_cast<void*>(key)), field);
            json.Set(name, RecursiveWriteValue(JsonPartOf(map, type.Element(), value), field));
        }
        return json;
    }

    // JSON nodes are passed on as they are, with no text limit. A dict or list declared as Shared
    // hands over its pointer, so the result refers to the same container as the source.
    static JsonValue WriteLeaf(const TypedValue& value, bool isShared, const JsonFieldInfo* field) {
        if (const auto* json = value.Pointer().As<JsonValue>()) return *json;
        if (const Shared<JsonDict> dict = value.As<JsonDict>()) return isShared ? JsonValue(dict) : JsonValue(*dict);
        if (const Shared<JsonList> list = value.As<JsonList>()) return isShared ? JsonValue(list) : JsonValue(*list);
        // Dates are caught before the general text form below, so that they are put into universal
        // time and into the format the parser declares.
        if (const auto* date = value.Pointer().As<DateTime>()) {
            return Limited(date->ToUniversalTime().ToString(JsonReflectionParser::kDateTimeFormatString), field);
        }
        return Limited(value.type->ToText(value.Address()), field);
    }

    JsonContext& _context;
};

}  // namespace

namespace JsonReflectionParser {

JsonValue Serialize(const TypedValue& value, JsonContext& context) {
    context.BeginSerialize();
    JsonValue json = Writer(context).RecursiveWriteValue(value, nullptr);
    context.EndSerialize();
    return json;
}

// Writes the object's fields directly, so a custom serializer can call it for its own type without
// being entered again. Fields inside the object still use theirs.
Shared<JsonDict> ReflectionSerialize(const TypedValue& object, JsonContext& context) {
    const TypedValue content = JsonContentOf(object);
    return content ? Writer(context).WriteFields(content, object.type->Kind() == TypeKind::Shared) : nullptr;
}

JsonValue RecursiveWriteValue(const TypedValue& value, const JsonFieldInfo* field, JsonContext& context) {
    return Writer(context).RecursiveWriteValue(value, field);
}

JsonValue RecursiveWriteObject(const TypedValue& object, JsonContext& context) {
    const TypedValue content = JsonContentOf(object);
    if (!content) return nullptr;
    return Writer(context).RecursiveWriteObject(content, object.type->Kind() == TypeKind::Shared, nullptr);
}

// A filter that returns true drops the field. Fields that pass still follow WriteField's rules, so
// default values are left out and file references go to the context.
void SerializeFieldsFrom(std::span<const JsonFieldInfo> fields, const TypedValue& object, JsonDict& json,
                         JsonContext& context) {
    Writer writer(context);
    for (const JsonFieldInfo& field : fields) {
        if (!context.ShouldFilterField || !context.ShouldFilterField(field)) writer.WriteField(field, object, json);
    }
}

bool IsDefaultTypeValue(const TypedValue& value, const JsonFieldInfo& field) {
    return IsDefault(value, field);
}

// The kinds listed first default to null, so nothing is created for them. Others get a fresh
// instance, or null if the type cannot be created.
TypedValue GetDefaultValue(const TypeInfo& type) {
    switch (type.Kind()) {
        case TypeKind::String:
        case TypeKind::List:
        case TypeKind::Map:
        case TypeKind::Class:
        case TypeKind::Shared:
        case TypeKind::Ref:
            return {};
        default:
            return type.CanCreate() ? type.Create() : TypedValue{};
    }
}

std::string GetKey(const TypedValue& key, const JsonFieldInfo* field) {
    return KeyText(key, field);
}

bool NeedsFileReference(const JsonFieldInfo& field) {
    return field.SerializedFileName.has_value();
}

void CreateFileReference(const TypedValue& object, const JsonFieldInfo& field, JsonContext& context) {
    if (NeedsFileReference(field)) {
        context.JsonFileReferences.push_back({std::string(*field.SerializedFileName), object, field});
    }
}

// Walks the field types breadth first and registers their names as common strings. That cache is
// thread-local, so only the calling thread gains them.
void PrepareReflectionForSerialization(std::span<const TypeInfo* const> types) {
    std::deque<const TypeInfo*> pending(types.begin(), types.end());
    std::unordered_set<const TypeInfo*> visited;
    for (; !pending.empty(); pending.pop_front()) {
        // Ends cycles: if A has a field of type B and B one of type A, the queue runs A, B, A and
        // the second A is skipped. The loop header still pops it.
        if (!visited.insert(pending.front()).second) continue;
        for (const JsonFieldInfo& field :
             JsonClassInfo::GetJsonTypeReflection(*pending.front()).CachedSerializedFields) {
            JsonParser::RegisterCommonString(field.SerializedName);
            pending.push_back(field.ValueType);
        }
    }
}

}  // namespace JsonReflectionParser
}  // namespace Brantel
