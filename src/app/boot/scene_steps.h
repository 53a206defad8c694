#pragma once

#include "app/boot/background_step.h"
#include "app/scenes/scene.h"

namespace Brantel {
enum class EventId;
}

namespace Brantel::Vovezur {

class SceneData;

/// Holds the boot of a withdrawn version for good, behind the app-update scene.
class BootstrapCheckAppUpdate final : public BootstrapAssetsWaitStep {
public:
    using BootstrapAssetsWaitStep::BootstrapAssetsWaitStep;
    std::string Name() const override { return "CheckAppUpdate"; }

private:
    Task<> DoExecute() override;
};

/// Starts a scene's load early. A failure shows when the scene is activated.
class BootstrapFireLoadSceneAsync final : public BootstrapBackgroundStep {
public:
    explicit BootstrapFireLoadSceneAsync(Scene scene) : _scene(scene) {}
    std::string Name() const override { return fmt::format("FireLoadSceneAsync ({0})", SceneName(_scene)); }

private:
    Task<> DoWork() override;

    Scene _scene;
};

/// Waits for a scene's load and runs its boot.
class BootstrapSceneActivation final : public LoggedBootstrapExecuteable {
public:
    /// Asked only when the step runs.
    using DataSource = std::function<Shared<SceneData>()>;

    /// `token` is handed to the scene's own boot: the boot loader's, or that of the scene change.
    BootstrapSceneActivation(Scene scene, bool makeCurrent, CancellationToken token)
        : _scene(scene), _makeCurrent(makeCurrent), _token(std::move(token)) {}
    BootstrapSceneActivation(Scene scene, bool makeCurrent, CancellationToken token, Shared<SceneData> data)
        : _scene(scene), _makeCurrent(makeCurrent), _token(std::move(token)), _data(std::move(data)) {}
    BootstrapSceneActivation(Scene scene, bool makeCurrent, CancellationToken token, DataSource dataSource)
        : _scene(scene), _makeCurrent(makeCurrent), _token(std::move(token)), _dataSource(std::move(dataSource)) {}

    std::string Name() const override { return fmt::format("SceneActivation ({0})", SceneName(_scene)); }

private:
    Task<> DoExecute() override;

    Scene _scene;
    bool _makeCurrent;
    CancellationToken _token;
    /// The data itself wins over its source.
    Shared<SceneData> _data;
    DataSource _dataSource;
};

class BootstrapEventDispatch final : public LoggedBootstrapExecuteable {
public:
    explicit BootstrapEventDispatch(EventId id) : _id(id) {}
    std::string Name() const override { return "EventDispatch"; }

private:
    Task<> DoExecute() override;

    EventId _id;
};

}  // namespace Brantel::Vovezur
