#pragma once

#include "app/boot/boot_step.h"

namespace Brantel::Vovezur {

class BootstrapWaitForCharacterSystem final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "WaitForCharacterSystem"; }

private:
    Task<> DoExecute() override;
};

/// Points the main camera at the runner, and dresses the runner.
class BootstrapCharacterLoading final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "CharacterLoading"; }

private:
    Task<> DoExecute() override;
};

}  // namespace Brantel::Vovezur
