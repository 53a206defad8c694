/*
 * Turns input events, which arrive at any moment, into a state that holds still for a whole frame.
 * `InputFeed` queues reports, while mouse position and wheel bypass the queue. `BeginFrame`
 * applies the queue in order until a report would hide something that this frame must show; that
 * report and those behind it wait. Key presses can also fill a second queue with gesture steps, of
 * which a frame plays at most one. The functions of `Input` just read the result. Everything lives
 * in one global state without a lock.
 */
#include "platform/device/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "platform/device/screen.h"

namespace Brantel {
namespace {

constexpr int kKeyGestureFingerId = -1;
// A share of the height for sideways swipes too: on a screen 960 pixels high every swipe is 192
// pixels long.
constexpr float kSwipeScreenHeights = 0.2f;
// Gestures that pile up beyond this would play out too long after their key.
constexpr size_t kMaxWaitingGestureSteps = 8;

struct FingerReport {
    int fingerId;
    TouchPhase phase;
    glm::vec2 position;
    TouchSource source = TouchSource::Finger;
};
struct KeyReport {
    Key key;
    bool pressed;
};
struct TextReport {
    std::string text;
};
struct CancelReport {};
using Report = std::variant<FingerReport, KeyReport, TextReport, CancelReport>;

using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

std::optional<glm::vec2> SwipeDirection(Key key) {
    if (key == Key::Up || key == Key::W) return glm::vec2(0, 1);
    if (key == Key::Down || key == Key::S) return glm::vec2(0, -1);
    if (key == Key::Left || key == Key::A) return glm::vec2(-1, 0);
    if (key == Key::Right || key == Key::D) return glm::vec2(1, 0);
    return std::nullopt;
}

/// The state of one frame, and the reports that wait for the next.
struct InputState {
    std::deque<Report> reports;
    std::deque<FingerReport> gestureSteps;
    glm::vec2 reportedMouse{};
    glm::vec2 reportedWheel{};

    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;
    KeySet held;
    KeySet pressed;
    KeySet released;
    glm::vec2 mouse{};
    glm::vec2 mouseDelta{};
    glm::vec2 wheel{};
    bool textInputActive = false;
    bool keyGesturesEnabled = true;

    void BeginFrame() {
        ForgetLastFrame();
        // Must come before `mouse` is overwritten, as it measures from the last frame's position.
        mouseDelta = reportedMouse - mouse;
        mouse = reportedMouse;
        wheel = std::exchange(reportedWheel, {});

        const auto apply = [this](const auto& report) { return Apply(report); };
        // Stopping at the first refusal keeps the order, so a lift cannot overtake its own press.
        while (!reports.empty() && std::visit(apply, reports.front())) {
            reports.pop_front();
        }
        // Runs after the reports, so a gesture can begin in the same frame as its key press.
        if (!gestureSteps.empty() && Apply(gestureSteps.front())) gestureSteps.pop_front();
    }

    void ForgetLastFrame() {
        // A lifted touch has been visible for one frame by now, which is how readers learn of its
        // end.
        std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        keystrokes.clear();
        pressed.reset();
        released.reset();
    }

    // Each Apply returns false if the report must wait for the next frame, lest it hide one of this frame.

    bool Apply(const FingerReport& report) {
        const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
        if (touch == touches.end()) {
            // Moves and lifts of an unknown finger are used up without effect.
            if (report.phase == TouchPhase::Began) AddTouch(report);
            return true;
        }
        // A press and lift that arrive together thus show as `Began` in this frame and `Ended` in
        // the next.
        if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;
        if (report.phase == TouchPhase::Began) {
            touch->phase = TouchPhase::Canceled;  // Its release was never reported.
            // The new press is tried again in the next frame, when the canceled touch is gone and
            // the id is free.
            return false;
        }
        if (report.phase == TouchPhase::Moved && report.position == touch->position) return true;
        touch->phase = report.phase;
        // Several moves in a frame add up: from 10 to 14 and then 17 gives 7.
        touch->delta += report.position - touch->position;
        touch->position = report.position;
        return true;
    }

    bool Apply(const KeyReport& report) {
        const size_t bit = Bit(report.key);
        if (!report.pressed) {
            // `pressed` stays set, so a key tapped between two frames shows as both pressed and
            // released, but not held.
            if (held[bit]) released.set(bit);
            held.reset(bit);
            return true;
        }
        const bool isRepeat = held[bit];
        // `pressed` has one bit for each key. If a key goes down, up and down again between two
        // frames, the second press must wait or it would be lost.
        if (!isRepeat && pressed[bit]) return false;
        if (textInputActive) keystrokes.push_back({.key = report.key});
        // Repeats make keystrokes for text fields, but neither a new press nor another gesture.
        if (isRepeat) return true;
        held.set(bit);
        pressed.set(bit);
        if (keyGesturesEnabled && !textInputActive) StartGesture(report.key);
        return true;
    }

