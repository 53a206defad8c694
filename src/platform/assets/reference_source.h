#pragma once

namespace Brantel {

class Object;
class TypeInfo;

/// An asset whose inner objects content can refer to as "@key".
class IReferenceSource {
public:
    /// Null if it has no object of that type.
    virtual Object* FindTarget(const TypeInfo& wanted) const = 0;

protected:
    ~IReferenceSource() = default;
};

}  // namespace Brantel
