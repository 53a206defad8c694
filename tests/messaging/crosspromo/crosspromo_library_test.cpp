/*
 * Runs the campaign service, its JSON records, the link helpers and the manager against scripted
 * HTTP answers and a clock that the tests move by hand. In the service tests an update takes the
 * next scripted answer, and the campaigns it brings are then asked for by placement. Showing one
 * records an impression, which counts against the caps and is written to the capping storage that
 * a second service can read. The remaining tests call the record and link functions directly, and
 * check what the manager logs when a request fails.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <sstream>
#include <stdexcept>

#include "identity/auth/auth_contracts.h"
#include "libs/analytics/wrapper/event_data.h"
#include "libs/core/storage/file_storage.h"
#include "libs/http/http_requester.h"
#include "messaging/crosspromo/campaign_service.h"
#include "messaging/crosspromo/cross_promo_manager.h"
#include "messaging/crosspromo/http_exception.h"
#include "platform/assets/app_folders.h"
#include "platform/base/clock.h"
#include "platform/base/workers.h"
#include "platform/device/network.h"
#include "tests/support/expect_log.h"
#include "tests/support/pump.h"

namespace Brantel::CrossPromo {
namespace {

using namespace Testing;

// Intervals travel in nanoseconds: 3'600'000'000'000 / 1'000'000 is 3'600'000 ms, which is one
// hour.
constexpr int64_t kHour = 3'600'000'000'000;

// Answers by position: the request at index n gets the answer at index n. The list of requests is
// never cleared, so a test that replaces the answers must still keep a place for the requests
// already made.
class ScriptedRequester final : public IHttpRequester {
public:
    Task<HttpResponse> Request(HttpRequest request, CancellationToken) override {
        requests.push_back(std::move(request));
        // The request was stored just before, so size() - 1 is its own index. A request beyond the
        // script makes at() throw, and the caller meets that exception when it awaits the task.
        const auto [status, body] = answers.at(requests.size() - 1);
        co_return HttpResponse{.status = status, .reasonPhrase = "phrase", .body = body};
    }

    std::vector<std::pair<int, std::string>> answers;
    std::vector<HttpRequest> requests;
};

// Hands out the current token until a refresh replaces it, and counts the refreshes. The first
// token runs out at 13:00, one hour after the fixture's clock starts.
class Tokens final : public Auth::IAuthIdentityTokenProvider {
public:
    Task<Auth::AuthIdentityToken> ProvideIdentityToken(CancellationToken) override { co_return current; }
    Task<Auth::AuthIdentityToken> RefreshIdentityToken(CancellationToken) override {
        ++refreshes;
        current = {"fresh", Clock::UtcNow() + TimeSpan::FromHours(1)};
        co_return current;
    }

    Auth::AuthIdentityToken current{"first", DateTime::Utc(2025, 1, 15, 13)};
    int refreshes = 0;
};

// Builds one campaign as the backend sends it. A count of 0 in its own caps sets no limit, so
// tests that do not care about capping pass 0, 0. The extra text lands just before the closing
// brace and must therefore start with a comma. Doubled braces are literal ones to fmt.
std::string CampaignText(std::string id, std::string placement, int priority, int count, int64_t interval,
                         std::string extra = "") {
    return fmt::format(R"({{"id":"{}","placement":"{}","priority":{},"endDate":"2030-01-01T00:00:00Z",)"
                       R"("impressionCap":{{"count":{},"interval":{}}},"frequencyCap":{{"count":0,"interval":0}},)"
                       R"("creative":{{"id":"c{}","source":"https://cdn.test/{}.mp4"}}{}}})",
                       id, placement, priority, count, interval, id, id, extra);
}

// Wraps the campaigns in a whole response. Unlike a campaign's own count, a globalCount of 0
// blocks everything, so the default of 10 leaves room for the few showings of a test.
std::string Answer(std::vector<std::string> campaigns, int globalCount = 10) {
    std::string list;
    for (const std::string& campaign : campaigns)
        list += (list.empty() ? "" : ",") + campaign;
    return fmt::format(R"({{"globalConf":{{"impressionCap":{{"count":{},"interval":0}}}},"campaigns":[{}]}})",
                       globalCount, list);
}

class CampaignServiceTest : public ::testing::Test {
protected:
    // Adds exactly one answer, which fits only while the update makes a single request. A test
    // that expects a retry sets the answers itself.
    void Update(std::string answer) {
        http->answers.emplace_back(200, std::move(answer));
        Await(service.UpdateCampaigns(tokens, "https://api.test", "en-us", {}, MediaCachingPolicy::None, {}));
    }
    // Asks for a campaign and shows it at once, so every successful call uses up some of the cap
    // and can change the next result. Tests that only want to look call GetActiveCampaign instead.
    std::string Next(const std::string& placement) {
        const Shared<Campaign> campaign = service.GetActiveCampaign(placement, CampaignSelectionPolicy::All);
        if (!campaign) return "none";
        service.OnImpression(campaign->Id);
        return campaign->Id;
    }

    // The service is never handed this clock, yet follows it. Time stands still between the calls
    // to Advance and SetUtcNow, so impressions made in a row bear the same time.
    ManualClock clock{DateTime::Utc(2025, 1, 15, 12)};
    Log log{LogChannels::Engine("CrossPromoTest", LogLevel::Error)};
    Shared<ScriptedRequester> http = MakeShared<ScriptedRequester>();
    Shared<Tokens> tokens = MakeShared<Tokens>();
    Shared<FileStorage> capping = MakeShared<FileStorage>((AppFolders::Persistent() / "capping").string());
    Shared<FileStorage> cache = MakeShared<FileStorage>((AppFolders::Persistent() / "cache").string());
    // Declared last because it is built from the members above, which must exist before it and be
    // destroyed after it. The null is the place of the analytics layer.
    DefaultCampaignService service{log, http, capping, cache, nullptr, false};
};

TEST_F(CampaignServiceTest, CampaignsTakeTurnsByPriorityWithinTheirCaps) {
    // The answer lists b first, yet a is shown first: the lower priority number wins. Once a has
    // been shown, b gets its turn before a comes again.
    Update(Answer({CampaignText("b", "P", 2, 0, 0), CampaignText("a", "P", 1, 0, 0)}));
    EXPECT_EQ(http->requests.at(0).url, "https://api.test/v1.0/crosspromo/match");
    EXPECT_EQ(Next("P"), "a");
    EXPECT_EQ(Next("P"), "b");
    EXPECT_EQ(Next("P"), "a");
    EXPECT_EQ(Next("Q"), "none");

    // Two an hour: the third waits until the first is an hour old.
    Update(Answer({CampaignText("a", "P", 1, 2, kHour)}));
    EXPECT_EQ(Next("P"), "none");  // a was shown twice in the last hour.
    // Both impressions of a were made at 12:00. At 13:01 they are 61 minutes old and no longer
    // count towards the two allowed in an hour.
    clock.Advance(TimeSpan::FromMinutes(61));
    EXPECT_EQ(Next("P"), "a");
}

TEST_F(CampaignServiceTest, ImpressionsAreSavedAtOnceAndCountAfterARestart) {
    Workers::SetDeterministic(true);  // Work left to the workers would wait for the frames' pumping, as in the driver.
    Update(Answer({CampaignText("a", "P", 1, 2, kHour)}));
    // Counts the impressions in the file itself, not those the service holds in memory, so it
    // proves what a restart would find. A file not yet written counts as 0.
    const auto saved = [&] {
        return capping->Exists(CappingServiceWithStorage::FileName)
                   ? CrossPromoJson::DeserializeImpressions(capping->Read(CappingServiceWithStorage::FileName)).size()
                   : 0u;
    };
    // On the disk before the next frame, where a kill would otherwise lose it.
    EXPECT_EQ(Next("P"), "a");
    EXPECT_EQ(saved(), 1u);
    EXPECT_EQ(Next("P"), "a");
    EXPECT_EQ(saved(), 2u);

    // Every update reads the file again: with the file emptied, a is free to show before the hour is out.
    EXPECT_EQ(Next("P"), "none");
    capping->WriteTransactional(CappingServiceWithStorage::FileName, "[]");
    Update(Answer({CampaignText("a", "P", 1, 2, kHour)}));
    EXPECT_EQ(Next("P"), "a");
    // One, not three: the two impressions from before the file was emptied are not carried over
    // from memory into the new file.
    EXPECT_EQ(saved(), 1u);
    EXPECT_EQ(Next("P"), "a");

    // The next start reads both impressions, the later write last: a is capped for the hour.
    DefaultCampaignService restarted{log, http, capping, cache, nullptr, false};
    // The helper Update only drives the fixture's own service, so the answer for the restarted one
    // is queued by hand. The impressions come from the shared storage, but the campaigns have to
    // be fetched anew.
    http->answers.emplace_back(200, Answer({CampaignText("a", "P", 1, 2, kHour)}));
    Await(restarted.UpdateCampaigns(tokens, "https://api.test", "en-us", {}, MediaCachingPolicy::None, {}));
    // Asked directly and not through Next, so that no further impression is recorded before the
    // clock moves on.
    EXPECT_EQ(restarted.GetActiveCampaign("P", CampaignSelectionPolicy::All), nullptr);
    clock.Advance(TimeSpan::FromMinutes(61));
    EXPECT_NE(restarted.GetActiveCampaign("P", CampaignSelectionPolicy::All), nullptr);
}

TEST_F(CampaignServiceTest, TheGlobalCapCountsEveryImpressionAndZeroBlocksAll) {
    // The campaign itself has no cap here, so the refusal can only come from the global count of
    // 0.
    Update(Answer({CampaignText("a", "P", 1, 0, 0)}, 0));
    EXPECT_EQ(Next("P"), "none");
    // The new response brings a global count of 2. Nothing was shown under the count of 0, so two
    // showings pass and the third is refused.
    Update(Answer({CampaignText("a", "P", 1, 0, 0)}, 2));
    EXPECT_EQ(Next("P"), "a");
    EXPECT_EQ(Next("P"), "a");
    EXPECT_EQ(Next("P"), "none");
}

TEST_F(CampaignServiceTest, ExclusionsAndEndDatesKeepCampaignsBack) {
    // Campaign x excludes y, although they belong to different placements and x has not been
    // shown. The entry named old has no end date, which reads as the earliest possible one and so
    // as long past. That leaves nothing for Q.
    Update(Answer({CampaignText("x", "P", 1, 0, 0, R"(,"excludedCampaigns":["y"])"), CampaignText("y", "Q", 1, 0, 0),
                   R"({"id":"old","placement":"Q","impressionCap":{"count":0},"frequencyCap":{"count":0}})"}));
    EXPECT_EQ(Next("Q"), "none");
    clock.SetUtcNow(DateTime::Utc(2031, 1, 1));
    EXPECT_EQ(Next("Q"), "none");  // Both have ended, and one without an end date never ran.
}

TEST_F(CampaignServiceTest, ARefusedTokenIsRefreshedOnceAndAFailedUpdateKeepsTheCampaigns) {
    Update(Answer({CampaignText("a", "P", 1, 0, 0)}));
    // The first entry only fills the place of the request already made. The next update meets 401,
    // refreshes the token, meets 401 again and gives up, which makes three requests in all.
    http->answers = {{200, ""}, {401, ""}, {401, ""}, {500, ""}, {200, "not json"}};
    EXPECT_THROW(Await(service.UpdateCampaigns(tokens, "https://api.test", "en", {}, MediaCachingPolicy::None, {})),
                 HttpException);
    EXPECT_EQ(tokens->refreshes, 1);
    EXPECT_EQ(http->requests.size(), 3u);
    // The 500 must use up just one answer: a second try would take the text meant for the update
    // after it, and that one would find no answer left.
    try {
        Await(service.UpdateCampaigns(tokens, "https://api.test", "en", {}, MediaCachingPolicy::None, {}));
    } catch (const HttpException& error) {
        EXPECT_EQ(error.ErrorCode, 500);
    }
    EXPECT_THROW(Await(service.UpdateCampaigns(tokens, "https://api.test", "en", {}, MediaCachingPolicy::None, {})),
                 FormatException);
    // Three updates in a row have failed, by status and by content, and the campaign from the
    // first one is still served.
    EXPECT_EQ(Next("P"), "a");
}

// An embedded creative is read from the game's own packaged file, which must be there; a downloaded one from the cache
// once it holds the media, and from its address until then.
TEST_F(CampaignServiceTest, ACreativesMediaComesFromItsPackagedFileOrTheCacheOrItsAddress) {
    Campaign campaign;
    campaign.Creative = Creative{.Id = "c", .Source = "xp_orchard_poster.png", .Embedded = true};
    const std::string packaged = service.GetCachedCreativeContentSource(campaign);
    EXPECT_TRUE(packaged.ends_with("crosspromo/embedded/xp_orchard_poster.png")) << packaged;
    EXPECT_TRUE(std::filesystem::exists(packaged)) << packaged;
    // A name that is not there, one that climbs out of the embedded folder and an empty one all
    // end in the exception. None of them falls back to returning the source as it stands.
    for (const std::string missing : {"xp_none.png", "../xp_orchard_poster.png", ""}) {
        campaign.Creative->Source = missing;
        EXPECT_THROW(service.GetCachedCreativeContentSource(campaign), MissingMediaException) << missing;
    }

    campaign.Creative = Creative{.Id = "c", .Source = "https://cdn.test/a.png"};
    EXPECT_EQ(service.GetCachedCreativeContentSource(campaign), "https://cdn.test/a.png");
    // Stands in for a finished download: the service looks for the media under the key that
    // CacheKey makes from the address, so the file has to be written under that same key.
    cache->WriteTransactional(DefaultCampaignService::CacheKey("https://cdn.test/a.png"), "picture");
    EXPECT_TRUE(service.GetCachedCreativeContentSource(campaign).ends_with("https:__cdn.test_a.png"));
}

// Keeps the reports of asset downloads for the test to read and ignores the campaign events, which
// caching a creative does not need.
class DownloadReports final : public IAnalyticsLayer {
public:
    void PostXPImpression(const Impression&) override {}
    void PostXPCampaign(const Campaign&) override {}
    void PostXPClick(const Impression&) override {}
    void PostXPClosed(const Impression&) override {}
    void PostXPComplete(const Impression&) override {}
    void PostAssetDownloaded(const Analytics::Wrapper::AssetLoadedData& data) override { reports.push_back(data); }

    std::vector<Analytics::Wrapper::AssetLoadedData> reports;
};

// A creative's media that cannot be fetched fails its caching, which is logged as an error and reported with the
// whole address; the cache then stays without it, so that a later try fetches it again.
TEST_F(CampaignServiceTest, AMediaDownloadThatFailsIsLoggedAndReported) {
    const auto reports = MakeShared<DownloadReports>();
    // The fixture's service has no analytics layer, so this test builds its own over the same
    // storages.
    DefaultCampaignService reporting{log, http, capping, cache, reports, false};
    const auto campaign = MakeShared<Campaign>();
    campaign->Creative = Creative{.Id = "c", .Source = "https://cdn.test/trailer.mp4"};
    Network::SetOffline(true);
    {
        const ExpectError failed;
        EXPECT_ANY_THROW(Await(reporting.CacheCreativeContent(campaign, {})));
        EXPECT_EQ(failed.Count(), 1);
    }
    // The offline setting is static and would outlast this test. It is put back before the ASSERT
    // below, which can leave the test early.
    Network::SetOffline(false);
    ASSERT_EQ(reports->reports.size(), 1u);
    EXPECT_EQ(reports->reports[0].Name, "https://cdn.test/trailer.mp4");
    EXPECT_EQ(reports->reports[0].Type, "mp4");
    EXPECT_EQ(reports->reports[0].Result, "request failed");
    // Nothing arrived that could be measured, so size and time are reported as -1 and not as 0,
    // which would read as a real value.
    EXPECT_EQ(reports->reports[0].SizeKb, -1);
    EXPECT_EQ(reports->reports[0].TimeMs, -1);
    EXPECT_EQ(reporting.GetCachedCreativeContentSource(*campaign), "https://cdn.test/trailer.mp4");
}

// A key has to be one plain file name. Slashes become underscores, so a path that climbs upwards
// turns into a harmless-looking single name, while "." and "..", which would still mean a folder,
// give an empty key.
TEST(CampaignCacheKey, NoSourceNamesAFileOutsideTheCache) {
    EXPECT_EQ(DefaultCampaignService::CacheKey("https://cdn.test/a/b.mp4"), "https:__cdn.test_a_b.mp4");
    EXPECT_EQ(DefaultCampaignService::CacheKey(".."), "");
    EXPECT_EQ(DefaultCampaignService::CacheKey("."), "");
    EXPECT_EQ(DefaultCampaignService::CacheKey("../../etc/passwd"), ".._.._etc_passwd");
    // This address has 17 + 400 + 4 = 421 characters, too long to serve as a file name on common
    // file systems. Its key is shortened to fewer than 64 but keeps the extension.
    const std::string longUrl = "https://cdn.test/" + std::string(400, 'x') + ".png";
    const std::string key = DefaultCampaignService::CacheKey(longUrl);
    EXPECT_LT(key.size(), 64u);
    EXPECT_TRUE(key.ends_with(".png"));
    // The two addresses differ only after their first 421 characters, so cutting the text off at
    // the front part would make them share a file. The key has to depend on the whole address.
    EXPECT_NE(key, DefaultCampaignService::CacheKey(longUrl + "?v=2"));
}

TEST(CampaignRecords, ReadAndWriteTheirWireForm) {
    // An empty object is a valid campaign. The missing date becomes the earliest one, which counts
    // as ended, and the missing creative stays unset.
    const Shared<Campaign> empty = CrossPromoJson::DeserializeCampaign("{}");
    EXPECT_EQ(empty->EndDate, DateTime::MinValue());
    EXPECT_FALSE(empty->Creative);
    // Nanoseconds are cut down to whole milliseconds, not rounded: 1'500'000 gives 1 and 999'999
    // gives 0.
    CappingData cap{1, 1'500'000};
    EXPECT_EQ(cap.IntervalInMilliseconds(), 1);
    EXPECT_EQ((CappingData{1, 999'999}.IntervalInMilliseconds()), 0);
    Campaign campaign;
    campaign.ImpressionCap = cap;
    const std::string text = CrossPromoJson::Serialize(campaign);
    // The derived milliseconds are written next to the raw interval. Reading goes by the raw one,
    // or the 1'500'000 checked below would come back as 1'000'000.
    EXPECT_THAT(text,
                ::testing::HasSubstr(R"("impressionCap":{"IntervalInMilliseconds":1,"count":1,"interval":1500000})"));
    EXPECT_EQ(CrossPromoJson::DeserializeCampaign(text)->ImpressionCap->Interval, 1'500'000);
    // A number in quotes is refused and not converted.
    EXPECT_THROW(CrossPromoJson::DeserializeCampaign(R"({"priority":"1"})"), FormatException);
    std::istringstream stream(R"({"campaigns":[{"id":"c1","priority":2}],"globalConf":null})");
    const GetCampaignsResponse streamed = CrossPromoJson::DeserializeResponse(stream);
    ASSERT_EQ(streamed.Campaigns->size(), 1u);
    EXPECT_EQ(streamed.Campaigns->at(0)->Priority, 2);
    // Text that breaks off in the middle raises the same exception as a wrong type, not a
    // half-filled response.
    std::istringstream broken(R"({"campaigns":)");
    EXPECT_THROW(CrossPromoJson::DeserializeResponse(broken), FormatException);

    // The test looks at the extension without regard to case. A query after it spoils the match,
    // and a dot in a folder name does not count: "dir.png/file" has no extension of its own.
    for (const auto& [source, image] : std::vector<std::pair<std::string, bool>>{{"a.png", true},
                                                                                 {"A.PNG", true},
                                                                                 {"x/y.jpe", true},
                                                                                 {"b.jpeg", true},
                                                                                 {"c.bmp", true},
                                                                                 {"d.mp4", false},
                                                                                 {"noext", false},
                                                                                 {"e.png?v=1", false},
                                                                                 {"dir.png/file", false}}) {
        EXPECT_EQ(Campaign::CheckImageType(source), image) << source;
    }
    const std::vector<CapImpression> impressions{{"a", DateTime::Utc(2025, 1, 2, 3, 4, 5)}};
    EXPECT_EQ(CrossPromoJson::Serialize(impressions), R"([{"campaignId":"a","date":"2025-01-02T03:04:05Z"}])");
    EXPECT_EQ(CrossPromoJson::DeserializeImpressions(CrossPromoJson::Serialize(impressions)).at(0).Date,
              impressions[0].Date);
}

TEST(CampaignRecords, StoredImpressionsOfManyKeysAreReadInTimeLinearInTheirSize) {
    // Each key was looked for among all those of its object before it: 100,000 held the start for most of a minute.
    std::string text = R"([{"campaignId":"a")";
    // The keys k0 to k99999 are all different and unknown to the record, so they must be skipped.
    // A search through the earlier keys for each one would take about five billion comparisons.
    for (int key = 0; key < 100'000; ++key)
        text += ",\"k" + std::to_string(key) + "\":1";
    text += R"(,"campaignId":"b","date":"2025-01-02T03:04:05Z"}])";
    const auto start = std::chrono::steady_clock::now();
    const std::vector<CapImpression> impressions = CrossPromoJson::DeserializeImpressions(text);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_EQ(impressions.size(), 1U);
    // The object names campaignId twice, with "a" first and "b" last. The later value wins, even
    // with 100'000 keys between them.
    EXPECT_EQ(impressions[0].CampaignId, "b");
    EXPECT_EQ(impressions[0].Date, DateTime::Utc(2025, 1, 2, 3, 4, 5));
}

TEST(CrossPromoUtils, QueriesSplitAtTheFirstMarkOnly) {
    // The second a replaces "b=c" by "2" but keeps the first place. A bare d gets an empty value,
    // %41 is decoded to A, and both the malformed %zz and the plus sign stay as they are.
    const auto [base, query] = Utils::GetQueryParameters(std::string("https://s.test/p?a=b=c&d&e=%41%zz+&a=2&k=x?y"));
    EXPECT_EQ(base, "https://s.test/p");
    // Padded Base64 and a second "?" stay in their values.
    EXPECT_THAT(*query, ::testing::ElementsAre(std::pair<std::string, std::string>{"a", "2"},
                                               std::pair<std::string, std::string>{"d", ""},
                                               std::pair<std::string, std::string>{"e", "A%zz+"},
                                               std::pair<std::string, std::string>{"k", "x?y"}));
    // An address without a question mark has no query at all, which is told apart from an empty
    // one. In the other direction, an empty map adds no question mark.
    EXPECT_EQ(Utils::GetQueryParameters(std::string("https://s.test/p")).second, std::nullopt);
    EXPECT_EQ(Utils::ConstructUrl("https://s.test", Utils::QueryMap{}), "https://s.test");
    EXPECT_EQ(Utils::ConstructUrl("https://s.test", Utils::QueryMap{{"a b", "c/d"}}), "https://s.test?a%20b=c%2Fd");
    const auto padded = Utils::GetQueryParameters(std::string("https://s.test/?t=YWJjZA=="));
    EXPECT_EQ(padded.second->at(0).second, "YWJjZA==");
}

// The link already carries one parameter, its payload, so withParameters(63) makes 64, the most
// that is accepted, and withParameters(64) makes one too many.
TEST(CrossPromoUtils, ALinkOfTooManyParametersOrTooLongIsReadAsOneWithoutAQuery) {
    DeepLinkData data;
    data.ImpressionId = "imp";
    data.CampaignId = "camp";
    const std::string link = Utils::EmbedDeeplinkData("https://store.test/app", data);
    const auto withParameters = [&link](int count, const std::string& value = "") {
        std::string url = link;
        for (int index = 0; index < count; ++index)
            url += "&k" + std::to_string(index % 40) + "=" + value;
        return url;
    };
    // 64 parameters in all, of which the repeated keys replace their values in place.
    const std::optional<Utils::QueryMap> most = Utils::GetQueryParameters(withParameters(63)).second;
    ASSERT_TRUE(most);
    // The added keys repeat after 40, from k0 to k39. With the payload's own key that leaves 41
    // entries from 64 parameters.
    EXPECT_EQ(most->size(), 41);
    EXPECT_EQ(Utils::TryGetXPDataFromDeepLinkUrl(withParameters(63)), data);

    for (const std::string& hostile :
         {withParameters(64), withParameters(200'000), withParameters(1, std::string(40'000, 'v'))}) {
        // Too many parameters or too long a text drops the whole query, not just the excess, yet
        // the address before it is still returned. The payload is then lost too, although it comes
        // first in the link.
        EXPECT_EQ(Utils::GetQueryParameters(hostile),
                  std::pair(std::optional<std::string>("https://store.test/app"), std::optional<Utils::QueryMap>()));
        EXPECT_EQ(Utils::TryGetXPDataFromDeepLinkUrl(hostile), std::nullopt);
    }
}

TEST(CrossPromoUtils, AnAttributedLinkCarriesItsPayloadThere) {
    DeepLinkData data;
    data.ImpressionId = "imp";
    data.SourceAppId = "com.game";
    data.CampaignId = "camp";
    data.VendorId = "device";
    const std::string plain = Utils::EmbedDeeplinkData("https://store.test/app", data);
    // The data travels as percent-encoded JSON in the parameter _p, where %7B%22 is the opening
    // brace and quote.
    EXPECT_TRUE(plain.starts_with("https://store.test/app?_p=%7B%22brantel_xp_popup%22"));
    EXPECT_EQ(Utils::TryGetXPDataFromDeepLinkUrl(plain), data);

    // This link already has a query and a JSON object under _p. The other parameter keeps its
    // place, and the data joins the object after its existing entry x, so both can be read back.
    const std::string kept =
        Utils::EmbedDeeplinkData("https://store.test/app?ref=menu&_p=%7B%22x%22%3A%22y%22%7D", data);
    EXPECT_TRUE(kept.starts_with("https://store.test/app?ref=menu&_p=")) << kept;
    const auto payload = CrossPromoJson::DeserializeMap(Utils::GetQueryParameters(kept).second->at(1).second);
    EXPECT_EQ(payload->at(0), (std::pair<std::string, std::string>{"x", "y"}));
    EXPECT_EQ(Utils::TryGetXPDataFromDeepLinkUrl(kept), data);

    // A payload that is no JSON is not thrown away: its text becomes the first key of the new
    // object.
    const std::string raw = Utils::EmbedDeeplinkData("https://store.test/app?_p=plain", data);
    EXPECT_EQ(CrossPromoJson::DeserializeMap(Utils::GetQueryParameters(raw).second->at(0).second)->at(0).first,
              "plain");
    // No address, no query, a payload that is no JSON and an object without the data all give an
    // empty result and no exception.
    for (const char* url :
         {"", "https://store.test/app", "https://store.test/app?_p=nojson", "https://s.test/?_p=%7B%7D"}) {
        EXPECT_EQ(Utils::TryGetXPDataFromDeepLinkUrl(url), std::nullopt) << url;
    }
}

// Refuses every request after noting its address, so urls counts the attempts. The flag ours
// selects between an exception of the platform's own kind and a plain standard one, which carries
// no stack trace.
class RefusingRequester final : public IHttpRequester {
public:
    Task<HttpResponse> Request(HttpRequest request, CancellationToken) override {
        urls.push_back(request.url);
        if (ours) throw IOException("connection refused");
        throw std::runtime_error("connection refused");
        // Never reached, but it makes the function a coroutine. Without it the exception would
        // leave the call itself and not come through the task that the caller awaits.
        co_return {};
    }

    bool ours = true;
    std::vector<std::string> urls;
};

TEST(CrossPromoManager, AFailedViewAttributionIsLoggedWithWhereItFailed) {
    const Log log{LogChannels::Engine("CrossPromoTest", LogLevel::Error)};
    auto http = MakeShared<RefusingRequester>();
    CrossPromoManager& manager = CrossPromoManager::Instance();
    // No campaign service is given, since posting an attribution only needs the requester and the
    // log.
    manager.Init(log, http, std::unique_ptr<ICampaignService>());

    // An empty address must not reach the requester at all.
    manager.PostViewAttribution("");
    EXPECT_TRUE(http->urls.empty());

    // Posts once and returns the message that was logged for it, or an empty text if there was
    // none. The call itself must not throw: the failure shows only in the log.
    const auto loggedLine = [&] {
        LogCapture capture;
        const ExpectError expected("when posting View attribution in cross promo manager");
        manager.PostViewAttribution("https://attribution.test/view");
        const std::vector<std::string> lines = capture.Messages();
        const auto line = std::ranges::find_if(
            lines, [](const std::string& text) { return text.find("View attribution") != std::string::npos; });
        return line == lines.end() ? std::string() : *line;
    };
    const std::string traced = loggedLine();
    EXPECT_THAT(traced, ::testing::HasSubstr("Exception connection refused, "));
    // Where no stack trace can be taken the expected text is empty, which matches any line;
    // elsewhere the trace must bring a line break with it.
    EXPECT_THAT(traced, ::testing::HasSubstr(Exception("x").StackTrace().empty() ? "" : "\n")) << traced;

    // Of an exception that is not ours, its text stands where the stack would.
    http->ours = false;
    EXPECT_THAT(loggedLine(), ::testing::HasSubstr("Exception connection refused, connection refused when posting"));
    EXPECT_EQ(http->urls.size(), 2u);
}

}  // namespace
}  // namespace Brantel::CrossPromo
