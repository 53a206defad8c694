#pragma once

#include <string>

#include "app/boot/boot_step.h"

namespace Brantel::Vovezur {

/// Sends the scores that earlier sessions could not, such as those of runs made while the service was down.
class BootstrapSubmitPendingScores final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "SubmitPendingScores"; }

private:
    Task<> DoExecute() override;
};

}  // namespace Brantel::Vovezur
