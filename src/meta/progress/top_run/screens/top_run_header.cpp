/*
 * Shows the tournament's country, flag and week, and counts down the time left. Setting a group
 * fills the fixed parts, and each frame then recomputes the time from the server clock. The last
 * value shown is remembered, so the label is written only when its text has to change. Resetting
 * that value to the minimum forces the next write, which a new group and a language change both
 * need.
 */
#include "meta/progress/top_run/screens/top_run_header.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/assets/image_loaders.h"
#include "meta/progress/top_run/top_run_group.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "ui/widgets/timers/time_formatter.h"

namespace Brantel::Vovezur {

DESCRIBE(TopRunHeader) {
    FIELD(_countryName);
    FIELD(_weekBanner);
    FIELD(_weekText);
    FIELD(_timeLeftText);
    FIELD(_dayColor);
    FIELD(_flag);
}

namespace {

constexpr auto kDaysFormat = "<color=#{0}>{1}</color> {2}";

constexpr int kShownTimeUnits = 2;

TopRunManager& Manager() {
    return AppManagers::TopRun();
}

}  // namespace

void TopRunHeader::OnCreated() {
    // The time left may be the same in the new language, so without the reset the label would keep
    // its old words.
    AppManagers::Localization().OnLocalizationLoaded.Add(this, [this] {
        _previous = TimeSpan::MinValue();
        UpdateTime();
    });
}

void TopRunHeader::OnDestroyed() {
    if (AppManagers::HasInstance()) AppManagers::Localization().OnLocalizationLoaded.RemoveAll(this);
}

void TopRunHeader::ShowCountry(const std::string& country) {
    _countryName->SetText(LocalizationHelper::GetCountryName(country));
    _flag->Request(country, nullptr);
}

void TopRunHeader::SetHeaderInfo(Shared<TopRunGroup> group) {
    _group = std::move(group);
    // Without a group only the country is shown, and the time updates stop until a group is set.
    if (!_group) {
        ShowCountry(Manager().CurrentCountry());
        return;
    }
    // A group that names no tournament would leave the header without a flag or a name; the player's country is the
    // one it is played for.
    ShowCountry(_group->tournamentId.empty() ? Manager().CurrentCountry() : _group->tournamentId);
    // Undoes an earlier hiding of the time info.
    _weekBanner->SetActive(true);
    _weekText->SetText(AppManagers::Localization().FormatString(WeekKey, _group->Week));
    _previous = TimeSpan::MinValue();
    UpdateTime();
}

void TopRunHeader::HideTimeInfo() {
    _weekBanner->SetActive(false);
}

void TopRunHeader::OnUpdate() {
    UpdateTime();
}

// Returns nothing when the shown text can stay, which differs from an empty string, the sign to
// clear the label. Each new value is stored as the previous one, so a call has a side effect and
// its result must not be dropped.
std::optional<std::string> TopRunHeader::TimeText(TimeSpan left) {
    if (left < TimeSpan::FromDays(1)) {
        const int64_t minute = TimeSpan::FromMinutes(1).Ticks();
        const int64_t ticks = std::max<int64_t>(left.Ticks(), 0);
        // Rounds up to whole minutes, so 61 seconds count as 2 minutes and the last second still
        // as 1. Time past the end was raised to 0 above and stays 0.
        const TimeSpan rounded = TimeSpan::FromTicks((ticks + minute - 1) / minute * minute);
        std::optional<std::string> text = TimeFormatter::TryFormatTimeShowNumbers(_previous, rounded, kShownTimeUnits);
        _previous = rounded;
        return text;
    }
    // Whole days are cut off, not rounded: 2 days and 23 hours show as 2.
    const int days = static_cast<int>(left.Ticks() / TimeSpan::kTicksPerDay);
    if (_previous != TimeSpan::MinValue() && _previous == TimeSpan::FromDays(days)) return std::nullopt;
    _previous = TimeSpan::FromDays(days);
    const LocalizationManager& localization = AppManagers::Localization();
    // A missing plural form leaves the unit blank and keeps the number.
    return Format(kDaysFormat, _dayColor.ToHtmlRgb(), days, localization.GetPluralForm(DaysKey, days).value_or(""));
}

void TopRunHeader::UpdateTime() {
    if (!_group) return;
    const std::optional<std::string> text = TimeText(_group->GetTimeLeft(AppCore::Time().ServerUtcTime()));
    if (!text) return;
    // Once the week is over there is no time left to tell, and the label is emptied.
    _timeLeftText->SetText(text->empty() ? std::string()
                                         : AppManagers::Localization().FormatString(TimeLeftKey, *text));
}

}  // namespace Brantel::Vovezur
