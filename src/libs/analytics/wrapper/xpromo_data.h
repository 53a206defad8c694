/*
 * Defines one record type for each kind of cross-promotion event, all under a common base, along
 * with the factory functions that fill them. Code holding an `XPromoData` can ask for the event's
 * name and for either channel's parameters without knowing the kind. A new kind has to supply its
 * name and `GetSDKEventParameters`; the SDK's copy then follows from the base class.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/wrapper/event_data.h"

namespace Brantel::Analytics::Wrapper {

/// A cross-promotion event, which knows its name and both channels' parameters. The SDK's copy holds the own
/// pipeline's values in the same order, so a kind sets its own parameters in the order that the SDK expects.
class XPromoData {
public:
    // Virtual so that a record can be deleted through a pointer to the base.
    virtual ~XPromoData() = default;
    virtual std::string EventName() const = 0;
    virtual std::shared_ptr<EventParameters> GetSDKEventParameters() const = 0;
    // Not pure, unlike the two above: the base builds this copy from the kind's own parameters,
    // and none of the kinds below override it.
    virtual EventData::Parameters GetFBEventParameters() const;

    // Only these two ids are common to all four kinds. Each is null until set, which differs from
    // an empty text.
    std::optional<std::string> CampaignID;
    std::optional<std::string> ImpressionUUID;
};

class XPromoClickData final : public XPromoData {
public:
    std::string EventName() const override { return "xp_click"; }
    std::shared_ptr<EventParameters> GetSDKEventParameters() const override;

    std::optional<std::string> Action, CreativeID, Placement, Trigger, TargetAppID;
    // Plain numbers can't be null, so a length or time that was never set is passed on as 0.
    int32_t VideoLength = 0;
    int32_t WatchedTime = 0;
};

class XPromoImpressionData final : public XPromoData {
public:
    std::string EventName() const override { return "xp_impression"; }
    std::shared_ptr<EventParameters> GetSDKEventParameters() const override;

    // `ShownParameters` reads these fields by name from both this kind and the click, so renaming
    // one here means renaming it there.
    std::optional<std::string> CreativeID, Placement, Trigger, TargetAppID;
};

class XPromoCampaignData final : public XPromoData {
public:
    std::string EventName() const override { return "xp_campaign"; }
    std::shared_ptr<EventParameters> GetSDKEventParameters() const override;

    std::optional<std::string> CreativeID, Placement, AssetLoaded, TargetAppID;
    // Also without a null state: a campaign record that never sets it reports false.
    bool ControlGroup = false;
};

class XPromoCompleteData final : public XPromoData {
public:
    std::string EventName() const override { return "xp_complete"; }
    std::shared_ptr<EventParameters> GetSDKEventParameters() const override;

    // The type says how to read the device id, so the two should be set together, as
    // `ForCompleteEvent` does.
    std::optional<std::string> SourceAppId, SourceDeviceId, SourceDeviceType;
};

/// Makes the cross-promotion records; `Trigger` stays null.
namespace XPromoFactory {

XPromoClickData ForClickEvent(std::string action, std::string campaignId, std::string creativeId,
                              std::string impressionId, std::string placement, std::string targetAppId,
                              int32_t videoLength, int32_t watchedTime);
XPromoImpressionData ForImpressionEvent(std::string campaignId, std::string creativeId, std::string impressionId,
                                        std::string placement, std::string targetAppId);
XPromoCampaignData ForCampaignEvent(std::string campaignId, std::string creativeId, std::string impressionId,
                                    std::string placement, std::string targetAppId, std::string assetLoaded,
                                    bool controlGroup);
/// The source device id is a "gaid".
XPromoCompleteData ForCompleteEvent(std::string campaignId, std::string impressionId, std::string sourceAppId,
                                    std::string sourceDeviceId);

}  // namespace XPromoFactory

}  // namespace Brantel::Analytics::Wrapper
