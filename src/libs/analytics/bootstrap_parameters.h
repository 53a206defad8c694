#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

namespace Brantel::Analytics {

class BootstrapParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Id, "id")
    BRANTEL_INT_PARAMETER(TotalTimeMS, "total_time_ms")
};

class BootstrapEndParameters : public BootstrapParameters {
public:
    BRANTEL_TEXT_PARAMETER(Error, "error")
};

class BootstrapStepParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Id, "id")
    BRANTEL_TEXT_PARAMETER(Sequence, "seq")
    BRANTEL_TEXT_PARAMETER(Stage, "stage")
    BRANTEL_TEXT_PARAMETER(Item, "item")
    BRANTEL_TEXT_PARAMETER(Status, "status")
    BRANTEL_INT_PARAMETER(TimeMS, "time_ms")
    BRANTEL_INT_PARAMETER(TotalTimeMS, "total_time_ms")
    BRANTEL_INT_PARAMETER(OrderId, "oid")
};

}  // namespace Brantel::Analytics
