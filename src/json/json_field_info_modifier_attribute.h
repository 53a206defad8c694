#pragma once

#include "platform/base/attribute.h"

namespace Brantel {

struct JsonFieldInfo;

/// An attribute that edits a field's mapping. They are applied in the order declared.
class JsonFieldInfoModifierAttribute : public Attribute {
public:
    virtual void ModifyFieldInfo(JsonFieldInfo& field) const = 0;
};

}  // namespace Brantel
