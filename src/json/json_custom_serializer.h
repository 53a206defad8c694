#pragma once

#include <unordered_map>

#include "json/json_dom.h"
#include "platform/base/type.h"

namespace Brantel {

class JsonContext;

/// Takes over the mapping of one type. Override the list pair for a list type and the other pair for anything else; the
/// rest throw `NotImplementedException`. A reading method gets null when the JSON is of the wrong kind.
class JsonCustomSerializer {
public:
    virtual ~JsonCustomSerializer() = default;

    virtual TypedValue Deserialize(const Shared<JsonDict>& json, JsonContext& context);
    virtual Shared<JsonDict> Serialize(TypedPointer object, JsonContext& context);
    virtual TypedValue DeserializeList(const Shared<JsonList>& json, JsonContext& context);
    virtual Shared<JsonList> SerializeList(TypedPointer list, JsonContext& context);
};

/// Custom serializers by exact type. The forwarding methods throw `KeyNotFoundException` for a type without one.
class JsonCustomSerializerCollection {
public:
    int CustomSerializerCount() const { return static_cast<int>(_customSerializers.size()); }
    bool HasSerializer(const TypeInfo& type) const { return _customSerializers.contains(&type); }
    /// Replaces an earlier one.
    void AddSerializer(const TypeInfo& type, Shared<JsonCustomSerializer> serializer);
    JsonCustomSerializerCollection Duplicate() const { return *this; }

    Shared<JsonDict> Serialize(const TypeInfo& type, TypedPointer object, JsonContext& context) const;
    TypedValue Deserialize(const TypeInfo& type, const Shared<JsonDict>& json, JsonContext& context) const;
    Shared<JsonList> SerializeList(const TypeInfo& type, TypedPointer list, JsonContext& context) const;
    TypedValue DeserializeList(const TypeInfo& type, const Shared<JsonList>& json, JsonContext& context) const;

private:
    JsonCustomSerializer& For(const TypeInfo& type) const;

    std::unordered_map<const TypeInfo*, Shared<JsonCustomSerializer>> _customSerializers;
};

}  // namespace Brantel
