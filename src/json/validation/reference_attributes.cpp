/*
 * Marks in the schema which texts are keys of records and which records they stand for. Each rule
 * first finds the node to mark, either the field's own, that of its values or that of its keys,
 * and then sets the class on it.
 */
#include "json/validation/reference_attributes.h"

#include "json/json_class_info.h"
#include "json/validation/attribute_schema_lookup.h"
#include "json/validation/json_schema.h"

namespace Brantel {
namespace {

using AttributeSchemaLookup::KeySchema;
using AttributeSchemaLookup::Property;
using AttributeSchemaLookup::ValueSchema;

}  // namespace

void TypedKeyReferenceAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    const TypeInfo* collection = JsonCollectionType(*field.Field->type);
    // Asking for keys has an effect only on a map; on a list or a plain field the values are
    // marked.
    const bool byKey = _referenceByKey && collection && collection->Kind() == TypeKind::Map;
    (byKey ? KeySchema(schema, field) : ValueSchema(schema, field))->SetBrantelClassReference(*_referencedType);
}

void ReferenceableAsAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    Property(schema, field)->SetBrantelReferenceable(*_referencedType);
}

void ReferenceableDictionaryAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    KeySchema(schema, field)->SetBrantelReferenceable(*field.ValueType);
}

}  // namespace Brantel
