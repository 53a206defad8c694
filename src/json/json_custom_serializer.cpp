/*
 * Looks up the serializer registered for a type and forwards the call to it, while the base class
 * throws for the methods that a serializer leaves out. The key is the address of the TypeInfo, so
 * a derived type does not find the entry of its base.
 */
#include "json/json_custom_serializer.h"

#include "platform/base/errors.h"
#include "platform/base/ordered_map.h"

namespace Brantel {

TypedValue JsonCustomSerializer::Deserialize(const Shared<JsonDict>&, JsonContext&) {
    throw NotImplementedException("This serializer does not read objects.");
}

Shared<JsonDict> JsonCustomSerializer::Serialize(TypedPointer, JsonContext&) {
    throw NotImplementedException("This serializer does not write objects.");
}

TypedValue JsonCustomSerializer::DeserializeList(const Shared<JsonList>&, JsonContext&) {
    throw NotImplementedException("This serializer does not read lists.");
}

Shared<JsonList> JsonCustomSerializer::SerializeList(TypedPointer, JsonContext&) {
    throw NotImplementedException("This serializer does not write lists.");
}

// The map keeps only the address of `type`, which must therefore outlive the collection. Copies of
// the collection share the serializer objects, so state kept in one shows in each copy.
void JsonCustomSerializerCollection::AddSerializer(const TypeInfo& type, Shared<JsonCustomSerializer> serializer) {
    _customSerializers[&type] = std::move(serializer);
}

JsonCustomSerializer& JsonCustomSerializerCollection::For(const TypeInfo& type) const {
    const auto found = _customSerializers.find(&type);
    // ThrowKeyNotFound must not return, as the next line would then read past the end of the map.
    // HasSerializer tells beforehand whether a type is covered.
    if (found == _customSerializers.end()) Detail::ThrowKeyNotFound(type.FullName());
    return *found->second;
}

Shared<JsonDict> JsonCustomSerializerCollection::Serialize(const TypeInfo& type, TypedPointer object,
                                                           JsonContext& context) const {
    return For(type).Serialize(object, context);
}

TypedValue JsonCustomSerializerCollection::Deserialize(const TypeInfo& type, const Shared<JsonDict>& json,
                                                       JsonContext& context) const {
    return For(type).Deserialize(json, context);
}

Shared<JsonList> JsonCustomSerializerCollection::SerializeList(const TypeInfo& type, TypedPointer list,
                                                               JsonContext& context) const {
    return For(type).SerializeList(list, context);
}

TypedValue JsonCustomSerializerCollection::DeserializeList(const TypeInfo& type, const Shared<JsonList>& json,
                                                           JsonContext& context) const {
    return For(type).DeserializeList(json, context);
}

}  // namespace Brantel
