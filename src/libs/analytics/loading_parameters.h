#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

namespace Brantel::Analytics {

class AssetLoadedParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(Name, "name")
    BRANTEL_TEXT_SETTER(Type, "type")
    BRANTEL_INT_SETTER(SizeKb, "size")
    BRANTEL_INT_SETTER(TimeMs, "time_ms")
    BRANTEL_TEXT_SETTER(Result, "result")
};

class DataRequestParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(Type, "type")
};

class DataResponseParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(Type, "type")
    BRANTEL_TEXT_SETTER(Response, "resp")
    BRANTEL_INT_SETTER(TimeMS, "time_ms")
};

class GameDataParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(FileName, "file_name")
    BRANTEL_TEXT_SETTER(SHA1, "sha1")
};

}  // namespace Brantel::Analytics
