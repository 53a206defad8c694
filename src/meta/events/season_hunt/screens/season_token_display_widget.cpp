#include "meta/events/season_hunt/screens/season_token_display_widget.h"

#include "app/app_managers.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(SeasonTokenDisplayWidget) {
    FIELD(_tokenImageLoader, OptionalReference());
    FIELD(_group);
    FIELD(_progressText);
    FIELD(_progressTextGroup);
    FIELD(_timeGatedGroup);
    FIELD(_slideOutDelay);
}

namespace {

SeasonHuntManager& Seasons() {
    return AppManagers::SeasonHunt();
}

}  // namespace

// The run's counter.

void SeasonTokenDisplayWidget::OnEnabled() {
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    const bool shown = Seasons().ShouldSpawnTokens() && season && season->Data;
    _group->SetActive(shown);
    if (!shown) return;
    _lastUnlockedTierIndex = season->LastUnlockedTierIndex();
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
    Seasons().OnGainedHuntTokens.Add(this, &SeasonTokenDisplayWidget::OnTokensGained);
    UpdateSeasonHuntDisplay(false);
}

void SeasonTokenDisplayWidget::OnDisabled() {
    if (AppManagers::HasInstance()) Seasons().OnGainedHuntTokens.RemoveAll(this);
}

void SeasonTokenDisplayWidget::OnTokensGained(int) {
    UpdateSeasonHuntDisplay(true);
}

void SeasonTokenDisplayWidget::UpdateSeasonHuntDisplay(bool isPickup) {
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    if (!season || !season->Data) return _group->SetActive(false);
    UpdateText(*season, isPickup, false);
    if (!isPickup) SetTimeGatedLook(*season);
    if ((isPickup && season->LastUnlockedTierIndex() != _lastUnlockedTierIndex) || season->IsComplete()) {
        _lastUnlockedTierIndex = season->LastUnlockedTierIndex();
        StartRoutine(Animate());
    }
}

void SeasonTokenDisplayWidget::UpdateText(const SeasonHunt& season, bool isPickup, bool afterAnimation) {
    if (season.IsExpired()) {
        _shownText.clear();
        _progressText->SetText(_shownText);
        return;
    }
    const int previous = season.PreviousRewardTarget();
    const bool sameTier = season.LastUnlockedTierIndex() == _lastUnlockedTierIndex;
    int target = season.NextRewardTarget() - previous;
    int value = season.CurrentTokens() - previous;
    if (isPickup && !afterAnimation && sameTier) target = season.RelativeDisplayTarget();
    if (isPickup && !afterAnimation && !sameTier) {
        // The step just completed shows full before the next one slides in.
        target = season.RelativeDisplayTarget();
        value = target;
    }
    if (season.IsComplete()) value = target;
    LocalizationManager& localization = AppManagers::Localization();
    _shownText = value > target
                     ? localization.FormatNumber(value)
                     : fmt::format("{0}/{1}", localization.FormatNumber(value), localization.FormatNumber(target));
    _progressText->SetText(_shownText);
}

void SeasonTokenDisplayWidget::SetTimeGatedLook(const SeasonHunt& season) {
    const bool gated = season.IsComplete() || season.IsExpired();
    _timeGatedGroup->SetActive(gated);
    _progressTextGroup->SetActive(!gated);
}

Routine SeasonTokenDisplayWidget::Animate() {
    co_await Wait::RealSeconds(_slideOutDelay);
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    if (!season) co_return;
    SetTimeGatedLook(*season);
    UpdateText(*season, true, true);
}

}  // namespace Brantel::Vovezur
