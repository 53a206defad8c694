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
    FIELD(_slideDistance);
}

bool EventCoinsMiniBar::HasRunningSeason() const {
    // A season hunt that is none counts as expired, so the bar has no countdown to run and stays hidden.
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    return season && season->Data && !season->IsExpired();
}

void EventCoinsMiniBar::Init() {
    if (!HasRunningSeason()) {
        Hide();
        return;
    }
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
    return GetObject().IsActiveSelf();
}

void EventCoinsMiniBar::Place(float shown) {
    _content->SetAnchoredPosition({0, (1 - shown) * _slideDistance});
    _group->SetAlpha(shown);
}

void EventCoinsMiniBar::Hide() {
    _slide.Kill();
    Place(0);
    GetObject().SetActive(false);
}

void EventCoinsMiniBar::ShowImmediate() {
    if (!HasRunningSeason()) return;
    _slide.Kill();
    GetObject().SetActive(true);
    Place(1);
}

void EventCoinsMiniBar::UpdateVisibility(bool visible) {
    if (visible && !HasRunningSeason()) return;
    if (!visible && !IsShown()) return;
    _slide.Kill();
    if (visible) GetObject().SetActive(true);
    const float from = _group->Alpha();
    _slide = Tweens::Value(this, from, visible ? 1.0f : 0.0f, kDropSeconds, [this](float shown) { Place(shown); })
                 .SetEase(visible ? Ease::OutBack : Ease::InQuad)
                 .SetUnscaled()
                 .OnComplete([this, visible] {
                     if (!visible) GetObject().SetActive(false);
                 });
}

void EventCoinsMiniBar::SetParent(Ref<RectTransform> parent) {
    GetTransform().SetParent(parent, Keep::LocalPose);
    GetTransform().SetLocalPosition({0, 0, 0});
}

}  // namespace Brantel::Vovezur
