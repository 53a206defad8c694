/*
 * Checks the metrics that a scenario gathers and the JSON document made from them. The fixture's
 * tests drive the one process-wide TestLabProfilerMetrics: Start names the scenario, the marker,
 * sample and boot report calls add entries, and Finish gives the document as text, which the tests
 * parse. Finish does not close the metrics, so a test may ask for the document between steps and
 * go on. FrameWatch and the comparison of timestamps are tested on their own, without the shared
 * metrics.
 */
#include <nlohmann/json.hpp>

#include "tests/support/scene_fixture.h"
#include "tools/testlab/testlab_profiler_metrics.h"

namespace Brantel::Vovezur::Testlab {
namespace {

class TestLabMetricsTest : public Testing::SceneFixture {
protected:
    // The metrics live for the process, and a scenario's start keeps an earlier failure and boot lists.
    TestLabMetricsTest() { TestLabProfilerMetrics::Instance().ResetForTesting(); }
};

// Asks for the text anew on each call, so a document taken earlier does not show what was tracked
// after it.
nlohmann::json Document(TestLabProfilerMetrics& metrics) {
    return nlohmann::json::parse(metrics.Finish());
}

// Makes a leaf of the boot tree. In the filed entry, milliseconds ends up as the value and total
// as the timestamp, by which the boot list is ordered.
Shared<IBootstrapReport> Item(std::string id, int milliseconds, int total) {
    auto item = MakeShared<BootstrapItemReport>();
    item->ID = std::move(id);
    item->ElapsedWithoutUserInput = TimeSpan::FromMilliseconds(milliseconds);
    item->TotalTimeWithoutUserInput = TimeSpan::FromMilliseconds(total);
    return item;
}

// Makes a tree of two levels below the root: storage and a stage on the first, ads and attribution
// inside that stage. All times differ, so each place in the expected list can be told from the
// others.
BootstrapReport Boot() {
    BootstrapReport boot;
    boot.ID = "sequence_main";
    boot.ElapsedWithoutUserInput = TimeSpan::FromMilliseconds(900);
    boot.TotalTimeWithoutUserInput = TimeSpan::FromMilliseconds(950);
    auto stage = MakeShared<BootstrapReport>();
    stage->ID = "stage_after_profile";
    stage->ElapsedWithoutUserInput = TimeSpan::FromMilliseconds(300);
    stage->TotalTimeWithoutUserInput = TimeSpan::FromMilliseconds(800);
    // ads stands before attribution although its total is later, 700 against 520, so the expected
    // order cannot come from the order of the stages. The null between them must be passed over
    // without an entry.
    stage->Stages = {Item("ads", 120, 700), nullptr, Item("attribution", 40, 520)};
    boot.Stages = {Item("storage", 10, 10), stage};
    return boot;
}

TEST_F(TestLabMetricsTest, TheDocumentNamesTheScenarioAndLeavesOutWhatWasNeverFilled) {
    TestLabProfilerMetrics& metrics = TestLabProfilerMetrics::Instance();
    metrics.Start("RunOnce5Sec", "main");
    metrics.TrackMarker("boot");
    const nlohmann::json document = Document(metrics);
    EXPECT_EQ(document["name"], "RunOnce5Sec");
    EXPECT_EQ(document["clientBranch"], "main");
    EXPECT_FALSE(document["clientVersion"].get<std::string>().empty());
    EXPECT_FALSE(document.contains("innerException"));
    EXPECT_FALSE(document.contains("gameDataVersion"));
    ASSERT_EQ(document["data"].size(), 1u);
    // A marker's key is its name behind "event_", and the entry carries a time but no value.
    EXPECT_EQ(document["data"][0]["key"], "event_boot");
    EXPECT_FALSE(document["data"][0].contains("value"));

    metrics.Fail("Exception: the run stopped");
    EXPECT_EQ(Document(metrics)["innerException"], "Exception: the run stopped");
    // A new scenario starts with no entries and its own name, but keeps the earlier failure.
    metrics.Start("TravelToCity", "unknown");
    EXPECT_EQ(Document(metrics)["name"], "TravelToCity");
    EXPECT_EQ(Document(metrics)["clientBranch"], "unknown");
    EXPECT_EQ(Document(metrics)["innerException"], "Exception: the run stopped");
    EXPECT_TRUE(Document(metrics)["data"].empty());
}

TEST_F(TestLabMetricsTest, SamplesThatWereNeverBegunReportMinusOne) {
    TestLabProfilerMetrics& metrics = TestLabProfilerMetrics::Instance();
    metrics.Start("BenchmarkChunks", "main");
    metrics.EndSample("load");
    metrics.EndAverageFPSSample("run");
    const nlohmann::json data = Document(metrics)["data"];
    // Ending a plain sample files one entry and ending a frame rate sample files three, so 1 + 3 =
    // 4, even though neither sample was begun.
    ASSERT_EQ(data.size(), 4u);
    std::map<std::string, int64_t> values;
    for (const nlohmann::json& entry : data)
        values[entry["key"]] = entry["value"];
    EXPECT_EQ(values, (std::map<std::string, int64_t>{
                          {"load", -1}, {"run_avg_fps", -1}, {"run_min_fps", -1}, {"run_max_fps", -1}}));
}

TEST_F(TestLabMetricsTest, FrameRatesComeFromWholeSecondWindows) {
    TestLabProfilerMetrics& metrics = TestLabProfilerMetrics::Instance();
    metrics.Start("BenchmarkChunks", "main");
    // Gathers the entries whose key starts with the given prefix and cuts it off: under "run_",
    // the key run_avg_fps becomes avg_fps. An entry written without a value reads as 0.
    const auto rates = [&metrics](std::string key) {
        std::map<std::string, int64_t> values;
        // Kept in a variable because the loop walks a part of it; a temporary document could be
        // destroyed before its first entry is read.
        const nlohmann::json document = Document(metrics);
        for (const nlohmann::json& entry : document["data"]) {
            const std::string name = entry["key"];
            if (name.starts_with(key)) values[name.substr(key.size())] = entry.value("value", int64_t{0});
        }
        return values;
    };

    // Less than a second: no window, so an average of 0 (written without its value) and extremes never moved.
    metrics.BeginAverageFPSSample("short");
    // 32 steps of 1/64 second make only half a second.
    for (int frame = 0; frame < 32; ++frame)
        metrics.Update(1.0f / 64);
    metrics.EndAverageFPSSample("short");
    EXPECT_EQ(rates("short_"),
              (std::map<std::string, int64_t>{{"avg_fps", 0}, {"max_fps", INT32_MIN}, {"min_fps", INT32_MAX}}));

    // Two windows of 64 frames and one of 32 (steps that add up to whole seconds exactly): the average rounds up.
    metrics.BeginAverageFPSSample("run");
    for (int frame = 0; frame < 128; ++frame)
        metrics.Update(1.0f / 64);
    for (int frame = 0; frame < 32; ++frame)
        metrics.Update(1.0f / 32);
    metrics.EndAverageFPSSample("run");
    // The windows give (64 + 64 + 32) / 3 = 53.3, which is filed as 54; rounding to the nearest
    // would give 53. The entries of the short sample are still in the document, and the prefix
    // keeps them out.
    EXPECT_EQ(rates("run_"), (std::map<std::string, int64_t>{{"avg_fps", 54}, {"max_fps", 64}, {"min_fps", 32}}));
}

TEST(FrameWatch, TheAverageCoversTheLastThreeHundredWindowsAndTheExtremesAllOfThem) {
    FrameWatch watch;
    watch.Start();
    // The steps here are powers of two, which a float holds exactly, so their sums reach one
    // second without a rounding error that could move a frame into the next window.
    for (int frame = 0; frame < 8; ++frame)
        watch.OnFrame(0.125f);  // one window of 8 frames
    // Each of these windows is 16 steps of 1/16 second. They are as many as the average covers, so
    // it reads 16, while the minimum still remembers the window of 8 before them.
    for (int window = 0; window < FrameWatch::kWindows; ++window) {
        for (int frame = 0; frame < 16; ++frame)
            watch.OnFrame(0.0625f);
    }
    EXPECT_EQ(watch.AverageFrameRate(), 16);
    EXPECT_EQ(watch.MinFrameRate(), 8);
    EXPECT_EQ(watch.MaxFrameRate(), 16);
}

TEST(TestLabScenarioResults, SortByTimestampOrdersByTheSignOfTheGap) {
    const auto at = [](int64_t milliseconds) {
        TestLabScenarioDataEntry entry;
        entry.Timestamp = milliseconds;
        return entry;
    };
    struct Case {
        int64_t x, y;
        int sign;
    };
    // The last gap does not fit in 32 bits: cut to them, it would read as positive and put the later entry first.
    for (const Case& c : {Case{3, 7, -1}, Case{7, 3, 1}, Case{5, 5, 0}, Case{0, (int64_t{1} << 31) + 1, -1}}) {
        // In the last case the gap is 0 - 2147483649, and its low 32 bits alone would read as
        // 2147483647.
        const int order = TestLabScenarioResults::SortByTimestamp(at(c.x), at(c.y));
        // Only the sign of the order counts, so it is brought down to -1, 0 or 1 before it is
        // compared.
        EXPECT_EQ((order > 0) - (order < 0), c.sign) << c.x << " against " << c.y;
    }
}

TEST_F(TestLabMetricsTest, BootReportsAreFiledWholeAndFinishCanBeAskedAgain) {
    TestLabProfilerMetrics& metrics = TestLabProfilerMetrics::Instance();
    metrics.Start("BootstrapAndClose", "main");
    metrics.OnBootstrapReport(Boot());
    const std::string first = metrics.Finish();
    // The second call must give the same text, so Finish may neither use up the entries nor add
    // any of its own.
    EXPECT_EQ(metrics.Finish(), first);

    const nlohmann::json document = nlohmann::json::parse(first);
    ASSERT_EQ(document["data"].size(), 1u);
    EXPECT_EQ(document["data"][0]["key"], "sequence_main_bootstrap_time");
    // Of the root's two times, its own 900 is the value and its total of 950 the timestamp.
    EXPECT_EQ(document["data"][0]["value"], 900);
    EXPECT_EQ(document["data"][0]["timestamp"], 950);
    std::vector<std::string> keys;
    for (const nlohmann::json& entry : document["bootstraps"]["sequence_main"])
        keys.push_back(entry["key"]);
    // The tree is laid out flat and sorted by the totals: 10, 520, 700, 800 and 950. The root
    // comes last because its total is the latest.
    EXPECT_EQ(keys, (std::vector<std::string>{"storage", "attribution", "ads", "stage_after_profile",
                                              "sequence_main_bootstrap_time"}));

    // A later report of the same boot replaces the earlier one.
    BootstrapReport again = Boot();
    again.Stages.clear();
    metrics.OnBootstrapReport(again);
    // Without its stages the second report files the root alone, so one entry is left of the five;
    // adding to the old list would give six.
    EXPECT_EQ(Document(metrics)["bootstraps"]["sequence_main"].size(), 1u);

    // The next scenario's start empties only the entries; the boot lists stay filed.
    metrics.Start("RunOnce5Sec", "main");
    metrics.TrackMarker("run");
    const nlohmann::json next = Document(metrics);
    EXPECT_EQ(next["bootstraps"]["sequence_main"].size(), 1u);
    ASSERT_FALSE(next["data"].empty());
    // Had the entries of the scenario before been kept, sequence_main_bootstrap_time would stand
    // here.
    EXPECT_EQ(next["data"][0]["key"], "event_run");
}

}  // namespace
}  // namespace Brantel::Vovezur::Testlab
