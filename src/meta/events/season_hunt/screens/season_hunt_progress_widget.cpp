/*
 * Supplies a progress bar with the current season and the manager's last snapshot of it, then
 * picks the bar's look and fills in its tier number and countdowns. The look is decided from the
 * progress object handed in, while the number and the countdowns are read from the manager's
 * current season. The labels, plates and token picture are optional references, so each is tested
 * before use and a layout may leave some of them out.
 */
#include "meta/events/season_hunt/screens/season_hunt_progress_widget.h"

#include "app/app_managers.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "privacy/localization/localization_manager.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(SeasonHuntProgressWidget) {
    FIELD(_nextTierLabel, OptionalReference());
    FIELD(_timeGateCountdown, OptionalReference());
    FIELD(_seasonCountdown, OptionalReference());
    FIELD(_tokenImageLoader, OptionalReference());
    FIELD(_showClaimReward);
    FIELD(_showExpired);
    FIELD(_switchTierBackgroundForRepeating);
    FIELD(_regularTierBackground, OptionalReference());
    FIELD(_repeatingTierBackground, OptionalReference());
}

namespace {

SeasonHuntManager& Seasons() {
    return AppManagers::SeasonHunt();
}

}  // namespace

// The bar.

Shared<IRewardProgress> SeasonHuntProgressWidget::GetCurrentProgress() const {
    return Seasons().CurrentSeasonHunt();
}

Shared<IRewardProgress> SeasonHuntProgressWidget::GetLastProgressSnapshot() const {
    return Seasons().LastSeasonHuntProgressSnapshot();
}

// The cast gives null for progress that is not a SeasonHunt, so such an object counts as having
// none, as does a season without its Data.
bool SeasonHuntProgressWidget::HasAnyProgress(const IRewardProgress& progress) const {
    const auto* season = dynamic_cast<const SeasonHunt*>(&progress);
    return season && season->Data;
}

void SeasonHuntProgressWidget::LoadAddressableItems() {
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
}

void SeasonHuntProgressWidget::UpdateProgressState(const IRewardProgress& progress) {
    const auto* season = dynamic_cast<const ISeasonHuntProgress*>(&progress);
    // The order of the tests is the priority: an unclaimed reward wins over an ended season, and
    // an ended season over a time gate. With _showExpired off, an ended season falls through and
    // can still show as TimeGated.
    if (progress.HasUnclaimedReward() && _showClaimReward) {
        _progressState = ProgressVisualState::ClaimableReward;
    } else if (season && season->IsExpired() && _showExpired) {
        _progressState = ProgressVisualState::Expired;
    } else if (season && season->ReachedTimeGate()) {
        _progressState = ProgressVisualState::TimeGated;
    } else {
        _progressState = ProgressVisualState::Default;
    }
    // Without the switch, or with progress that is not a season's, both plates stay as they were.
    // Otherwise they swap, so that one is off whenever the other is on.
    if (!_switchTierBackgroundForRepeating || !season) return;
    const bool repeating = season->CurrentTierRepeating();
    if (_regularTierBackground) _regularTierBackground->SetActive(!repeating);
    if (_repeatingTierBackground) _repeatingTierBackground->SetActive(repeating);
}

void SeasonHuntProgressWidget::UpdateVisibleElements(const IRewardProgress& progress) {
    BaseProgressWidget::UpdateVisibleElements(progress);
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    if (!season) return;
    // Tested in the hierarchy, so a countdown under a hidden parent is skipped too and gets its
    // end time only from an update that finds it shown.
    if (_timeGateCountdown && _timeGateCountdown->GetObject().IsActiveInHierarchy()) {
        _timeGateCountdown->Init(season->CurrentPartEndTime());
    }
    if (_nextTierLabel && _nextTierLabel->GetObject().IsActiveInHierarchy()) {
        _nextTierLabel->SetText(AppManagers::Localization().FormatNumber(season->CurrentTierIndex()));
    }
    if (_seasonCountdown) {
        // Shown again for a running season: hidden once for an ended one, the countdown would otherwise stay off
        // through the next season for as long as the widget lives.
        _seasonCountdown->GetObject().SetActive(!season->IsExpired());
        if (!season->IsExpired()) _seasonCountdown->Init(season->TimeSlot.EndTime);
    }
}

}  // namespace Brantel::Vovezur
