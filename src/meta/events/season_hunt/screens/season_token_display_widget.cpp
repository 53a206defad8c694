/*
 * Shows the tokens of the current tier's step during a run and animates the move from one step to
 * the next. OnEnabled decides whether the counter shows, notes the last unlocked tier and listens
 * for gained tokens; each gain then rewrites the text from the season's own counts. When a pickup
 * moves the last unlocked tier on, the text first shows the finished step as full, and Animate
 * swaps in the next step between its two slide clips. _lastUnlockedTierIndex carries that
 * comparison across pickups.
 */
#include "meta/events/season_hunt/screens/season_token_display_widget.h"

#include "app/app_managers.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/season_hunt_data.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text/text_label.h"
#include "privacy/localization/localization_manager.h"
#include "runner/modes/game_mode_info.h"

namespace Brantel::Vovezur {

// The references marked optional are tested before use; the others are used without a test, so the
// scene has to set them.
DESCRIBE(SeasonTokenDisplayWidget) {
    FIELD(_tokenImageLoader, OptionalReference());
    FIELD(_group);
    FIELD(_progressText);
    FIELD(_progressTextGroup);
    FIELD(_timeGatedGroup);
    FIELD(_animation, OptionalReference());
    FIELD(_glowAnimation, OptionalReference());
    FIELD(_slideOutDelay);
    FIELD(_debug);
}

namespace {

SeasonHuntManager& Seasons() {
    return AppManagers::SeasonHunt();
}

/// The tokens that tier k takes, with no tier before the first.
int Requirement(const SeasonHunt& season, int tier) {
    // SeasonHunt keeps the same lookup private, so it is repeated here. The 0 below the first tier
    // lets DisplayedStep subtract tier - 2 even when tier is 1.
    if (tier < 0 || tier >= static_cast<int>(season.Tiers.size())) return 0;
    return season.Tiers[static_cast<size_t>(tier)]->TokensRequired();
}

}  // namespace

// The run's counter.

void SeasonTokenDisplayWidget::OnEnabled() {
    const Shared<GameModeInfo> mode = GameModeInfo::Current();
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    // A mode without tokens on its track, such as a run against the clock, has nothing to count.
    const bool shown = mode && mode->SeasonHuntEnabled && Seasons().ShouldSpawnTokens() && season && season->Data;
    _group->SetActive(shown);
    if (!shown) return;
    // The first pickup is compared with the tier held at this point, so unlocks from before the
    // run are not animated again.
    _lastUnlockedTierIndex = season->LastUnlockedTierIndex();
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
    Seasons().OnGainedHuntTokens.Add(this, &SeasonTokenDisplayWidget::OnTokensGained);
    UpdateSeasonHuntDisplay(false);
}

void SeasonTokenDisplayWidget::OnDisabled() {
    if (AppManagers::HasInstance()) Seasons().OnGainedHuntTokens.RemoveAll(this);
}

// The gained amount is ignored: the text is computed from the season's totals, which must already
// include the gain.
void SeasonTokenDisplayWidget::OnTokensGained(int) {
    UpdateSeasonHuntDisplay(true);
}

void SeasonTokenDisplayWidget::UpdateSeasonHuntDisplay(bool isPickup) {
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    if (!season || !season->Data) return _group->SetActive(false);
    // The text goes first because UpdateText compares with the old _lastUnlockedTierIndex; storing
    // the new index before it would lose the full step.
    UpdateText(*season, isPickup, false);
    // After a pickup this is left to Animate, so that the completed step stays readable until it
    // has slid out.
    if (!isPickup) SetTimeGatedLook(*season);
    if ((isPickup && season->LastUnlockedTierIndex() != _lastUnlockedTierIndex) || season->IsComplete()) {
        _lastUnlockedTierIndex = season->LastUnlockedTierIndex();
        // A second unlock during the slide restarts it, so that two routines don't write the text
        // and play clips at once.
        _animating.Stop();
        _animating = StartRoutine(Animate());
    }
}

void SeasonTokenDisplayWidget::UpdateText(const SeasonHunt& season, bool isPickup, bool afterAnimation) {
    if (season.IsExpired()) {
        _shownText.clear();
        _progressText->SetText(_shownText);
        return;
    }
    const auto [value, target] =
        DisplayedStep(season, isPickup, afterAnimation, season.LastUnlockedTierIndex() != _lastUnlockedTierIndex);
    if (_debug) {
        AppLegacyLoggers::Instance().UI.InfoFormat("Current value {0} target value {1} relative display target {2}",
                                                   value, target, season.RelativeDisplayTarget());
    }
    LocalizationManager& localization = AppManagers::Localization();
    // Past the target the number stands alone. With tiers at 5, 12 and 20, tier index 3 and 23
    // tokens, value is 3 and target 0, so the label reads 3.
    _shownText = value > target
                     ? localization.FormatNumber(value)
                     : fmt::format("{0}/{1}", localization.FormatNumber(value), localization.FormatNumber(target));
    _progressText->SetText(_shownText);
}

// With tiers at 5, 12 and 20, 8 tokens at tier index 1 give 3/7. The pickup that brings 12 tokens
// and tier index 2 gives 7/7, and the call after the slide gives 0/8.
SeasonTokenDisplayWidget::Step SeasonTokenDisplayWidget::DisplayedStep(const SeasonHunt& season, bool isPickup,
                                                                       bool afterAnimation, bool unlockedTier) {
    const int previous = season.PreviousRewardTarget();
    const int tier = season.CurrentTierIndex();
    const bool pickupInSameTier = isPickup && !afterAnimation && !unlockedTier;
    const bool pickupUnlockedTier = isPickup && !afterAnimation && unlockedTier;
    Step step{season.CurrentTokens() - previous, season.NextRewardTarget() - previous};
    if (pickupInSameTier) step.Target = season.RelativeDisplayTarget();
    // The step just completed, T(i-1) - T(i-2), shows full before the next one slides in.
    if (pickupUnlockedTier) step.Target = Requirement(season, tier - 1) - Requirement(season, tier - 2);
    if (season.IsComplete() || pickupUnlockedTier) step.Value = step.Target;
    return step;
}

void SeasonTokenDisplayWidget::SetTimeGatedLook(const SeasonHunt& season) {
    const bool gated = season.IsComplete() || season.IsExpired();
    _timeGatedGroup->SetAlpha(gated ? 1.0f : 0.0f);
    _progressTextGroup->SetAlpha(gated ? 0.0f : 1.0f);
}

Routine SeasonTokenDisplayWidget::Animate() {
    if (_glowAnimation) _glowAnimation->Play();
    co_await Wait::RealSeconds(_slideOutDelay);
    // Stays 0 without an animation or when the clip doesn't start, and the text then changes right
    // after the delay.
    float slideOutSeconds = 0;
    if (_animation && _animation->Play(SlideOutClip)) slideOutSeconds = _animation->CurrentClip()->Length();
    co_await Wait::RealSeconds(slideOutSeconds);
    // Fetched after the waits, because the season may have changed or gone in the meantime.
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    if (!season) co_return;
    SetTimeGatedLook(*season);
    UpdateText(*season, true, true);
    if (_animation) _animation->Play(SlideInClip);
}

}  // namespace Brantel::Vovezur
