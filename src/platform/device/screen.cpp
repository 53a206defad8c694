/*
 * Keeps the screen's measurements and display settings in one static state, which the functions
 * read and write directly without a lock. Storing a setting has no further effect here.
 */
#include "platform/device/screen.h"

namespace Brantel::Screen {
namespace {

struct ScreenState {
    glm::ivec2 size = kDefaultSize;
    ScreenInsets insets;
    float dpi = 96;
    int refreshRate = 60;
    int targetFrameRate = 0;
    bool vSync = true;
    int sleepTimeout = kSystemSetting;
};

constinit ScreenState state;

}  // namespace

glm::ivec2 Size() {
    return state.size;
}

int Width() {
    return state.size.x;
}

int Height() {
    return state.size.y;
}

ScreenArea SafeArea() {
    const glm::ivec2 min = glm::min(glm::ivec2(state.insets.left, state.insets.bottom), state.size);
    // Insets larger than the screen give an empty area, not an inverted one: with a width of 540
    // and a left inset of 600, both edges are at 540.
    const glm::ivec2 max = glm::max(state.size - glm::ivec2(state.insets.right, state.insets.top), min);
    return {min, max};
}

ScreenOrientation Orientation() {
    // A square screen counts as portrait.
    return Width() > Height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

float Dpi() {
    return state.dpi;
}

int RefreshRate() {
    return state.refreshRate;
}

int TargetFrameRate() {
    return state.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}

bool IsVSyncEnabled() {
    return state.vSync;
}

void SetVSyncEnabled(bool enabled) {
    state.vSync = enabled;
}

void SetSize(glm::ivec2 size) {
    // Keeps both sides at 1 or more, even for a window that reports 0.
    state.size = glm::max(size, glm::ivec2(1));
}

void SetInsets(ScreenInsets insets) {
    state.insets = insets;
}

void SetDisplay(float dpi, int refreshRate) {
    // A display that reports zero or less leaves the previous value in place.
    if (dpi > 0) state.dpi = dpi;
    if (refreshRate > 0) state.refreshRate = refreshRate;
}

void Reset() {
    state = {};
}

int SleepTimeout() {
    return state.sleepTimeout;
}

void SetSleepTimeout(int seconds) {
    state.sleepTimeout = seconds;
}

}  // namespace Brantel::Screen
