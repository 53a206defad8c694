#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

namespace Brantel::Analytics {

class XPromoCampaignParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(CampaignID, "campaign_id")
    BRANTEL_TEXT_PARAMETER(CreativeID, "creative_id")
    BRANTEL_TEXT_PARAMETER(Placement, "placement")
    BRANTEL_TEXT_PARAMETER(AssetLoaded, "asset_loaded")
    BRANTEL_TEXT_PARAMETER(TargetAppID, "target_app_id")
    BRANTEL_TEXT_PARAMETER(ImpressionUUID, "impression_uuid")
    BRANTEL_BOOL_PARAMETER(ControlGroup, "control_group")
};

class XPromoClickParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(CampaignID, "campaign_id")
    BRANTEL_TEXT_PARAMETER(CreativeID, "creative_id")
    BRANTEL_TEXT_PARAMETER(Placement, "placement")
    BRANTEL_TEXT_PARAMETER(Trigger, "trigger")
    BRANTEL_TEXT_PARAMETER(TargetAppID, "target_app_id")
    BRANTEL_TEXT_PARAMETER(ImpressionUUID, "impression_uuid")
    BRANTEL_TEXT_PARAMETER(Action, "action")
    BRANTEL_INT_PARAMETER(VideoLength, "video_length")
    BRANTEL_INT_PARAMETER(WatchedTime, "watched")
};

class XPromoCompleteParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(CampaignID, "campaign_id")
    BRANTEL_TEXT_PARAMETER(SourceAppId, "source_app_id")
    BRANTEL_TEXT_PARAMETER(SourceDeviceType, "source_device_type")
    BRANTEL_TEXT_PARAMETER(SourceDeviceId, "source_device_id")
    BRANTEL_TEXT_PARAMETER(ImpressionUUID, "impression_uuid")
};

class XPromoImpressionParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(CampaignID, "campaign_id")
    BRANTEL_TEXT_PARAMETER(CreativeID, "creative_id")
    BRANTEL_TEXT_PARAMETER(Placement, "placement")
    BRANTEL_TEXT_PARAMETER(Trigger, "trigger")
    BRANTEL_TEXT_PARAMETER(TargetAppID, "target_app_id")
    BRANTEL_TEXT_PARAMETER(ImpressionUUID, "impression_uuid")
};

}  // namespace Brantel::Analytics
