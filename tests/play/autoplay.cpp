// `autoplay SECONDS`: the runner bot of the game's test support, playing by real swipes and taps through the driver.

#include <fmt/core.h>

#include "tests/play/driver.h"
#include "tests/play/driver_bot_input.h"
#include "tests/play/registry.h"
#include "tests/support/game/runner_bot.h"

namespace Brantel::Testing {
namespace {

void RunAutoplay(Driver& driver, CommandArguments& arguments) {
    static_assert(RunnerBot::kFramesPerSecond == Driver::kFramesPerSecond);
    const double seconds = arguments.Number();
    DriverBotInput input(driver);
    const double lived = RunnerBot(input).Play(seconds);
    if (lived < seconds) fmt::print("autoplay: the run ended after {:.1f} s\n", lived);
}

const DriverCommand kAutoplay("autoplay SECONDS", &RunAutoplay);

}  // namespace
}  // namespace Brantel::Testing
