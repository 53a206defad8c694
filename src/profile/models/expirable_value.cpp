/*
 * Describes the expiration enum by its names and registers the instances of plain values.
 */
#include "profile/models/expirable_value_description.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(ExpirationType, None, Time, Runs);

REGISTER_TYPE(ExpirableValue<int>);
REGISTER_TYPE(ExpirableValue<bool>);
REGISTER_TYPE(ExpirableValue<std::string>);

}  // namespace Brantel::Vovezur
