/*
 * Plays clips with start and stop events, and flies an object across the screen in step with them.
 * `UIAnimation` starts a clip, then checks late in each frame whether it has run its length, and
 * at the end stops it and calls the completion handler. `UIAnimationPositioner` listens to those
 * events: a start fixes both ends of the flight and resets its clock, and its own update then
 * moves the object. Both run on unscaled time.
 */
#include "ui/widgets/animation/ui_animation.h"

#include <utility>

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/animation/clip_player.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/render/camera.h"
#include "platform/scene/frame_time.h"

namespace Brantel::Vovezur {

DESCRIBE(UIAnimation) {
    METHOD(PlayClip);
    METHOD(Stop);
}

DESCRIBE(UIAnimationPositioner) {
    FIELD(_moveStartTime);
    FIELD(_moveEndTime);
    FIELD(_xAnimation);
    FIELD(_yAnimation);
    FIELD(_startScreenX);
    FIELD(_startScreenY);
    FIELD(_endRect);
    FIELD(_parentCanvas, OptionalReference());
    FIELD(_debug);
}

// Fetched on first use, so calls that come before the component is enabled work too. Unscaled time
// is set once, along with it.
ClipPlayer& UIAnimation::Player() {
    if (!_player) {
        _player = GetComponent<ClipPlayer>();
        _player->SetUsesUnscaledTime(true);
    }
    return *_player;
}

void UIAnimation::OnEnabled() {
    // Played again from here even though the player starts by itself, because only `Play` records
    // the length and raises the start event.
    if (Player().PlaysAutomatically()) Play();
}

void UIAnimation::Play(std::string_view animationName, Listener<> completionHandler) {
    // An unknown name leaves the length, handler and playing flag of the former clip untouched.
    if (!Player().Play(animationName)) return AppLegacyLoggers::Instance().UI.Error("Missing animation");
    Player().Rewind();
    // Poses the object at the clip's first moment at once, without waiting for the player's next
    // update.
    Player().Sample();
    _length = Player().CurrentClip()->Length();
    // A handler still waiting from an interrupted clip is replaced here without being called.
    _currentCompletionHandler = std::move(completionHandler);
    _playing = true;
    // Raised last, because listeners read the new state: the positioner asks for
    // `GetAnimationLength` in its handler.
    OnPlayStarted();
}

void UIAnimation::Stop() {
    _playing = false;
    // Without a current clip there is nothing to stop, and no stop event is raised.
    if (!Player().CurrentClip()) return;
    Player().Stop();
    OnPlayStopped();
}

void UIAnimation::Rewind() {
    Player().Rewind();
}

void UIAnimation::SetPause(bool pause) {
    _paused = pause;
    Player().SetSpeed(pause ? 0.0f : 1.0f);
}

void UIAnimation::OnLateUpdate() {
    // A clip is over when the player has stopped or its time has reached the length. The second
    // test is what catches a looping clip, which does not stop by itself.
    if (!_playing || _paused || (Player().IsPlaying() && Player().Time() < _length)) return;
    if (Player().CurrentClip()->IsLooping()) return Play();
    // Taken out of the field before anything else runs, so a handler that calls `Play` can store a
    // new handler without it being lost. By the time it is called, `Playing` is false and the stop
    // listeners have run.
    const Listener<> handler = std::exchange(_currentCompletionHandler, nullptr);
    Stop();
    handler();
}

namespace {

/// A world position as the debug lines write it.
std::string PositionText(Vector3 position) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
}

}  // namespace

void UIAnimationPositioner::OnCreated() {
    _uiAnimation = GetComponent<UIAnimation>();
    _animating = false;
    _endPosition = _endRect->Position();
    _uiAnimation->OnPlayStarted.Add(this, &UIAnimationPositioner::OnPlayStarted);
    _uiAnimation->OnPlayStopped.Add(this, [this] { _animating = false; });
    if (_debug) {
        AppLegacyLoggers::Instance().UI.InfoFormat("UIAnimationPositioner: Endposition: {0}",
                                                   PositionText(_endPosition));
    }
}

void UIAnimationPositioner::OnDestroyed() {
    // The animation may already be gone when the object is torn down.
    if (_uiAnimation) {
        _uiAnimation->OnPlayStarted.RemoveAll(this);
        _uiAnimation->OnPlayStopped.RemoveAll(this);
    }
}

void UIAnimationPositioner::OnPlayStarted() {
    _animationLength = _uiAnimation->GetAnimationLength();
    _elapsedTime = 0;
    // Read again at each start, since the target may have moved since creation.
    _endPosition = _endRect->Position();
    _animating = true;
    // A canvas left unset in content is the one above: without one the animation could not start at all.
    const Ref<Canvas> canvas = _parentCanvas ? _parentCanvas : GetComponentInParent<Canvas>();
    const Camera* camera = canvas->EventCamera();
    // With a start fraction of 0.5 and a camera 1920 pixels wide, the screen x is 960.
    _startPosition = camera == nullptr ? Vector3(0)
                                       : camera->ScreenToWorldPoint(Vector3(_startScreenX * camera->PixelSize().x,
                                                                            _startScreenY * camera->PixelSize().y, 0));
    // The screen point was given depth 0, so its z is of no use; the canvas's own depth replaces
    // it.
    _startPosition.z = canvas->GetTransform().Position().z;
    if (_debug) {
        AppLegacyLoggers::Instance().UI.InfoFormat("Animation triggered: Start position {0}",
                                                   PositionText(_startPosition));
    }
    GetTransform().SetPosition(_startPosition);
}

void UIAnimationPositioner::OnUpdate() {
    if (!_animating) return;
    _elapsedTime += FrameTime::UnscaledDelta();
    if (_moving) {
        // In a window from 1 to 3 seconds, an elapsed time of 2.5 gives 0.75. The last moving
        // frame falls just past the window, so the fraction can slightly exceed 1. The curve
        // results are clamped, so the object never overshoots either end.
        const float fraction = (_elapsedTime - _moveStartTime) / (_moveEndTime - _moveStartTime);
        GetTransform().SetPosition(
            {Math::Lerp(_startPosition.x, _endPosition.x, Math::Clamp01(_xAnimation.Evaluate(fraction))),
             Math::Lerp(_startPosition.y, _endPosition.y, Math::Clamp01(_yAnimation.Evaluate(fraction))),
             GetTransform().Position().z});
    }
    // The move starts the frame after the window opens, and past the window the object stays where it was put last.
    if (_moving && _elapsedTime > _moveEndTime) {
        _moving = false;
    } else if (!_moving && _elapsedTime > _moveStartTime) {
        _moving = _elapsedTime <= _moveEndTime;
    }
    if (_elapsedTime > _animationLength) _animating = false;
}

}  // namespace Brantel::Vovezur
