/*
 * Gates game events on a collection switch and keeps the purchase-converted flag in step in
 * memory, in the SDK's user property and in a JSON file. The base class owns the switch, the flag
 * and the advertising identifier's answer, while the subclass supplies the hooks that reach the
 * SDK and do nothing until it is available. `Initialize` has to run before `EnableCollection` or
 * `Configure`: `EnableCollection` writes back whatever flag is in memory, so without the load it
 * would replace a stored true with the default false.
 */
#include "analytics/analytics_implementation.h"

#include "analytics/analytics_data_event.h"
#include "app/app_core.h"
#include "app/services/crash_reporter.h"
#include "app/services/mobile_sdk_init_helper.h"
#include "core/vovezur_exception.h"
#include "json/json_api.h"
#include "libs/core/storage/file_storage.h"
#include "platform/assets/preferences.h"
#include "platform/base/describe.h"
#include "platform/sdk/crash_service.h"
#include "platform/sdk/sdk_analytics.h"
#include "privacy/consent/consent_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(AnalyticsSampleConfiguration) {
    FIELD(IsIAPConverted);
}

namespace {

/// Far more than the sample's flags take, a few bytes. A larger file is none of ours, and is not read.
constexpr std::uintmax_t kLargestSampleBytes = 64 * 1024;

}  // namespace

// The configuration exists from construction on, because `IsIAPConverted` dereferences it
// unchecked. The file itself is not read until `Initialize`.
AbstractAnalyticsImplementation::AbstractAnalyticsImplementation()
    : _storage(std::make_unique<FileStorage>(AppCore::PersistentPath() + "/analytics", Log(), kLargestSampleBytes)),
      _sampleConfiguration(MakeShared<AnalyticsSampleConfiguration>()) {}

// Defined here because the header only forward-declares `FileStorage`, and the `unique_ptr` needs
// the complete type to delete it.
AbstractAnalyticsImplementation::~AbstractAnalyticsImplementation() = default;

void AbstractAnalyticsImplementation::Initialize() {
    bool exists = false;
    try {
        exists = _storage->Exists(SampleDataFile);
        if (exists) {
            if (auto loaded =
                    JsonApi::Deserialize<Shared<AnalyticsSampleConfiguration>>(_storage->Read(SampleDataFile))) {
                _sampleConfiguration = std::move(loaded);
            } else {
                // The file held null; the default stands until the flag is next set, which writes it.
                _sampleConfiguration = MakeShared<AnalyticsSampleConfiguration>();
            }
        }
    } catch (const std::exception&) {
        // A damaged file keeps the default flag; the next SetIapConverted or EnableCollection writes it anew.
        CrashReporter::LogVovezurException("Analytics sample file", std::current_exception());
        return;
    }
    if (!exists) {
        // The key's presence alone decides, so a legacy key holding 0 still yields true. Writing
        // the file straight away makes this a one-time step: the next start finds the file and
        // skips it.
        _sampleConfiguration->IsIAPConverted = Preferences::HasKey(LegacyIapConvertedKey);
        SaveSample();
    }
}

// Changes the local gate only; unlike `EnableCollection`, it leaves the SDK's own collection
// switch as it was.
void AbstractAnalyticsImplementation::Configure(bool enabled, bool iapConverted) {
    SetIapConverted(iapConverted);
    _isEnabled = enabled;
}

void AbstractAnalyticsImplementation::EnableCollection(bool value) {
    // Setting the flag to its own value is not idle: it sends the user property again, which the
    // hook dropped if the SDK was not yet available the last time.
    SetIapConverted(IsIAPConverted());
    _isEnabled = value;
    OnEnableCollection(value);
}

void AbstractAnalyticsImplementation::SetIapConverted(bool converted) {
    _sampleConfiguration->IsIAPConverted = converted;
    SetIAPConvertedProperty(converted);
    SaveSample();
}

void AbstractAnalyticsImplementation::LogEvent(AnalyticsDataEvent& event, bool force) {
    // `force` passes the collection switch but not the SDK check in `LogEventInternal`, so a
    // forced event is still dropped while the SDK is unavailable.
    if (_isEnabled || force) LogEventInternal(event);
}

void AbstractAnalyticsImplementation::LogSampledEvent(AnalyticsDataEvent& event) {
    if (_isEnabled) LogEventInternal(event);
}

void AbstractAnalyticsImplementation::SaveSample() {
    try {
        _storage->WriteTransactional(SampleDataFile, JsonApi::Serialize(_sampleConfiguration));
    } catch (const std::exception&) {
        // A full disk must not end the app before it can say so; the flag lives on in memory.
        CrashReporter::LogVovezurException("Analytics sample file not written", std::current_exception());
    }
}

// With the file gone, the next `Initialize` derives the flag from the legacy key again.
void AbstractAnalyticsImplementation::ClearSample() {
    _sampleConfiguration->Clear();
    _storage->Delete(SampleDataFile);
}

void AbstractAnalyticsImplementation::RequestIDFA() {
    // The callback captures a bare `this`, so this object has to outlive the request.
    const auto [started, zeroed] = Consent::ConsentManager::Instance().RequestAdvertisingIdentifierAsync(
        [this](const std::string& id, bool enabled, const std::string& error) {
            OnIDFARequestResponse(id, enabled, error);
        });
    (void)zeroed;
    if (!started) _analyticsIdentifiers.IDFASupported = false;
}

void AbstractAnalyticsImplementation::OnIDFARequestResponse(const std::string& advertisingId, bool trackingEnabled,
                                                            const std::string& error) {
    _analyticsIdentifiers.IDFA = advertisingId;
    // Means that an answer came, not that it is usable: it is set for errors too, so readers need
    // `IDFAError` and `IDFAEnabled` as well.
    _analyticsIdentifiers.HasIDFA = true;
    _analyticsIdentifiers.IDFAEnabled = trackingEnabled;
    _analyticsIdentifiers.IDFAError = error;
    if (error.empty()) return;
    for (const char* known : KnownIssues) {
        // Matches anywhere in the text: "TimeoutException: no reply" is kept in the identifiers
        // but not reported.
        if (error.find(known) != std::string::npos) return;
    }
    CrashReporter::LogException(
        std::make_exception_ptr(VovezurException("RequestAdvertisingIdentifierAsync error: " + error)));
}

void SdkAnalyticsImplementation::SetIAPConvertedProperty(bool converted) {
    if (!MobileSdkInitHelper::IsSdkAvailable()) return;
    CrashService::SetUserProperty(IapConverted, converted ? "True" : "False");
}

void SdkAnalyticsImplementation::LogEventInternal(AnalyticsDataEvent& event) {
    if (!MobileSdkInitHelper::IsSdkAvailable()) return;
    SdkAnalytics::LogEvent(event.Name, event.GetParameters());
}

void SdkAnalyticsImplementation::OnEnableCollection(bool value) {
    if (!MobileSdkInitHelper::IsSdkAvailable()) return;
    SdkAnalytics::SetCollectionEnabled(value);
}

}  // namespace Brantel::Vovezur
