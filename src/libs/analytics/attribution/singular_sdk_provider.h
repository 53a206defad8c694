#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "libs/analytics/attribution/user_attribution.h"
#include "libs/core/logging/log.h"
#include "platform/base/described.h"
#include "platform/base/object.h"
#include "platform/base/task.h"

namespace Brantel::UserAttribution {

/// The packaged configuration of the attribution SDK.
class SingularSDKConfiguration final : public ProviderConfiguration {
    DESCRIBED(SingularSDKConfiguration);

public:
    std::string APIKey;
    std::string APISecret;
};

/// Reports made off the start-up thread were called from the wrong thread.
class SingularThreadException : public Exception {
public:
    SingularThreadException() : Exception("API called on a different thread. This is not supported.") {}
};

/// Drives the Singular attribution SDK. It starts the SDK only with the player's consent, drops reports without it, and
/// takes reports from any thread: those of other threads wait in a queue that the main thread empties one a frame.
class SingularSDKProvider final : public BaseProvider {
public:
    static constexpr int SingularSessionTimeoutInSec = 43200;

    explicit SingularSDKProvider(Log logger);
    ~SingularSDKProvider() override;

    bool IsValidInstance() const override { return true; }
    void SetGDPRConsent(bool consent) override;
    void SetServerUninstallToken(const std::string& token) override;
    void TrackEvent(const std::string& eventName, const TextMap* eventData) override;
    void TrackIAP(double price, const std::string& currency) override;
    void TrackCustomRevenue(const std::string& eventName, const std::optional<std::string>& currency, double amount,
                            const std::optional<std::string>& productSKU, const std::string& productName,
                            const std::string& productCategory, int productQuantity, double productPrice) override;
    void TrackAdRevenue(const std::string& mediationName, const std::string& currencyCode, float revenue,
                        const ObjectMap& impressionData) override;

    bool IsSdkStarted() const { return _sdkStarted; }

private:
    struct EventData {
        std::string EventName;
        ObjectMap EvData;
    };
    struct IAPData {
        double Price = 0;
        std::string Currency;
    };
    struct CustomRevenueData {
        std::string EventName, Currency;
        double Amount = 0;
        std::optional<std::string> ProductSKU;
        std::string ProductName, ProductCategory;
        int ProductQuantity = 0;
        double ProductPrice = 0;
    };
    struct AdRevenueData {
        std::string MediationName, CurrencyCode;
        float Revenue = 0;
        ObjectMap ImpressionData;
    };
    using TrackingData = std::variant<EventData, IAPData, CustomRevenueData, AdRevenueData>;

    void InitializeInternal() override;
    void InitializeSDKWithConsentIfNeeded();
    bool IsStartThread() const { return std::this_thread::get_id() == _initThreadManagedId; }
    void Submit(TrackingData data);
    void ConsumeTrackingData(const TrackingData& data);
    Task<> RunQueue();
    void OnConversionValue(int value);

    bool _sdkStarted = false;
    std::thread::id _initThreadManagedId;
    std::mutex _queueLock;
    std::deque<TrackingData> _dataQueue;
    /// Set on the starting thread, before any other thread can queue a report.
    ObjectHandle _alive;
    /// Completed on the main thread once another thread has queued a report.
    TaskCompletionSource<> _queueFilled;
    bool _appQuit = false;
};

}  // namespace Brantel::UserAttribution
