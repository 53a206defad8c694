#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "libs/analytics/event_parameters.h"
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
    std::vector<SdkAnalytics::Parameter> ToFirebaseParam() const;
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
    TransactionValid = 1,  // A purchase that the store completed and the game gave.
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

}  // namespace Brantel::Analytics::Wrapper
