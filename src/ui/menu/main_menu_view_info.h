#pragma once

#include <string>

#include "app/scenes/scene_data.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// Chooses which of the main menus a scene opens.
class MainMenuViewProvider {
public:
    virtual ~MainMenuViewProvider() = default;
    virtual std::string GetView() const = 0;
};

/// The menu that a running tutorial asks for, or else the regular one.
class DefaultMainMenuViewProvider final : public MainMenuViewProvider {
public:
    std::string GetView() const override;
};

/// The menu of a challenge's city.
class ChallengeMainMenuViewProvider final : public MainMenuViewProvider {
public:
    std::string GetView() const override;
};

/// Travels with a scene's data, and opens its main menu.
class MainMenuViewInfo final : public DefaultSceneInfo {
public:
    explicit MainMenuViewInfo(Shared<MainMenuViewProvider> provider) : _provider(std::move(provider)) {}

    static Shared<MainMenuViewInfo> AsDefault();
    static Shared<MainMenuViewInfo> AsChallenge();

    /// Closes every view first.
    void Load() const;

private:
    Shared<MainMenuViewProvider> _provider;
};

}  // namespace Brantel::Vovezur
