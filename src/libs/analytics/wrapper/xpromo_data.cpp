/*
 * Fills cross-promotion records and converts them into parameters for both analytics channels. The
 * `XPromoFactory` functions build a record from plain arguments, then `GetSDKEventParameters`
 * writes its fields into the typed set for that kind. `GetFBEventParameters` is derived from that
 * result, so a field added to a kind's own conversion reaches the SDK's copy too. The order of the
 * setter calls matters, because it sets the order of the parameters.
 */
#include "libs/analytics/wrapper/xpromo_data.h"

#include <utility>

#include "libs/analytics/xpromo_parameters.h"

namespace Brantel::Analytics::Wrapper {

namespace {

/// The parameters of a creative that was shown, in the SDK's order, which a click's own ones follow.
template <class Parameters, class Data>
std::shared_ptr<Parameters> ShownParameters(const Data& data) {
    // Both type arguments must offer all six fields, `Trigger` included, which only the click and
    // impression kinds do.
    auto p = std::make_shared<Parameters>();
    p->SetCampaignID(data.CampaignID);
    p->SetCreativeID(data.CreativeID);
    p->SetPlacement(data.Placement);
    p->SetTrigger(data.Trigger);
    p->SetTargetAppID(data.TargetAppID);
    p->SetImpressionUUID(data.ImpressionUUID);
    return p;
}

/// A record of a creative in a placement, with the ids that every such record names.
template <class Data>
Data PlacedCreative(std::string campaignId, std::string creativeId, std::string impressionId, std::string placement,
                    std::string targetAppId) {
    // Leaves `Trigger` alone because the campaign record has no such field, and assigning it here
    // would not compile for that kind.
    Data data;
    data.CampaignID = std::move(campaignId);
    data.CreativeID = std::move(creativeId);
    data.ImpressionUUID = std::move(impressionId);
    data.Placement = std::move(placement);
    data.TargetAppID = std::move(targetAppId);
    return data;
}

}  // namespace

std::shared_ptr<EventParameters> XPromoClickData::GetSDKEventParameters() const {
    // Passes the concrete type, since the creative, placement, trigger and target app are declared
    // in each kind and can't be reached through `XPromoData`.
    auto p = ShownParameters<XPromoClickParameters>(*this);
    // These three have to come after the shared ones to keep the click's order.
    p->SetAction(Action);
    p->SetVideoLength(VideoLength);
    p->SetWatchedTime(WatchedTime);
    return p;
}

std::shared_ptr<EventParameters> XPromoImpressionData::GetSDKEventParameters() const {
    return ShownParameters<XPromoImpressionParameters>(*this);
}

std::shared_ptr<EventParameters> XPromoCampaignData::GetSDKEventParameters() const {
    // Written out instead of using `ShownParameters`: a campaign has no trigger, and its asset
    // result sits between the placement and the target app.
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
    // The impression id comes second here, although `XPromoCompleteParameters` declares its setter
    // last; the calls decide the order, not the declarations.
    auto p = std::make_shared<XPromoCompleteParameters>();
    p->SetCampaignID(CampaignID);
    p->SetImpressionUUID(ImpressionUUID);
    p->SetSourceAppId(SourceAppId);
    p->SetSourceDeviceType(SourceDeviceType);
    p->SetSourceDeviceId(SourceDeviceId);
    return p;
}

EventData::Parameters XPromoData::GetFBEventParameters() const {
    // The virtual call picks the kind's own conversion. The returned pointer is a temporary that
    // lives until the end of the full expression, so the set still exists while `From` copies it.
    return EventData::Parameters::From(*GetSDKEventParameters());
}

namespace XPromoFactory {

// The text arguments share one type, so two of them swapped by mistake still compile. Note that
// the impression id comes before the placement. An empty argument is stored as an empty text, not
// as null.
XPromoClickData ForClickEvent(std::string action, std::string campaignId, std::string creativeId,
                              std::string impressionId, std::string placement, std::string targetAppId,
                              int32_t videoLength, int32_t watchedTime) {
    auto data = PlacedCreative<XPromoClickData>(std::move(campaignId), std::move(creativeId), std::move(impressionId),
                                                std::move(placement), std::move(targetAppId));
    data.Action = std::move(action);
    data.VideoLength = videoLength;
    data.WatchedTime = watchedTime;
    return data;
}

XPromoImpressionData ForImpressionEvent(std::string campaignId, std::string creativeId, std::string impressionId,
                                        std::string placement, std::string targetAppId) {
    return PlacedCreative<XPromoImpressionData>(std::move(campaignId), std::move(creativeId), std::move(impressionId),
                                                std::move(placement), std::move(targetAppId));
}

XPromoCampaignData ForCampaignEvent(std::string campaignId, std::string creativeId, std::string impressionId,
                                    std::string placement, std::string targetAppId, std::string assetLoaded,
                                    bool controlGroup) {
    auto data =
        PlacedCreative<XPromoCampaignData>(std::move(campaignId), std::move(creativeId), std::move(impressionId),
                                           std::move(placement), std::move(targetAppId));
    // `PlacedCreative` covers only the common ids, so the campaign's own two fields are filled
    // afterwards.
    data.AssetLoaded = std::move(assetLoaded);
    data.ControlGroup = controlGroup;
    return data;
}

XPromoCompleteData ForCompleteEvent(std::string campaignId, std::string impressionId, std::string sourceAppId,
                                    std::string sourceDeviceId) {
    // Filled by hand because a completion has no creative, placement or target app, which
    // `PlacedCreative` would need.
    XPromoCompleteData data;
    data.CampaignID = std::move(campaignId);
    data.ImpressionUUID = std::move(impressionId);
    data.SourceAppId = std::move(sourceAppId);
    data.SourceDeviceId = std::move(sourceDeviceId);
    // The same label goes on every completion made here, so callers must pass an id of that type.
    data.SourceDeviceType = "gaid";
    return data;
}

}  // namespace XPromoFactory

}  // namespace Brantel::Analytics::Wrapper
