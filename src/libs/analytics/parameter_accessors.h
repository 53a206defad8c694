#pragma once

#include <optional>

#include "libs/analytics/event_parameters.h"

namespace Brantel::Analytics {

/// A null text is written as null.
inline ParameterValue TextValue(const std::optional<std::string>& text) {
    if (!text) return std::monostate{};
    return *text;
}

// One setter per parameter; the key is fixed and the kind kept. The library's own classes have setters only, and
// are read through their map; the generated classes have one getter per parameter as well.
#define BRANTEL_TEXT_SETTER(Name, key)                        \
    void Set##Name(const std::optional<std::string>& value) { \
        SetParameter(key, TextValue(value));                  \
    }
#define BRANTEL_SETTER(Name, key, Type)                      \
    void Set##Name(Type value) {                             \
        SetParameter(key, ParameterValue(std::move(value))); \
    }
#define BRANTEL_INT_SETTER(Name, key) BRANTEL_SETTER(Name, key, int32_t)
#define BRANTEL_BOOL_SETTER(Name, key) BRANTEL_SETTER(Name, key, bool)
#define BRANTEL_FLOAT_SETTER(Name, key) BRANTEL_SETTER(Name, key, float)

#define BRANTEL_TEXT_PARAMETER(Name, key) \
    BRANTEL_TEXT_SETTER(Name, key)        \
    std::string Name() const {            \
        return Get<std::string>(key);     \
    }
#define BRANTEL_PARAMETER(Name, key, Type) \
    BRANTEL_SETTER(Name, key, Type)        \
    Type Name() const {                    \
        return Get<Type>(key);             \
    }
#define BRANTEL_INT_PARAMETER(Name, key) BRANTEL_PARAMETER(Name, key, int32_t)
#define BRANTEL_LONG_PARAMETER(Name, key) BRANTEL_PARAMETER(Name, key, int64_t)
#define BRANTEL_BOOL_PARAMETER(Name, key) BRANTEL_PARAMETER(Name, key, bool)
#define BRANTEL_FLOAT_PARAMETER(Name, key) BRANTEL_PARAMETER(Name, key, float)
#define BRANTEL_MAP_PARAMETER(Name, key) BRANTEL_PARAMETER(Name, key, std::shared_ptr<IntMap>)
#define BRANTEL_LIST_PARAMETER(Name, key) BRANTEL_PARAMETER(Name, key, std::shared_ptr<TextList>)

}  // namespace Brantel::Analytics
