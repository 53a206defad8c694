#include "libs/analytics/wrapper/xpromo_data.h"

#include "libs/analytics/xpromo_parameters.h"

namespace Brantel::Analytics::Wrapper {

std::shared_ptr<EventParameters> XPromoClickData::GetSDKEventParameters() const {
    auto p = std::make_shared<XPromoClickParameters>();
    p->SetCampaignID(CampaignID);
    p->SetCreativeID(CreativeID);
    p->SetPlacement(Placement);
    p->SetTrigger(Trigger);
    p->SetTargetAppID(TargetAppID);
    p->SetImpressionUUID(ImpressionUUID);
    p->SetAction(Action);
    p->SetVideoLength(VideoLength);
    p->SetWatchedTime(WatchedTime);
    return p;
}

std::shared_ptr<EventParameters> XPromoImpressionData::GetSDKEventParameters() const {
    auto p = std::make_shared<XPromoImpressionParameters>();
    p->SetCampaignID(CampaignID);
    p->SetCreativeID(CreativeID);
    p->SetPlacement(Placement);
    p->SetTrigger(Trigger);
    p->SetTargetAppID(TargetAppID);
    p->SetImpressionUUID(ImpressionUUID);
    return p;
}

std::shared_ptr<EventParameters> XPromoCampaignData::GetSDKEventParameters() const {
    auto p = std::make_shared<XPromoCampaignParameters>();
    p->SetCampaignID(CampaignID);
    p->SetCreativeID(CreativeID);
    p->SetPlacement(Placement);
    p->SetAssetLoaded(AssetLoaded);
    p->SetTargetAppID(TargetAppID);
    p->SetImpressionUUID(ImpressionUUID);
    p->SetControlGroup(ControlGroup);
    return p;
}

std::shared_ptr<EventParameters> XPromoCompleteData::GetSDKEventParameters() const {
    auto p = std::make_shared<XPromoCompleteParameters>();
    p->SetCampaignID(CampaignID);
    p->SetImpressionUUID(ImpressionUUID);
    p->SetSourceAppId(SourceAppId);
    p->SetSourceDeviceType(SourceDeviceType);
    p->SetSourceDeviceId(SourceDeviceId);
    return p;
}

EventData::Parameters XPromoData::GetFBEventParameters() const {
    return EventData::Parameters::From(*GetSDKEventParameters());
}

namespace XPromoFactory {

XPromoClickData ForClickEvent(std::string action, std::string campaignId, std::string creativeId,
                              std::string impressionId, std::string placement, std::string targetAppId,
                              int32_t videoLength, int32_t watchedTime) {
    XPromoClickData data;
    data.Action = std::move(action);
    data.CampaignID = std::move(campaignId);
    data.CreativeID = std::move(creativeId);
    data.ImpressionUUID = std::move(impressionId);
    data.Placement = std::move(placement);
    data.TargetAppID = std::move(targetAppId);
    data.VideoLength = videoLength;
    data.WatchedTime = watchedTime;
    return data;
}

XPromoImpressionData ForImpressionEvent(std::string campaignId, std::string creativeId, std::string impressionId,
                                        std::string placement, std::string targetAppId) {
    XPromoImpressionData data;
    data.CampaignID = std::move(campaignId);
    data.CreativeID = std::move(creativeId);
    data.ImpressionUUID = std::move(impressionId);
    data.Placement = std::move(placement);
    data.TargetAppID = std::move(targetAppId);
    return data;
}

XPromoCampaignData ForCampaignEvent(std::string campaignId, std::string creativeId, std::string impressionId,
                                    std::string placement, std::string targetAppId, std::string assetLoaded,
                                    bool controlGroup) {
    XPromoCampaignData data;
    data.CampaignID = std::move(campaignId);
    data.CreativeID = std::move(creativeId);
    data.ImpressionUUID = std::move(impressionId);
    data.Placement = std::move(placement);
    data.TargetAppID = std::move(targetAppId);
    data.AssetLoaded = std::move(assetLoaded);
    data.ControlGroup = controlGroup;
    return data;
}

XPromoCompleteData ForCompleteEvent(std::string campaignId, std::string impressionId, std::string sourceAppId,
                                    std::string sourceDeviceId) {
    XPromoCompleteData data;
    data.CampaignID = std::move(campaignId);
    data.ImpressionUUID = std::move(impressionId);
    data.SourceAppId = std::move(sourceAppId);
    data.SourceDeviceId = std::move(sourceDeviceId);
    data.SourceDeviceType = "gaid";
    return data;
}

}  // namespace XPromoFactory

}  // namespace Brantel::Analytics::Wrapper
