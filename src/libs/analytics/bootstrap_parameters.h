/*
 * Typed parameter sets for the bootstrap events: thin layers of named keys over the ordered map in
 * `EventParameters`.
 */
#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

namespace Brantel::Analytics {

class BootstrapParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(Id, "id")
    BRANTEL_INT_SETTER(TotalTimeMS, "total_time_ms")
};

// Inherits the id and the total time, so code that fills a `BootstrapParameters&` can fill this as
// well; the step set below has no such base.
class BootstrapEndParameters : public BootstrapParameters {
public:
    BRANTEL_TEXT_SETTER(Error, "error")
};

class BootstrapStepParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(Id, "id")
    BRANTEL_TEXT_SETTER(Sequence, "seq")
    BRANTEL_TEXT_SETTER(Stage, "stage")
    BRANTEL_TEXT_SETTER(Item, "item")
    BRANTEL_TEXT_SETTER(Status, "status")
    BRANTEL_INT_SETTER(TimeMS, "time_ms")
    BRANTEL_INT_SETTER(TotalTimeMS, "total_time_ms")
    BRANTEL_INT_SETTER(OrderId, "oid")
};

}  // namespace Brantel::Analytics
