/*
 * Checks what customer support learns about a player's device and game, both in the ticket's
 * custom fields and in the plain text report. Each test boots the game first, since the support
 * manager and the current profile come from that boot. The ticket is read back as JSON from the
 * help desk service, and the report is awaited and searched as text. The report is built from the
 * state at the time of the call, so the tests change the network, the clock or the profile and
 * build it again.
 */
#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "platform/base/clock.h"
#include "platform/device/network.h"
#include "platform/sdk/help_desk_service.h"
#include "privacy/support/customer_support_manager.h"
#include "privacy/support/customer_support_user_info.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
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
    // This must stop the test when the field is missing, because reading an absent key from a
    // const Json is undefined.
    ASSERT_TRUE(fields.contains("brantel_network_type")) << fields.dump();
    EXPECT_EQ(fields["brantel_network_type"], Json({{"type", "singleline"}, {"value", "ReachableViaLocalNetwork"}}));
    EXPECT_EQ(fields["network_type"]["type"], "singleline");
}

// The report's network lines give the device's own view of its internet access, as the ticket does, and its
// storage line stands apart from the store's.
TEST_F(SupportTicketTest, TheReportTellsTheDevicesReachabilityAndSetsTheStorageApart) {
    Boot();
    // Splits the report and keeps blank lines as empty strings, because the offsets below count
    // them: "a\n\nb" gives "a", "" and "b". A final line break adds no further entry.
    const auto lines = [] {
        const std::string text = Testing::Await(CustomerSupportUserInfo::BuildSimple());
        std::vector<std::string> found;
        for (size_t start = 0, end; start < text.size(); start = end + 1) {
            end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            found.push_back(text.substr(start, end - start));
        }
        return found;
    };
    // Gives the line that stands `offset` lines below the first one with the prefix. A missing
    // line gives a text of its own, so that it cannot pass for a blank one.
    const auto after = [](const std::vector<std::string>& all, std::string_view prefix, size_t offset) {
        const auto line = std::ranges::find_if(all, [&](const std::string& l) { return l.starts_with(prefix); });
        return line == all.end() || size_t(all.end() - line) <= offset ? std::string("(missing)") : *(line + offset);
    };
    const std::vector<std::string> online = lines();
    EXPECT_EQ(after(online, "\tNetwork Reachability: ", 0), "\tNetwork Reachability: ReachableViaLocalNetwork");
    // Expected in this order: the store's status, a blank line, the storage space, a blank line
    // and the next heading.
    EXPECT_EQ(after(online, "\tDevice IAP Status: ", 1), "");
    EXPECT_TRUE(after(online, "\tDevice IAP Status: ", 2).starts_with("\tDevice Storage Space: "));
    EXPECT_EQ(after(online, "\tDevice Storage Space: ", 1), "");
    EXPECT_EQ(after(online, "\tDevice Storage Space: ", 2), "Game Information");

    Network::SetOffline(true);
    EXPECT_EQ(after(lines(), "\tNetwork Reachability: ", 0), "\tNetwork Reachability: NotReachable");
    Network::SetOffline(false);
}

// The tracking status is written under the system's member name, as the analytics receive it.
TEST_F(SupportTicketTest, TheReportNamesTheTrackingStatusByItsMemberName) {
    Boot();
    const std::string text = Testing::Await(CustomerSupportUserInfo::BuildSimple());
    // The text stops inside the member name, so every status that begins this way is accepted.
    EXPECT_NE(text.find("Att: ATTrackingManagerAuthorization"), std::string::npos) << text;
}

// The boot times are written as the invariant culture writes a date, in their stored order, one level below their
// heading.
TEST_F(SupportTicketTest, TheReportListsTheLastBootTimesInTheInvariantForm) {
    Boot();
    UserStatsModel& stats = *AppManagers::Profiles().Current()->Stats;
    // Replaces the whole list, so that nothing else stands between the two dates. The 15 cannot be
    // a month, which settles the order of the date's parts, and 23:59:59 settles the 24-hour
    // clock.
    stats.LastBootstrapTimes = {DateTime::Utc(2025, 1, 15, 12, 0, 5), DateTime::Utc(2024, 12, 31, 23, 59, 59)};
    const std::string text = Testing::Await(CustomerSupportUserInfo::BuildSimple());
    EXPECT_NE(text.find("\tLast Bootstraps:\n\t\t01/15/2025 12:00:05\n\t\t12/31/2024 23:59:59\n"), std::string::npos)
        << text;
}

TEST_F(SupportTicketTest, TheTimeZoneLineNamesTheStandardTimeAndItsOffsetWithoutDaylightSaving) {
    Boot();
    // The minutes are not padded, so a whole hour ends in ":0". In July Berlin's clocks are two
    // hours ahead, yet the line must say +1. For Newfoundland the minus sign covers hours and
    // minutes together: -3:30 is three and a half hours behind.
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
