#pragma once

#include <memory>

#include "analytics/analytics_implementation.h"
#include "platform/base/event.h"
#include "platform/base/object.h"

namespace Brantel {
enum class SdkDependencyStatus;
}

namespace Brantel::Vovezur {

class AnalyticsDataEvent;

/// The one entry through which the game posts its events to the mobile SDK's analytics. Collection starts once the SDK
/// says that it is ready. The game's events for the own pipeline do not pass here. Main thread.
///
/// Not `Analytics::AnalyticsManager` (`src/libs/analytics`): that is the front of the own pipeline's library, which
/// keeps its log on the disk and uploads it to the backend; this one only forwards to the SDK.
class AnalyticsManager final : public Object {
public:
    static constexpr int DefaultSampling = 100;

    AnalyticsManager();
    ~AnalyticsManager() override;

    /// Waits for the SDK's start-up; the boot loader calls it before the boot.
    void Initialize();

    /// Raised with every event before it is handed on, also while collection is off.
    Event<AnalyticsDataEvent*> OnEvent;

    void LogEvent(AnalyticsDataEvent& event, bool force = false);
    void LogSampledEvent(AnalyticsDataEvent& event);
    bool IsEnabled() const { return _implementation->IsEnabled(); }
    void Configure(bool enabled, bool iapConverted) { _implementation->Configure(enabled, iapConverted); }
    bool GetIapConverted() const { return _implementation->IsIAPConverted(); }
    AnalyticsIdentifiers GetIdentifiers() const { return _implementation->GetIdentifiers(); }
    void ClearSample() { _implementation->ClearSample(); }
    void RequestAdvertisingId() { _implementation->RequestIDFA(); }
    /// The collectibles inventory event, once for each collectibles iteration of the game data.
    void TryLogCollectiblesInfo();

private:
    void OnSdkInitialized(SdkDependencyStatus status);
    void ProcessSdkStatus(SdkDependencyStatus status);
    void OnNetworkChanged(bool online);

    std::unique_ptr<AbstractAnalyticsImplementation> _implementation;
};

}  // namespace Brantel::Vovezur
