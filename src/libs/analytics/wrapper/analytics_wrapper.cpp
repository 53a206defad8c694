/*
 * Reports events and properties to two receivers: the own pipeline through AnalyticsManager, and
 * the mobile SDK. Events pass through RunPostEvents into ExecuteCall, while property updates and
 * the device info enter ExecuteCall directly. There the own action runs at once, and the SDK's
 * action runs at once or waits for the SDK's start-up. Sampling compares the installation's stored
 * sample value with a threshold for the event's name, and drops the SDK's copy alone. Session data
 * is collected under a lock and held back until PostBootstrapEnd. All of this shares one state
 * object, whose thresholds and sink connections come from Init.
 */
#include "libs/analytics/wrapper/analytics_wrapper.h"

#include <mutex>

#include "libs/analytics/analytics_event.h"
#include "libs/analytics/analytics_manager.h"
#include "libs/core/settings/settings.h"
#include "platform/assets/preferences.h"
#include "platform/base/describe.h"
#include "platform/base/random.h"
#include "platform/device/device_info.h"
#include "platform/device/screen.h"
#include "platform/scene/frame_loop.h"
#include "platform/sdk/crash_service.h"
#include "platform/sdk/mobile_sdk_application.h"

namespace Brantel::Analytics::Wrapper {

DESCRIBE(AnalyticsWrapperSettings) {
    ATTRIBUTE(SettingsAttribute("brantel.analytics.wrapper"));
    FIELD(SampledEvents);
}

namespace {

// These strings name values already stored on devices. Changing one makes an installation draw a
// new sample value or send its device info again.
constexpr std::string_view kSampleValueKey = "AnalyticsWrapperPackage_UserSampleVal";
// This flag belongs to the own pipeline's copy, and the next one to the mobile SDK's. In
// PrefsHelper the "SDK" methods use this key and the "FB" methods the other, so the names must not
// be matched by their wording.
constexpr std::string_view kDeviceInfoSentKey = "AnalyticsWrapperPackage_DeviceInfoSent";
constexpr std::string_view kSdkDeviceInfoSentKey = "AnalyticsWrapperPackage_FirebaseDeviceInfoSent";
constexpr int kSampleValues = 100;

/// Hands the boot's and the connection's reports to the wrapper.
class Sinks final : public IBootstrapAnalyticsSink, public INetworkAnalyticsSink {
public:
    // The boot reports its times as int; they widen to the wrapper's int64_t here without loss.
    void PostBootstrapStart(const std::string& id, int totalTimeMS) override {
        AnalyticsWrapper::PostBootstrapStart(id, totalTimeMS);
    }
    void PostBootstrapStep(const BootstrapStepData& data) override { AnalyticsWrapper::PostBootstrapStep(data); }
    void PostBootstrapEnd(const std::string& id, int totalTimeMS, const std::string& error) override {
        AnalyticsWrapper::PostBootstrapEnd(id, totalTimeMS, error);
    }
    void UpdateNetworkStatus(const std::string& statusName) override {
        AnalyticsWrapper::UpdateNetworkStatus(statusName);
    }
    void UpdateNetworkPing(int milliseconds) override { AnalyticsWrapper::UpdateNetworkPing(milliseconds); }
};

// What the wrapper keeps for the life of the process. The reset step replaces it as a whole, so a
// new member needs no reset code of its own if its initial value is right.
struct State {
    OrderedMap<std::string, int32_t> sampledEvents;
    SessionData sessionData;
    // Set by PostBootstrapEnd; until then PostSessionData posts nothing.
    bool bootstrapHasEnded = false;
    // Empty until Prefs() is first called, so the preferences are not read while the state is
    // being built during static initialisation.
    std::optional<PrefsHelper> prefs;
    // Held while session data is changed and posted. It is recursive, so a posting action that
    // calls an Update method on the same thread can lock it again without a deadlock.
    std::recursive_mutex lockObj;
    // True until the sample value has been handed over as a user property, or a forced value has
    // made that unnecessary.
    bool shouldSetSampleValueUserProperty = true;
    bool hasSetFirebaseUserProperties = false;
    Sinks sinks;
};

State* state = new State;

// The order matters: the sinks live inside the state, so both registrations are cleared before the
// delete, or they would point to freed memory. References into the old state must not be kept
// across this step.
const ResetStep kReset([] {
    BootstrapAnalytics::SetSink(nullptr);
    NetworkConnectionListener::SetAnalyticsSink(nullptr);
    delete state;
    state = new State;
});

const Log& Logger() {
    static const Log log(LogChannels::Engine("AnalyticsWrapper", LogLevel::Error | LogLevel::Warning));
    return log;
}

// Creates the helper on first use, so callers may come before Init and still get a sample value.
PrefsHelper& Prefs() {
    if (!state->prefs) state->prefs.emplace();
    return *state->prefs;
}

// The SDK's copy carries booleans as this text, while the own pipeline's setters take the bool
// itself.
const char* Upper(bool value) {
    return value ? "TRUE" : "FALSE";
}

void LogToSdk(const EventData& event) {
    SdkAnalytics::LogEvent(event.EventName, event.ToFirebaseParam());
}

}  // namespace

// Raises Changed on a real difference and never lowers it. Before the boot's end, going from 0 to
// 12 and back to 0 still leaves it raised, so one event goes out, with age 0.
void SessionData::SetAge(int32_t value) {
    if (value != _age) Changed = true;
    _age = value;
}

// The comparison has to come before the move, which leaves the argument's content unspecified.
void SessionData::SetConsent(std::string value) {
    if (value != _consent) Changed = true;
    _consent = std::move(value);
}

void SessionData::SetGameLanguage(std::string value) {
    if (value != _gameLanguage) Changed = true;
    _gameLanguage = std::move(value);
}

void SessionData::SetRegionCode(std::string value) {
    if (value != _regionCode) Changed = true;
    _regionCode = std::move(value);
}

// Keys and values for the SDK's copy. A field added here belongs in GetSDKEventParameters too, or
// the two copies of "session_data" drift apart.
EventData::Parameters SessionData::GetFBEventParameters() const {
    EventData::Parameters fb;
    fb.Add("lang", _gameLanguage).Add("region_code", _regionCode).Add("consent", _consent).Add("age", int64_t{_age});
    return fb;
}

SessionParameters SessionData::GetSDKEventParameters() const {
    SessionParameters p;
    p.SetAge(_age);
    p.SetConsent(_consent);
    p.SetGameLanguage(_gameLanguage);
    p.SetRegionCode(_regionCode);
    return p;
}

// Draws a sample value just once per installation and then reuses the stored one, so a device
// stays on the same side of every unchanged threshold from run to run.
PrefsHelper::PrefsHelper() {
    if (Preferences::HasKey(kSampleValueKey)) {
        SampleValue = Preferences::GetInt(kSampleValueKey);
    } else {
        SampleValue = GlobalRandom().Range(0, kSampleValues);
        Preferences::SetInt(kSampleValueKey, SampleValue);
    }
    Preferences::Save();
}

// Updates the value in memory and in the preferences together, so sampling follows it at once and
// after a restart.
void PrefsHelper::SetNewSampleValue(int32_t value) {
    SampleValue = value;
    Preferences::SetInt(kSampleValueKey, value);
    Preferences::Save();
}

// Only a stored 1 counts as sent.
bool PrefsHelper::IsSDKDeviceInfoSent() const {
    return Preferences::GetInt(kDeviceInfoSentKey) == 1;
}

bool PrefsHelper::IsFBDeviceInfoSent() const {
    return Preferences::GetInt(kSdkDeviceInfoSentKey) == 1;
}

void PrefsHelper::SetSDKDeviceInfoSent() {
    Preferences::SetInt(kDeviceInfoSentKey, 1);
    Preferences::Save();
}

void PrefsHelper::SetFBDeviceInfoSent() {
    Preferences::SetInt(kSdkDeviceInfoSentKey, 1);
    Preferences::Save();
}

// Copies the thresholds, so later changes to the settings object do not reach the wrapper. Before
// this call the map is empty and no event is sampled out.
void AnalyticsWrapper::Init() {
    state->sampledEvents = Settings::Fetch<AnalyticsWrapperSettings>()->SampledEvents;
    // Called for its effect: the sample value is loaded or drawn now instead of at the first
    // event.
    Prefs();
    // The sinks are members of the state, so these pointers stay valid until the reset step, which
    // clears them first.
    BootstrapAnalytics::SetSink(&state->sinks);
    NetworkConnectionListener::SetAnalyticsSink(&state->sinks);
}

int32_t AnalyticsWrapper::SampleValue() {
    return Prefs().SampleValue;
}

bool AnalyticsWrapper::BootstrapHasEnded() {
    return state->bootstrapHasEnded;
}

// Stores the value for this and later runs. Clearing the flag keeps later posts from queueing
// "pkg_sample_value"; a value queued before this call is not altered.
void AnalyticsWrapper::ForceSetUserSampleValue(int32_t value) {
    state->shouldSetSampleValueUserProperty = false;
    Prefs().SetNewSampleValue(value);
}

// True when the sample value lies above the event's threshold. With the default 25 for
// "bootstrap_step", a sample value of 25 is still sent and 26 is dropped. An event without a
// threshold is never dropped.
bool AnalyticsWrapper::CheckEventShouldBeIgnoredForFirebase(const std::string& name) {
    const int32_t* threshold = state->sampledEvents.Find(name);
    return threshold != nullptr && *threshold < Prefs().SampleValue;
}

// Runs before each SDK action from ExecuteCall, so the ids are in place when the first event is
// logged. The flag is set last: if one of the calls throws, the next action tries again.
void AnalyticsWrapper::EnsureFirebaseUserPropertiesAreSet() {
    if (state->hasSetFirebaseUserProperties) return;
    CrashService::SetUserProperty("vendor_id", DeviceInfo::InstallId());
    CrashService::SetUserProperty("analytics_user_id", AnalyticsManager::InternalUserId());
    CrashService::SetCustomKey("vendor_id", DeviceInfo::InstallId());
    state->hasSetFirebaseUserProperties = true;
}

// The exchange clears the flag before anything is queued, so repeated posts during the SDK's
// start-up queue the property once. The text is made now, and a value forced later does not change
// it.
void AnalyticsWrapper::TrySetSampleUserProperty() {
    if (!std::exchange(state->shouldSetSampleValueUserProperty, false)) return;
    const std::string value = std::to_string(Prefs().SampleValue);
    MobileSdkApplication::ExecuteAfterInit([value](SdkDependencyStatus) {
        try {
            CrashService::SetUserProperty("pkg_sample_value", value);
        } catch (const std::exception& error) {
            Logger().Error(std::string("Firebase exception: ") + error.what() + ", throwing up");
        }
    });
}

// The own action runs before this method returns, so it may capture the caller's locals by
// reference. The SDK action may run much later and must own what it uses. If the own action
// throws, the SDK's is not reached.
void AnalyticsWrapper::ExecuteCall(const std::optional<EventData>& event, const std::function<void()>& ownAction,
                                   std::function<void()> sdkAction) {
    ownAction();
    if (!sdkAction) return;
    // Property updates pass no event and are therefore never sampled out. The check comes after
    // the own action, so the own pipeline gets every event whatever its threshold.
    if (event && CheckEventShouldBeIgnoredForFirebase(event->EventName)) return;
    // Once the SDK is up the action runs at once, without the handler that would wrap it: the periodic properties,
    // such as the network's ping, then cost an idle frame no allocation.
    if (MobileSdkApplication::Initialized()) {
        EnsureFirebaseUserPropertiesAreSet();
        sdkAction();
        return;
    }
    // The action is moved into the handler, since the parameter itself is gone by the time the
    // start-up finishes.
    MobileSdkApplication::ExecuteAfterInit([sdkAction = std::move(sdkAction)](SdkDependencyStatus) {
        EnsureFirebaseUserPropertiesAreSet();
        sdkAction();
    });
}

// The sample value's property is queued ahead of the event. Without an event there is no SDK
// action, and the own action alone runs.
void AnalyticsWrapper::RunPostEvents(const std::optional<EventData>& event, const std::function<void()>& ownAction) {
    TrySetSampleUserProperty();
    std::function<void()> sdkAction;
    // A copy, because callers pass a temporary event that does not outlive the call.
    if (event) sdkAction = [copy = *event] { LogToSdk(copy); };
    ExecuteCall(event, ownAction, std::move(sdkAction));
}

void AnalyticsWrapper::PostAdRequestedEvent(const std::string& adUnit) {
    EventData::Parameters fb;
    fb.Add("ad_unit", adUnit);
    RunPostEvents(EventData(Logger(), "ad_request", fb), [&] {
        AdRequestedParameters p;
        p.SetAdUnit(adUnit);
        AnalyticsManager::PostAdRequestedEvent(p);
    });
}

void AnalyticsWrapper::PostAdLoadedEvent(const std::string& adUnit, int64_t timeMs) {
    EventData::Parameters fb;
    fb.Add("ad_unit", adUnit).Add("time_ms", timeMs);
    RunPostEvents(EventData(Logger(), "ad_loaded", fb), [&] {
        AdLoadedParameters p;
        p.SetAdUnit(adUnit);
        // The own pipeline's field is 32 bits wide, so the time is narrowed here, while the SDK's
        // copy keeps all 64 bits.
        p.SetTimeMS(SaturatingCast<int32_t>(timeMs));
        AnalyticsManager::PostAdLoadedEvent(p);
    });
}

void AnalyticsWrapper::PostAdErrorEvent(const std::string& adUnit, const std::string& errorType, int64_t errorCode) {
    EventData::Parameters fb;
    fb.Add("ad_unit", adUnit).Add("error_type", errorType).Add("error_code", errorCode);
    RunPostEvents(EventData(Logger(), "ad_error", fb), [&] {
        AdErrorParameters p;
        p.SetAdUnit(adUnit);
        p.SetErrorType(errorType);
        p.SetErrorCode(SaturatingCast<int32_t>(errorCode));
        AnalyticsManager::PostAdErrorEvent(p);
    });
}

void AnalyticsWrapper::PostAdClickedEvent(const std::string& adUnit, const std::string& placement,
                                          const std::string& screen, bool available) {
    EventData::Parameters fb;
    fb.Add("ad_unit", adUnit).Add("placement", placement).Add("screen", screen).Add("available", Upper(available));
    RunPostEvents(EventData(Logger(), "ad_clicked", fb), [&] {
        AdClickedParameters p;
        p.SetAdUnit(adUnit);
        p.SetPlacement(placement);
        p.SetScreen(screen);
        p.SetAvailable(available);
        AnalyticsManager::PostAdClickedEvent(p);
    });
}

void AnalyticsWrapper::PostAdServedEvent(const std::string& adUnit, const std::string& placement,
                                         const std::string& screen, bool available, bool completed) {
    EventData::Parameters fb;
    fb.Add("ad_unit", adUnit)
        .Add("placement", placement)
        .Add("screen", screen)
        .Add("available", Upper(available))
        .Add("completed", Upper(completed));
    RunPostEvents(EventData(Logger(), "ad_served", fb), [&] {
        AdServedParameters p;
        p.SetAdUnit(adUnit);
        p.SetPlacement(placement);
        p.SetScreen(screen);
        p.SetAvailable(available);
        p.SetCompleted(completed);
        AnalyticsManager::PostAdServedEvent(p);
    });
}

// Missing revenue, lifetime revenue and conversion value become 0 in both copies, so a receiver
// cannot tell them from a real zero. They are worked out once, up front, so both copies start from
// the same numbers.
void AnalyticsWrapper::PostAdImpressionEvent(const AdImpressionData& data) {
    const double revenue = data.Revenue.value_or(0);
    const double lifetimeRevenue = data.LifetimeRevenue.value_or(0);
    const int32_t conversionValue = data.ConversionValue.value_or(0);
    EventData::Parameters fb;
    fb.Add("ab", data.Ab)
        .Add("ad_unit", data.AdUnit)
        .Add("auction_id", data.AuctionId)
        .Add("country", data.Country)
        .Add("placement", data.Placement)
        .Add("ad_network", data.AdNetwork)
        .Add("instance_name", data.InstanceName)
        .Add("precision", data.Precision)
        .Add("instance_id", data.InstanceId)
        .Add("segment_name", data.SegmentName)
        .Add("encrypted_cpm", data.EncryptedCPM)
        .Add("conversion_value", int64_t{conversionValue})
        .Add("loading_ms", data.AdDisplayTimeMS)
        .Add("lifetime_revenue", lifetimeRevenue)
        .Add("revenue", revenue);
    RunPostEvents(EventData(Logger(), "ad_impression", fb), [&] {
        AdImpressionParameters p;
        p.SetAb(data.Ab);
        p.SetAdUnit(data.AdUnit);
        p.SetAuctionId(data.AuctionId);
        p.SetConversionValue(conversionValue);
        p.SetCountry(data.Country);
        // The SDK's copy keeps the double; the own pipeline's field takes a float, with about
        // seven significant digits.
        p.SetLifetimeRevenue(static_cast<float>(lifetimeRevenue));
        p.SetLoadingMS(static_cast<int32_t>(data.AdDisplayTimeMS));
        p.SetRevenue(static_cast<float>(revenue));
        p.SetPlacement(data.Placement);
        p.SetAdNetwork(data.AdNetwork);
        p.SetInstanceName(data.InstanceName);
        p.SetPrecision(data.Precision);
        p.SetInstanceID(data.InstanceId);
        p.SetSegmentName(data.SegmentName);
        p.SetEncryptedCPM(data.EncryptedCPM);
        AnalyticsManager::PostAdImpressionEvent(p);
    });
}

void AnalyticsWrapper::PostDataRequest(const std::string& type) {
    EventData::Parameters fb;
    fb.Add("type", type);
    RunPostEvents(EventData(Logger(), "data_req", fb), [&] {
        DataRequestParameters p;
        p.SetType(type);
        AnalyticsManager::PostDataRequest(p);
    });
}

void AnalyticsWrapper::PostDataResponse(const std::string& type, const std::string& response, int64_t timeMs) {
    EventData::Parameters fb;
    fb.Add("type", type).Add("resp", response).Add("time_ms", timeMs);
    RunPostEvents(EventData(Logger(), "data_resp", fb), [&] {
        DataResponseParameters p;
        p.SetType(type);
        p.SetResponse(response);
        p.SetTimeMS(SaturatingCast<int32_t>(timeMs));
        AnalyticsManager::PostDataResponse(p);
    });
}

// The two copies have separate flags because they can succeed in different runs. If the app ends
// before the SDK is up, the own copy is marked as sent and the SDK's is not, so the next boot
// sends just the SDK's.
void AnalyticsWrapper::TrySendDeviceInfoOnce() {
    PrefsHelper& prefs = Prefs();
    if (prefs.IsSDKDeviceInfoSent() && prefs.IsFBDeviceInfoSent()) return;
    const DeviceFacts& facts = DeviceInfo::Facts();
    // The SDK's copy carries no chipset: the device's values alone, so the chipset is asked once, for the own copy.
    DeviceInfoParameters own;
    DeviceInfoFactory::AddDeviceValues(own);
    // A reference into `own`, which must therefore outlive the lookups below.
    const ParameterMap& values = *own.Parameters();
    // Gives 0 when the key is absent or holds something other than an int32_t, so the event keeps
    // all its keys on every device.
    const auto integer = [&values](std::string_view key) -> int64_t {
        const ParameterValue* value = values.Find(key);
        const int32_t* number = value ? std::get_if<int32_t>(value) : nullptr;
        return number ? *number : 0;
    };
    EventData::Parameters fb;
    fb.Add("cpu", facts.processor)
        .Add("gpu", DeviceInfoFactory::GetTrimmedGPUName(facts.graphicsName))
        .Add("gpu_api", std::string("OpenGLES3"))
        .Add("cpu_threads", integer("cpu_threads"))
        .Add("cpu_frequency", integer("cpu_frequency"))
        .Add("gpu_shader_level", integer("gpu_shader_level"))
        .Add("gpu_ram", integer("gpu_ram"))
        .Add("gpu_max_texture_size", integer("gpu_max_texture_size"))
        .Add("screen_height", integer("screen_height"))
        .Add("screen_width", integer("screen_width"))
        .Add("screen_ppi", integer("screen_ppi"))
        .Add("system_memory", integer("system_memory"));
    const EventData event(Logger(), "device_info", fb);
    // RunPostEvents would log the event without looking at the sent flag, so its steps are
    // repeated here with guarded actions.
    TrySetSampleUserProperty();
    ExecuteCall(
        event,
        [] {
            // The method goes on when either copy is outstanding, so each action checks its own
            // flag.
            if (Prefs().IsSDKDeviceInfoSent()) return;
            AnalyticsManager::PostDeviceInfo();
            Prefs().SetSDKDeviceInfoSent();
        },
        [event] {
            // Checked when the action runs, not when it is queued: two boot starts before the SDK
            // is up queue two actions, and the second finds the flag set by the first.
            if (Prefs().IsFBDeviceInfoSent()) return;
            LogToSdk(event);
            // Marked after the call, so an exception from logging leaves the copy to be tried
            // again.
            Prefs().SetFBDeviceInfoSent();
        });
}

// The device info goes first, so on a first run it precedes "bootstrap_start" in the own pipeline.
void AnalyticsWrapper::PostBootstrapStart(const std::string& id, int64_t totalTimeMs) {
    TrySendDeviceInfoOnce();
    EventData::Parameters fb;
    fb.Add("id", id).Add("total_time_ms", totalTimeMs);
    RunPostEvents(EventData(Logger(), "bootstrap_start", fb), [&] {
        BootstrapParameters p;
        p.SetId(id);
        p.SetTotalTimeMS(SaturatingCast<int32_t>(totalTimeMs));
        AnalyticsManager::PostBootStrapStart(p);
    });
}

// Both copies come from one parameter object, so a field set here reaches both. This event has a
// threshold by default: a device with sample value 60 reports its steps to the own pipeline alone.
void AnalyticsWrapper::PostBootstrapStep(const BootstrapStepData& data) {
    BootstrapStepParameters p;
    p.SetId(data.Id);
    p.SetSequence(data.Sequence);
    p.SetStage(data.Stage);
    p.SetItem(data.Item);
    p.SetStatus(data.Status);
    p.SetTimeMS(data.TimeMS);
    p.SetTotalTimeMS(data.TotalTimeMS);
    p.SetOrderId(data.OrderId);
    RunPostEvents(EventData(Logger(), "bootstrap_step", EventData::Parameters::From(p)),
                  [&] { AnalyticsManager::PostBootStrapStep(p); });
}

void AnalyticsWrapper::PostBootstrapEnd(const std::string& id, int64_t totalTimeMs, const std::string& error) {
    EventData::Parameters fb;
    fb.Add("id", id).Add("total_time_ms", totalTimeMs);
    // A successful boot leaves the key out of both copies instead of sending an empty text.
    if (!error.empty()) fb.Add("error", error);
    RunPostEvents(EventData(Logger(), "bootstrap_end", fb), [&] {
        BootstrapEndParameters p;
        p.SetId(id);
        p.SetTotalTimeMS(SaturatingCast<int32_t>(totalTimeMs));
        if (!error.empty()) p.SetError(error);
        AnalyticsManager::PostBootStrapEnd(p);
    });
    // Must be set before PostSessionData, which otherwise returns early. Session changes made
    // during the boot go out here as one event, after "bootstrap_end" has been posted.
    state->bootstrapHasEnded = true;
    const std::lock_guard lock(state->lockObj);
    PostSessionData();
}

void AnalyticsWrapper::PostGameData(const std::string& fileName, const std::string& sha1) {
    GameDataParameters p;
    p.SetFileName(fileName);
    p.SetSHA1(sha1);
    RunPostEvents(EventData(Logger(), "game_data_pull", EventData::Parameters::From(p)),
                  [&] { AnalyticsManager::PostGameData(p); });
}

// The SDK's copies of these events are the own pipeline's parameters, which are set in the SDK's order.

void AnalyticsWrapper::PostTransaction(const TransactionData& data) {
    IAPTransactionParameters p;
    // Sent as the enumeration's number, so reordering its values would change the meaning of the
    // reported data.
    p.SetIAPStatus(static_cast<int32_t>(data.IAPStatus));
    p.SetProductID(data.ProductID);
    p.SetCurrencyCode(data.CurrencyCode);
    p.SetInternalErrorCode(data.InternalErrorCode);
    p.SetLocalCurrencyValue(data.LocalCurrencyValue);
    p.SetProductType(data.ProductType);
    p.SetSalesID(data.SalesID);
    p.SetSalesType(data.SalesType);
    p.SetTransactionID(data.TransactionID);
    RunPostEvents(EventData(Logger(), "transaction", EventData::Parameters::From(p)),
                  [&] { AnalyticsManager::PostTransaction(p); });
}

void AnalyticsWrapper::PostTransactionClick(const TransactionClickData& data) {
    IAPTransactionClickParameters p;
    p.SetProductID(data.ProductID);
    p.SetProductType(data.ProductType);
    p.SetSalesID(data.SalesID);
    p.SetSalesType(data.SalesType);
    p.SetLocalCurrencyValue(data.LocalCurrencyValue);
    p.SetCurrencyCode(data.CurrencyCode);
    RunPostEvents(EventData(Logger(), "transaction_click", EventData::Parameters::From(p)),
                  [&] { AnalyticsManager::PostTransactionClick(p); });
}

void AnalyticsWrapper::PostAssetLoaded(const AssetLoadedData& data) {
    AssetLoadedParameters p;
    p.SetName(data.Name);
    p.SetType(data.Type);
    p.SetSizeKb(data.SizeKb);
    p.SetTimeMs(data.TimeMs);
    p.SetResult(data.Result);
    RunPostEvents(EventData(Logger(), "asset_loaded", EventData::Parameters::From(p)),
                  [&] { AnalyticsManager::PostAssetLoaded(p); });
}

// Shared by the four public cross-promotion methods; the data object supplies the event's name and
// both parameter sets. The SDK's set is built here, so `data` need not outlive the call.
void AnalyticsWrapper::PostXPromo(const XPromoData& data) {
    const std::string name = data.EventName();
    RunPostEvents(EventData(Logger(), name, data.GetFBEventParameters()),
                  [&] { AnalyticsManager::PostEvent(name, *data.GetSDKEventParameters()); });
}

// As in the other property updates, the own action borrows the argument and the SDK's action
// copies it, since that one may wait for the start-up.
void AnalyticsWrapper::UpdateIDFA(const std::string& id) {
    ExecuteCall(
        std::nullopt, [&] { AnalyticsManager::SetAdvertisingID(id); },
        [id] { CrashService::SetUserProperty("IDFA", id); });
}

void AnalyticsWrapper::UpdateNetworkStatus(const std::string& status) {
    ExecuteCall(
        std::nullopt, [&] { AnalyticsManager::SetNetworkStatus(status); },
        [status] { CrashService::SetUserProperty("network_type", status); });
}

void AnalyticsWrapper::UpdateNetworkPing(int32_t ping) {
    ExecuteCall(
        std::nullopt, [&] { AnalyticsManager::SetNetworkPing(ping); },
        [ping] { CrashService::SetUserProperty("net_ping", std::to_string(ping)); });
}

void AnalyticsWrapper::UpdateABTesting(const std::string& experiment, const std::string& variant) {
    ExecuteCall(
        std::nullopt,
        [&] {
            // A fresh list with this one pair on each call; pairs from earlier calls are not
            // carried over into it.
            auto list = std::make_shared<TextMap>();
            list->Set(experiment, variant);
            AnalyticsManager::SetCommonProperty("ab_list", std::move(list));
        },
        [experiment, variant] {
            CrashService::SetUserProperty("experiment", experiment);
            CrashService::SetUserProperty("variant", variant);
        });
}

void AnalyticsWrapper::UpdateUserBackendID(const std::string& id) {
    ExecuteCall(
        std::nullopt, [&] { AnalyticsManager::SetBackendID(id); },
        [id] {
            // The id is set twice: as a named property and as the SDK's own user id.
            CrashService::SetUserProperty("backend_id", id);
            CrashService::SetUserId(id);
        });
}

// Callers hold the lock. A change made before the boot's end stays marked, so setting the language
// and then the age during the boot gives one event with both.
void AnalyticsWrapper::PostSessionData() {
    SessionData& data = state->sessionData;
    if (!data.Changed || !state->bootstrapHasEnded) return;
    // Cleared before posting, so a change made while the event is being posted raises it again and
    // is not lost.
    data.Changed = false;
    RunPostEvents(EventData(Logger(), "session_data", data.GetFBEventParameters()),
                  [&] { AnalyticsManager::PostSessionData(data.GetSDKEventParameters()); });
}

// Sets both fields before posting, so a change to both gives one event. A missing age becomes 0
// and a missing consent "NotAsked", which are also the initial values: two empty arguments on a
// new state post nothing.
void AnalyticsWrapper::UpdateConsentData(std::optional<int32_t> age, std::optional<bool> consent) {
    const std::lock_guard lock(state->lockObj);
    state->sessionData.SetAge(age.value_or(0));
    state->sessionData.SetConsent(!consent ? "NotAsked" : *consent ? "Given" : "Refused");
    PostSessionData();
}

void AnalyticsWrapper::UpdateSessionAge(int32_t age) {
    const std::lock_guard lock(state->lockObj);
    state->sessionData.SetAge(age);
    PostSessionData();
}

// Takes a plain bool, so it cannot bring back "NotAsked"; UpdateConsentData can.
void AnalyticsWrapper::UpdateSessionGDPR(bool consent) {
    const std::lock_guard lock(state->lockObj);
    state->sessionData.SetConsent(consent ? "Given" : "Refused");
    PostSessionData();
}

// A missing value overwrites the stored one with an empty text instead of keeping it. After "en",
// a call without a language counts as a change and, once the boot has ended, is posted.
void AnalyticsWrapper::UpdateSessionLanguageRegion(const std::optional<std::string>& language,
                                                   const std::optional<std::string>& region) {
    const std::lock_guard lock(state->lockObj);
    state->sessionData.SetGameLanguage(language.value_or(""));
    state->sessionData.SetRegionCode(region.value_or(""));
    PostSessionData();
}

void AnalyticsWrapper::UpdateSessionAtt(int32_t) {
    const std::lock_guard lock(state->lockObj);
    PostSessionData();
}

}  // namespace Brantel::Analytics::Wrapper
