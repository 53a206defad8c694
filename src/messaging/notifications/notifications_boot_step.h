#pragma once

#include <string>

#include "app/boot/boot_step.h"

namespace Brantel::Vovezur {

/// Asks for the notification permission once, while it was never decided, from the session count that the device
/// notifications require. It waits for the player's answer, and never fails the boot.
class BootstrapInitializeNotifications final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "InitializeNotifications"; }

private:
    Task<> DoExecute() override;
};

}  // namespace Brantel::Vovezur
