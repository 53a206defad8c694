#pragma once

#include "platform/base/attribute.h"

namespace Brantel {

class TypeInfo;

/// An attribute of a component class, and so of its subclasses: templates give their objects this kind of transform.
class NeedsTransform final : public Attribute {
public:
    explicit NeedsTransform(const TypeInfo& kind) : Kind(&kind) {}

    const TypeInfo* Kind;
};

}  // namespace Brantel
