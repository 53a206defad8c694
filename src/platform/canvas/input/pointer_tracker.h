#pragma once

#include <vector>

#include "platform/canvas/input/pointer_event.h"

namespace Brantel {

/// Follows one finger from press to release, and sends its events.
class PointerTracker {
public:
    explicit PointerTracker(int fingerId) { _event.FingerId = fingerId; }

    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    /// Ends the touch without a tap.
    void Cancel();

    int FingerId() const { return _event.FingerId; }
    bool IsOverUi() const { return _overUi; }
    bool IsFinished() const { return _finished; }

private:
    void Locate(Vector2 position);
    void Hover(SceneObject* target);
    void Drag();
    void Finish(bool tapped);

    PointerEvent _event;
    /// The object under the finger and its ancestors, innermost first.
    std::vector<Ref<SceneObject>> _hovered;
    Ref<SceneObject> _pressTarget;
    Ref<SceneObject> _tapTarget;
    Ref<SceneObject> _dragTarget;
    bool _dragging = false;
    bool _overUi = false;
    bool _finished = false;
};

}  // namespace Brantel
