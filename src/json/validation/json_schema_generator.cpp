/*
 * Generates a JSON Schema from the reflected description of a type. `ValueSchema` picks the form
 * of each value and recurses through collections, while a class becomes either a key string or a
 * reference to a definition. `Define` fills that definition on the shared root and calls
 * `ValueSchema` again for the fields, so one walk gathers every class reached by value. Validation
 * rules run last within each class, once its properties exist.
 */
#include "json/validation/json_schema_generator.h"

#include "json/json_class_info.h"
#include "json/reflection/reflection_wrapper.h"
#include "json/validation/json_property_validation_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "platform/base/date_time.h"

namespace Brantel {
namespace {

using Type = JsonSchema::Type;

Shared<JsonSchema> EnumSchema(const TypeInfo& type, const JsonFieldInfo& field) {
    const bool byName = field.EnumAsString || field.EnumListAsStringList;
    auto schema = JsonSchema::Create(byName ? Type::String : Type::Integer);
    // Flags can be combined: members 1 and 2 give 3, which is no member, so a list of values would
    // reject it. Only the type is constrained.
    if (type.IsFlags()) return schema;
    JsonList values;
    for (const EnumMember& member : type.Members()) {
        values.Add(byName ? JsonValue(member.name) : JsonValue(member.value));
    }
    schema->SetEnumValues(std::move(values));
    return schema;
}

Shared<JsonSchema> PlainSchema(const TypeInfo& type) {
    if (type.Kind() == TypeKind::Bool) return JsonSchema::Create(Type::Boolean);
    if (type.IsInteger()) return JsonSchema::Create(Type::Integer);
    if (type.Kind() == TypeKind::Float || type.Kind() == TypeKind::Double) return JsonSchema::Create(Type::Number);
    if (type == TypeOf<JsonDict>()) return JsonSchema::Create(Type::Object);
    if (type == TypeOf<JsonList>()) return JsonSchema::Create(Type::Array);
    // A type with no known form gets a node without a "type", which accepts any value.
    if (!type.HasTextForm()) return JsonSchema::Create();
    auto schema = JsonSchema::Create(Type::String);
    if (type == TypeOf<DateTime>()) schema->SetStringFormat(JsonSchema::StringFormatType::DateTime);
    return schema;
}

}  // namespace

Shared<JsonSchema> JsonSchemaGenerator::Generate(const TypeInfo& type) {
    JsonSchemaGenerator generator;
    generator._root->SetJsonSchema7();
    // The default field info sets no flags for the top type. Its node is separate from the root,
    // where `Define` puts the definitions, so its keywords are copied over afterwards.
    const Shared<JsonSchema> top = generator.ValueSchema(type, JsonFieldInfo());
    for (const auto& [keyword, value] : *top) {
        generator._root->Set(keyword, value);
    }
    return generator._root;
}

Shared<JsonSchema> JsonSchemaGenerator::ValueSchema(const TypeInfo& declared, const JsonFieldInfo& field) {
    if (const TypeInfo* collection = JsonCollectionType(declared)) return CollectionSchema(*collection, field);
    const TypeInfo& type = JsonContentType(declared);
    if (type.Kind() == TypeKind::Enum) return EnumSchema(type, field);
    if (type.Kind() != TypeKind::Class) return PlainSchema(type);
    auto schema = JsonSchema::Create();
    // Only the key is written, so the class is not defined here and its fields are not visited.
    if (field.SerializeByKey) {
        schema->OverrideType(Type::String).SetBrantelClassReference(type);
    } else {
        Define(type);
        schema->SetSchemaRef(type);
    }
    return schema;
}

Shared<JsonSchema> JsonSchemaGenerator::CollectionSchema(const TypeInfo& collection, const JsonFieldInfo& field) {
    // The elements get the field's own flags, so a list of classes serialized by key becomes an
    // array of key strings.
    const Shared<JsonSchema> values = ValueSchema(collection.Element(), field);
    auto schema = JsonSchema::Create();
    if (collection.Kind() == TypeKind::List) {
        schema->OverrideType(Type::Array).SetItemsSchema(values);
    } else {
        schema->OverrideType(Type::Object).SetAdditionalPropertiesSchema(values);
        schema->SetPropertyNamesSchema(JsonSchema::Create(Type::String));
    }
    return schema;
}

void JsonSchemaGenerator::Define(const TypeInfo& type) {
    // A class used by several fields is described once; the later uses just refer to it.
    if (_root->HasDefinitionSchema(type)) return;
    const auto schema = JsonSchema::Create(Type::Object);
    _root->AddDefinitionSchema(type, schema);  // Before the fields, which may lead back to this class.
    JsonClassInfo info(type);
    for (const JsonFieldInfo& field : info.CachedSerializedFields) {
        const Shared<JsonSchema> property = ValueSchema(*field.Field->type, field);
        if (field.IsKeyField) property->SetBrantelReferenceable(type);
        schema->AddProperty(field.SerializedName, property);
    }
    // A second loop, so that a rule finds the properties of all fields, even those declared after
    // its own.
    for (JsonFieldInfo& field : info.CachedSerializedFields) {
        for (const auto& attribute : field.Field->attributes) {
            if (const auto* rule = dynamic_cast<const JsonPropertyValidationAttribute*>(attribute.get())) {
                rule->AddConstraint(*schema, field);
            }
        }
    }
    // With false here, an object may have only the keys listed in "properties".
    if (ReflectionWrapper::IsAttributeDefined<FailOnAdditionalPropertiesAttribute>(type)) {
        schema->SetAdditionalPropertiesSchema(false);
    }
}

}  // namespace Brantel
