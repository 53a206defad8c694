#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "libs/boot/bootstrap_report.h"
#include "platform/base/clock.h"
#include "platform/base/described.h"
#include "platform/base/object.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {
class AnalyticsDataEvent;
}

namespace Brantel::Vovezur::Testlab {

/// One measured value of a test-lab run.
struct TestLabScenarioDataEntry {
    std::string Name;
    /// Milliseconds, frames per second or a marker's value; -1 for a sample that was never begun.
    int64_t Value = 0;
    /// Milliseconds since the results were cleared; for boot entries, the boot's total time without user input.
    int64_t Timestamp = 0;
};

/// The document that a test-lab run hands back: what was measured, and why the run failed, if it did.
class TestLabScenarioResults {
public:
    void Clear();
    void AddStat(std::string key, int64_t value);
    void AddEvent(const std::string& key);
    void AddAnalyticsEvent(const AnalyticsDataEvent& event);
    /// Files one boot report under its id, replacing an earlier one of that id.
    void Append(const BootstrapReport& report);
    /// Puts the boot reports' root entries among the others and sorts them by time.
    void Finish();

    static TestLabScenarioDataEntry From(const IBootstrapReport& report);
    /// The order of both sorts: below 0 when `x` came first, above 0 when it came later, 0 for the same moment.
    static int SortByTimestamp(const TestLabScenarioDataEntry& x, const TestLabScenarioDataEntry& y);

    std::string Name;
    std::string ClientVersion;
    std::string ClientBranch;
    std::string GameDataVersion;
    std::string InnerException;
    std::vector<TestLabScenarioDataEntry> LoadingStats;
    OrderedMap<std::string, std::vector<TestLabScenarioDataEntry>> Bootstraps;

private:
    DESCRIBED(TestLabScenarioResults);

    int64_t Now() const { return _stopwatch.ElapsedMilliseconds(); }

    Stopwatch _stopwatch;
};

/// Frames counted over windows of at least one second; the rates of the last 300 windows.
class FrameWatch {
public:
    static constexpr int kWindows = 300;

    void Start() { _stopwatch.Restart(); }
    void Stop() { _stopwatch.Stop(); }
    void OnFrame(float unscaledDeltaSeconds);

    /// Rounded up; 0 before the first whole window.
    int AverageFrameRate() const;
    /// Before the first whole window, the largest and the smallest integer.
    int MinFrameRate() const { return _minFPS; }
    int MaxFrameRate() const { return _maxFPS; }

private:
    Stopwatch _stopwatch;
    float _frameElapsedTime = 0;
    std::array<int, kWindows> _framesHolder{};
    int _activeFrameHolderCount = 0;
    int _minFPS = INT32_MAX;
    int _maxFPS = INT32_MIN;
    int _frameCount = 0;
    int _frameStepIndex = 0;
};

/// Collects what one test-lab scenario measures: timed samples, frame rates, markers, analytics markers and the boot
/// reports. Samples may be begun and ended on any thread; the rest is the main thread's.
class TestLabProfilerMetrics final : public Object, public IBootstrapReporter {
public:
    static TestLabProfilerMetrics& Instance();

    /// Empties the entries, samples, frame watches and boot reports of the last scenario. Its failure text and its
    /// filed boot lists stay in the document.
    void Start(const std::string& name, const std::string& branch);
    /// Forgets every scenario, as a new process would; for tests, which share the one instance.
    void ResetForTesting();
    void Fail(const std::string& message);
    /// The failure text, empty while the run has not failed.
    const std::string& Failure() const { return _scenarioResults.InnerException; }

    void BeginSample(const std::string& key);
    void EndSample(const std::string& key);
    void BeginAverageFPSSample(const std::string& key);
    void EndAverageFPSSample(const std::string& key);
    void TrackMarker(const std::string& key);
    void AddAnalyticsEvent(const AnalyticsDataEvent& event);
    /// Advances the open frame-rate samples by one frame.
    void Update(float unscaledDeltaSeconds);

    void OnBootstrapReport(const BootstrapReport& report) override;

    /// The results as JSON. Can be called more than once: each call gives the document as it stands.
    std::string Finish();
    const TestLabScenarioResults& Results() const { return _scenarioResults; }

private:
    TestLabScenarioResults _scenarioResults;
    std::mutex _mutex;
    std::map<std::string, Stopwatch> _stopwatches;
    std::map<std::string, FrameWatch*> _frameWatches;
    std::vector<std::unique_ptr<FrameWatch>> _frameWatchesList;
    std::vector<BootstrapReport> _reports;
};

}  // namespace Brantel::Vovezur::Testlab
