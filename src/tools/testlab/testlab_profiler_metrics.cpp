/*
 * Gathers a scenario's measurements as named, timestamped entries and turns them into one JSON
 * document. Samples, frame rates and markers become entries as they end or occur, while boot
 * reports are held back until `Finish` flattens each one into a list under its id. `Start` comes
 * first: it restarts the clock that entries are stamped with and drops open samples and held
 * reports. Frame rates also need `Update` once per frame. The mutex guards the maps and the list
 * of open samples.
 */
#include "tools/testlab/testlab_profiler_metrics.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>

#include "analytics/analytics_data_event.h"
#include "app/app_core.h"
#include "json/json_api.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur::Testlab {
namespace {

// Marks the entry of a whole boot: a report "app" gives "app_bootstrap_time". The results'
// `Finish` picks entries by this text, so both places must use the same constant.
constexpr std::string_view kBootRootSuffix = "_bootstrap_time";

int64_t WholeMilliseconds(TimeSpan span) {
    return span.Ticks() / TimeSpan::kTicksPerMillisecond;
}

// Must be false for equal timestamps, as the standard sorts require a strict order.
bool ByTimestamp(const TestLabScenarioDataEntry& x, const TestLabScenarioDataEntry& y) {
    return TestLabScenarioResults::SortByTimestamp(x, y) < 0;
}

}  // namespace

// The second argument is the key in the JSON, so `Name` is written as "key". Renaming one changes
// the document for whoever reads it.
DESCRIBE(TestLabScenarioDataEntry) {
    FIELD(Name, "key");
    FIELD(Value, "value");
    FIELD(Timestamp, "timestamp");
}

DESCRIBE(TestLabScenarioResults) {
    FIELD(Name, "name");
    FIELD(ClientVersion, "clientVersion");
    FIELD(ClientBranch, "clientBranch");
    FIELD(GameDataVersion, "gameDataVersion");
    FIELD(InnerException, "innerException");
    FIELD(LoadingStats, "data");
    FIELD(Bootstraps, "bootstraps");
}

void TestLabScenarioResults::Clear() {
    LoadingStats.clear();
    // The clock restarts together with the emptied list, so that all entries added from here on
    // count from the same zero.
    _stopwatch.Restart();
}

void TestLabScenarioResults::AddStat(std::string key, int64_t value) {
    LoadingStats.push_back({.Name = std::move(key), .Value = value, .Timestamp = Now()});
}

void TestLabScenarioResults::AddEvent(const std::string& key) {
    // The moment is what counts here, so the value is a plain 0. A chunk marker
    // "chunk_start_wall_Wall_A" ends up as "event_chunk_start_wall_Wall_A".
    LoadingStats.push_back({.Name = "event_" + key, .Value = 0, .Timestamp = Now()});
}

void TestLabScenarioResults::AddAnalyticsEvent(const AnalyticsDataEvent& event) {
    LoadingStats.push_back({.Name = "analytics_" + event.GetAutomatedTestMarketKey(),
                            .Value = event.GetAutomatedTestMarkerValue(),
                            .Timestamp = Now()});
}

TestLabScenarioDataEntry TestLabScenarioResults::From(const IBootstrapReport& report) {
    return {.Name = report.ID,
            .Value = WholeMilliseconds(report.ElapsedWithoutUserInput),
            .Timestamp = WholeMilliseconds(report.TotalTimeWithoutUserInput)};
}

