#pragma once

#include <memory>
#include <string>

#include "platform/base/described.h"
#include "platform/base/shared.h"

namespace Brantel {
class FileStorage;
}

namespace Brantel::Vovezur {

class AnalyticsDataEvent;

/// The purchase-converted flag, kept in "analytics/sample_data.json".
class AnalyticsSampleConfiguration final {
    DESCRIBED(AnalyticsSampleConfiguration);

public:
    bool IsIAPConverted = false;
    void Clear() { IsIAPConverted = false; }
};

/// The advertising identifier and how it was answered.
struct AnalyticsIdentifiers {
    std::string IDFA;
    bool HasIDFA = false;
    bool IDFASupported = false;
    bool IDFAEnabled = false;
    std::string IDFAError;
};

/// Decides whether a game event goes to the mobile SDK, and keeps the purchase-converted flag in a file of its own.
/// Main thread.
class AbstractAnalyticsImplementation {
public:
    static constexpr auto LegacyIapConvertedKey = "IapConverted";
    static constexpr auto SampleDataFile = "sample_data.json";
    static constexpr const char* KnownIssues[] = {"TimeoutException", "GooglePlayServicesNotAvailableException"};

    AbstractAnalyticsImplementation();
    virtual ~AbstractAnalyticsImplementation();

    /// Loads the flag, or carries the legacy one over and writes the file. A file that cannot be written is
    /// reported, and the flag lives in memory.
    void Initialize();
    bool IsEnabled() const { return _isEnabled; }
    void Configure(bool enabled, bool iapConverted);
    void EnableCollection(bool value);
    void SetIapConverted(bool converted);
    bool IsIAPConverted() const { return _sampleConfiguration->IsIAPConverted; }
    void LogEvent(AnalyticsDataEvent& event, bool force);
    void LogSampledEvent(AnalyticsDataEvent& event);
    bool IsSampled(int sampleValue) const { return IsIAPConverted() || _sampleValue >= sampleValue; }
    bool IsInternallySampled() const { return true; }
    void SetSampleValue(int value) { _sampleValue = value; }
    AnalyticsIdentifiers& GetIdentifiers() { return _analyticsIdentifiers; }
    void SaveSample();
    void ClearSample();
    /// Throws what the consent library throws while no age is stored.
    void RequestIDFA();
    void OnIDFARequestResponse(const std::string& advertisingId, bool trackingEnabled, const std::string& error);

protected:
    virtual void SetIAPConvertedProperty(bool converted) = 0;
    virtual void LogEventInternal(AnalyticsDataEvent& event) = 0;
    virtual void OnEnableCollection(bool value) = 0;

private:
    std::unique_ptr<FileStorage> _storage;
    Shared<AnalyticsSampleConfiguration> _sampleConfiguration;
    bool _isEnabled = false;
    AnalyticsIdentifiers _analyticsIdentifiers;
    int _sampleValue = 25;
};

/// The one that talks to the SDK, and only while it is available.
class SdkAnalyticsImplementation final : public AbstractAnalyticsImplementation {
public:
    static constexpr auto IapConverted = "iap_converted";

protected:
    void SetIAPConvertedProperty(bool converted) override;
    void LogEventInternal(AnalyticsDataEvent& event) override;
    void OnEnableCollection(bool value) override;
};

}  // namespace Brantel::Vovezur
