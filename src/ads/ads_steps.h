#pragma once

#include "app/boot/boot_step.h"

namespace Brantel::Vovezur {

/// Starts the ads library with the player as the ads see them: id, runs, age, purchases, consent and account age, and
/// the child configuration where the content service forces it. The game's sound is muted while an ad is open.
class BootstrapAdManager final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "AdManager"; }

private:
    Task<> DoExecute() override;
};

}  // namespace Brantel::Vovezur