void TestLabScenarioResults::Append(const BootstrapReport& report) {
    std::vector<TestLabScenarioDataEntry> entries;
    TestLabScenarioDataEntry root = From(report);
    root.Name += kBootRootSuffix;
    entries.push_back(std::move(root));
    // Breadth first, so that a stage comes before what it holds when their times are equal.
    std::deque<const IBootstrapReport*> queue;
    for (const Shared<IBootstrapReport>& stage : report.Stages)
        queue.push_back(stage.Get());
    while (!queue.empty()) {
        const IBootstrapReport* next = queue.front();
        queue.pop_front();
        if (!next) continue;
        entries.push_back(From(*next));
        // Only a `BootstrapReport` has inner stages; any other kind of report is a leaf and adds
        // just its own entry.
        if (const auto* stage = dynamic_cast<const BootstrapReport*>(next)) {
            for (const Shared<IBootstrapReport>& inner : stage->Stages)
                queue.push_back(inner.Get());
        }
    }
    // With the root at 500 ms and stages A at 200 and B at 500, the order becomes A, root, B: the
    // stable sort keeps the root ahead of B.
    std::stable_sort(entries.begin(), entries.end(), ByTimestamp);
    Bootstraps[report.ID] = std::move(entries);
}

// An `x` later by 3,000,000,000 ms would give -1,294,967,296 in 32 bits and so seem earlier.
int TestLabScenarioResults::SortByTimestamp(const TestLabScenarioDataEntry& x, const TestLabScenarioDataEntry& y) {
    // The sign of the difference, not the difference cut to 32 bits: a gap beyond that range would wrap and put the
    // later entry first.
    return x.Timestamp < y.Timestamp ? -1 : (x.Timestamp > y.Timestamp ? 1 : 0);
}

void TestLabScenarioResults::Finish() {
    // Lists filed in earlier scenarios are still here, so their root entries come along too.
    for (const auto& [id, entries] : Bootstraps) {
        for (const TestLabScenarioDataEntry& entry : entries) {
            if (entry.Name.find(kBootRootSuffix) != std::string::npos) LoadingStats.push_back(entry);
        }
    }
    std::stable_sort(LoadingStats.begin(), LoadingStats.end(), ByTimestamp);
}

void FrameWatch::OnFrame(float unscaledDeltaSeconds) {
    _frameElapsedTime += unscaledDeltaSeconds;
    ++_frameCount;
    // With frames of 0.4 s the third one closes the window at 1.2 s, and the window counts 3
    // frames.
    if (_frameElapsedTime < 1.0f) return;

    _framesHolder[_frameStepIndex] = _frameCount;
    // The 301st window overwrites the first slot, so the average covers the last 300. The lowest
    // and highest rates below are never reset and cover every window since the watch was made.
    _frameStepIndex = (_frameStepIndex + 1) % kWindows;
    _activeFrameHolderCount = std::min(_activeFrameHolderCount + 1, kWindows);
    _minFPS = std::min(_minFPS, _frameCount);
    _maxFPS = std::max(_maxFPS, _frameCount);
    // What the window ran beyond its second is dropped, so that every window is at least one second long.
    _frameElapsedTime = 0;
    _frameCount = 0;
}

int FrameWatch::AverageFrameRate() const {
    if (_activeFrameHolderCount == 0) return 0;
    // Slots fill from the front, so the first `_activeFrameHolderCount` are the ones in use,
    // before and after the index wraps. Windows of 59 and 60 frames average 59.5, which gives 60.
    const int64_t sum = std::accumulate(_framesHolder.begin(), _framesHolder.begin() + _activeFrameHolderCount, 0LL);
    return static_cast<int>(std::ceil(static_cast<float>(sum) / static_cast<float>(_activeFrameHolderCount)));
}

TestLabProfilerMetrics& TestLabProfilerMetrics::Instance() {
    static TestLabProfilerMetrics instance;
    return instance;
}

void TestLabProfilerMetrics::Start(const std::string& name, const std::string& branch) {
    const std::scoped_lock lock(_mutex);
    _scenarioResults.Clear();
    _scenarioResults.ClientVersion = AppCore::Version();
    _scenarioResults.ClientBranch = branch;
    _scenarioResults.Name = name;
    _stopwatches.clear();
    _frameWatches.clear();
    _frameWatchesList.clear();
    _reports.clear();
}

