// What the backend's analytics service holds, for the journey's check of the events that a first hour reports.

#include <nlohmann/json.hpp>

#include "app/start_backend.h"
#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/analytics_service.h"
#include "libs/analytics/persistent_event_log.h"
#include "server/database.h"
#include "server/local_backend.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

/// How many events of each name the backend has taken, with the tutorial's funnel steps counted by their sub type as
/// "app_step-Jump1".
const StateKey kBackendEvents("backendEvents", []() -> nlohmann::json {
    Server::LocalBackend* backend = Vovezur::InProcessBackend();
    if (backend == nullptr) return nullptr;
    nlohmann::json counts = nlohmann::json::object();
    backend->WithDatabase([&](Server::Database& database) {
        for (const Server::Row& row : database.Query("SELECT event_name, body FROM analytics_events ORDER BY rowid")) {
            std::string name = row[0].Text();
            counts[name] = counts.value(name, 0) + 1;
            if (name != "app_step") continue;
            const nlohmann::json body = nlohmann::json::parse(row[1].Text(), nullptr, false);
            const nlohmann::json custom = body.is_object() ? body.value("custom", nlohmann::json::object()) : nullptr;
            if (!custom.is_object() || !custom.value("sub_type", nlohmann::json()).is_string()) continue;
            const std::string step = name + "-" + custom["sub_type"].get<std::string>();
            counts[step] = counts.value(step, 0) + 1;
        }
    });
    return counts;
});

/// Sends what the game has logged, and waits until the backend has taken all of it.
const DriverCommand kFlushAnalytics("flush-analytics", [](Driver& driver, CommandArguments&) {
    using Analytics::AnalyticsManager;
    // Appends queued on the workers reach the log within frames.
    driver.RunFrames(10);
    driver.WaitUntil([]() -> std::optional<std::string> {
        const Analytics::DefaultAnalyticsService* service = AnalyticsManager::Service();
        if (service == nullptr) return "analytics have not started";
        if (!service->EventLog()->HasData()) return std::nullopt;
        AnalyticsManager::FlushEventsToServer();
        return "analytics events wait to be sent";
    });
});

}  // namespace
}  // namespace Brantel::Testing
