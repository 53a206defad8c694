#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/boot/boot_step.h"
#include "app/scenes/scene.h"
#include "app/scenes/scene_context.h"
#include "app/scenes/scene_systems.h"
#include "platform/base/cancellation.h"
#include "runner/session/run_debug_system.h"
#include "ui/navigation/slice.h"

namespace Brantel::Vovezur {

class SimpleButton;

/// A boot step that fails unless its sequence boots the main runner scene, to see how a failed boot looks.
class DEBUG_BootstrapCrashStep final : public LoggedBootstrapExecuteable {
public:
    static constexpr std::string_view kMessage = "Forced crash step";

    explicit DEBUG_BootstrapCrashStep(Scene scene) : _scene(scene) {}
    std::string Name() const override { return "CrashStep"; }

private:
    Task<> DoExecute() override;

    Scene _scene;
};

/// A boot step that only waits, to see how a slow boot looks.
class DEBUG_BootstrapDelayStep final : public LoggedBootstrapExecuteable {
public:
    explicit DEBUG_BootstrapDelayStep(int delayMilliseconds) : _delay(delayMilliseconds) {}
    std::string Name() const override { return "DelayStep"; }

private:
    Task<> DoExecute() override;

    int _delay;
};

/// The data of the runner scene's debug system.
class MainRunDebugSystemData final : public Component {
    DESCRIBED(MainRunDebugSystemData);
};

/// The runner scene's debug system: a place to look at the run once a frame, which does nothing by default.
class MainRunDebugSystem final : public DataThemeSystem<MainRunDebugSystemData, RunDebugSystem>, public RunDebugSystem {
public:
    void UpdateRun() override { ++_framesSeen; }
    int FramesSeen() const { return _framesSeen; }

private:
    int _framesSeen = 0;
};

/// An empty test scene: it opens "ui_dummy_scene", whose back button goes to the main runner scene.
class DummySceneContext final : public SceneContext {
public:
    static constexpr std::string_view kView = "ui_dummy_scene";

private:
    DESCRIBED(DummySceneContext);

    Shared<const IBootstrapStage> CreateBootstrapSequence() override;
};

class DummySceneSlice final : public Slice {
private:
    DESCRIBED(DummySceneSlice);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnBack();

    Ref<SimpleButton> _backButton;
    Ref<SimpleButton> _addressablesButton;
};

/// A test scene that starts the ad system for a made-up player and logs the test-lab results once the network has
/// started and an interstitial and a rewarded ad are ready.
class AdsTestingInitializer final : public Component {
public:
    static constexpr std::string_view kInterstitialPlacement = "ReturnToMain";
    static constexpr std::string_view kRewardedPlacement = "ReviveWithAd";

    bool AllReady() const { return _sdkInitialized && _interstitialReady && _interstitialLoaded && _rewardedReady; }

private:
    DESCRIBED(AdsTestingInitializer);

    void OnStart() override;
    void OnDestroyed() override;
    void OnReady();

    bool _sdkInitialized = false;
    bool _interstitialReady = false;
    bool _interstitialLoaded = false;
    bool _rewardedReady = false;
    std::optional<CancellationTokenSource> _tokenSource;
};

/// Checks that the resumable random generator, started again from a seed and a count of draws, goes on as the first.
struct MTRandomGenTest {
    static std::string TestIncrement();
};

}  // namespace Brantel::Vovezur

namespace Brantel::DebugConsole {

/// The bridge to an in-game debug console, which this game does not have: it is there for code that asks.
class DebugConsoleBridge {
public:
    using GameInfo = std::vector<std::pair<std::string, std::string>>;

    static DebugConsoleBridge& Instance();
    static std::function<GameInfo()> GameInfoProvider;
    static constexpr bool IsConsoleVisible() { return false; }

    void Initialize() {}
    void InitializeForEditor() {}
};

/// Makes sure that the bridge exists.
class DebugConsoleInitializer final : public Component {
    DESCRIBED(DebugConsoleInitializer);
    void OnCreated() override { DebugConsoleBridge::Instance(); }
};

struct DebugConsoleConstants {
    static constexpr std::string_view DebugConsoleName = "DebugConsole";
    static constexpr std::string_view DebugConsoleTemplateName = "DebugConsole.template.json";
    static constexpr std::string_view DebugConsoleTemplateResourcePath = "GeneratedBuildResources/DebugConsole";
    static constexpr std::string_view DebugConsoleTemplatePackagePath = "debugconsole/DebugConsole.template.json";
};

enum class SelectedTouchDetector {
    NONE = 0,
    TWO_FINGER_SWIPE_DOWN = 1,
    THREE_FINGERS_HELD = 2,
    SINGLE_FINGER_HELD = 3
};

/// "Small collection of debug console settings you can override."
struct DebugConsoleSettings {
    bool AutoSetGameVersion = true;
    bool EnableInEditor = true;
    std::string GameVersion;
    std::string OpenAndCloseKeys = "~\\`|\u00a7\u00b1";
    bool ShowOnException = true;
    SelectedTouchDetector TouchDetector = SelectedTouchDetector::THREE_FINGERS_HELD;
    float MobileScaleFactorPortrait = 0.8f;
    float MobileScaleFactorLandscape = 1;
    bool ShowSeparateExceptionButton = true;
    bool ShowSeparateAssertButton = true;
};

}  // namespace Brantel::DebugConsole

namespace Brantel::DebugConsole::CommandHandlerSystem {
class ParamInfo {};
}  // namespace Brantel::DebugConsole::CommandHandlerSystem
