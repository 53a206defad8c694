/*
 * Drives the help desk wrapper through the configurations that its service receives and the events
 * that the service raises. A metadata builder gathers the fields, the wrapper passes them on when
 * pages are shown or the help desk is installed, and the tests parse the resulting JSON. Events
 * travel the other way: the wrapper listens from Init onwards, keeps the window, unread and login
 * state, and forwards what it hears to its own subscribers.
 */
#include "privacy/support/help_desk_wrapper.h"

#include <nlohmann/json.hpp>

#include "platform/scene/frame_loop.h"
#include "platform/sdk/help_desk_service.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::HelpDesk {
namespace {

using Json = nlohmann::json;
using HelpDeskTest = Testing::SceneFixture;

TEST_F(HelpDeskTest, IssueFieldsGatherUnderOneMapAndNamesAreNotRepeated) {
    HelpDeskMetadataBuilder builder;
    builder.WithCustomIssueField("game_version", CustomIssueFieldType::SingleLine, "1.0.0")
        .WithCustomIssueField("age", int64_t{14})
        .WithCustomIssueField("gdpr_consent", false);
    const Json map = Json::parse(builder.Build()->ToJson());
    // The text field is given its type by the caller, while the number's type follows from the
    // int64_t overload. The name is the key of its entry and is not written again inside it.
    EXPECT_EQ(map["customIssueFields"]["game_version"], Json({{"type", "singleline"}, {"value", "1.0.0"}}));
    EXPECT_EQ(map["customIssueFields"]["age"]["type"], "number");
    EXPECT_EQ(map["customIssueFields"].size(), 3u);
    // Build does not empty the builder: "age" is still known afterwards, so a second value for it
    // throws instead of replacing 14.
    EXPECT_THROW(builder.WithCustomIssueField("age", int64_t{15}), ArgumentException);
}

TEST_F(HelpDeskTest, OnlyAChildsPagesGetTheFullPrivacyFlag) {
    for (const bool isCoppa : {false, true}) {
        HelpDeskWrapper::ShowFAQs(isCoppa, HelpDeskMetadataBuilder().WithGenericField("language", "en").Build());
        const Json shown = Json::parse(HelpDeskService::LastConfiguration());
        // For an adult the key is absent, not present with a false value. For a child it holds the
        // text "true", not a JSON boolean.
        EXPECT_EQ(shown.contains("fullPrivacy"), isCoppa);
        if (isCoppa) EXPECT_EQ(shown["fullPrivacy"], "true");
    }
}

TEST_F(HelpDeskTest, DebuggingAddsLoggingToTheInstallation) {
    HelpDeskSettings settings;
    settings.Debug = true;
    HelpDeskWrapper::Init({}, settings, nullptr);
    EXPECT_EQ(settings.DomainName, HelpDeskService::Domain());
    EXPECT_EQ(Json::parse(HelpDeskService::InstalledConfiguration()), Json({{"enableLogging", true}}));

    settings.Debug = false;
    // The second installation replaces the configuration of the first, so the logging flag does
    // not linger beside the icon.
    HelpDeskWrapper::Init({}, settings, HelpDeskMetadataBuilder().WithGenericField("icon", "small").Build());
    EXPECT_EQ(Json::parse(HelpDeskService::InstalledConfiguration()), Json({{"icon", "small"}}));

    HelpDeskSettings later;
    // An empty text counts as not set when settings are merged, so the earlier ID survives.
    later.AndroidAppID = "";
    later.Debug = false;
    settings.AndroidAppID = "vovezur";
    settings.MergeSettings(later);
    EXPECT_EQ(settings.AndroidAppID, "vovezur");
    EXPECT_FALSE(settings.Debug);
}

// What the help desk reports reaches the wrapper through the listener that the installation registers.
TEST_F(HelpDeskTest, EventsFollowTheWindowAndTheUnreadCount) {
    HelpDeskService::RaiseEvent("widgetToggle", R"({"visible":true})");
    EXPECT_FALSE(HelpDeskWrapper::IsUIVisible()) << "Nothing listens before the installation.";

    HelpDeskWrapper::Init({}, HelpDeskSettings(), nullptr);
    std::vector<std::string> events;
    std::vector<bool> toggles;
    std::vector<int> counts;
    std::vector<std::string> refusals;
    HelpDeskWrapper::OnEvent().Add([&](const std::string& name, const std::string&) { events.push_back(name); });
    HelpDeskWrapper::OnUIToggle().Add([&](bool visible) { toggles.push_back(visible); });
    HelpDeskWrapper::OnUnreadMessageCountUpdated().Add([&](int count) { counts.push_back(count); });
    HelpDeskWrapper::OnAuthenticateError().Add([&](const std::string& reason) { refusals.push_back(reason); });

    HelpDeskService::RaiseEvent("widgetToggle", R"({"visible":true})");
    EXPECT_TRUE(HelpDeskWrapper::IsUIVisible());
    // Without a "visible" member the window state stays as it was and no toggle is raised.
    HelpDeskService::RaiseEvent("widgetToggle", "{}");
    EXPECT_TRUE(HelpDeskWrapper::IsUIVisible());
    HelpDeskService::RaiseEvent("WidgetToggle", R"({"visible":false})");
    EXPECT_TRUE(HelpDeskWrapper::IsUIVisible()) << "Names are compared with their case.";
    HelpDeskService::RaiseEvent("receivedUnreadMessageCount", R"({"count":3})");
    EXPECT_EQ(HelpDeskWrapper::UnreadMessagesCount(), 3);
    // Four events were raised since the installation and all four arrive here under their raw
    // names, but only the first one led to a toggle.
    EXPECT_EQ(events,
              (std::vector<std::string>{"widgetToggle", "widgetToggle", "WidgetToggle", "receivedUnreadMessageCount"}));
    EXPECT_EQ(toggles, std::vector{true});
    EXPECT_EQ(counts, std::vector{3});

    HelpDeskWrapper::Login(HelpDeskLoginDataBuilder().WithUserId("5f3a").Build());
    EXPECT_EQ(HelpDeskService::UserId(), "5f3a");
    EXPECT_TRUE(HelpDeskWrapper::IsLoggedIn());
    HelpDeskService::FailAuthentication("expired");
    EXPECT_FALSE(HelpDeskWrapper::IsLoggedIn());
    EXPECT_EQ(refusals, std::vector<std::string>{"expired"});
}

TEST_F(HelpDeskTest, TheWindowCountsAsClosedOnceTheGameComesBack) {
    HelpDeskWrapper::Init({}, HelpDeskSettings(), nullptr);
    RunFrames(1);
    HelpDeskService::RaiseEvent("widgetToggle", R"({"visible":true})");
    // Going to the background leaves the window open. Coming back closes it without any event from
    // the service.
    FrameLoop::NotifyPause(true);
    EXPECT_TRUE(HelpDeskWrapper::IsUIVisible());
    FrameLoop::NotifyPause(false);
    EXPECT_FALSE(HelpDeskWrapper::IsUIVisible());
}

}  // namespace
}  // namespace Brantel::HelpDesk
