#pragma once

#include <string_view>

#include "platform/base/curve.h"
#include "platform/base/event.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class Canvas;
class ClipPlayer;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Runs the `ClipPlayer` on its object in unscaled time, and tells when a clip starts and ends.
class UIAnimation : public Component {
public:
    /// From its beginning; with no name, the player's default clip. After one pass a looping clip gives way to the
    /// default clip, and its handler is dropped.
    void Play(std::string_view animationName = {}, Listener<> completionHandler = nullptr);
    /// Without calling the completion handler.
    void Stop();
    void Rewind();
    void SetPause(bool pause);
    bool Paused() const { return _paused; }
    bool Playing() const { return _playing; }
    /// Of the clip last played; 0 before the first.
    float GetAnimationLength() const { return _length; }

    Event<> OnPlayStarted;
    Event<> OnPlayStopped;

protected:
    /// After the player, which starts its default clip by itself.
    int ExecutionOrder() const override { return 1; }
    void OnEnabled() override;

private:
    DESCRIBED(UIAnimation);

    void OnLateUpdate() override;
    ClipPlayer& Player();
    void PlayClip(std::string_view animationName) { Play(animationName); }

    Ref<ClipPlayer> _player;
    Listener<> _currentCompletionHandler;
    float _length = 0;
    bool _paused = false;
    bool _playing = false;
};

/// Whenever the `UIAnimation` on its object starts, puts the object at a point of the screen, and then flies it to a
/// target during a window of the animation's time.
class UIAnimationPositioner : public Component {
protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DESCRIBED(UIAnimationPositioner);

    void OnUpdate() override;
    void OnPlayStarted();

    float _moveStartTime = 0;
    float _moveEndTime = 1;
    /// The progress along each axis, over the fraction of the window.
    KeyframeCurve _xAnimation = KeyframeCurve::EaseInOut(0, 0, 1, 1);
    KeyframeCurve _yAnimation = KeyframeCurve::EaseInOut(0, 0, 1, 1);
    /// Fractions of the pixels of the canvas's camera; an overlay, which has none, starts at the origin.
    float _startScreenX = 0.5f;
    float _startScreenY = 0.5f;
    Ref<RectTransform> _endRect;
    /// The canvas above the object, unless set.
    Ref<Canvas> _parentCanvas;
    /// The one on its object.
    Ref<UIAnimation> _uiAnimation;
    bool _debug = false;

    bool _animating = false;
    bool _moving = false;
    float _animationLength = 0;
    float _elapsedTime = 0;
    Vector3 _startPosition{0};
    Vector3 _endPosition{0};
};

}  // namespace Brantel::Vovezur
