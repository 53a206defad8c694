#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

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
