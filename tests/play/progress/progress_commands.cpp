// `play-runs N SECONDS`: N runs from the menu, each played by the runner bot for up to SECONDS and then left by real
// input, through whatever the run's end shows (a revive offer, a new best, boxes, the missions overlay, a first-time
// popup), back to the menu.

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "runner/session/core_runner_manager.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"
#include "tests/play/script.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// Runs another command of the driver, as a script line would.
void Run(Driver& driver, const std::string& line) {
    const std::string name = line.substr(0, line.find(' '));
    CommandArguments arguments(line.size() > name.size() ? std::string_view(line).substr(name.size() + 1) : "");
    DriverCommand::All().at(name)->Run(driver, arguments);
}

std::string TopView() {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    return navigation ? navigation->CurrentViewId() : std::string{};
}

/// Whether a first-time popup is the view on top, over whatever the navigation shows, once the views have settled.
bool FirstTimePopupUp(Driver& driver) {
    Run(driver, "wait-state views.settled true");
    const std::vector<std::string> views = OpenViews::Collect();
    return !views.empty() && views.front().starts_with("ui_ftue_");
}

/// Waits for the end screen to count its score; false when a first-time popup comes up meanwhile.
bool EndScreenDoneCounting(Driver& driver) {
    constexpr int kFrameLimit = 60 * 60;
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        if (ReadState("endRun.counting") != true) return true;
        const std::vector<std::string> views = OpenViews::Collect();
        if (!views.empty() && views.front().starts_with("ui_ftue_")) return false;
        driver.RunFrames();
    }
    throw ScriptFailure("play-runs: the end screen went on counting");
}

void BackToTheMenu(Driver& driver) {
    constexpr int kMaxSteps = 40;
    for (int step = 0; step < kMaxSteps; ++step) {
        Run(driver, "wait-state views.settled true");
        if (FirstTimePopupUp(driver)) {
            Run(driver, "tap closeButton");
            driver.RunFrames(30);
            continue;
        }
        const std::string view = TopView();
        // Back at the menu an interstitial may come up over it; a player waits for its close button.
        if (!ReadState("ads.onScreen").is_null()) {
            Run(driver, "tap adCloseButton");
            driver.RunFrames(30);
            continue;
        }
        if (view == "ui_main_menu_view") return;
        if (view == "ui_run_view" || view == "ui_run_view_hints") {
            Run(driver, "key escape");
        } else if (view == "ui_pause_view") {
            Run(driver, "tap quitButton");
            Run(driver, "tap negativeButton");
        } else if (view == "ui_run_revive_view") {
            driver.RunFrames(90);
            if (FirstTimePopupUp(driver)) continue;
            Run(driver, "tap outside");
        } else if (view == "ui_new_high_score_view") {
            Run(driver, "wait-text Tap to go on");
            Run(driver, "tap tapArea");
        } else if (view == "ui_general_reward_view") {
            Run(driver, "open-boxes");
        } else if (view == "ui_missions_overlay_view") {
            driver.RunFrames(120);
            if (FirstTimePopupUp(driver)) continue;
            Run(driver, "tap closeButton");
        } else if (view == "ui_end_run_view") {
            // The end screen counts its score first, and a first-time popup may come up over it meanwhile.
            if (!EndScreenDoneCounting(driver)) continue;
            driver.RunFrames(60);
            if (FirstTimePopupUp(driver)) continue;
            Run(driver, "tap homeButton");
        } else {
            Run(driver, "key escape");
        }
        driver.RunFrames(30);
    }
    throw std::runtime_error("play-runs: the menu did not come back; the top view is " + TopView());
}

void PlayRuns(Driver& driver, CommandArguments& arguments) {
    const int runs = arguments.Integer();
    const std::string seconds = arguments.Word();
    for (int run = 0; run < runs; ++run) {
        Run(driver, "tap playButton");
        Run(driver, "wait-state runnerState Playing");
        Run(driver, "autoplay " + seconds);
        BackToTheMenu(driver);
    }
}

const DriverCommand kPlayRuns("play-runs N SECONDS", &PlayRuns);

}  // namespace
}  // namespace Brantel::Testing
