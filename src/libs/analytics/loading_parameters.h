#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

namespace Brantel::Analytics {

class AssetLoadedParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Name, "name")
    BRANTEL_TEXT_PARAMETER(Type, "type")
    BRANTEL_INT_PARAMETER(SizeKb, "size")
    BRANTEL_INT_PARAMETER(TimeMs, "time_ms")
    BRANTEL_TEXT_PARAMETER(Result, "result")
};

class DataRequestParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Type, "type")
};

class DataResponseParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Type, "type")
    BRANTEL_TEXT_PARAMETER(Response, "resp")
    BRANTEL_INT_PARAMETER(TimeMS, "time_ms")
};

class GameDataParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(FileName, "file_name")
    BRANTEL_TEXT_PARAMETER(SHA1, "sha1")
};

}  // namespace Brantel::Analytics
