/*
 * Shows the season's city, countdown and progress from one stored season. SetData stores it, hides
 * the city block when there is no season or no data, and otherwise fills the city, the timer and
 * the colours. UpdateTimer and ShowExpired then work on what SetData left: the first compares the
 * season's end with _countdownEnd, the second swaps the countdown for the expired notice.
 */
#include "meta/events/season_hunt/screens/season_hunt_top_banner.h"

#include <optional>
#include <string>

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/events/season_hunt/screens/season_hunt_color_receiver.h"
#include "meta/events/season_hunt/screens/season_hunt_progress_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_helper.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "ui/widgets/colors/color_data.h"
#include "ui/widgets/timers/timer_color_receiver.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(SeasonHuntTopBanner) {
    FIELD(_cityText);
    FIELD(_cityParent);
    FIELD(_countdown);
    FIELD(_timerColorReceiver, OptionalReference());
    FIELD(_expiredTimer);
    FIELD(_progressWidget);
    FIELD(_colorReceivers);
}

namespace {

std::string FeaturedCityName() {
    const Shared<CityEntry> city = AppManagers::Cities().GetFeaturedOrBuiltInCity();
    return city ? LocalizationHelper::GetCityName(*city) : std::string();
}

}  // namespace

// The banner.

void SeasonHuntTopBanner::SetData(Shared<SeasonHunt> season) {
    _season = std::move(season);
    if (!_season || !_season->Data) {
        _cityParent->SetActive(false);
    } else {
        _cityParent->SetActive(true);
        // The text gets a function and not a finished name, so the city is looked up when the text
        // calls it.
        _cityText->SetText([] { return FeaturedCityName(); });
        if (_timerColorReceiver) TintTimer(*_timerColorReceiver, *_season->Data);
        // ShowExpired may have swapped these two for the season before, so both are put back.
        _countdown->GetObject().SetActive(true);
        _expiredTimer->SetActive(false);
        // Remembered so that UpdateTimer does not start the countdown again for the same end.
        _countdownEnd = _season->TimeSlot.EndTime;
        _countdown->Init(_countdownEnd);
    }
    // The progress is shown with or without a season, so this comes before the return; the colours
    // below need the data.
    Refresh();
    if (!_season || !_season->Data) return;
    for (const Ref<SeasonHuntColorReceiver>& receiver : _colorReceivers) {
        receiver->ApplyColors(*_season->Data);
    }
}

void SeasonHuntTopBanner::TintTimer(TimerColorReceiver& timer, const SeasonHuntData& data) {
    if (data.UIColors.empty()) return;
    const std::optional<Color> background = Color::ParseHtml(data.UIColors.front());
    if (!background) return;
    TimerColorData colors;
    colors.Background = *background;
    colors.TimeColor = Color::White();
    colors.EndsInTimeColor = Color::White();
    colors.ClockColor = Color::White();
    timer.ApplyColorData(colors);
}

void SeasonHuntTopBanner::Refresh() {
    _progressWidget->ShowProgress();
}

void SeasonHuntTopBanner::UpdateTimer() {
    if (!_season || _season->IsExpired()) return;
    // The countdown ticks by itself; it starts again only when the season's end has moved, so that its text is not
    // laid out anew every frame.
    if (_countdownEnd == _season->TimeSlot.EndTime) return;
    _countdownEnd = _season->TimeSlot.EndTime;
    _countdown->Init(_countdownEnd);
}

// SetData is what undoes this swap: UpdateTimer can restart the countdown but does not activate
// its object.
void SeasonHuntTopBanner::ShowExpired() {
    _countdown->GetObject().SetActive(false);
    _expiredTimer->SetActive(true);
    Refresh();
}

}  // namespace Brantel::Vovezur
