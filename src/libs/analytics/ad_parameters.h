/*
 * Typed parameter blocks for ad events: each class adds setters to EventParameters, and each
 * setter line ties a method name to the text key of its value. A poster fills one object and hands
 * it to AnalyticsManager::PostEvent, whose event then takes the object's map as its custom block.
 * The keys are therefore the names that readers of the JSON see, and they are separate from the
 * C++ names beside them.
 */
#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

namespace Brantel::Analytics {

class AdClickedParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(AdUnit, "ad_unit")
    BRANTEL_TEXT_SETTER(Placement, "placement")
    BRANTEL_TEXT_SETTER(Screen, "screen")
    BRANTEL_BOOL_SETTER(Available, "available")
};

class AdErrorParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(AdUnit, "ad_unit")
    BRANTEL_TEXT_SETTER(ErrorType, "error_type")
    BRANTEL_INT_SETTER(ErrorCode, "error_code")
};

// Revenue and LifetimeRevenue are floats, so an infinite or NaN amount reaches the JSON as null
// and not as a number.
class AdImpressionParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(Ab, "ab")
    BRANTEL_TEXT_SETTER(AdUnit, "ad_unit")
    BRANTEL_TEXT_SETTER(AuctionId, "auction_id")
    BRANTEL_INT_SETTER(ConversionValue, "conversion_value")
    BRANTEL_TEXT_SETTER(Country, "country")
    BRANTEL_FLOAT_SETTER(LifetimeRevenue, "lifetime_revenue")
    BRANTEL_INT_SETTER(LoadingMS, "loading_ms")
    BRANTEL_FLOAT_SETTER(Revenue, "revenue")
    BRANTEL_TEXT_SETTER(Placement, "placement")
    BRANTEL_TEXT_SETTER(AdNetwork, "ad_network")
    BRANTEL_TEXT_SETTER(InstanceName, "instance_name")
    BRANTEL_TEXT_SETTER(Precision, "precision")
    BRANTEL_TEXT_SETTER(InstanceID, "instance_id")
    BRANTEL_TEXT_SETTER(SegmentName, "segment_name")
    BRANTEL_TEXT_SETTER(EncryptedCPM, "encrypted_cpm")
};

class AdLoadedParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(AdUnit, "ad_unit")
    BRANTEL_INT_SETTER(TimeMS, "time_ms")
};

/// Posted as "ad_request".
class AdRequestedParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(AdUnit, "ad_unit")
};

class AdServedParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(AdUnit, "ad_unit")
    BRANTEL_TEXT_SETTER(Placement, "placement")
    BRANTEL_TEXT_SETTER(Screen, "screen")
    BRANTEL_BOOL_SETTER(Available, "available")
    BRANTEL_BOOL_SETTER(Completed, "completed")
};

}  // namespace Brantel::Analytics
