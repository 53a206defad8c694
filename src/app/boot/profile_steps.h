#pragma once

#include "app/boot/background_step.h"

namespace Brantel::Vovezur {

class BootstrapFirePlayerProfileLoad final : public BootstrapBackgroundStep {
public:
    std::string Name() const override { return "PlayerProfile"; }

private:
    Task<> DoWork() override;
};

/// Waits for the profile and the game data, and then lets the pools fill.
class BootstrapSynchronization final : public LoggedBootstrapExecuteable {
public:
    explicit BootstrapSynchronization(Shared<BootstrapBackgroundStep> profileLoad)
        : _profileLoad(std::move(profileLoad)) {}

    std::string Name() const override { return "Synchronization"; }

private:
    Task<> DoExecute() override;

    Shared<BootstrapBackgroundStep> _profileLoad;
};

/// Initialises the managers, and makes the loaded profile the current one. A cancellation of that work completes it.
class BootstrapFinishProfile final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "FinishProfile"; }

private:
    Task<> DoExecute() override;
};

/// Has the identity saved. The pile of boxes waits for the characters' list.
class BootstrapSanitizeProfile final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "SanitizeProfile"; }

private:
    Task<> DoExecute() override;
};

/// Hands the profile to the managers, and pays out a run that was cut short.
class BootstrapNotifyProfileLoaded final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "NotifyProfileLoaded"; }

private:
    Task<> DoExecute() override;
};

/// Lists the characters and the boards, once every feature has added its sources, and then opens a pile of loot boxes
/// unseen.
class BootstrapBuildManagerData final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "BuildManagerData"; }

private:
    Task<> DoExecute() override;
};

}  // namespace Brantel::Vovezur
