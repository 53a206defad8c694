// Times every authored view that opens over the menu, frame by frame and drawn, as bench_game reports it. This program
// counts the main thread's allocations, so no other file of it may.

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "backend/gamedata/data_processor.h"
#include "platform/base/workers.h"
#include "platform/canvas/input/scroll_view.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/graphics.h"
#include "platform/video/video_player.h"
#include "runner/session/screens/end_run_slice.h"
#include "tests/play/driver.h"
#include "tests/play/frame_costs.h"
#include "tests/play/registry.h"
#include "tests/play/script.h"
#include "tests/play/view_sample.h"
#include "tests/support/offscreen_gl.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/view_config_ids.h"

#include "bench/allocation_count.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;
using Clocked = std::chrono::steady_clock;

/// The longest that a view may take to settle before the next is opened.
constexpr int kMostFramesToOpen = 240;
/// After the navigation has settled, for the pictures that the view asks for and its own animations.
constexpr int kFramesAfterSettling = 30;
/// From one end of the longest list to the other, and back.
constexpr int kScrollFrames = 90;
constexpr int kRestFrames = 60;
constexpr int kIdleFrames = 120;
constexpr int kProcessings = 5;

double Milliseconds(Clocked::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

/// A paced wait longer than this, or a frame slower than the budget without its waits, is named on standard error,
/// with its view, its parts and what it waited on.
constexpr double kWaitWorthNamingMs = 20;
constexpr double kSlowFrameMs = 50;

/// The longest time that a frame spent on paced waits, and where.
struct LongestWait {
    double ms = 0;
    std::string_view view;
};

/// The view being timed, for the paced waits' lines; empty while the frames before it run.
std::string_view timedView;
LongestWait longestWait;
/// The index of the view's next opening frame, from the navigation call on; -1 outside its opening.
int openingFrame = -1;

/// One frame of the game, drawn as on the device. Gives its milliseconds without the time that the main thread spent
/// on the paced waits of the deterministic workers: in the game that work runs beside the frames.
double TimedFrame(Driver& driver) {
    std::array<Clocked::duration, PacedWaits::kKinds> before{};
    for (int kind = 0; kind < PacedWaits::kKinds; ++kind)
        before[kind] = PacedWaits::Total(static_cast<PacedWaits::Kind>(kind));
    PacedWaits::TakeLongestJob();
    // Every frame of each opening, with its parts and its start on the monotonic clock that a profiler can record
    // by, and what it cost besides its time, for whoever sets this.
    static const bool everyFrame = std::getenv("VOVEZUR_OPENING_FRAMES") != nullptr;
    const bool traced = everyFrame && openingFrame >= 0 && !timedView.empty();
    FrameCostMeter costs;
    if (traced) costs.Start();
    const std::int64_t allocationsBefore = allocationCount;
    const Clocked::time_point start = Clocked::now();
    driver.RunFrames();
    const Clocked::time_point updated = Clocked::now();
    Graphics::RenderFrame();
    const Clocked::time_point drawn = Clocked::now();
    OffscreenGl::Finish();
    const Clocked::time_point finished = Clocked::now();
    const Clocked::duration frame = finished - start;
    Clocked::duration waited{};
    for (int kind = 0; kind < PacedWaits::kKinds; ++kind)
        waited += PacedWaits::Total(static_cast<PacedWaits::Kind>(kind)) - before[kind];
    const double waitedMs = Milliseconds(waited);
    if (timedView.empty()) return Milliseconds(frame - waited);
    if (waitedMs > longestWait.ms) longestWait = {.ms = waitedMs, .view = timedView};
    if (traced) {
        const std::int64_t allocated = allocationCount - allocationsBefore;
        const FrameCosts spent = costs.Stop();
        fmt::print(stderr,
                   "{} #{}: {:.1f} ms (update {:.1f}, draw {:.1f} of which waiting for the frame before {:.1f}, card "
                   "{:.1f}) waited {:.1f} at {:.6f}; {} allocations; {}\n",
                   timedView, openingFrame++, Milliseconds(frame), Milliseconds(updated - start),
                   Milliseconds(drawn - updated), Graphics::Statistics().waitMilliseconds,
                   Milliseconds(finished - drawn), waitedMs,
                   std::chrono::duration<double>(start.time_since_epoch()).count(), allocated, spent.Describe());
    }
    if (waitedMs >= kWaitWorthNamingMs || Milliseconds(frame - waited) >= kSlowFrameMs) {
        fmt::print(stderr, "{}: a frame of {:.1f} ms (update {:.1f}, draw {:.1f}, card {:.1f}) waited {:.1f} ms on",
                   timedView, Milliseconds(frame), Milliseconds(updated - start), Milliseconds(drawn - updated),
                   Milliseconds(finished - drawn), waitedMs);
        for (int kind = 0; kind < PacedWaits::kKinds; ++kind) {
            const auto paced = static_cast<PacedWaits::Kind>(kind);
            const double ms = Milliseconds(PacedWaits::Total(paced) - before[kind]);
            if (ms >= 0.1) fmt::print(stderr, " {} {:.1f}", PacedWaits::NameOf(paced), ms);
        }
        if (const PacedWaits::LongestJob job = PacedWaits::TakeLongestJob(); Milliseconds(job.span) >= 1) {
            int status = 0;
            char* name = abi::__cxa_demangle(job.type, nullptr, nullptr, &status);
            fmt::print(stderr, "; the longest job {:.1f} ms, {}", Milliseconds(job.span),
                       status == 0 ? name : job.type);
            std::free(name);
        }
        fmt::print(stderr, "\n");
    }
    return Milliseconds(frame - waited);
}

bool IsSettled() {
    const NavigationManager& navigation = NavigationManager::Instance();
    return navigation.IsReadyForNavigation() && !navigation.HasNavigationQueued();
}

/// The view over the empty one, when that is the one that was opened.
Ref<Slice> OpenedSlice(const std::string& id) {
    NavigationManager& navigation = NavigationManager::Instance();
    if (navigation.HistoryStack().size() < 2 || navigation.HistoryStack()[1].ViewConfigId != id) return nullptr;
    return navigation.GetSliceManager().ActiveSlices()[1];
}

/// Whether the view still plays what it shows as it opens: the end of a run holds its buttons back until its
/// count-up, and the steps after it, are done; a video that plays once shows its replay button when it ends.
bool IsStillOpening(const Slice& slice) {
    const auto* endRun = dynamic_cast<const EndRunSlice*>(&slice);
    if (endRun && endRun->IsShowingFeedback()) return true;
    return std::ranges::any_of(slice.GetObject().GetComponentsInChildren<VideoPlayer>(),
                               [](const Ref<VideoPlayer>& video) { return video->IsPlaying() && !video->IsLooping(); });
}

/// The scroll view of the slice whose content reaches furthest beyond its viewport; null when nothing scrolls.
Ref<ScrollView> LongestList(const Slice& slice) {
    Ref<ScrollView> longest;
    float longestReach = 0;
    for (const Ref<ScrollView>& list : slice.GetObject().GetComponentsInChildren<ScrollView>()) {
        if (!list->IsActiveAndEnabled() || !list->Content()) continue;
        const RectAxis axis = list->Scrolls(kAxisY) ? kAxisY : kAxisX;
        if (!list->Scrolls(axis)) continue;
        const float reach = list->Content()->LocalRect().Size()[axis] - list->Viewport()->LocalRect().Size()[axis];
        if (reach > longestReach) {
            longestReach = reach;
            longest = list;
        }
    }
    return longest;
}

struct ViewFigures {
    std::string id;
    double openMs = 0;
    std::vector<double> scrollMs;
    double idleAllocations = 0;
};

/// Opens the view over an empty one, as `check-views` does, timing each frame from the navigation call on. Writes
/// the stacks of its idle allocations to `stacks`, when given.
std::optional<ViewFigures> Measure(Driver& driver, const std::string& id, std::FILE* stacks) {
    NavigationManager& navigation = NavigationManager::Instance();
    timedView = {};
    navigation.ClearAll();
    navigation.QueueNavigation(ViewConfigIds::UiEmptyView);
    for (int frame = 0; frame < kMostFramesToOpen && !IsSettled(); ++frame)
        TimedFrame(driver);
    TimedFrame(driver);

    ViewFigures figures{.id = id};
    timedView = id;
    const auto sample = ViewSample::All().find(id);
    navigation.QueueNavigation(id, sample != ViewSample::All().end() ? sample->second() : nullptr);
    int frames = 0;
    openingFrame = 0;
    for (; frames < kMostFramesToOpen && !IsSettled(); ++frames)
        figures.openMs = std::max(figures.openMs, TimedFrame(driver));
    for (const Ref<Slice> opening = OpenedSlice(id); frames < kMostFramesToOpen && opening && IsStillOpening(*opening);
         ++frames) {
        figures.openMs = std::max(figures.openMs, TimedFrame(driver));
    }
    for (int frame = 0; frame < kFramesAfterSettling; ++frame)
        figures.openMs = std::max(figures.openMs, TimedFrame(driver));
    openingFrame = -1;
    const Ref<Slice> slice = OpenedSlice(id);
    if (!slice) return std::nullopt;

    if (const Ref<ScrollView> list = LongestList(*slice)) {
        const RectAxis axis = list->Scrolls(kAxisY) ? kAxisY : kAxisX;
        const float start = list->NormalizedPosition()[axis];
        for (int frame = 0; frame <= 2 * kScrollFrames && list; ++frame) {
            const float travel = static_cast<float>(std::min(frame, 2 * kScrollFrames - frame)) / kScrollFrames;
            list->SetNormalizedPosition(axis, start > 0.5f ? 1 - travel : travel);
            figures.scrollMs.push_back(TimedFrame(driver));
        }
    }
    for (int frame = 0; frame < kRestFrames; ++frame)
        TimedFrame(driver);
    const std::int64_t before = allocationCount;
    if (stacks) AllocationStacks::Start();
    for (int frame = 0; frame < kIdleFrames; ++frame)
        TimedFrame(driver);
    AllocationStacks::Stop();
    figures.idleAllocations = static_cast<double>(allocationCount - before) / kIdleFrames;
    if (stacks) AllocationStacks::Write(stacks, id, kIdleFrames);
    return figures;
}

/// One full processing of the game data, as when a time slot starts or ends; the median of a few.
double ProcessingMilliseconds() {
    std::vector<double> times;
    for (int time = 0; time < kProcessings; ++time) {
        const Clocked::time_point start = Clocked::now();
        DataProcessor::ProcessData();
        times.push_back(Milliseconds(Clocked::now() - start));
    }
    return Percentile(times, 0.5);
}

void MeasureScreens(Driver& driver, CommandArguments& arguments) {
    const std::string file = arguments.Word();
    std::vector<std::string> only;
    while (!arguments.IsEmpty())
        only.push_back(arguments.Word());
    if (!NavigationManager::TryGetInstance()) throw ScriptFailure("the interface is not up yet; wait for a view first");
    // A player taps on a screen that has been drawn: the game draws every frame from its splash on, and so has made its
    // first glyphs, uploaded the atlas and had the rasteriser compile its first programs before any view opens. This
    // driver draws only from here, so the screen that the script left is drawn first, untimed; else whichever view
    // came first would pay for them.
    for (int frame = 0; frame < kRestFrames; ++frame)
        TimedFrame(driver);
    // Where each view allocates while it rests, for whoever sets this to a file.
    const char* stacksFile = std::getenv("VOVEZUR_IDLE_ALLOCATION_STACKS");
    std::FILE* stacks = stacksFile ? std::fopen(stacksFile, "w") : nullptr;
    std::vector<ViewFigures> views;
    std::vector<std::string> closed;
    // Kept to the end, since the longest wait names its view from here.
    const std::vector<std::string> authored = ViewSample::AuthoredViews();
    for (const std::string& id : authored) {
        if (!ViewSample::OpensOverTheMenu(id)) continue;
        if (!only.empty() && std::ranges::find(only, id) == only.end()) continue;
        if (std::optional<ViewFigures> figures = Measure(driver, id, stacks)) {
            views.push_back(std::move(*figures));
        } else {
            closed.push_back(id);
        }
    }
    if (stacks) std::fclose(stacks);
    timedView = {};
    if (views.empty()) throw ScriptFailure("no view stayed open");
    NavigationManager::Instance().ClearAll();
    driver.RunFrames(kRestFrames);

    const auto slowest = std::ranges::max_element(views, {}, &ViewFigures::openMs);
    const auto busiest = std::ranges::max_element(views, {}, &ViewFigures::idleAllocations);
    std::vector<double> scrolled;
    nlohmann::json lists = nlohmann::json::object();
    for (const ViewFigures& view : views) {
        if (view.scrollMs.empty()) continue;
        scrolled.insert(scrolled.end(), view.scrollMs.begin(), view.scrollMs.end());
        lists[view.id] = Percentile(view.scrollMs, 0.99);
    }
    nlohmann::json opened = nlohmann::json::object();
    nlohmann::json idle = nlohmann::json::object();
    for (const ViewFigures& view : views) {
        opened[view.id] = view.openMs;
        if (view.idleAllocations > 0) idle[view.id] = view.idleAllocations;
    }
    const nlohmann::json result = {
        {"screen_views", views.size()},
        {"screen_open_frame_ms_max", slowest->openMs},
        {"screen_slowest_view", slowest->id},
        {"screen_scroll_ms_p99", Percentile(scrolled, 0.99)},
        {"screen_scrolled_views", lists.size()},
        {"screen_idle_allocations", busiest->idleAllocations},
        {"screen_idle_worst_view", busiest->id},
        {"processing_ms", ProcessingMilliseconds()},
        {"screen_paced_wait_ms_max", longestWait.ms},
        {"screen_paced_wait_view", std::string(longestWait.view)},
        {"screen_open_ms_by_view", opened},
        {"screen_scroll_ms_p99_by_view", lists},
        {"screen_idle_allocations_by_view", idle},
        {"screen_views_that_closed", closed},
    };
    std::ofstream(file) << result.dump() << '\n';
}

const DriverCommand kMeasureScreens("measure-screens FILE [VIEW...]", &MeasureScreens);

}  // namespace
}  // namespace Brantel::Testing
