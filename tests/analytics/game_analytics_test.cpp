/*
 * Boots the whole game once and follows its start-up events to three receivers: the backend's
 * database, the SDK's event list and the attribution service. The backend is read after the
 * client's event log has drained, because events still waiting there would be absent from the
 * table.
 */
#include <gmock/gmock.h>

#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/analytics_service.h"
#include "libs/analytics/persistent_event_log.h"
#include "platform/device/device_info.h"
#include "platform/sdk/attribution_service.h"
#include "platform/sdk/sdk_analytics.h"
#include "server/database.h"
#include "server/local_backend.h"
#include "tests/support/game/game_fixture.h"

namespace Brantel::Testing {
namespace {

using testing::Contains;

class GameAnalyticsTest : public GameFixture {
protected:
    // The rowid breaks ties between equal timestamps, so the list has a fixed order. The test
    // relies on that when it looks for events after the boot's end.
    std::vector<std::string> Received() {
        std::vector<std::string> names;
        Backend().WithDatabase([&](Server::Database& database) {
            for (const Server::Row& row :
                 database.Query("SELECT event_name FROM analytics_events ORDER BY event_timestamp, rowid")) {
                names.push_back(row[0].Text());
            }
        });
        return names;
    }
};

TEST_F(GameAnalyticsTest, TheBootReportsToTheBackendTheSdkAndAttribution) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return !Analytics::AnalyticsManager::Service()->EventLog()->HasData(); }, 1200));
    const std::vector<std::string> received = Received();
    EXPECT_THAT(received, Contains("session_start"));
    EXPECT_THAT(received, Contains("bootstrap_end"));
    // The consent given during the boot goes out once, right after the boot's end.
    const auto end = std::ranges::find(received, "bootstrap_end");
    ASSERT_NE(end, received.end());
    // The count covers the whole list and the next check just its tail, so together they prove
    // that the single session_data comes after bootstrap_end.
    EXPECT_EQ(std::count(received.begin(), received.end(), "session_data"), 1);
    EXPECT_THAT(std::vector<std::string>(end, received.end()), Contains("session_data"));

    std::vector<std::string> sdk;
    for (const auto& event : SdkAnalytics::Events())
        sdk.push_back(event.name);
    EXPECT_THAT(sdk, Contains("bootstrap_end"));
    // The session's data says in which language the game is played.
    const auto events = SdkAnalytics::Events();
    const auto session = std::ranges::find(events, "session_data", &SdkAnalytics::LoggedEvent::name);
    ASSERT_NE(session, events.end());
    const auto language = std::ranges::find(session->parameters, "lang", &SdkAnalytics::Parameter::name);
    ASSERT_NE(language, session->parameters.end());
    EXPECT_EQ(std::get<std::string>(language->value), "en");

    // Attribution started with the player's consent, and then got the push token that had come before.
    EXPECT_THAT(AttributionService::Reports(), Contains("event login"));
    EXPECT_EQ(AttributionService::DeviceToken(), "local-" + DeviceInfo::InstallId());
}

}  // namespace
}  // namespace Brantel::Testing
