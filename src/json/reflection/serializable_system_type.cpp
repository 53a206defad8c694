/*
 * Ties type names in stored data to descriptors: a SerializableSystemType is written as its full
 * name and looked up again through AssemblyHelper when read.
 */
#include "json/reflection/serializable_system_type.h"

#include <mutex>

#include "platform/base/describe.h"
#include "platform/base/ordered_map.h"

namespace Brantel {

DESCRIBE(SerializableSystemType) {
    type.TextForm([](const SerializableSystemType& reference) { return reference.FullTypeName(); },
                  [](std::string_view name) { return std::optional(SerializableSystemType(name)); });
}

const TypeInfo* AssemblyHelper::GetTypeOrNull(std::string_view typeName) {
    static std::mutex mutex;
    static CaseBlindMap<const TypeInfo*> typeMap;
    // Held across lookup and insertion, so two threads cannot both add the same name.
    const std::lock_guard lock(mutex);
    if (const TypeInfo* known = typeMap.GetOrDefault(typeName)) return known;
    const TypeInfo* type = FindType(typeName);
    // Misses are not stored, so an unknown name is searched for again on each call.
    if (type) typeMap.Add(typeName, type);
    return type;
}

SerializableSystemType::SerializableSystemType(std::string_view fullName)
    : _typeFullName(fullName), _systemType(AssemblyHelper::GetTypeOrNull(fullName)) {}

SerializableSystemType::SerializableSystemType(const TypeInfo& systemType)
    : _typeFullName(systemType.FullName()), _systemType(&systemType) {}

std::string SerializableSystemType::ShortTypeName() const {
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    // "A.B.C" gives "C".
    return _systemType ? _systemType->Name() : _typeFullName.substr(_typeFullName.rfind('.') + 1);
}

}  // namespace Brantel
