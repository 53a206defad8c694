#pragma once

#include <glm/glm.hpp>

namespace Brantel {

/// Pixels along each edge of the screen that a notch or a system bar hides.
struct ScreenInsets {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

/// In pixels from the bottom-left corner.
struct ScreenArea {
    glm::vec2 min{};
    glm::vec2 max{};

    bool operator==(const ScreenArea&) const = default;
};

enum class ScreenOrientation { Portrait, Landscape };

/// The surface that the game is shown on, whether or not there is a window. Main thread only.
namespace Screen {

constexpr glm::ivec2 kDefaultSize{540, 960};

/// In pixels, and never less than one. It changes only between frames.
glm::ivec2 Size();
int Width();
int Height();
ScreenArea SafeArea();
ScreenOrientation Orientation();
float Dpi();
int RefreshRate();

/// Frames a second that the application does not exceed; zero or less for the display's own rate.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// Whether a frame waits for the display. On by default.
bool IsVSyncEnabled();
void SetVSyncEnabled(bool enabled);
/// Seconds of no input before the display may dim or start its screensaver; `kNeverSleep` keeps it awake while the
/// game runs. The system's own setting at first.
constexpr int kNeverSleep = -1;
constexpr int kSystemSetting = -2;
int SleepTimeout();
void SetSleepTimeout(int seconds);

/// For the window and for tests.
void SetSize(glm::ivec2 size);
void SetInsets(ScreenInsets insets);
void SetDisplay(float dpi, int refreshRate);
void Reset();

}  // namespace Screen

}  // namespace Brantel
