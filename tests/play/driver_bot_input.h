/*
 * Adapts the driver to the bot's input interface: frames go straight to the driver, and touches to
 * a player built on that same driver.
 */
#pragma once

#include "tests/play/driver.h"
#include "tests/play/player.h"
#include "tests/support/game/runner_bot.h"

namespace Brantel::Testing {

/// The runner bot's moves as a player's, through the window's queue.
class DriverBotInput : public BotInput {
public:
    explicit DriverBotInput(Driver& driver) : _driver(driver), _player(driver) {}

    void Frame() override { _driver.RunFrames(); }
    void Press(glm::vec2 position) override { _player.Press(position); }
    void Release(glm::vec2 position) override { _player.Release(position); }
    void Stroke(glm::vec2 from, glm::vec2 to, int frames) override { _player.Stroke(from, to, frames); }

private:
    // Held by reference, so the driver must outlive this object.
    Driver& _driver;
    Player _player;
};

}  // namespace Brantel::Testing
