/*
 * Keeps one tracker per finger and feeds it that finger's touches once a frame; wheel turns go
 * straight to the handler under the mouse. A finished tracker stays in the shared list until the
 * next frame's step, so questions about a finger just lifted still find an answer. `HitTest`
 * serves both the trackers and the wheel.
 */
#include "platform/canvas/input/pointers.h"

#include <algorithm>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_contents.h"
#include "platform/canvas/input/handlers.h"
#include "platform/canvas/input/pointer_tracker.h"
#include "platform/device/input.h"
#include "platform/render/camera.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

// After the device has made this frame's input current.
constexpr int kStepOrder = 100;

std::vector<PointerTracker> trackers;

// The pointer goes stale as soon as `trackers` grows or shrinks.
PointerTracker* TrackerOf(int fingerId) {
    const auto found = std::ranges::find(trackers, fingerId, &PointerTracker::FingerId);
    return found != trackers.end() ? &*found : nullptr;
}

void Follow(const Touch& touch) {
    PointerTracker* tracker = TrackerOf(touch.fingerId);
    if (touch.phase == TouchPhase::Began) {
        // A finger that begins again while still followed has its old touch cancelled, so the
        // handlers pressed by it get their release before the entry is replaced.
        if (tracker != nullptr && !tracker->IsFinished()) tracker->Cancel();
        std::erase_if(trackers, [&](const PointerTracker& old) { return old.FingerId() == touch.fingerId; });
        trackers.emplace_back(touch.fingerId).Press(touch.position);
    } else if (tracker == nullptr || tracker->IsFinished()) {
        return;
    } else if (touch.phase == TouchPhase::Ended) {
        tracker->Release(touch.position);
    } else if (touch.phase == TouchPhase::Canceled) {
        tracker->Cancel();
    } else {
        tracker->Move(touch.position);
    }
}

void SendPointerEvents() {
    // Done before the new touches rather than after them, which keeps a lifted finger known for
    // the rest of its frame.
    std::erase_if(trackers, [](const PointerTracker& tracker) { return tracker.IsFinished(); });
    for (const Touch& touch : Input::Touches()) {
        if (touch.source != TouchSource::Gesture) Follow(touch);
    }
    if (Input::WheelDelta() != Vector2(0)) {
        SceneObject* hit = Pointers::HitTest(Input::MousePosition()).Target.Get();
        SendToHandlers(FindHandlerAbove<IWheelHandler>(hit), &IWheelHandler::OnWheel, Input::WheelDelta());
    }
}

const FrameStep kPointerStep(FramePhase::Input, &SendPointerEvents, kStepOrder);
const ResetStep kReset([] { trackers.clear(); });

}  // namespace

PointerHit Pointers::HitTest(Vector2 screen) {
    PointerHit front;
    const Canvas* frontCanvas = nullptr;
    for (Canvas* canvas : Canvas::All()) {
        if (!canvas->IsOnScreen() || (frontCanvas != nullptr && !canvas->IsInFrontOf(*frontCanvas))) continue;
        // A canvas becomes the front one by taking a hit, so one in front that is missed here does
        // not block those behind it.
        if (SceneObject* hit = canvas->Contents().HitTest(screen, canvas->EventCamera())) {
            front = {hit, canvas->EventCamera()};
            frontCanvas = canvas;
        }
    }
    return front;
}

bool Pointers::IsDown(int fingerId) {
    const PointerTracker* tracker = TrackerOf(fingerId);
    // In the frame of the release this is already false, while `IsOverUi` still answers for the
    // finger.
    return tracker != nullptr && !tracker->IsFinished();
}

bool Pointers::IsOverUi(int fingerId) {
    const PointerTracker* tracker = TrackerOf(fingerId);
    return tracker != nullptr && tracker->IsOverUi();
}

Event<const PointerEvent&>& Pointers::Pressed() {
    // Built on first use, so code that runs during static initialisation can reach it too.
    static Event<const PointerEvent&> pressed;
    return pressed;
}

}  // namespace Brantel
