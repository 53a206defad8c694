#pragma once

#include "json/validation/json_property_validation_attribute.h"
#include "platform/base/described.h"

namespace Brantel {

/// The key of a record of that type; in a list or map each value is one, or with `referenceByKey` each key of the map.
class TypedKeyReferenceAttribute final : public JsonPropertyValidationAttribute {
public:
    explicit TypedKeyReferenceAttribute(const TypeInfo& referencedType, bool referenceByKey = false)
        : _referencedType(&referencedType), _referenceByKey(referenceByKey) {}
    const TypeInfo& ReferencedType() const { return *_referencedType; }
    bool ReferenceByKey() const { return _referenceByKey; }
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

private:
    const TypeInfo* _referencedType;
    bool _referenceByKey;
};

/// The value is a key under which records of that type are referred to.
class ReferenceableAsAttribute final : public JsonPropertyValidationAttribute {
public:
    explicit ReferenceableAsAttribute(const TypeInfo& referencedType) : _referencedType(&referencedType) {}
    const TypeInfo& ReferencedType() const { return *_referencedType; }
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

private:
    const TypeInfo* _referencedType;
};

/// The map's keys are those under which its values are referred to.
class ReferenceableDictionaryAttribute final : public JsonPropertyValidationAttribute {
public:
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;
};

}  // namespace Brantel
