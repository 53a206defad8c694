/*
 * Describes the fields of a route asset: its scheduler and its forced scenery sides.
 */
#include "runner/track/route/route_config.h"

#include "platform/base/describe.h"
#include "runner/track/sections/base_scheduler.h"

namespace Brantel::Vovezur {

DESCRIBE(RouteConfig) {
    FIELD(_scheduler);
    FIELD(_forceConstraints);
}

}  // namespace Brantel::Vovezur
