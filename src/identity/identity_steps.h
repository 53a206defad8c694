#pragma once

#include "app/boot/boot_step.h"

namespace Brantel::Vovezur {

/// Loads or registers the account, and refreshes a token that is about to expire.
class BootstrapAuthInitialization final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "AuthInitialization"; }

private:
    Task<> DoExecute() override;
};

/// Restores the sign-in sessions that survive from an earlier run.
class BootstrapInitializeSocialProviders final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "InitializeSocialProviders"; }

private:
    Task<> DoExecute() override;
};

/// Does the one refresh that the profile may ask for. It never fails.
class BootstrapTryRefreshAuthToken final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "TryRefreshAuthToken"; }

private:
    Task<> DoExecute() override;
};

/// Fetches, side by side, all that the backend holds for the account.
class BootstrapFetchServerData final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "FetchServerData"; }

private:
    Task<> DoExecute() override;
};

}  // namespace Brantel::Vovezur
