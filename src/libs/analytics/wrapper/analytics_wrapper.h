#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "libs/analytics/session_parameters.h"
#include "libs/analytics/wrapper/event_data.h"
#include "libs/analytics/wrapper/xpromo_data.h"
#include "libs/boot/bootstrap_analytics.h"
#include "libs/http/connection/network_connection_listener.h"
#include "platform/base/described.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Analytics::Wrapper {

/// The wrapper's settings: SDK sampling thresholds by event name.
class AnalyticsWrapperSettings final {
    DESCRIBED(AnalyticsWrapperSettings);

public:
    AnalyticsWrapperSettings() { SampledEvents.Add("bootstrap_step", 25); }

    OrderedMap<std::string, int32_t> SampledEvents;
};

/// The player's age, consent, language and region, posted as "session_data" when they change after the boot.
class SessionData {
public:
    int32_t Age() const { return _age; }
    void SetAge(int32_t value);
    const std::string& Consent() const { return _consent; }
    void SetConsent(std::string value);
    const std::string& GameLanguage() const { return _gameLanguage; }
    void SetGameLanguage(std::string value);
    const std::string& RegionCode() const { return _regionCode; }
    void SetRegionCode(std::string value);
    bool Changed = false;

    EventData::Parameters GetFBEventParameters() const;
    SessionParameters GetSDKEventParameters() const;

private:
    int32_t _age = 0;
    std::string _consent = "NotAsked";
    std::string _gameLanguage;
    std::string _regionCode;
};

/// The wrapper's own values in the device's preferences.
class PrefsHelper {
public:
    PrefsHelper();

    int32_t SampleValue = 0;
    void SetNewSampleValue(int32_t value);
    bool IsSDKDeviceInfoSent() const;
    bool IsFBDeviceInfoSent() const;
    void SetSDKDeviceInfoSent();
    void SetFBDeviceInfoSent();
};

/// The one front through which libraries and the game report events to both the own pipeline and the mobile SDK.
/// The own pipeline gets each event at once; the SDK's copy waits for the SDK's start-up and may be sampled out.
/// Main thread.
class AnalyticsWrapper final {
public:
    /// Resets the per-process state and connects the boot and connection sinks; the game calls it before the boot.
    static void Init();

    static void PostAdRequestedEvent(const std::string& adUnit);
    static void PostAdLoadedEvent(const std::string& adUnit, int64_t timeMs);
    static void PostAdErrorEvent(const std::string& adUnit, const std::string& errorType, int64_t errorCode);
    static void PostAdClickedEvent(const std::string& adUnit, const std::string& placement, const std::string& screen,
                                   bool available);
    static void PostAdServedEvent(const std::string& adUnit, const std::string& placement, const std::string& screen,
                                  bool available, bool completed);
    static void PostAdImpressionEvent(const AdImpressionData& data);
    static void PostDataRequest(const std::string& type);
    static void PostDataResponse(const std::string& type, const std::string& response, int64_t timeMs);
    static void PostBootstrapStart(const std::string& id, int64_t totalTimeMs);
    static void PostBootstrapStep(const BootstrapStepData& data);
    static void PostBootstrapEnd(const std::string& id, int64_t totalTimeMs, const std::string& error);
    [[deprecated("Pass the boot's error, empty after a success.")]]
    static void PostBootstrapEnd(const std::string& id, int64_t totalTimeMs) {
        PostBootstrapEnd(id, totalTimeMs, "");
    }
    static void PostGameData(const std::string& fileName, const std::string& sha1);
    static void PostTransaction(const TransactionData& data);
    static void PostTransactionClick(const TransactionClickData& data);
    static void PostAssetLoaded(const AssetLoadedData& data);
    static void PostXPromoClick(const XPromoClickData& data) { PostXPromo(data); }
    static void PostXPromoImpression(const XPromoImpressionData& data) { PostXPromo(data); }
    static void PostXPromoCampaign(const XPromoCampaignData& data) { PostXPromo(data); }
    static void PostXPromoComplete(const XPromoCompleteData& data) { PostXPromo(data); }

    static void UpdateIDFA(const std::string& id);
    static void UpdateNetworkStatus(const std::string& status);
    static void UpdateNetworkPing(int32_t ping);
    static void UpdateABTesting(const std::string& experiment, const std::string& variant);
    static void UpdateUserBackendID(const std::string& id);

    static void UpdateConsentData(std::optional<int32_t> age, std::optional<bool> consent);
    static void UpdateSessionAge(int32_t age);
    static void UpdateSessionGDPR(bool consent);
    static void UpdateSessionLanguageRegion(const std::optional<std::string>& language,
                                            const std::optional<std::string>& region);
    /// The session data has no field for the tracking status, which the session event never carried: the status is
    /// not kept, and only a change that is still to be posted goes out.
    static void UpdateSessionAtt(int32_t trackingStatus);

    static void ForceSetUserSampleValue(int32_t value);
    static int32_t SampleValue();
    static bool BootstrapHasEnded();

private:
    static void PostXPromo(const XPromoData& data);
    static void RunPostEvents(const std::optional<EventData>& event, const std::function<void()>& ownAction);
    static void ExecuteCall(const std::optional<EventData>& event, const std::function<void()>& ownAction,
                            std::function<void()> sdkAction);
    static bool CheckEventShouldBeIgnoredForFirebase(const std::string& name);
    static void EnsureFirebaseUserPropertiesAreSet();
    static void TrySetSampleUserProperty();
    static void TrySendDeviceInfoOnce();
    static void PostSessionData();
};

}  // namespace Brantel::Analytics::Wrapper
