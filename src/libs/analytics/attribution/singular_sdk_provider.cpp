/*
 * Forwards events, purchases and revenue to the attribution service once the user has consented.
 * The service starts at initialisation, or later when consent arrives. Each tracking call checks
 * consent, packs its arguments into one variant and submits it: on the start thread the record
 * goes out at once, from other threads it passes through a locked queue that a coroutine drains.
 * Both routes end in the same dispatch on the record's type.
 */
#include "libs/analytics/attribution/singular_sdk_provider.h"

#include <map>

#include "platform/base/describe.h"
#include "platform/base/scheduler.h"
#include "platform/device/app_status.h"
#include "platform/sdk/attribution_service.h"

namespace Brantel::UserAttribution {

DESCRIBE(SingularSDKConfiguration) {
    FIELD(APIKey);
    FIELD(APISecret);
}

namespace {

// Nothing reads this constant; it exists so that its initialiser registers the factory during
// static initialisation.
const bool kSingularSdkRegistered = Utils::RegisterProvider(
    "SingularSDKProvider", [](Log logger) { return std::make_unique<SingularSDKProvider>(std::move(logger)); });

}  // namespace

SingularSDKProvider::SingularSDKProvider(Log logger) : BaseProvider(std::move(logger)) {}

SingularSDKProvider::~SingularSDKProvider() {
    // The quit handler captures a bare pointer to this object and has no liveness check, so it
    // must be gone before the object is.
    AppStatus::Quitting().RemoveAll(this);
}

// Being initialised does not mean that the SDK runs: without consent the start below returns early
// and `_isInitialized` still becomes true. A missing configuration throws before any state is set.
void SingularSDKProvider::InitializeInternal() {
    if (!_configuration.As<SingularSDKConfiguration>()) {
        Logger.Error("No configuration found!");
        throw UserAttributionInitException("No configuration found!");
    }
    _initThreadManagedId = std::this_thread::get_id();
    _alive = ObjectHandle(this);
    InitializeSDKWithConsentIfNeeded();
    _isInitialized = true;
}

// Runs at initialisation and again at each consent change. `_sdkStarted` keeps a repeat from
// registering the handlers twice or starting a second queue loop; a return for lack of consent
// leaves it false, so a later call can still start the SDK.
void SingularSDKProvider::InitializeSDKWithConsentIfNeeded() {
    if (_sdkStarted) {
        Logger.Info("SDK already initialized!");
        return;
    }
    if (!HasGDPRConsent()) {
        Logger.Info("User has not given consent. Not initializing the SDK");
        return;
    }
    const auto configuration = _configuration.As<SingularSDKConfiguration>();
    // The service may hold this handler longer than the provider lives, so the handle is checked
    // before `this` is touched.
    AttributionService::RegisterConversionHandler([alive = ObjectHandle(this), this](int value, int, bool) {
        if (alive.IsAlive()) OnConversionValue(value);
    });
    AttributionService::Start({.ApiKey = configuration->APIKey,
                               .ApiSecret = configuration->APISecret,
                               .Logging = configuration->Debug,
                               .SessionTimeoutSeconds = SingularSessionTimeoutInSec,
                               .CustomUserId = _currentUser.UserID});
    _sdkStarted = true;
    AttributionService::RegisterForAdNetworkAttribution();
    const std::optional<int> value = AttributionService::ConversionValue();
    Logger.Info("Current conversion value: " + (value ? std::to_string(*value) : std::string()));
    AppStatus::Quitting().Add(this, [this] { _appQuit = true; });
    RunQueue();
}

void SingularSDKProvider::OnConversionValue(int value) {
    UserAttributionManager::Instance().OnReceivedConversionData(ObjectMap{{"ConversionValue", int64_t{value}}});
}

// Sends one queued record per pass and yields before each. If three records arrive during the
// wait, the first wake-up resumes the loop, which takes all three in turn before it waits again.
Task<> SingularSDKProvider::RunQueue() {
    while (!_appQuit) {
        co_await Yield();
        std::optional<TrackingData> next;
        {
            // The lock covers only the removal, so it is not held across an await or a call into
            // the service, and `Submit` on another thread is not kept waiting by either.
            const std::lock_guard lock(_queueLock);
            if (!_dataQueue.empty()) {
                next = std::move(_dataQueue.front());
                _dataQueue.pop_front();
            }
        }
        if (!next) {
            // An idle game spends nothing on the queue. A wake-up posted by `Submit` runs after this, on this thread.
            _queueFilled = TaskCompletionSource<>();
            co_await _queueFilled.GetTask();
            // A wake-up is only a hint, so the queue is looked at again: one that comes after its
            // record was already taken finds nothing and leads to another wait.
            continue;
        }
        try {
            // Caught per record, so that one failure costs that record and not the loop. A record
            // submitted on the start thread does not pass here, and its exception reaches the
            // caller.
            ConsumeTrackingData(*next);
        } catch (const std::exception& error) {
            Logger.Exception(error);
        }
    }
}

void SingularSDKProvider::SetGDPRConsent(bool consent) {
    if (!IsStartThread()) throw SingularThreadException();
    // The base goes first, because the start that follows asks `HasGDPRConsent`. Withdrawing
    // consent leaves `_sdkStarted` set, so giving it again resumes tracking without a second
    // start.
    BaseProvider::SetGDPRConsent(consent);
    InitializeSDKWithConsentIfNeeded();
    if (consent) {
        AttributionService::ResumeAllTracking();
    } else {
        AttributionService::StopAllTracking();
    }
}

void SingularSDKProvider::SetServerUninstallToken(const std::string& token) {
    if (!HasGDPRConsent()) {
        Logger.Info("Singular SDK can not set uninstall token because GDPR was not accepted. Ignoring!");
        return;
    }
    if (!IsStartThread()) throw SingularThreadException();
    AttributionService::SetDeviceToken(token);
}

// A record from the start thread skips the queue and can therefore overtake those that other
// threads queued earlier.
void SingularSDKProvider::Submit(TrackingData data) {
    if (IsStartThread()) {
        ConsumeTrackingData(data);
        return;
    }
    {
        const std::lock_guard lock(_queueLock);
        _dataQueue.push_back(std::move(data));
    }
    // The record is already queued when the wake-up is posted, so the resumed loop finds it. The
    // completion source is touched only in the posted call, not on the submitting thread.
    Scheduler::Post([alive = _alive, this] {
        if (alive.IsAlive()) _queueFilled.TrySetResult();
    });
}

void SingularSDKProvider::TrackEvent(const std::string& eventName, const TextMap* eventData) {
    if (!HasGDPRConsent()) {
        Logger.Info("Singular SDK can not send events because GDPR was not accepted. Ignoring!");
        return;
    }
    ObjectMap data;
    if (eventData != nullptr) {
        for (const auto& [key, value] : *eventData)
            data.emplace(key, value);
    }
    Submit(EventData{eventName, std::move(data)});
}

void SingularSDKProvider::TrackIAP(double price, const std::string& currency) {
    if (!HasGDPRConsent()) {
        Logger.Info("Singular SDK can not TrackIAP because GDPR was not accepted. Ignoring!");
        return;
    }
    Submit(IAPData{price, currency});
}

void SingularSDKProvider::TrackCustomRevenue(const std::string& eventName, const std::optional<std::string>& currency,
                                             double amount, const std::optional<std::string>& productSKU,
                                             const std::string& productName, const std::string& productCategory,
                                             int productQuantity, double productPrice) {
    if (!HasGDPRConsent()) {
        Logger.Info("Singular SDK can not TrackCustomRevenue because GDPR was not accepted. Ignoring!");
        return;
    }
    // Tested after consent, so without consent a missing currency is only logged as ignored and
    // does not throw.
    if (!currency) {
        throw ArgumentNullException(
            "Currency passed to this event is null. This will cause a crash in SingularSDK on iOS so we are ignoring "
            "this revenue event.");
    }
    Submit(CustomRevenueData{eventName, *currency, amount, productSKU, productName, productCategory, productQuantity,
                             productPrice});
}

void SingularSDKProvider::TrackAdRevenue(const std::string& mediationName, const std::string& currencyCode,
                                         float revenue, const ObjectMap& impressionData) {
    if (!HasGDPRConsent()) {
        Logger.Info("Singular SDK can not TrackAdRevenue because GDPR was not accepted. Ignoring!");
        return;
    }
    Submit(AdRevenueData{mediationName, currencyCode, revenue, impressionData});
}

void SingularSDKProvider::ConsumeTrackingData(const TrackingData& data) {
    if (const auto* event = std::get_if<EventData>(&data)) {
        std::map<std::string, std::string> texts;
        for (const auto& [key, value] : event->EvData)
            texts.emplace(key, TextOf(value));
        AttributionService::Event(event->EventName, std::move(texts));
    } else if (const auto* iap = std::get_if<IAPData>(&data)) {
        AttributionService::Revenue(iap->Currency, iap->Price);
    } else if (const auto* custom = std::get_if<CustomRevenueData>(&data)) {
        // The product details go out only together with a SKU. For an amount of 6.0 with quantity
        // 3, price 2.0 and no SKU, just the event name, currency and 6.0 are sent; the amount is
        // not worked out from the other two.
        if (custom->ProductSKU) {
            AttributionService::CustomRevenue(custom->EventName, custom->Currency, custom->Amount, *custom->ProductSKU,
                                              custom->ProductName, custom->ProductCategory, custom->ProductQuantity,
                                              custom->ProductPrice);
        } else {
            AttributionService::CustomRevenue(custom->EventName, custom->Currency, custom->Amount);
        }
    } else if (const auto* ad = std::get_if<AdRevenueData>(&data)) {
        AttributionService::AdData record{ad->MediationName, ad->CurrencyCode, ad->Revenue, {}};
        // Only these keys are passed on; other entries in the impression data are dropped.
        static constexpr const char* kKeys[] = {
            "ad_unit_id", "ad_unit_name", "impression_id", "network_name",  "ad_placement_name", "ad_type",
            "precision",  "ad_group_id",  "ad_group_name", "ad_group_type", "ad_group_priority"};
        for (const char* key : kKeys) {
            const auto found = ad->ImpressionData.find(key);
            // A key that is absent or holds an empty value is left out of the record, not sent as
            // blank text.
            if (found != ad->ImpressionData.end() && !std::holds_alternative<std::monostate>(found->second)) {
                record.Fields.emplace(key, TextOf(found->second));
            }
        }
        AttributionService::AdRevenue(std::move(record));
    }
}

}  // namespace Brantel::UserAttribution
