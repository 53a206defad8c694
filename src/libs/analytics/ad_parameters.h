#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

namespace Brantel::Analytics {

class AdClickedParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(AdUnit, "ad_unit")
    BRANTEL_TEXT_PARAMETER(Placement, "placement")
    BRANTEL_TEXT_PARAMETER(Screen, "screen")
    BRANTEL_BOOL_PARAMETER(Available, "available")
};

class AdErrorParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(AdUnit, "ad_unit")
    BRANTEL_TEXT_PARAMETER(ErrorType, "error_type")
    BRANTEL_INT_PARAMETER(ErrorCode, "error_code")
};

class AdImpressionParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Ab, "ab")
    BRANTEL_TEXT_PARAMETER(AdUnit, "ad_unit")
    BRANTEL_TEXT_PARAMETER(AuctionId, "auction_id")
    BRANTEL_INT_PARAMETER(ConversionValue, "conversion_value")
    BRANTEL_TEXT_PARAMETER(Country, "country")
    BRANTEL_FLOAT_PARAMETER(LifetimeRevenue, "lifetime_revenue")
    BRANTEL_INT_PARAMETER(LoadingMS, "loading_ms")
    BRANTEL_FLOAT_PARAMETER(Revenue, "revenue")
    BRANTEL_TEXT_PARAMETER(Placement, "placement")
    BRANTEL_TEXT_PARAMETER(AdNetwork, "ad_network")
    BRANTEL_TEXT_PARAMETER(InstanceName, "instance_name")
    BRANTEL_TEXT_PARAMETER(Precision, "precision")
    BRANTEL_TEXT_PARAMETER(InstanceID, "instance_id")
    BRANTEL_TEXT_PARAMETER(SegmentName, "segment_name")
    BRANTEL_TEXT_PARAMETER(EncryptedCPM, "encrypted_cpm")
};

class AdLoadedParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(AdUnit, "ad_unit")
    BRANTEL_INT_PARAMETER(TimeMS, "time_ms")
};

/// Posted as "ad_request".
class AdRequestedParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(AdUnit, "ad_unit")
};

class AdServedParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(AdUnit, "ad_unit")
    BRANTEL_TEXT_PARAMETER(Placement, "placement")
    BRANTEL_TEXT_PARAMETER(Screen, "screen")
    BRANTEL_BOOL_PARAMETER(Available, "available")
    BRANTEL_BOOL_PARAMETER(Completed, "completed")
};

}  // namespace Brantel::Analytics
