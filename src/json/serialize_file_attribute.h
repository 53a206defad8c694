#pragma once

#include <string>

#include "json/json_field_info_modifier_attribute.h"

namespace Brantel {

/// The field lives in a file of its own; see `JsonFileSerializer`.
class SerializeFileAttribute final : public JsonFieldInfoModifierAttribute {
public:
    explicit SerializeFileAttribute(std::string filename) : SerializedFilename(std::move(filename)) {}
    void ModifyFieldInfo(JsonFieldInfo& field) const override;

    std::string SerializedFilename;
};

/// Cuts the field's texts to `size` UTF-16 units when writing, or fails on a longer one.
class SerializedSizeLimitAttribute final : public JsonFieldInfoModifierAttribute {
public:
    SerializedSizeLimitAttribute(int size, bool failOnLimit) : Size(size), FailOnLimit(failOnLimit) {}
    void ModifyFieldInfo(JsonFieldInfo& field) const override;

    int Size;
    bool FailOnLimit;
};

}  // namespace Brantel
