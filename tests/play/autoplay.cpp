// `autoplay SECONDS [until KEY [OP] VALUE]`: the runner bot of the game's test support, playing by real swipes and taps
// through the driver; with `until`, it stops as soon as the state holds as `expect-state` would test it.

#include <functional>

#include <fmt/core.h>

#include "tests/play/driver.h"
#include "tests/play/driver_bot_input.h"
#include "tests/play/registry.h"
#include "tests/play/script.h"
#include "tests/support/game/runner_bot.h"

namespace Brantel::Testing {
namespace {

void RunAutoplay(Driver& driver, CommandArguments& arguments) {
    static_assert(RunnerBot::kFramesPerSecond == Driver::kFramesPerSecond);
    const double seconds = arguments.Number();
    std::function<bool()> done;
    bool held = false;
    if (!arguments.IsEmpty()) {
        if (arguments.Word() != "until") throw ScriptFailure("autoplay: expected until KEY [OP] VALUE");
        done = [&driver, &held, condition = arguments.Text()] {
            CommandArguments expectation(condition);
            try {
                DriverCommand::All().at("expect-state")->Run(driver, expectation);
                held = true;
                return true;
            } catch (const ScriptFailure&) {
                return false;
            }
        };
    }
    DriverBotInput input(driver);
    const double lived = RunnerBot(input).Play(seconds, done);
    if (held) {
        fmt::print("autoplay: the state held after {:.1f} s\n", lived);
    } else if (lived < seconds) {
        fmt::print("autoplay: the run ended after {:.1f} s\n", lived);
    }
}

const DriverCommand kAutoplay("autoplay SECONDS [until KEY [OP] VALUE]", &RunAutoplay);

}  // namespace
}  // namespace Brantel::Testing
