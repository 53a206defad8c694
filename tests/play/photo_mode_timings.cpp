// Times photo mode's screens as a player reaches them, by real taps in its own scene, where the views that open over
// the menu alone cannot be: every frame drawn, from the tap until the view is on top, settled, and a moment after.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/graphics.h"
#include "tests/play/driver.h"
#include "tests/play/interface_commands.h"
#include "tests/play/registry.h"
#include "tests/play/script.h"
#include "tests/support/offscreen_gl.h"

namespace Brantel::Testing {
namespace {

using Clocked = std::chrono::steady_clock;

constexpr int kMostFramesToOpen = 600;
/// After the view is on top, for the pictures that it asks for and its own animations.
constexpr int kFramesAfterSettling = 30;

struct Timing {
    double openMs = 0;
    std::vector<double> frames;
};

std::map<std::string, Timing>& Timings() {
    static std::map<std::string, Timing> timings;
    return timings;
}

double TimedFrame(Driver& driver) {
    const Clocked::time_point start = Clocked::now();
    driver.RunFrames();
    Graphics::RenderFrame();
    OffscreenGl::Finish();
    return std::chrono::duration<double, std::milli>(Clocked::now() - start).count();
}

bool IsOnTop(const std::string& view) {
    const std::vector<std::string> views = OpenViews::Collect();
    return !views.empty() && views.front() == view;
}

/// Records the slowest frame until VIEW has opened and settled, under LABEL or else the view's id.
void TimeUntilOpen(Driver& driver, const std::string& view, std::string label) {
    Timing timing;
    for (int frame = 0; frame < kMostFramesToOpen && !IsOnTop(view); ++frame)
        timing.frames.push_back(TimedFrame(driver));
    if (!IsOnTop(view)) throw ScriptFailure(view + " did not open");
    for (int after = 0; after < kFramesAfterSettling; ++after)
        timing.frames.push_back(TimedFrame(driver));
    timing.openMs = *std::ranges::max_element(timing.frames);
    Timings()[label.empty() ? view : std::move(label)] = std::move(timing);
}

/// `timed-tap NAME VIEW [LABEL]`: taps NAME, then times the frames until VIEW is open.
void TimedTap(Driver& driver, CommandArguments& arguments) {
    const std::string name = arguments.Word();
    const std::string view = arguments.Word();
    std::string label = arguments.IsEmpty() ? std::string() : arguments.Word();
    TapObject(driver, name);
    TimeUntilOpen(driver, view, std::move(label));
}

/// `timed-wait VIEW [LABEL]`: times the frames until VIEW, which the game opens by itself, is open.
void TimedWait(Driver& driver, CommandArguments& arguments) {
    const std::string view = arguments.Word();
    TimeUntilOpen(driver, view, arguments.IsEmpty() ? std::string() : arguments.Word());
}

/// `save-timings FILE`: the slowest frame of each view timed so far, and every frame, as JSON.
void SaveTimings(Driver&, CommandArguments& arguments) {
    nlohmann::json opened = nlohmann::json::object();
    nlohmann::json frames = nlohmann::json::object();
    for (const auto& [view, timing] : Timings()) {
        opened[view] = timing.openMs;
        frames[view] = timing.frames;
    }
    std::ofstream(arguments.Word())
        << nlohmann::json{{"open_frame_ms_max_by_view", opened}, {"frames_ms", frames}}.dump() << '\n';
}

const DriverCommand kTimedTap("timed-tap NAME VIEW [LABEL]", &TimedTap);
const DriverCommand kTimedWait("timed-wait VIEW [LABEL]", &TimedWait);
const DriverCommand kSaveTimings("save-timings FILE", &SaveTimings);

}  // namespace
}  // namespace Brantel::Testing
