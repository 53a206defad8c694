#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "platform/base/clock.h"
#include "platform/device/network.h"
#include "platform/sdk/help_desk_service.h"
#include "privacy/support/customer_support_manager.h"
#include "privacy/support/customer_support_user_info.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/pump.h"

namespace Brantel::Vovezur {
namespace {

using Json = nlohmann::json;
using SupportTicketTest = Testing::GameFixture;

TEST_F(SupportTicketTest, TheTicketTellsTheDevicesOwnViewOfTheInternetBesideTheGames) {
    Boot();
    AppManagers::CustomerSupport().OpenWebPage();
    const Json fields = Json::parse(HelpDeskService::LastConfiguration())["customIssueFields"];
    ASSERT_TRUE(fields.contains("brantel_network_type")) << fields.dump();
    EXPECT_EQ(fields["brantel_network_type"], Json({{"type", "singleline"}, {"value", "ReachableViaLocalNetwork"}}));
    EXPECT_EQ(fields["network_type"]["type"], "singleline");
}

TEST_F(SupportTicketTest, TheTimeZoneLineNamesTheStandardTimeAndItsOffsetWithoutDaylightSaving) {
    Boot();
    const struct {
        const char* zone;
        const char* line;
    } cases[] = {
        {"Europe/Berlin", "Device TimeZone: Central European Standard Time, GMT +1:0"},
        {"Asia/Kolkata", "Device TimeZone: India Standard Time, GMT +5:30"},
        {"America/St_Johns", "Device TimeZone: Newfoundland Standard Time, GMT -3:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        // Midsummer, when Berlin and St. John's keep daylight saving time.
        const ManualClock summer(DateTime::Utc(2025, 7, 1, 12), TimeZone::Find(c.zone).value());
        const std::string text = Testing::Await(CustomerSupportUserInfo::BuildSimple());
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
