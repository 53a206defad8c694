/*
 * Lists the rewards of ended challenges that are still unclaimed and claims them all with one
 * button. OnPrepare binds the button and builds the rows from the manager's list, putting a
 * divider above each run of rows with similar time left. The button asks for that list again when
 * pressed, because the rows on screen are a picture of the moment the slice was built.
 */
#include "meta/challenges/screens/popups/missed_event_rewards_slice.h"

#include <cmath>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/schemas/event_sunset_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/text/caption_widgets.h"
#include "ui/widgets/text/ui_helper.h"

namespace Brantel::Vovezur {

DESCRIBE(MissedEventRewardsSlice) {
    FIELD(_eventSunsetWidget);
    // Required in this layout, so BuildContent tests only _showTimers before copying it.
    FIELD(_dividerWidget);
    FIELD(_claimAllButton);
    FIELD(_spawnFlyingRoot, OptionalReference());
    FIELD(_contentRoot);
    FIELD(_showTimers);
    METHOD(OnClaimAllRewards);
}

// Missed rewards

void MissedEventRewardsSlice::OnPrepare() {
    Slice::OnPrepare();
    _claimAllButton->OnClick.RemoveAll(this);
    // Bound after a RemoveAll, so a repeated OnPrepare still leaves one claim per click.
    _claimAllButton->OnClick.Add(this, &MissedEventRewardsSlice::OnClaimAllRewards);
    BuildContent();
}

bool MissedEventRewardsSlice::SameGroup(DateTime first, DateTime second) {
    const TimeSpan left = first - AppCore::Time().UTCTime();
    const TimeSpan right = second - AppCore::Time().UTCTime();
    return left.TotalDays() == right.TotalDays() && left.TotalHours() == right.TotalHours();
}

std::string MissedEventRewardsSlice::DividerText(DateTime endTime) {
    const TimeSpan left = endTime - AppCore::Time().UTCTime();
    // Seconds are rounded up before formatting: 59.2 seconds left counts as 60, a full minute,
    // where cutting it off would leave less than one.
    return AppManagers::Localization().FormatString(
        "ui.challenge.sunset_started",
        UIHelper::FormatTime(std::ceil(left.TotalSeconds()), SimpleTimeFormat::DaysHoursMinutes));
}

void MissedEventRewardsSlice::BuildContent() {
    DateTime lastDivider = VovezurTime::MinValueUTC;
    bool first = true;
    for (const Shared<SunsetChallengeInfo>& sunset : AppManagers::Challenges().GetSunsetsByEndDate()) {
        if (_showTimers) {
            // The first row opens a divider unconditionally. Later rows are measured against the
            // row that opened the current divider, not against their direct neighbor, which relies
            // on the list being in order of end time.
            if (first || !SameGroup(sunset->EndTime, lastDivider)) {
                const Ref<TextDividerWidget> divider = Instantiate(_dividerWidget, _contentRoot);
                const DateTime end = sunset->EndTime;
                // The divider takes a finished string, so the time left is that of the moment the
                // list was built.
                divider->SetText(DividerText(end));
                divider->GetObject().SetActive(true);
                lastDivider = end;
            }
            first = false;
        }
        const Ref<EventSunsetWidget> row = Instantiate(_eventSunsetWidget, _contentRoot);
        // Makes the copy visible even if the template itself is inactive.
        row->GetObject().SetActive(true);
        row->Initialize(*sunset);
    }
}

void MissedEventRewardsSlice::OnClaimAllRewards() {
    // The claim goes back only once its rewards have landed. With nothing left to claim, as after a claim elsewhere,
    // nothing would land and the button would leave the player on an empty list, so it just closes it.
    if (AppManagers::Challenges().GetSunsetsByEndDate().empty()) return NavigationManager::Instance().GoBack();
    // The flying root is optional; when it is unset the claim gets a null Transform.
    AppManagers::Challenges().ClaimAllMissedRewards(_spawnFlyingRoot ? _spawnFlyingRoot : Ref<Transform>());
}

void MissedEventRewardsSlice::Hide() {
    Slice::Hide();
    // Drops the handler with the hide, so a hidden list cannot start a claim from its button.
    if (_claimAllButton) _claimAllButton->OnClick.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
