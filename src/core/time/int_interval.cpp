/*
 * Registers both bounds for description, under the names "start" and "end".
 */
#include "core/time/int_interval.h"

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(IntInterval) {
    FIELD(Start, "start");
    FIELD(End, "end");
}

}  // namespace Brantel
