#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/type.h"

namespace Brantel {

namespace AssemblyHelper {

/// A described type by its full or unambiguous short name, or null. A name that was once found is found in any case.
const TypeInfo* GetTypeOrNull(std::string_view typeName);

}  // namespace AssemblyHelper

/// Names a type in content and stored data, where it is a string. A name that no type has is kept as it is.
class SerializableSystemType {
public:
    SerializableSystemType() = default;
    explicit SerializableSystemType(std::string_view fullName);
    explicit SerializableSystemType(const TypeInfo& systemType);

    const TypeInfo* SystemType() const { return _systemType; }
    const std::string& FullTypeName() const { return _typeFullName; }
    std::string ShortTypeName() const;
    std::string ToString() const { return _typeFullName.empty() ? "null" : _typeFullName; }

    /// All references that hold no type are equal.
    bool operator==(const SerializableSystemType& other) const { return _systemType == other._systemType; }

private:
    std::string _typeFullName;
    const TypeInfo* _systemType = nullptr;
};

}  // namespace Brantel

template <>
struct std::hash<Brantel::SerializableSystemType> {
    size_t operator()(const Brantel::SerializableSystemType& type) const noexcept {
        return std::hash<const void*>()(type.SystemType());
    }
};
