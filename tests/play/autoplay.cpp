// `autoplay SECONDS`: the runner bot of the game's test support, playing by real swipes and taps through the driver.

#include <fmt/core.h>

#include "tests/play/driver.h"
#include "tests/play/player.h"
#include "tests/play/registry.h"
#include "tests/support/game/runner_bot.h"

namespace Brantel::Testing {
namespace {

/// The bot's moves as a player's, through the window's queue.
class DriverBotInput : public BotInput {
public:
    explicit DriverBotInput(Driver& driver) : _driver(driver), _player(driver) {}

    void Frame() override { _driver.RunFrames(); }
    void Press(glm::vec2 position) override { _player.Press(position); }
    void Release(glm::vec2 position) override { _player.Release(position); }
    void Stroke(glm::vec2 from, glm::vec2 to, int frames) override { _player.Stroke(from, to, frames); }

private:
    Driver& _driver;
    Player _player;
};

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
