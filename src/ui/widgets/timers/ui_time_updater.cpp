/*
 * Shows the time left until an end moment and raises `OnTimeExpired` when it has run out. `Init`
 * fixes the end and writes the first text; from then on `OnUpdate` takes the clock from the end
 * about once a second, so errors in frame times do not add up. `_lastTimeSpan` holds the span
 * given last, and while it is empty the next text is written without a comparison. `_active` gates
 * both `OnUpdate` and `Refresh`.
 */
#include "ui/widgets/timers/ui_time_updater.h"

#include "core/localization/localized_texts.h"
#include "core/localization/text_lookup.h"
#include "core/systems/provided.h"
#include "core/time/game_clock.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/graphics/image.h"
#include "platform/scene/frame_time.h"
#include "ui/translate.h"
#include "ui/widgets/timers/time_formatter.h"

namespace Brantel::Vovezur {

namespace {

constexpr int kUnitsShown = 2;
constexpr float kRefreshSeconds = 1;

}  // namespace

DESCRIBE(UITimeUpdater) {
    FIELD(_backgroundImage, OptionalReference());
    FIELD(_timerText);
    FIELD(_prefixKey, TextKeyField());
    FIELD(_usesLocalTime);
}

void UITimeUpdater::OnCreated() {
    if (TextLookup::Exists())
        TextLookup::Current().OnLocalizationLoaded.Add(this, &UITimeUpdater::OnLocalizationLoaded);
    EnableBackground(true);
}

void UITimeUpdater::OnDestroyed() {
    if (TextLookup::Exists()) TextLookup::Current().OnLocalizationLoaded.RemoveAll(this);
}

void UITimeUpdater::OnLocalizationLoaded() {
    // A new language writes the time again in its words. The language can change while the screens stay open (the
    // settings' picker loads it in place): stopped there, as a load alone would leave it, a running countdown would
    // stand still on its old time, and never raise its expiry, so that a popup that closes on it stayed open.
    const bool running = _active;
    // This clears `_active`, hence the copy above. It also drops the last span, without which the
    // same units in a new language would count as unchanged.
    ClearLast();
    if (!running) return;
    _active = true;
    SetTimeSpan(_endTime - TimeNow());
}

void UITimeUpdater::Init(DateTime endTime) {
    // One local end time switches this object to local time for later calls too. `_endTime` and
    // `TimeNow` must be of the same kind, or their difference would be off by the zone's offset.
    if (endTime.Kind() == DateTimeKind::Local) _usesLocalTime = true;
    _endTime = _usesLocalTime ? endTime.ToLocalTime() : endTime.ToUniversalTime();
    _delta = 0;
    _active = true;
    _lastTimeSpan.reset();
    UpdateLocalizedStrings();
    SetTimeSpan(_endTime - TimeNow());
}

void UITimeUpdater::UpdateLocalizedStrings() {
    if (!_prefixKey.empty()) _localizedPrefix = Translate(_prefixKey);
    if (!_textKey.empty()) _localizedTextKey = Translate(_textKey);
}

void UITimeUpdater::Refresh() {
    if (_active) SetTimeSpan(_endTime - TimeNow());
}

void UITimeUpdater::ClearLast() {
    UpdateLocalizedStrings();
    _lastTimeSpan.reset();
    _active = false;
}

void UITimeUpdater::EnableBackground(bool enabled) {
    if (_backgroundImage) _backgroundImage->SetEnabled(enabled);
}

void UITimeUpdater::SetTimeSpan(TimeSpan span) {
    const std::optional<TimeSpan> previous = std::exchange(_lastTimeSpan, span);
    if (previous) {
        std::optional<std::string> changed = TimeFormatter::TryFormatTimeShowNumbers(*previous, span, kUnitsShown);
        // With two units shown, going from 2d 5h 10m to 2d 5h 9m changes nothing, and the label is
        // left alone.
        if (!changed) return;
        _timeText = std::move(*changed);
    } else {
        _timeText = TimeFormatter::FormatTimeShowNumbers(span, kUnitsShown);
    }
    // The label gets a function, not a finished string, and may call it after this object is gone;
    // the check on `self` then gives an empty text.
    _timerText->SetText([self = Ref(this)] { return self ? self->GetLocalizedTime() : std::string(); });
}

std::string UITimeUpdater::GetLocalizedTime() const {
    // A text key wins over a prefix: its translation is itself the format that the time goes into.
    if (!_localizedTextKey.empty()) return Format(_localizedTextKey, _timeText);
    return _localizedPrefix.empty() ? _timeText : Format(kPrefixFormat, _localizedPrefix, _timeText);
}

DateTime UITimeUpdater::TimeNow() const {
    return _usesLocalTime ? Provided<GameClock>::Current().ClientLocalTime() : Provided<GameClock>::Current().UTCTime();
}

void UITimeUpdater::OnUpdate() {
    if (!_updateTimer || !_active) return;
    _delta += FrameTime::UnscaledDelta();
    if (_delta < kRefreshSeconds) return;
    // Set to 0, not lowered by one second: after a frame of 3 s a single refresh is enough, as the
    // time left comes from the clock.
    _delta = 0;
    const TimeSpan left = _endTime - TimeNow();
    SetTimeSpan(left);
    if (left > TimeSpan()) return;
    // Cleared before the event, so that a handler that calls `Init` again starts a countdown that
    // is not switched off on return.
    _active = false;
    OnTimeExpired();
}

}  // namespace Brantel::Vovezur
