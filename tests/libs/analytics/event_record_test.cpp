/*
 * Checks what a single analytics event is made of before it reaches the log: the order of its
 * members, how each kind of value is written and read back, and the clock, device and install
 * details around it. Parameters keep the order in which they were first set, and the JSON follows
 * it. The last case covers how one set of package settings is laid over another.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "libs/analytics/analytics_event.h"
#include "libs/analytics/analytics_settings.h"
#include "libs/analytics/bootstrap_parameters.h"
#include "libs/analytics/generated/run_events.h"
#include "libs/core/settings/settings_reader.h"
#include "platform/assets/files.h"
#include "platform/sdk/crash_service.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Analytics;

// Uses ordered_json because the plain json type sorts its keys, which would hide a wrong order.
std::vector<std::string> MemberNames(const std::string& json) {
    std::vector<std::string> names;
    const nlohmann::ordered_json object = nlohmann::ordered_json::parse(json);
    for (const auto& item : object.items())
        names.push_back(item.key());
    return names;
}

TEST(AnalyticsEventTest, WritesItsMembersInOrderAndTheDeviceBlockOnlyWhereItBelongs) {
    AnalyticsEvent plain;
    plain.EventName = "level_up";
    EXPECT_EQ(MemberNames(plain.ToJsonString()),
              (std::vector<std::string>{"event_id", "event_timestamp", "event_name", "core", "common", "custom"}));
    EXPECT_TRUE(plain.ToJsonString().ends_with(R"("custom":{}})"));
    EXPECT_EQ(plain.EventID.size(), 36U);

    AnalyticsEventWithDeviceData device;
    device.EventName = "app_step";
    EXPECT_EQ(MemberNames(device.ToJsonString()), (std::vector<std::string>{"event_id", "event_timestamp", "event_name",
                                                                            "device", "core", "common", "custom"}));
}

TEST(AnalyticsEventTest, WritesEveryKindOfValueAsValidJson) {
    EventParameters parameters;
    auto items = std::make_shared<IntMap>();
    items->Set("coins", 12);
    items->Set("keys", 1);
    parameters.SetParameter("text", std::string("say \"hi\"\\\n\t\x01\x1f \xE2\x82\xAC"));
    parameters.SetParameter("null", std::monostate{});
    parameters.SetParameter("int", int32_t{-5});
    parameters.SetParameter("long", int64_t{1} << 40);
    parameters.SetParameter("flag", true);
    parameters.SetParameter("fps", 59.5f);
    parameters.SetParameter("items", items);
    parameters.SetParameter("features", std::make_shared<TextList>(TextList{"a", "b"}));
    parameters.SetParameter("int", int32_t{7});  // Keeps its first place.

    const std::string json = AnalyticsJson::Serialize(*parameters.Parameters());
    EXPECT_EQ(json,
              "{\"text\":\"say \\\"hi\\\"\\\\\\n\\t\\u0001\\u001f \xE2\x82\xAC\",\"null\":null,\"int\":7,"
              "\"long\":1099511627776,\"flag\":true,\"fps\":59.5,\"items\":{\"coins\":12,\"keys\":1},"
              "\"features\":[\"a\",\"b\"]}");
    EXPECT_TRUE(nlohmann::json::accept(json));
}

TEST(AnalyticsEventTest, GettersReadBackStrictly) {
    Generated::RunFinishParameters run;
    // Three ways to fail stay apart: a missing key, a value of another type, and a null where a
    // number is due.
    EXPECT_THROW(run.RunNo(), KeyNotFoundException);
    run.SetParameter("run_no", std::string("5"));
    EXPECT_THROW(run.RunNo(), InvalidCastException);
    run.SetParameter("run_no", std::monostate{});
    EXPECT_THROW(run.RunNo(), NullReferenceException);
    run.SetSeasonId(std::nullopt);
    EXPECT_EQ(run.SeasonId(), "") << "a text stored as null reads as null";

    BootstrapStepParameters step;
    step.SetParameter("time_ms", std::monostate{});
    step.SetItem(std::nullopt);
    EXPECT_EQ(AnalyticsJson::Serialize(*step.Parameters()), R"({"time_ms":null,"item":null})");
}

TEST(AnalyticsEventTest, TheClockCountsOneWrapOfTheDeviceCounter) {
    // Each reading below the one before it counts as a wrap and adds 4,294,967,295. So 500 after
    // 4,294,967,000 gives 4,294,967,795, and 400 after 500 counts a second wrap. There is one
    // reading for each of the three calls.
    std::vector<uint32_t> readings = {4'294'967'000U, 500U, 400U};
    std::size_t next = 0;
    Utils::SetTickSourceForTesting([&] { return readings[next++]; });
    EXPECT_EQ(Utils::GetMsTicksSinceDeviceStartup(), 4'294'967'000);
    EXPECT_EQ(Utils::GetMsTicksSinceDeviceStartup(), 4'294'967'795);
    EXPECT_EQ(Utils::GetMsTicksSinceDeviceStartup(), 2 * 4'294'967'295LL + 400);
    // The source refers to locals of this test, so it must be taken out before they end.
    Utils::SetTickSourceForTesting(nullptr);
    EXPECT_EQ(Utils::GetUnixTimeInMillis(DateTime::Utc(1970, 1, 1, 0, 0, 1)), 1000);
}

TEST(AnalyticsEventTest, TrimsGraphicsNames) {
    // Letters become small, and spaces, hyphens and the trademark sign in either case go, so a
    // name of nothing else ends up empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Adreno (TM) 650", "adreno650"}, {"Mali-G78 MP14", "malig78mp14"}, {"", ""}, {"(tm)(TM)", ""}};
    for (const auto& [name, trimmed] : cases)
        EXPECT_EQ(DeviceInfoFactory::GetTrimmedGPUName(name), trimmed) << name;
}

struct CountingChipset : IChipsetIdentifier {
    std::optional<std::string> GetChipsetName() override {
        // Counted before the throw, so that failed queries count too.
        ++calls;
        throw Exception("no bridge");
    }
    int calls = 0;
};

TEST(AnalyticsEventTest, AFailedChipsetQueryIsAskedOncePerFactory) {
    const ExpectError error("Native call failed, error message: no bridge");
    auto chipset = std::make_shared<CountingChipset>();
    DeviceInfoFactory factory(chipset);
    EXPECT_EQ(factory.RetrieveChipset(), std::nullopt);
    // The factory remembers the failure and does not ask again; a new factory, as below, does.
    EXPECT_EQ(factory.RetrieveChipset(), std::nullopt);
    EXPECT_EQ(chipset->calls, 1);
    EXPECT_NE(Files::Read(CrashService::LogFile()).find("no bridge"), std::string::npos) << "reported, not only logged";
    DeviceInfoFactory(chipset).RetrieveChipset();
    EXPECT_EQ(chipset->calls, 2);
}

TEST(AnalyticsEventTest, TheInstallSourceIsTheStoresPackageOrTheFailureMessage) {
    EXPECT_EQ(Utils::GetInstallerSourceOrError([] { return std::optional<std::string>("store.app"); }), "store.app");
    EXPECT_EQ(Utils::GetInstallerSourceOrError([] { return std::optional<std::string>(); }), std::nullopt);
    // The message takes the place of the package name, so a caller gets a text in both cases.
    EXPECT_EQ(Utils::GetInstallerSourceOrError([]() -> std::optional<std::string> { throw Exception("no store"); }),
              "no store");
}

TEST(AnalyticsSettingsTest, AnOverlayTakesNumbersOfOneOrMoreAndAlwaysTheFlags) {
    AnalyticsPackageSettings settings;
    AnalyticsPackageSettings overlay;
    // 0 and -3 are ignored and leave 60 and 1800, while 1 is taken. The time-out for web requests
    // is a fraction and may be below one. The flags are copied whatever they hold, so an overlay
    // that never set them still overwrites them, and the path is not merged at all.
    overlay.AutoFlushDelayInSeconds = 0;
    overlay.SessionTimeoutSeconds = -3;
    overlay.ChunkSizeThresholdKB = 1;
    overlay.WebRequestTimeoutSeconds = 0.5f;
    overlay.UseAutoFlushFeature = false;
    overlay.UseCompressionForFlush = true;
    overlay.PersistantPath = "elsewhere";
    settings.MergeSettings(overlay);
    EXPECT_EQ(settings.AutoFlushDelayInSeconds, 60);
    EXPECT_EQ(settings.SessionTimeoutSeconds, 1800);
    EXPECT_EQ(settings.ChunkSizeThresholdKB, 1);
    EXPECT_EQ(settings.WebRequestTimeoutSeconds, 0.5f);
    EXPECT_FALSE(settings.UseAutoFlushFeature);
    EXPECT_TRUE(settings.UseCompressionForFlush);
    EXPECT_EQ(settings.PersistantPath, "brantel_analytics");
}

}  // namespace
}  // namespace Brantel::Testing
