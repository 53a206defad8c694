#pragma once

#include "app/boot/boot_step.h"
#include "app/scenes/scene.h"
#include "platform/base/ref.h"

namespace Brantel {
class SceneObject;
}

namespace Brantel::Vovezur {

class SystemDataContainer;

/// Gives each system of a scene its data.
class BootstrapSystemInitialize final : public LoggedBootstrapExecuteable {
public:
    /// Systems that are no longer registered are skipped, here and in the next step.
    static void Run(const std::vector<int>& systemIds, Ref<SystemDataContainer> dataContainer);

    BootstrapSystemInitialize(std::vector<int> systemIds, Ref<SystemDataContainer> dataContainer, Scene scene)
        : _systemIds(std::move(systemIds)), _dataContainer(dataContainer), _sceneEnum(scene) {}

    std::string Name() const override { return fmt::format("SystemInitialize({0})", SceneName(_sceneEnum)); }

private:
    Task<> DoExecute() override;

    std::vector<int> _systemIds;
    Ref<SystemDataContainer> _dataContainer;
    Scene _sceneEnum;
};

/// Sets each system of a scene up.
class BootstrapSystemSetup final : public LoggedBootstrapExecuteable {
public:
    static void Run(const std::vector<int>& systemIds);

    BootstrapSystemSetup(std::vector<int> systemIds, Scene scene)
        : _systemIds(std::move(systemIds)), _sceneEnum(scene) {}

    std::string Name() const override { return fmt::format("SystemSetup({0})", SceneName(_sceneEnum)); }

private:
    Task<> DoExecute() override;

    std::vector<int> _systemIds;
    Scene _sceneEnum;
};

/// Switches a scene's container on.
class BootstrapActivateSceneObject final : public LoggedBootstrapExecuteable {
public:
    BootstrapActivateSceneObject(Scene scene, Ref<SceneObject> object) : _object(object), _sceneId(scene) {}

    std::string Name() const override { return "ActivateSceneObject"; }

private:
    Task<> DoExecute() override;

    Ref<SceneObject> _object;
    Scene _sceneId;
};

}  // namespace Brantel::Vovezur
