/*
 * Lists the flight modes by name for the description macro.
 */
#include "runner/character/motor/motor_types.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(FlightMode, None, Jetpack, Headstart);

}  // namespace Brantel::Vovezur
