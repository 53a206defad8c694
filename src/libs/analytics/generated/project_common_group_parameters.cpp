/*
 * Hands the common block straight to AnalyticsManager; the once-only rule is enforced behind that
 * call, not here.
 */
#include "libs/analytics/generated/project_common_group_parameters.h"

#include "libs/analytics/analytics_manager.h"

namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper {

void SetEventsCommonParams(const ProjectCommonGroupParameters& parameters) {
    AnalyticsManager::InitWithCommonProperties(parameters);
}

}  // namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper
