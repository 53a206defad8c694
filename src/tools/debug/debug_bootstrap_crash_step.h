#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/boot/boot_step.h"
#include "app/scenes/scene.h"

namespace Brantel::Vovezur {

/// A boot step that fails unless its sequence boots the main runner scene, to see how a failed boot looks.
class DEBUG_BootstrapCrashStep final : public LoggedBootstrapExecuteable {
public:
    static constexpr std::string_view kMessage = "Forced crash step";

    explicit DEBUG_BootstrapCrashStep(Scene scene) : _scene(scene) {}
    std::string Name() const override { return "CrashStep"; }

private:
    Task<> DoExecute() override;

    Scene _scene;
};

/// A boot step that only waits, to see how a slow boot looks.
class DEBUG_BootstrapDelayStep final : public LoggedBootstrapExecuteable {
public:
    explicit DEBUG_BootstrapDelayStep(int delayMilliseconds) : _delay(delayMilliseconds) {}
    std::string Name() const override { return "DelayStep"; }

private:
    Task<> DoExecute() override;

    int _delay;
};

}  // namespace Brantel::Vovezur
