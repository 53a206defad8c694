#include "meta/widgets/event_coins_mini_bar.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/widgets/flying_sprite_listener.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(EventCoinsMiniBar) {
    FIELD(_counter);
    FIELD(_timer, OptionalReference());
    FIELD(_content);
    FIELD(_group);
    FIELD(_timerBackground, OptionalReference());
    FIELD(_expirationWarningColor);
    FIELD(_showExpirationWarning);
    FIELD(_warningThreshold);
    FIELD(_defaultCurrencyCounterState);
    FIELD(_dropAnimationTs);
}

bool EventCoinsMiniBar::HasRunningSeason() const {
    // A season hunt that is none counts as expired, so the bar has no countdown to run and stays hidden.
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    return season && season->Data && !season->IsExpired();
}

void EventCoinsMiniBar::Init() {
    if (!HasRunningSeason()) {
        _group->SetAlpha(0);
        return;
    }
    // Read once: read again at every initialisation, a plate that had turned to the warning colour would keep it as its
    // own, and the countdown could never return to its own colour after a new season began.
    if (_timerBackground && !_originalColor) _originalColor = _timerBackground->GetColor();
    Init(AppManagers::SeasonHunt().CurrentSeasonHunt()->TimeSlot.EndTime);
}

void EventCoinsMiniBar::Init(DateTime endTime) {
    UpdateTimeIndicator(endTime);
    _counter->SetDefaultState(_defaultCurrencyCounterState);
    _counter->SetLockedState(_defaultCurrencyCounterState);
    _counter->SetDirectly();
}

void EventCoinsMiniBar::UpdateTimeIndicator(DateTime endTime) {
    if (_timerBackground && !_originalColor) _originalColor = _timerBackground->GetColor();
    if (_timerBackground) _timerBackground->SetColor(*_originalColor);
    if (_timer) {
        // The bar's plate carries the colour; a plate of the countdown's own would cover it.
        if (_timerBackground && &_timerBackground->GetObject() != &_timer->GetObject()) _timer->EnableBackground(false);
        _timer->Init(endTime);
    }
    const int64_t remaining = static_cast<int64_t>((endTime - AppCore::Time().UTCTime()).TotalSeconds());
    if (_timerBackground && _showExpirationWarning && remaining <= _warningThreshold) {
        _timerBackground->SetColor(_expirationWarningColor);
    }
}

bool EventCoinsMiniBar::IsShowingExpirationWarning() const {
    return _timerBackground && _originalColor && _timerBackground->GetColor() == _expirationWarningColor &&
           *_originalColor != _expirationWarningColor;
}

void EventCoinsMiniBar::SetValueDirectly(int amount) {
    _counter->SetDirectly(amount);
}

bool EventCoinsMiniBar::IsShown() const {
    return GetObject().IsActiveInHierarchy() && _group->Alpha() > 0;
}

void EventCoinsMiniBar::Measure() {
    if (_measured) return;
    const float height = _content->Height();
    if (height <= 0) return;  // Not laid out yet: the default distance serves until it is.
    _measured = true;
    _offsetY = height;
    // The layout puts the content where it shows; it rests hidden one height above that.
    _originalAnchorY = _content->AnchoredPosition().y + _offsetY;
}

void EventCoinsMiniBar::Show() {
    _group->SetAlpha(1);
    _group->SetTakesHits(true);
}

void EventCoinsMiniBar::Hide() {
    _group->SetAlpha(0);
    _group->SetTakesHits(false);
}

void EventCoinsMiniBar::SlideTo(float anchorY, float duration, bool hideAfter) {
    _slide.Kill();
    const Vector2 from = _content->AnchoredPosition();
    if (duration <= 0) {
        _content->SetAnchoredPosition({from.x, anchorY});
        if (hideAfter) Hide();
        return;
    }
    _slide = Tweens::Value(this, from.y, anchorY, duration,
                           [this, x = from.x](float y) { _content->SetAnchoredPosition({x, y}); })
                 .SetEase(hideAfter ? Ease::InQuad : Ease::OutBack)
                 .SetUnscaled()
                 .OnComplete([this, hideAfter] {
                     if (hideAfter) Hide();
                 });
}

void EventCoinsMiniBar::DropDown(float duration) {
    Measure();
    SlideTo(_originalAnchorY - _offsetY, duration, false);
}

void EventCoinsMiniBar::DropUp() {
    Measure();
    SlideTo(_originalAnchorY + _offsetY, _dropAnimationTs, true);
}

void EventCoinsMiniBar::ShowImmediate() {
    // Without a running season `Init` started no countdown: shown, the bar would offer coins that belong to no season
    // beside a countdown to nothing.
    if (!HasRunningSeason()) return;
    Show();
    DropDown(0);
}

void EventCoinsMiniBar::UpdateVisibility(bool visible) {
    if (visible) {
        if (!HasRunningSeason()) return;  // As in `ShowImmediate`.
        Show();
        DropDown(_dropAnimationTs);
    } else {
        DropUp();
    }
}

void EventCoinsMiniBar::SetParent(Ref<RectTransform> parent) {
    GetTransform().SetParent(parent, Keep::LocalPose);
    GetTransform().SetLocalPosition({0, 0, 0});
}

}  // namespace Brantel::Vovezur
