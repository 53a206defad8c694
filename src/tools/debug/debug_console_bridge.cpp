/*
 * Defines the bridge's two static parts and describes the console types by name. The bridge does
 * no work of its own, so the settings described here have no effect through it.
 */
#include "tools/debug/debug_console_bridge.h"

#include "libs/core/settings/settings.h"
#include "platform/base/describe.h"

namespace Brantel::DebugConsole {

std::function<DebugConsoleBridge::GameInfo()> DebugConsoleBridge::GameInfoProvider;

// The instance is built on the first call, so code that runs during static initialisation can
// already ask for it.
DebugConsoleBridge& DebugConsoleBridge::Instance() {
    static DebugConsoleBridge instance;
    return instance;
}

DESCRIBE(DebugConsoleInitializer) {}
DESCRIBE_ENUM(SelectedTouchDetector, NONE, TWO_FINGER_SWIPE_DOWN, THREE_FINGERS_HELD, SINGLE_FINGER_HELD);
// The default attributes repeat the header's member initialisers as text: change both together.
DESCRIBE(DebugConsoleSettings) {
    ATTRIBUTE(SettingsAttribute("debug-console-settings"));
    ATTRIBUTE(
        SettingsPresentationAttribute("Debug Console", "Small collection of debug console settings you can override."));
    FIELD(AutoSetGameVersion, SettingsDefaultAttribute("true"));
    FIELD(EnableInEditor, SettingsDefaultAttribute("true"));
    FIELD(GameVersion);
    FIELD(OpenAndCloseKeys);
    FIELD(ShowOnException, SettingsDefaultAttribute("true"));
    FIELD(TouchDetector, SettingsDefaultAttribute("THREE_FINGERS_HELD"));
    FIELD(MobileScaleFactorPortrait, SettingsDefaultAttribute("0.8"));
    FIELD(MobileScaleFactorLandscape, SettingsDefaultAttribute("1"));
    FIELD(ShowSeparateExceptionButton, SettingsDefaultAttribute("true"));
    FIELD(ShowSeparateAssertButton, SettingsDefaultAttribute("true"));
}

}  // namespace Brantel::DebugConsole