void TestLabProfilerMetrics::ResetForTesting() {
    {
        const std::scoped_lock lock(_mutex);
        _reports.clear();
    }
    // A fresh object also drops the failure text and the filed boot lists, which `Clear` keeps.
    _scenarioResults = TestLabScenarioResults();
}

void TestLabProfilerMetrics::Fail(const std::string& message) {
    _scenarioResults.InnerException = message;
}

void TestLabProfilerMetrics::BeginSample(const std::string& key) {
    const std::scoped_lock lock(_mutex);
    // Beginning a key that is already open changes nothing: the first stopwatch runs on.
    _stopwatches.try_emplace(key, Stopwatch::StartNew());
}

void TestLabProfilerMetrics::EndSample(const std::string& key) {
    int64_t milliseconds = -1;
    {
        const std::scoped_lock lock(_mutex);
        if (const auto found = _stopwatches.find(key); found != _stopwatches.end()) {
            milliseconds = found->second.ElapsedMilliseconds();
            // Removing the stopwatch frees the key for a new sample; ending it again without a new
            // begin records -1.
            _stopwatches.erase(found);
        }
    }
    _scenarioResults.AddStat(key, milliseconds);
}

void TestLabProfilerMetrics::BeginAverageFPSSample(const std::string& key) {
    auto watch = std::make_unique<FrameWatch>();
    watch->Start();
    const std::scoped_lock lock(_mutex);
    // A second watch under an open key still counts frames, but cannot be ended by that key.
    _frameWatches.try_emplace(key, watch.get());
    _frameWatchesList.push_back(std::move(watch));
}

// An average of 0 means the sample ended before its first whole window, with the integer limits as
// minimum and maximum. A -1 in all three means that the key was not open.
void TestLabProfilerMetrics::EndAverageFPSSample(const std::string& key) {
    int average = -1;
    int minimum = -1;
    int maximum = -1;
    {
        const std::scoped_lock lock(_mutex);
        if (const auto found = _frameWatches.find(key); found != _frameWatches.end()) {
            FrameWatch* watch = found->second;
            watch->Stop();
            average = watch->AverageFrameRate();
            minimum = watch->MinFrameRate();
            maximum = watch->MaxFrameRate();
            _frameWatches.erase(found);
            // The list owns the watch, so this destroys it; the rates have to be read before.
            std::erase_if(_frameWatchesList, [watch](const auto& held) { return held.get() == watch; });
        }
    }
    _scenarioResults.AddStat(key + "_avg_fps", average);
    _scenarioResults.AddStat(key + "_min_fps", minimum);
    _scenarioResults.AddStat(key + "_max_fps", maximum);
}

void TestLabProfilerMetrics::TrackMarker(const std::string& key) {
    _scenarioResults.AddEvent(key);
}

void TestLabProfilerMetrics::AddAnalyticsEvent(const AnalyticsDataEvent& event) {
    _scenarioResults.AddAnalyticsEvent(event);
}

void TestLabProfilerMetrics::Update(float unscaledDeltaSeconds) {
    // Another thread may begin a sample meanwhile, and the growing list would invalidate this
    // loop.
    const std::scoped_lock lock(_mutex);
    for (const auto& watch : _frameWatchesList)
        watch->OnFrame(unscaledDeltaSeconds);
}

void TestLabProfilerMetrics::OnBootstrapReport(const BootstrapReport& report) {
    _reports.push_back(report);
}

std::string TestLabProfilerMetrics::Finish() {
    // The reports stay held, so a second call files them again; each replaces the list under its
    // id, and nothing doubles. Of two reports with one id, the later wins.
    for (const BootstrapReport& report : _reports)
        _scenarioResults.Append(report);
    // The boot lists are filed into the document itself, where the next scenario finds them; their root entries go
    // into a copy's "data", so that asking again gives the same document and not one with every boot entry twice.
    TestLabScenarioResults document = _scenarioResults;
    document.Finish();
    return JsonApi::Serialize(document);
}

}  // namespace Brantel::Vovezur::Testlab
