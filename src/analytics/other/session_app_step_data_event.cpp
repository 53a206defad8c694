/*
 * Fills the app step parameters in two forms, with and without a step number, and declares one
 * schema that accepts both. The event is cleared before anything is added, so it can be reused.
 */
#include "analytics/other/session_app_step_data_event.h"

#include "analytics/analytics_data_event_validator.h"

namespace Brantel::Vovezur {

void SessionAppStepDataEvent::Configure(const std::string& type, const std::string& subType, int step, int totalSteps) {
    ClearAndPrepare();
    AddParameter("type", type);
    AddParameter("sub_type", subType);
    AddParameter("step_no", step);
    AddParameter("steps", totalSteps);
}

void SessionAppStepDataEvent::Configure(const std::string& type, const std::string& subType, int totalSteps) {
    ClearAndPrepare();
    AddParameter("type", type);
    AddParameter("sub_type", subType);
    AddParameter("steps", totalSteps);
}

void SessionAppStepDataEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    validator.AddMandatoryNonNull("type", PropertyKind::Text)
        .AddMandatoryNonNull("sub_type", PropertyKind::Text)
        .Add("step_no", PropertyKind::Int, /*mandatory=*/false, /*canBeNull=*/true)
        .AddMandatoryNonNull("steps", PropertyKind::Int);
}

}  // namespace Brantel::Vovezur
