#pragma once

#include <string>
#include <utility>

#include "app/boot/boot_step.h"
#include "platform/base/task.h"
#include "runner/track/themes/theme_loaded_info.h"

namespace Brantel::Vovezur {

/// Loads the city's theme, or the first of its fallbacks that can be loaded.
class BootstrapThemeLoading final : public LoggedBootstrapExecuteable {
public:
    explicit BootstrapThemeLoading(ThemeLoadedInfo loadInfo)
        : _loadInfo(MakeShared<ThemeLoadedInfo>(std::move(loadInfo))) {}
    /// Reads the record when it runs, so that an earlier step may still choose the city.
    explicit BootstrapThemeLoading(Shared<ThemeLoadedInfo> loadInfo) : _loadInfo(std::move(loadInfo)) {}
    std::string Name() const override { return "ThemeLoading"; }

private:
    Task<> DoExecute() override;

    Shared<ThemeLoadedInfo> _loadInfo;
};

/// Loads the scene's route and builds its first stretch.
class BootstrapRouteGeneration final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "RouteGeneration"; }

private:
    Task<> DoExecute() override;
    Task<> LoadRouteAssets();
};

class BootstrapWaitForRoute final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "WaitForRoute"; }

private:
    Task<> DoExecute() override;
};

}  // namespace Brantel::Vovezur
