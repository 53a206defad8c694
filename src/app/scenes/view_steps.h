#pragma once

#include "app/boot/boot_step.h"

namespace Brantel::Vovezur {

class DefaultViewSceneInfo;
class MainMenuViewInfo;
class SceneLoadFailedInfo;

/// Opens a view at once, unless its id is empty, and waits until no view is queued.
class BootstrapShowUI : public LoggedBootstrapExecuteable {
public:
    explicit BootstrapShowUI(std::string_view viewConfigId) : _viewConfigId(viewConfigId) {}
    std::string Name() const override { return "ShowUi(" + _viewConfigId + ")"; }

protected:
    Task<> DoExecute() override;

private:
    std::string _viewConfigId;
};

/// Opens the scene's main menu, and the default view over it if there is one.
class BootstrapShowMainMenu final : public BootstrapShowUI {
public:
    BootstrapShowMainMenu(Shared<MainMenuViewInfo> mainMenuViewInfo, const Shared<DefaultViewSceneInfo>& defaultView);
    std::string Name() const override { return "ShowMainMenu"; }

private:
    Task<> DoExecute() override;

    Shared<MainMenuViewInfo> _mainMenuViewInfo;
};

/// Does nothing without a record.
class BootstrapTryShowFailedLoadFeedback final : public LoggedBootstrapExecuteable {
public:
    explicit BootstrapTryShowFailedLoadFeedback(Shared<SceneLoadFailedInfo> info) : _info(std::move(info)) {}
    std::string Name() const override { return "TryShowFailedLoadFeedback"; }

private:
    Task<> DoExecute() override;

    Shared<SceneLoadFailedInfo> _info;
};

}  // namespace Brantel::Vovezur
