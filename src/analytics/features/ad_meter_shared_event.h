#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analytics/analytics_data_event_validator.h"
#include "analytics/features/shared_feature_base_event.h"

namespace Brantel::Vovezur {

/// An ad meter filled, or its reward taken.
class AdMeterSharedEvent final : public SharedFeatureBaseEvent {
public:
    static constexpr auto AdMeterFeatureID = "ad_meter";

    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    static std::unique_ptr<AdMeterSharedEvent> AsUnlock(const std::string& meterId);
    static std::unique_ptr<AdMeterSharedEvent> AsClaim(const std::string& meterId);
    /// Logs the unlock or the claim for the mobile SDK and, under "analytics_feature_events", posts the own
    /// pipeline's event with the same default information.
    static void Report(const std::string& meterId, bool claimed);
};

}  // namespace Brantel::Vovezur
