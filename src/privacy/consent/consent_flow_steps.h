#pragma once

#include "app/boot/boot_step.h"

namespace Brantel {
class CancellationTokenSource;
}

namespace Brantel::Vovezur {

class BootstrapBackgroundStep;

/// Adds the boot's consent steps: load the consent data, and ask for the age and the consent when they are needed.
void AddConsentFlowSteps(BootstrapListBuilder& list, const Shared<BootstrapBackgroundStep>& contentLoad,
                         const CancellationTokenSource& cancellation);

/// Passes the player's age on to the audience properties once the flow is over.
class BootstrapSetSessionDataInformation final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "SetSessionDataInformation"; }

private:
    Task<> DoExecute() override;
};

}  // namespace Brantel::Vovezur
