#include "ui/widgets/animation/ui_animation.h"

#include <utility>

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/animation/clip_player.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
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
    FIELD(_uiAnimation);
    FIELD(_debug);
}

ClipPlayer& UIAnimation::Player() {
    if (!_player) {
        _player = GetComponent<ClipPlayer>();
        _player->SetUsesUnscaledTime(true);
    }
    return *_player;
}

void UIAnimation::OnEnabled() {
    if (Player().PlaysAutomatically()) Play();
}

void UIAnimation::Play(std::string_view animationName, Listener<> completionHandler) {
    if (!Player().Play(animationName)) return AppLegacyLoggers::Instance().UI.Error("Missing animation");
    Player().Rewind();
    Player().Sample();
    _length = Player().CurrentClip()->Length();
    _currentCompletionHandler = std::move(completionHandler);
    _playing = true;
    OnPlayStarted();
}

void UIAnimation::Stop() {
    Player().Stop();
    if (std::exchange(_playing, false)) OnPlayStopped();
}

void UIAnimation::Rewind() {
    Player().Rewind();
}

void UIAnimation::SetPause(bool pause) {
    _paused = pause;
    Player().SetSpeed(pause ? 0.0f : 1.0f);
}

void UIAnimation::OnLateUpdate() {
    if (!_playing || _paused || (Player().IsPlaying() && Player().Time() < _length)) return;
    if (Player().CurrentClip()->IsLooping()) return Play();
    const Listener<> handler = std::exchange(_currentCompletionHandler, nullptr);
    Stop();
    handler();
}

void UIAnimationPositioner::OnCreated() {
    _uiAnimation->OnPlayStarted.Add(this, &UIAnimationPositioner::OnPlayStarted);
    _uiAnimation->OnPlayStopped.Add(this, [this] { _moving = false; });
}

void UIAnimationPositioner::OnPlayStarted() {
    const Ref<Canvas> canvas = _parentCanvas ? _parentCanvas : GetComponentInParent<Canvas>();
    const RectTransform& screen = canvas->GetRectTransform();
    const Vector2 start = screen.LocalRect().Min() + screen.Size() * Vector2(_startScreenX, _startScreenY);
    _startPosition = screen.TransformPoint(Vector3(start, 0));
    _endPosition = _endRect->Position();
    _elapsedTime = 0;
    _moving = true;
    GetTransform().SetPosition(_startPosition);
    if (_debug) {
        AppLegacyLoggers::Instance().UI.InfoFormat("Animation triggered: Start position ({0}, {1})", _startPosition.x,
                                                   _startPosition.y);
    }
}

void UIAnimationPositioner::OnUpdate() {
    if (!_moving) return;
    _elapsedTime += FrameTime::UnscaledDelta();
    if (_elapsedTime <= _moveStartTime) return;
    _moving = _elapsedTime < _moveEndTime;
    const float fraction = _moving ? Math::InverseLerp(_moveStartTime, _moveEndTime, _elapsedTime) : 1;
    GetTransform().SetPosition({Math::Lerp(_startPosition.x, _endPosition.x, _xAnimation.Evaluate(fraction)),
                                Math::Lerp(_startPosition.y, _endPosition.y, _yAnimation.Evaluate(fraction)),
                                GetTransform().Position().z});
}

}  // namespace Brantel::Vovezur
