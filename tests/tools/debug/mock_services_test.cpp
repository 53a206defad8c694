/*
 * Checks the two mocks that answer the game's web requests without a network. MockHttpClient turns
 * service, path and method into a folder of reply files and applies the service's settings to the
 * answer; MockRequestResolver looks up a registered function by method and URL key. Both answer an
 * unknown request with a 404 response instead of throwing.
 */
#include <fstream>

#include "libs/core/settings/settings.h"
#include "platform/assets/app_folders.h"
#include "platform/base/hold.h"
#include "tests/support/pump.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/debug/mock_services.h"

namespace Brantel::Vovezur {
namespace {

using MockServicesTest = Testing::SceneFixture;

TEST(MockHttpClient, AReplyFolderNeverLeavesTheServicesOwn) {
    const std::vector<std::tuple<std::string, std::string, std::optional<std::string>>> cases = {
        {"/api/profile", "GET", "profile/api/profile/get"},
        {"/api/profile", "POST", "profile/api/profile/post"},
        {"/api//./profile/", "GET", "profile/api/profile/get"},
        {"/api/x/../profile", "GET", "profile/api/profile/get"},
        {"/../../settings", "GET", std::nullopt},
        {"/api/%2e%2e/%2E%2E/../etc", "GET", std::nullopt},
        {"/api/..%5c..%5csecret", "GET", std::nullopt},
        {"/api/%zz", "GET", std::nullopt},
        {"/api/%2", "GET", std::nullopt},
    };
    // Escapes count as the characters they encode: "%2e%2e" is taken as "..", so that path climbs
    // above the service and yields no folder, while "x/.." cancels out and stays inside. An
    // encoded backslash ("%5c") or a malformed escape ("%zz", "%2") is refused too.
    for (const auto& [path, method, folder] : cases) {
        EXPECT_EQ(MockHttpClient::ReplyFolder("profile", path, method), folder) << path;
    }
    // The service name has to be a single folder name, so ".." and a name with a slash give
    // nothing.
    EXPECT_EQ(MockHttpClient::ReplyFolder("..", "/api", "GET"), std::nullopt);
    EXPECT_EQ(MockHttpClient::ReplyFolder("a/b", "/api", "GET"), std::nullopt);
}

TEST_F(MockServicesTest, TheClientAnswersFromItsFilesWithTheServicesSettings) {
    const Testing::TempFolder packaged;
    packaged.Write("Test/ServicesMockData/top_run/v1.0/toprun/get/response.json", R"({"score":7})");
    packaged.Write("Test/ServicesMockData/top_run/v1.0/toprun/post/response.json", R"({"saved":true})");
    const std::filesystem::path shipped = AppFolders::Packaged();
    AppFolders::SetPackagedFolder(packaged.Path());
    // The packaged folder is shared static state. This guard is declared after the temporary
    // folder and so runs before that one is destroyed, also when the test ends early.
    const ScopeExit restore([&shipped] { AppFolders::SetPackagedFolder(shipped); });
    Settings::Reset();
    MockHttpClient client("top_run", MockReplySource::Packaged);
    const auto send = [&client](std::string method, std::string path) {
        return Testing::Await(
            client.Request({.method = std::move(method), .url = "https://api.brantel.localhost" + path}));
    };

    HttpResponse found = send("GET", "/v1.0/toprun");
    EXPECT_EQ(found.status, 200);
    EXPECT_EQ(found.body, R"({"score":7})");
    EXPECT_EQ(send("POST", "/v1.0/toprun").body, R"({"saved":true})");
    EXPECT_EQ(send("GET", "/v1.0/missing").status, 404);
    // The third ".." already climbs above the service's folder, so the answer is 404, as for a
    // missing reply.
    EXPECT_EQ(send("GET", "/v1.0/toprun/../../../../settings/app_services_settings.json").status, 404);
    // The "toprun" folder is there but has no "delete" reply: a known path without a file for the
    // method gives 200 and an empty body, whereas an unknown path gives 404.
    const HttpResponse other = send("DELETE", "/v1.0/toprun");
    EXPECT_EQ(other.status, 200);
    EXPECT_TRUE(other.body.empty());

    // A forced status keeps the body; the settings are read for every request.
    std::filesystem::create_directories(AppFolders::Persistent() / "settings");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the next request. The service "top_run" finds its entry under "TopRun".
    std::ofstream(AppFolders::Persistent() / "settings" / "app_services_settings.json")
        << R"({ "TopRun": { "Mock": "HttpClient", "EnforceStatusCode": true, "DelayInMS": 0, "DefaultStatusCode": 500 } })";
    found = send("GET", "/v1.0/toprun");
    EXPECT_EQ(found.status, 500);
    EXPECT_EQ(found.body, R"({"score":7})");
}

TEST_F(MockServicesTest, AServiceWithoutAnEntryGetsTheDefaults) {
    const AppServiceSettings settings = MockSettingsOf("game_data");
    EXPECT_EQ(settings.Mock, AppServiceMockStrategy::None);
    EXPECT_FALSE(settings.EnforceStatusCode);
    EXPECT_EQ(settings.DelayInMS, 0);
    EXPECT_EQ(settings.DefaultStatusCode, 200);
    MockHttpClient client("game_data", MockReplySource::DataFolder);
    EXPECT_EQ(Testing::Await(client.Request({.url = "https://api.brantel.localhost/v1.0/data"})).status, 404);
}

TEST_F(MockServicesTest, TheResolverAnswersByMethodAndTheUrlsLastSegment) {
    // The key is the last segment cut at its extension, and the query goes with the extension.
    // Without one the query stays part of the key, so a resolver for such a URL has to be
    // registered as "list?page=2".
    EXPECT_EQ(MockRequestResolver::UrlKey("https://api.brantel.localhost/v1.0/friends/list.json?page=2"), "list");
    EXPECT_EQ(MockRequestResolver::UrlKey("https://api.brantel.localhost/v1.0/profile"), "profile");
    EXPECT_EQ(MockRequestResolver::UrlKey("https://api.brantel.localhost/v1.0/friends/list?page=2"), "list?page=2");

    MockRequestResolver resolver("friends");
    resolver.RegisterResolver("GET", "list",
                              [] { return RestResponse{.IsSuccess = true, .StatusCode = 200, .RawResponse = "[]"}; });
    // A second resolver for the same method and key is an error and does not replace the first,
    // which the GET below still gets.
    EXPECT_THROW(resolver.RegisterResolver("GET", "list", [] { return RestResponse{}; }), ArgumentException);

    const RestResponse listed = Testing::Await(
        resolver.SendRequest({.method = "GET", .url = "https://x.localhost/v1.0/friends/list.json"}, true, {}));
    EXPECT_TRUE(listed.IsSuccess);
    EXPECT_EQ(listed.RawResponse, "[]");
    const RestResponse missing = Testing::Await(
        resolver.SendRequest({.method = "POST", .url = "https://x.localhost/v1.0/friends/list"}, true, {}));
    EXPECT_FALSE(missing.IsSuccess);
    EXPECT_EQ(missing.StatusCode, 404);
    EXPECT_TRUE(missing.RawResponse.empty());
}

}  // namespace
}  // namespace Brantel::Vovezur
