/*
 * Raises the error for a Provided lookup without a source, kept out of the template so its header
 * needs no exception headers.
 */
#include "core/systems/provided.h"

#include <string>

#include "platform/base/errors.h"
#include "platform/base/operation_exceptions.h"

namespace Brantel::Vovezur::ProvidedDetail {

void ThrowNotProvided(const std::type_info& type) {
    throw InvalidOperationException("Provided: nothing provides " + ShortTypeName(type));
}

}  // namespace Brantel::Vovezur::ProvidedDetail
