#pragma once

#include "app/boot/boot_step.h"

namespace Brantel::Vovezur {

/// Loads the client manifest, and points the backend's clients at the address in it.
class BootstrapDaraverDefaultManifest final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "DaraverDefaultManifest"; }

private:
    Task<> DoExecute() override;
};

class BootstrapAbTestingSetup final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "AbTestingSetup"; }

private:
    Task<> DoExecute() override;
};

/// Loads the manifest of the player's experiment, if they are in one.
class BootstrapDaraverExperiment final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "DaraverExperiment"; }

private:
    Task<> DoExecute() override;
};

/// Only starts the load; `BootstrapSynchronization` waits for it.
class BootstrapFireGameDataLoading final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "FireGameDataLoading"; }

private:
    Task<> DoExecute() override;
};

}  // namespace Brantel::Vovezur
