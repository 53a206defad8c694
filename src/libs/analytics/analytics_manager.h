#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "libs/analytics/ad_parameters.h"
#include "libs/analytics/backends.h"
#include "libs/analytics/bootstrap_parameters.h"
#include "libs/analytics/core_parameters.h"
#include "libs/analytics/iap_transaction_parameters.h"
#include "libs/analytics/loading_parameters.h"
#include "libs/analytics/session_parameters.h"
#include "libs/analytics/xpromo_parameters.h"
#include "platform/base/event.h"

namespace Brantel {
class IHttpRequester;
}

namespace Brantel::Analytics {

class AnalyticsEvent;
class AnalyticsProjectSettings;
class DefaultAnalyticsService;
class IAppStateListener;
class IDataStorage;
class SessionHandler;

/// Facts about the application that the core block carries.
struct ApplicationFacts {
    std::string PackageId;
    std::string Version;
    std::string ProductName;
    /// The requester through which chunks are uploaded; null for a new one.
    Shared<IHttpRequester> Requester;
};

/// The front of the analytics library: starts it once, owns the core, common and device blocks that every record
/// carries, and posts the library's events. Its state lives until `FrameLoop::Reset`. Posting from any thread; the rest
/// on the main thread.
///
/// Not the game's `Vovezur::AnalyticsManager` (`src/analytics`): that one hands the game's events to the mobile SDK's
/// analytics, and none of them pass here; this one is the library of the own pipeline, which the game and the other
/// libraries post to through `AnalyticsPostEventHelper` and the wrapper.
class AnalyticsManager {
public:
    /// Starts the library; the game calls it before the boot's first event. Harmless when repeated.
    static void Init(ApplicationFacts facts);
    static void InitializeAnalytics(IAppStateListener& listener, ApplicationFacts facts);
    static bool IsInitialized();
    static IAppStateListener& GetOrCreateAppStateListener();
    /// Before `Init`: replaces the project settings and the storage.
    static void SetSettingsForTesting(Shared<AnalyticsProjectSettings> settings, std::shared_ptr<IDataStorage> storage);
    static std::string DetermineGamePlatform() { return "Android"; }

    /// Once; a second call throws "Function already called, please use SetCommonProperty.".
    static void InitWithCommonProperties(const CommonParameters& parameters);
    static void ResetCommonProperties();
    static void SetCommonProperty(const std::string& key, ParameterValue value);
    /// The common property's value, or an empty value when it is not set.
    static ParameterValue CommonProperty(std::string_view key);
    static void SetCoreProperty(const std::string& key, ParameterValue value);
    static void SetAdvertisingID(const std::string& id) { SetCoreProperty("advertising_id", id); }
    static void SetBackendID(const std::string& id) { SetCoreProperty("backend_id", id); }
    static void SetProfileID(const std::string& id) { SetCommonProperty("profile_id", id); }
    static void SetNetworkStatus(const std::string& status) { SetCommonProperty("net_type", status); }
    static void SetNetworkPing(int32_t ping) { SetCommonProperty("net_ping", ping); }
    static void UpdateSessionTime(int64_t milliseconds) { SetCoreProperty("session_time_ms", milliseconds); }
    /// The installation's analytics user id; throws before start-up.
    static std::string InternalUserId();

    /// May be appended in the background.
    static void PostEvent(std::shared_ptr<AnalyticsEvent> event);
    static void PostEvent(const std::string& name, const EventParameters& parameters);
    static void PostEventWithDeviceData(const std::string& name, const EventParameters& parameters, bool canBeAsync);

    static void PostAdImpressionEvent(const AdImpressionParameters& p) {
        PostEventWithDeviceData("ad_impression", p, true);
    }
    static void PostAdRequestedEvent(const AdRequestedParameters& p) { PostEventWithDeviceData("ad_request", p, true); }
    static void PostAdLoadedEvent(const AdLoadedParameters& p) { PostEventWithDeviceData("ad_loaded", p, true); }
    static void PostAdErrorEvent(const AdErrorParameters& p) { PostEventWithDeviceData("ad_error", p, true); }
    static void PostAdClickedEvent(const AdClickedParameters& p) { PostEventWithDeviceData("ad_clicked", p, true); }
    static void PostAdServedEvent(const AdServedParameters& p) { PostEventWithDeviceData("ad_served", p, true); }
    /// In the log when they return.
    static void PostDataRequest(const DataRequestParameters& p) { PostEventWithDeviceData("data_req", p, false); }
    static void PostDataResponse(const DataResponseParameters& p) { PostEventWithDeviceData("data_resp", p, false); }
    static void PostBootStrapStart(const BootstrapParameters& p) {
        PostEventWithDeviceData("bootstrap_start", p, true);
    }
    static void PostBootStrapEnd(const BootstrapEndParameters& p) { PostEventWithDeviceData("bootstrap_end", p, true); }
    [[deprecated(
        "This call is missing error parameter from the event. Please use the other function tolog bootstrap_end")]]
    static void PostBootStrapEnd(const BootstrapParameters& p) {
        PostEventWithDeviceData("bootstrap_end", p, true);
    }
    static void PostBootStrapStep(const BootstrapStepParameters& p) { PostEvent("bootstrap_step", p); }
    static void PostTransaction(const IAPTransactionParameters& p) { PostEventWithDeviceData("transaction", p, true); }
    static void PostTransactionClick(const IAPTransactionClickParameters& p) {
        PostEventWithDeviceData("transaction_click", p, true);
    }
    static void PostGameData(const GameDataParameters& p) { PostEvent("game_data_pull", p); }
    static void PostDeviceInfo();
    static void PostSessionData(const SessionParameters& p) { PostEventWithDeviceData("session_data", p, true); }
    static void PostXPromoClick(const XPromoClickParameters& p) { PostEvent("xp_click", p); }
    static void PostXPromoImpression(const XPromoImpressionParameters& p) { PostEvent("xp_impression", p); }
    static void PostXPromoCampaign(const XPromoCampaignParameters& p) { PostEvent("xp_campaign", p); }
    static void PostXPromoComplete(const XPromoCompleteParameters& p) { PostEvent("xp_complete", p); }
    static void PostAssetLoaded(const AssetLoadedParameters& p) { PostEvent("asset_loaded", p); }

    static void FlushEventsToServer();
    static Event<ProcessAnalyticsEventsResponse>& OnEventsFlushResponse();
    static Event<std::string>& OnEventsFlushException();

    /// For tests and tools: the running pieces, null before start-up.
    static DefaultAnalyticsService* Service();
    static SessionHandler* Sessions();

private:
    static void PostEventInternal(std::shared_ptr<AnalyticsEvent> event, bool canBeAsync);
    static bool ShouldBeIgnored(const std::string& name);
};

}  // namespace Brantel::Analytics
