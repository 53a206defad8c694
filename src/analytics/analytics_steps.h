#pragma once

#include "app/boot/boot_step.h"

namespace Brantel::Vovezur {

/// Posts the collectibles inventory once for each collectibles iteration of the game data.
class BootstrapTryLogCollectiblesInfo final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "TryLogCollectiblesInfo"; }

private:
    Task<> DoExecute() override;
};

/// Asks for the advertising identifier; the answer comes in its own time.
class BootstrapRequestIDFA final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "RequestIDFA"; }

private:
    Task<> DoExecute() override;
};

/// Starts attribution with the profile's id and the player's consent.
class BootstrapUserAttribution final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "UserAttribution"; }

private:
    Task<> DoExecute() override;
};

/// Tells the audience whether the player has paid.
class BootstrapSetAudiencePaymentInformation final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "SetAudienceUserInformation"; }

private:
    Task<> DoExecute() override;
};

}  // namespace Brantel::Vovezur
