/*
 * Reports one step of a funnel to analytics in up to two forms. An app step event goes out only
 * while its feature toggle is on; an AccountDeletionDataEvent is logged in either case, from the
 * same values.
 */
#include "privacy/dataprotection/account_deletion_event.h"

#include "analytics/analytics_manager.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "libs/analytics/generated/app_events.h"

namespace Brantel::Vovezur {

AccountDeletionDataEvent& AccountDeletionDataEvent::Configure(std::string_view type, std::string_view subType,
                                                              std::optional<int> step, int steps) {
    // Tests for presence, not value: step 0 still counts as a step.
    if (step) {
        SessionAppStepDataEvent::Configure(std::string(type), std::string(subType), *step, steps);
    } else {
        SessionAppStepDataEvent::Configure(std::string(type), std::string(subType), steps);
    }
    return *this;
}

void AccountDeletionDataEvent::LogFunnel(std::string_view type, std::string_view subType, std::optional<int> step,
                                         int steps) {
    if (FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::AnalyticsAppStepEvents)) {
        Analytics::Generated::AppStepParameters parameters;
        parameters.SetType(std::string(type));
        parameters.SetSubType(std::string(subType));
        // This event marks an absent step with -1, whereas Configure picks the overload without a
        // step. Step 2 of 5 gives 2 and 5 in both.
        parameters.SetStepNo(step.value_or(-1));
        parameters.SetSteps(steps);
        Analytics::Generated::AnalyticsPostEventHelper::PostAppStepEvent(parameters);
    }
    AccountDeletionDataEvent event;
    AppManagers::Analytics().LogEvent(event.Configure(type, subType, step, steps));
}

}  // namespace Brantel::Vovezur
