#pragma once

#include "app/boot/boot_step.h"

namespace Brantel::Vovezur {

/// Builds the run's board power, and has random boards ready for the mystery power-ups.
class BootstrapHoverboardLoading final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "HoverboardLoading"; }

private:
    Task<> DoExecute() override;
};

}  // namespace Brantel::Vovezur
