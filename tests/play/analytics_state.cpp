// What scripts can see of the analytics pipeline.

#include <nlohmann/json.hpp>

#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/analytics_service.h"
#include "libs/analytics/persistent_event_log.h"
#include "platform/sdk/sdk_analytics.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

const StateKey kAnalytics("analytics", []() -> nlohmann::json {
    const Analytics::DefaultAnalyticsService* service = Analytics::AnalyticsManager::Service();
    // The log is reached through the service, so this test must come before the reads below;
    // without a service the key is JSON null.
    if (service == nullptr) return nullptr;
    // The first two values describe the log, while the last counts the events that the SDK holds.
    return {{"pending", service->EventLog()->HasData()},
            {"chunks", service->EventLog()->EventsChunkCount()},
            {"sdk_events", SdkAnalytics::Events().size()}};
});

}  // namespace
}  // namespace Brantel::Testing
