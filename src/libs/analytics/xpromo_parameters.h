/*
 * Gives each kind of cross-promotion event a parameter set whose typed setters are tied to fixed
 * keys. A key is part of the data that gets sent, so changing one renames the parameter in the own
 * pipeline and in the SDK's copy alike.
 */
#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

namespace Brantel::Analytics {

// Has an asset result and a control group flag but no trigger, so the template that fills clicks
// and impressions can't fill this one.
class XPromoCampaignParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(CampaignID, "campaign_id")
    BRANTEL_TEXT_SETTER(CreativeID, "creative_id")
    BRANTEL_TEXT_SETTER(Placement, "placement")
    BRANTEL_TEXT_SETTER(AssetLoaded, "asset_loaded")
    BRANTEL_TEXT_SETTER(TargetAppID, "target_app_id")
    BRANTEL_TEXT_SETTER(ImpressionUUID, "impression_uuid")
    BRANTEL_BOOL_SETTER(ControlGroup, "control_group")
};

class XPromoClickParameters : public EventParameters {
public:
    // The first six setters match those of `XPromoImpressionParameters`, which lets one template
    // fill both sets. Further down, the key for `WatchedTime` is just "watched".
    BRANTEL_TEXT_SETTER(CampaignID, "campaign_id")
    BRANTEL_TEXT_SETTER(CreativeID, "creative_id")
    BRANTEL_TEXT_SETTER(Placement, "placement")
    BRANTEL_TEXT_SETTER(Trigger, "trigger")
    BRANTEL_TEXT_SETTER(TargetAppID, "target_app_id")
    BRANTEL_TEXT_SETTER(ImpressionUUID, "impression_uuid")
    BRANTEL_TEXT_SETTER(Action, "action")
    BRANTEL_INT_SETTER(VideoLength, "video_length")
    BRANTEL_INT_SETTER(WatchedTime, "watched")
};

class XPromoCompleteParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(CampaignID, "campaign_id")
    BRANTEL_TEXT_SETTER(SourceAppId, "source_app_id")
    BRANTEL_TEXT_SETTER(SourceDeviceType, "source_device_type")
    BRANTEL_TEXT_SETTER(SourceDeviceId, "source_device_id")
    BRANTEL_TEXT_SETTER(ImpressionUUID, "impression_uuid")
};

class XPromoImpressionParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(CampaignID, "campaign_id")
    BRANTEL_TEXT_SETTER(CreativeID, "creative_id")
    BRANTEL_TEXT_SETTER(Placement, "placement")
    BRANTEL_TEXT_SETTER(Trigger, "trigger")
    BRANTEL_TEXT_SETTER(TargetAppID, "target_app_id")
    BRANTEL_TEXT_SETTER(ImpressionUUID, "impression_uuid")
};

}  // namespace Brantel::Analytics
