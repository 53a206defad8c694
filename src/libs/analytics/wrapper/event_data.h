#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "libs/analytics/parameter_classes.h"
#include "libs/core/logging/log.h"
#include "platform/sdk/sdk_analytics.h"

namespace Brantel::Analytics::Wrapper {

/// The mobile SDK's copy of one event: its name and parameters in order.
class EventData {
public:
    /// A null value is left out of the SDK's copy.
    using Value = std::variant<std::monostate, std::string, int64_t, double>;

    class Parameters {
    public:
        /// A key added twice throws `ArgumentException`.
        Parameters& Add(std::string key, std::optional<std::string> value);
        Parameters& Add(std::string key, int64_t value);
        Parameters& Add(std::string key, double value);
        /// The same values as the own pipeline's, in their order: texts and nulls as they are, whole numbers as 64-bit
        /// ones, floats as doubles, flags as "True" or "False". Maps and lists have no place in the SDK's copy.
        static Parameters From(const EventParameters& own);
        const std::vector<std::pair<std::string, Value>>& Data() const { return _data; }

    private:
        void Put(std::string key, Value value);
        std::vector<std::pair<std::string, Value>> _data;
    };

    /// Throws `ArgumentException` for an empty name.
    EventData(Log log, std::string eventName, Parameters parameters);

    /// Null values left out, texts cut to their last 100 characters.
    std::vector<SdkAnalytics::Parameter> ToSdkParameters() const;
    static std::string EnsureParameterValueMaxSize(const Log& log, const std::string& eventName, const std::string& key,
                                                   const std::string& value);

    std::string EventName;

private:
    Log _log;
    Parameters _parameters;
};

struct AdImpressionData {
    int64_t AdDisplayTimeMS = 0;
    std::string AuctionId, AdUnit, AdNetwork, InstanceName, InstanceId, Country, Placement;
    std::optional<double> Revenue;
    std::string Precision, Ab, SegmentName;
    std::optional<double> LifetimeRevenue;
    std::string EncryptedCPM;
    std::optional<int32_t> ConversionValue;
};

struct AssetLoadedData {
    std::string Name, Type, Result;
    int32_t TimeMs = 0;
    int32_t SizeKb = 0;
};

enum class TransactionStatus {
    TransactionSucceeded = 0,
    TransactionFailed = 1,
    TransactionRestored = 2,
    TransactionCancelledByThePlayer = 3,
    TransactionCancelled = 4,
    IAPAlreadyPurchased = 5,
    PurchaseDeferred = 6,
    PurchaseDeferredClaimed = 7,
};

struct TransactionData {
    TransactionStatus IAPStatus = TransactionStatus::TransactionSucceeded;
    std::string ProductID, ProductType, SalesID, SalesType;
    int32_t InternalErrorCode = 0;
    float LocalCurrencyValue = 0;
    std::string CurrencyCode, TransactionID;
};

struct TransactionClickData {
    std::string ProductID, ProductType, SalesID, SalesType;
    float LocalCurrencyValue = 0;
    std::string CurrencyCode;
};

/// A cross-promotion event, which knows its name and both channels' parameters. The SDK's copy holds the own
/// pipeline's values in the same order, so a kind sets its own parameters in the order that the SDK expects.
class XPromoData {
public:
    virtual ~XPromoData() = default;
    virtual std::string EventName() const = 0;
    virtual std::shared_ptr<EventParameters> GetSDKEventParameters() const = 0;
    virtual EventData::Parameters GetFBEventParameters() const;

    std::optional<std::string> CampaignID;
    std::optional<std::string> ImpressionUUID;
};

class XPromoClickData final : public XPromoData {
public:
    std::string EventName() const override { return "xp_click"; }
    std::shared_ptr<EventParameters> GetSDKEventParameters() const override;

    std::optional<std::string> Action, CreativeID, Placement, Trigger, TargetAppID;
    int32_t VideoLength = 0;
    int32_t WatchedTime = 0;
};

class XPromoImpressionData final : public XPromoData {
public:
    std::string EventName() const override { return "xp_impression"; }
    std::shared_ptr<EventParameters> GetSDKEventParameters() const override;

    std::optional<std::string> CreativeID, Placement, Trigger, TargetAppID;
};

class XPromoCampaignData final : public XPromoData {
public:
    std::string EventName() const override { return "xp_campaign"; }
    std::shared_ptr<EventParameters> GetSDKEventParameters() const override;

    std::optional<std::string> CreativeID, Placement, AssetLoaded, TargetAppID;
    bool ControlGroup = false;
};

class XPromoCompleteData final : public XPromoData {
public:
    std::string EventName() const override { return "xp_complete"; }
    std::shared_ptr<EventParameters> GetSDKEventParameters() const override;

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
