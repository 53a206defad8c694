#pragma once

#include <string>

#include "analytics/analytics_data_event.h"

namespace Brantel::Vovezur {

/// An "app_step" event: the type, the funnel, the step and the total steps. The funnels of the data requests and of
/// photo mode derive from it and keep its schema.
class SessionAppStepDataEvent : public AnalyticsDataEvent {
public:
    SessionAppStepDataEvent() : AnalyticsDataEvent("app_step") {}
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

protected:
    void Configure(const std::string& type, const std::string& subType, int step, int totalSteps);
    /// With no step number.
    void Configure(const std::string& type, const std::string& subType, int totalSteps);
};

}  // namespace Brantel::Vovezur
