// What scripts can see of the analytics pipeline.

#include <algorithm>
#include <variant>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/analytics_service.h"
#include "libs/analytics/persistent_event_log.h"
#include "platform/sdk/sdk_analytics.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

/// The latest step of a funnel that the SDK got, as "type sub_type step": "account_deletion confirmation 4".
std::string LatestFunnelStep() {
    // The events are held in a local vector, so the iterators below stay valid for the whole
    // search.
    const std::vector<SdkAnalytics::LoggedEvent> events = SdkAnalytics::Events();
    // The walk goes from the back, so the first event that qualifies is the last one in the list.
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        std::vector<std::string> words;
        for (const std::string_view name : {"type", "sub_type", "step_no"}) {
            const auto found = std::ranges::find(event->parameters, name, &SdkAnalytics::Parameter::name);
            // A missing parameter is skipped, and the words follow the order of the names here,
            // not that of the event's own parameters.
            if (found == event->parameters.end()) continue;
            words.push_back(std::visit([](const auto& value) { return fmt::format("{}", value); }, found->value));
        }
        // One word alone does not count as a funnel step, and the search goes on to older events.
        // Two are enough: a type "account_deletion" and a step_no 4 without a sub_type give
        // "account_deletion 4".
        if (words.size() > 1) return fmt::format("{}", fmt::join(words, " "));
    }
    return "";
}

const StateKey kAnalytics("analytics", []() -> nlohmann::json {
    const Analytics::DefaultAnalyticsService* service = Analytics::AnalyticsManager::Service();
    // Without a service the whole key reads as JSON null, so a script can tell this from an empty
    // log.
    if (service == nullptr) return nullptr;
    return {{"pending", service->EventLog()->HasData()},
            {"chunks", service->EventLog()->EventsChunkCount()},
            {"sdk_events", SdkAnalytics::Events().size()},
            {"funnel", LatestFunnelStep()}};
});

}  // namespace
}  // namespace Brantel::Testing