    bool Apply(const TextReport& report) {
        if (textInputActive) keystrokes.push_back({.text = report.text});
        return true;
    }

    bool Apply(const CancelReport&) {
        // A touch that began in this frame must be seen as such before it can be canceled.
        if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
        for (Touch& touch : touches) {
            if (!touch.IsLifted()) touch.phase = TouchPhase::Canceled;
        }
        gestureSteps.clear();
        // Must precede the reset, since it turns the held keys into released ones.
        released |= held;
        held.reset();
        return true;
    }

    void AddTouch(const FingerReport& report) {
        const auto place = report.fingerId == kKeyGestureFingerId ? touches.begin() : touches.end();
        touches.insert(place, {.fingerId = report.fingerId,
                               .source = report.source,
                               .position = report.position,
                               .startPosition = report.position});
    }

    void StartGesture(Key key) {
        // The limit is checked before adding. With 7 steps waiting, Space still adds its 4 and
        // makes 11.
        if (gestureSteps.size() >= kMaxWaitingGestureSteps) return;
        if (const auto direction = SwipeDirection(key)) {
            QueueStroke(*direction * (kSwipeScreenHeights * static_cast<float>(Screen::Height())));
        } else if (key == Key::Space) {
            // Two strokes without movement are a double tap: down, up, down, up, over four frames.
            QueueStroke({});
            QueueStroke({});
        }
    }

    void QueueStroke(glm::vec2 movement) {
        const glm::vec2 middle = glm::vec2(Screen::Size()) / 2.0f;
        gestureSteps.push_back({kKeyGestureFingerId, TouchPhase::Began, middle, TouchSource::Gesture});
        // There is no step in between, so the whole movement is in the delta of the last frame. On
        // a screen of 540 by 960, Up goes from (270, 480) to (270, 672).
        gestureSteps.push_back({kKeyGestureFingerId, TouchPhase::Ended, middle + movement});
    }
};

InputState state;

}  // namespace

namespace Input {

std::span<const Touch> Touches() {
    // The view is good until the next `BeginFrame` or `Reset`, which change the vector beneath it.
    return state.touches;
}

bool IsKeyHeld(Key key) {
    return state.held.test(Bit(key));
}

bool WasKeyPressed(Key key) {
    return state.pressed.test(Bit(key));
}

bool WasKeyReleased(Key key) {
    return state.released.test(Bit(key));
}

glm::vec2 MousePosition() {
    return state.mouse;
}

glm::vec2 MouseDelta() {
    return state.mouseDelta;
}

glm::vec2 WheelDelta() {
    return state.wheel;
}

void SetTextInputActive(bool active) {
    state.textInputActive = active;
}

bool IsTextInputActive() {
    return state.textInputActive;
}

std::span<const Keystroke> Keystrokes() {
    return state.keystrokes;
}

void SetKeyGesturesEnabled(bool enabled) {
    state.keyGesturesEnabled = enabled;
}

}  // namespace Input

namespace InputFeed {

void PressFinger(int fingerId, glm::vec2 position, TouchSource source) {
    state.reports.push_back(FingerReport{fingerId, TouchPhase::Began, position, source});
}

void MoveFinger(int fingerId, glm::vec2 position) {
    state.reports.push_back(FingerReport{fingerId, TouchPhase::Moved, position});
}

void LiftFinger(int fingerId, glm::vec2 position) {
    state.reports.push_back(FingerReport{fingerId, TouchPhase::Ended, position});
}

void MoveMouse(glm::vec2 position) {
    state.reportedMouse = position;
}

void TurnWheel(glm::vec2 notches) {
    state.reportedWheel += notches;
}

void PressKey(Key key) {
    // Keys without a mapping all arrive as `None` and would otherwise share one bit.
    if (key != Key::None) state.reports.push_back(KeyReport{key, true});
}

void ReleaseKey(Key key) {
    if (key != Key::None) state.reports.push_back(KeyReport{key, false});
}

void TypeText(std::string text) {
    state.reports.push_back(TextReport{std::move(text)});
}

void CancelAll() {
    state.reports.push_back(CancelReport{});
}

void BeginFrame() {
    state.BeginFrame();
}

bool IsIdle() {
    // Mouse movement and wheel turns are not queued and do not count here.
    return state.reports.empty() && state.gestureSteps.empty();
}

void Reset() {
    // Also restores the settings: text input off, key gestures on.
    state = {};
}

}  // namespace InputFeed

}  // namespace Brantel
