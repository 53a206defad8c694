#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "json/json_dom.h"
#include "json/validation/json_property_validation_attribute.h"
#include "platform/base/described.h"

namespace Brantel {

/// The key of an asset in one of these content groups.
class AddressableIdsAttribute final : public JsonPropertyValidationAttribute {
public:
    explicit AddressableIdsAttribute(std::initializer_list<std::string> groupNames = {}) : _groupNames(groupNames) {}
    const std::vector<std::string>& GroupNames() const { return _groupNames; }
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

private:
    std::vector<std::string> _groupNames;
};

/// One of the constants of the game's `ViewConfigIds`.
class ViewConfigIdsAttribute final : public JsonPropertyValidationAttribute {
public:
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;
};

/// One of the described string constants of a class.
class EnumSchemaFromAttribute final : public JsonPropertyValidationAttribute {
public:
    explicit EnumSchemaFromAttribute(const TypeInfo& provider) : _provider(&provider) {}
    const TypeInfo& EnumSchemaProvider() const { return *_provider; }
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

private:
    const TypeInfo* _provider;
};

/// A colour written as "#RRGGBB".
class HexColorStringAttribute final : public JsonPropertyValidationAttribute {
public:
    static constexpr std::string_view kHexPattern = "^#([0-9a-fA-F]{6})$";

    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;
};

namespace EnumSchemaHelper {

/// The described string constants of a class, in order.
JsonList GetEnumValues(const TypeInfo& type);

}  // namespace EnumSchemaHelper
}  // namespace Brantel
