// Commands that steer the script and the passing of time.

#include <algorithm>

#include "platform/render/graphics.h"
#include "platform/scene/world.h"
#include "tests/play/driver.h"

namespace Brantel::Testing {
namespace {

void RunFrames(Driver& driver, CommandArguments& arguments) {
    driver.RunFrames(arguments.Integer());
}

// The clock jumps in one step, with no frames in between. In a running game one frame follows to
// let the game see the new time, so "advance-clock 10" moves the clock by 10 s and a sixtieth.
void AdvanceClock(Driver& driver, CommandArguments& arguments) {
    driver.GameClock().AdvanceSeconds(arguments.Number());
    if (driver.IsGameRunning()) driver.RunFrames();
}

void SetWaitLimit(Driver& driver, CommandArguments& arguments) {
    driver.SetWaitLimit(arguments.Number());
}

void WaitForView(Driver& driver, CommandArguments& arguments) {
    const std::string id = arguments.Word();
    // Capturing by reference is fine here, since WaitUntil calls the condition only before it
    // returns. The open views are collected anew at each test.
    driver.WaitUntil([&]() -> std::optional<std::string> {
        if (std::ranges::count(OpenViews::Collect(), id) > 0) return std::nullopt;
        return "the view is not open";
    });
}

void LoadScene(Driver& driver, CommandArguments& arguments) {
    const std::string key = arguments.Word();
    // As the first command, this makes KEY the game's first scene in place of the boot scene.
    if (!driver.IsGameRunning()) return driver.StartGame(key);
    World::LoadScene(key);
    driver.RunFrames();
}

void Include(Driver& driver, CommandArguments& arguments) {
    driver.Commands().Include(arguments.Text());
}

void AllowError(Driver& driver, CommandArguments& arguments) {
    driver.Errors().Allow(arguments.Text());
}

void ExpectError(Driver& driver, CommandArguments& arguments) {
    driver.Errors().Expect(arguments.Text());
}

// Only sets a flag; Play leaves its loop before it takes the next line.
void Restart(Driver& driver, CommandArguments&) {
    driver.RequestRestart();
}

void TakeScreenshot(Driver&, CommandArguments& arguments) {
    // Made absolute so that a bare name such as "shot.png" has a parent folder to create.
    const std::filesystem::path file = std::filesystem::absolute(arguments.Text());
    std::filesystem::create_directories(file.parent_path());
    Graphics::Capture().SavePng(file);
}

const DriverCommand kFrames("frames N", &RunFrames);
// With Needs::Nothing, RunCommand does not start the game first. That lets a script set the clock
// or declare errors before the start, and lets load-scene choose the first scene.
const DriverCommand kAdvanceClock("advance-clock SECONDS", &AdvanceClock, Needs::Nothing);
const DriverCommand kWaitLimit("wait-limit SECONDS", &SetWaitLimit, Needs::Nothing);
const DriverCommand kWaitView("wait-view ID", &WaitForView);
const DriverCommand kLoadScene("load-scene KEY", &LoadScene, Needs::Nothing);
const DriverCommand kInclude("include FILE", &Include, Needs::Nothing);
const DriverCommand kExpectError("expect-error TEXT", &ExpectError, Needs::Nothing);
const DriverCommand kAllowError("allow-error TEXT", &AllowError, Needs::Nothing);
const DriverCommand kRestart("restart", &Restart);
const DriverCommand kScreenshot("screenshot FILE", &TakeScreenshot);

}  // namespace
}  // namespace Brantel::Testing
