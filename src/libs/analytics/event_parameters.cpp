/*
 * Raises the exceptions for failed strict reads in `EventParameters::Get`, each naming the key at
 * fault.
 */
#include "libs/analytics/event_parameters.h"

#include <fmt/core.h>

#include "platform/base/errors.h"

namespace Brantel::Analytics {

std::string_view ParameterKindName(const ParameterValue& value) {
    // Indexed by the variant's alternative, so the order must follow `ParameterValue`: an
    // `int64_t` has index 3 and gives "long". Both map types read as "map".
    static constexpr std::string_view kNames[] = {"null", "text", "int", "long", "bool", "float", "map", "map", "list"};
    return kNames[value.index()];
}

void ThrowMissingParameter(std::string_view key) {
    throw KeyNotFoundException(fmt::format("The parameter '{}' was not set.", key));
}

void ThrowWrongParameterKind(std::string_view key, const ParameterValue& value) {
    throw InvalidCastException(fmt::format("The parameter '{}' holds a {}.", key, ParameterKindName(value)));
}

// `Get` comes here only for kinds that cannot be null, such as `int32_t`; a null text returns
// empty instead.
void ThrowNullParameter(std::string_view key) {
    throw NullReferenceException(fmt::format("The parameter '{}' is null.", key));
}

}  // namespace Brantel::Analytics
