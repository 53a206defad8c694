/*
 * Builds the score and time strings for a time-limited challenge's objective banner and revive
 * screen, and the hint text of the extra-time offer. Both argument lists hold the score first and
 * the time second.
 */
#include "runner/modes/time_limited_run_ui.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/time/simple_time_data.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "runner/modes/time_limited_run.h"
#include "runner/session/milestones/milestone_provider.h"
#include "ui/widgets/timers/time_formatter.h"

namespace Brantel::Vovezur {

DESCRIBE(TLRTimeReviveHintDisplay) {
    FIELD(reviveHintKey);
}

// Negative input counts as zero, so a clock slightly past its end reads the same as one exactly at
// it; 90 seconds splits into 1 minute and 30 seconds.
std::string TLRChallengeUIDataProvider::FormatSeconds(float seconds) {
    SimpleTimeData split;
    split.From(TimeSpan::FromSeconds(std::max(0.0f, seconds)), 2);
    return TimeFormatter::FormatTimeMinutesSeconds(split);
}

std::vector<std::string> TLRChallengeUIDataProvider::GetObjectiveBannerArguments(int requiredScore) const {
    return {AppManagers::Localization().FormatNumber(GetTargetScore(requiredScore)), FormatSeconds(_totalSeconds)};
}

// Without a current run the time argument is that of 0 seconds.
std::vector<std::string> TLRChallengeUIDataProvider::GetReviveScreenArguments(int scoreDifference) const {
    const Shared<TimeLimitedRunInfo> info = TimeLimitedRunInfo::Current();
    return {AppManagers::Localization().FormatNumber(scoreDifference), FormatSeconds(info ? info->TimeLeft : 0)};
}

std::string TLRTimeReviveHintDisplay::GetDescriptionText() const {
    // A missing provider and a negative difference both give 0, so a difference of -40 is shown as
    // 0.
    const int64_t difference = _provider ? std::max<int64_t>(0, _provider->GetDifference()) : 0;
    return AppManagers::Localization().FormatString("ui.tlr.revive",
                                                    LocalizationExtensions::ToFormattedNumber(difference));
}

}  // namespace Brantel::Vovezur
