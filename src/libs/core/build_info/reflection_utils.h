#pragma once

#include <string_view>
#include <vector>

#include "platform/base/described.h"

/// Finds described classes, in the order of their full names. Only those whose full name ("Brantel.Vovezur.X") begins
/// with `prefixFilter` are considered.
namespace Brantel::ReflectionUtils {

/// Direct and indirect subclasses; the base itself comes last if it is asked for.
std::vector<const TypeInfo*> GetAllDerivedTypes(const TypeInfo& baseType, bool includeBaseType = false,
                                                std::string_view prefixFilter = {});

/// The concrete classes that implement at least one of the interfaces.
std::vector<const TypeInfo*> GetAllInterfaceImplementations(const std::vector<const TypeInfo*>& interfaceTypes,
                                                            std::string_view prefixFilter = {});

}  // namespace Brantel::ReflectionUtils
