/*
 * Runs the ladder's unlock animation as a timeline of delayed callbacks. PrepareSequence and
 * PrepareFirstTimeScroll queue the work and block input, PlayAnimations turns what is queued into
 * a timeline, and End resets the state and raises SequenceEnded. Between preparing and ending,
 * _installed makes GetTierVisualStateOverride hold the old looks, and HandleTierWidgetBuilt
 * catches widgets that are built along the way.
 */
#include "meta/events/season_hunt/screens/season_hunt_unlock_tier_sequence.h"

#include <algorithm>

#include "core/localization/localized_texts.h"
#include "meta/events/season_hunt/screens/season_hunt_panel.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(SeasonHuntUnlockTierSequence) {
    FIELD(_firstTimeScrollDelay);
    FIELD(_firstTimeScrollDuration);
    FIELD(_initialDelay);
    FIELD(_tierUnlockedOverlayDelay);
    FIELD(_scrollToTargetDelay);
    FIELD(_unlockTiersDelay);
    FIELD(_singleTierUnlockDelay);
    FIELD(_showDividerDelay);
    FIELD(_endDelay);
    FIELD(_scrollToTargetDuration);
    FIELD(_firstTimeScrollEase);
    FIELD(_scrollToTargetEase);
    FIELD(_inputBlocker, OptionalReference());
    FIELD(_tierUnlockedOverlay, OptionalReference());
    FIELD(_overlayText, OptionalReference());
}

// The unlock sequence.

void SeasonHuntUnlockTierSequence::SetBlocking(bool blocking) {
    if (_inputBlocker) _inputBlocker->SetActive(blocking);
}

// The range is half open: with previousTier 3 and targetTier 6, tiers 3, 4 and 5 unlock and tier 6
// gets the divider. Input stays blocked from here until End, so a prepared sequence has to be
// played or ended.
void SeasonHuntUnlockTierSequence::PrepareSequence(int previousTier, int targetTier, bool reachedTimeGate) {
    _previousTier = previousTier;
    _targetTier = targetTier;
    _reachedTimeGate = reachedTimeGate;
    // A widget kept from an earlier run may belong to another tier, and the divider would play on
    // it.
    _targetWidget = nullptr;
    _installed = true;
    _unlockQueued = true;
    SetBlocking(true);
}

void SeasonHuntUnlockTierSequence::SetUnlockText(bool repeating) {
    if (_overlayText) _overlayText->SetKey(repeating ? "ui.hunts.repeatingTierUnlocked" : "ui.hunts.tierUnlocked");
}

// Jumps to position 0 at once, so that the queued scroll to 1 has the ladder to cross. It leaves
// _installed alone: a first scroll without an unlock overrides no tier's look.
void SeasonHuntUnlockTierSequence::PrepareFirstTimeScroll(SeasonHuntPanel& panel) {
    panel.ScrollToListPosition(0, 0);
    _firstTimeScrollQueued = true;
    SetBlocking(true);
}

SeasonHuntTierVisualState SeasonHuntUnlockTierSequence::GetTierVisualStateOverride(int tierIndex) const {
    if (!_installed || tierIndex < _previousTier || tierIndex >= _targetTier) return SeasonHuntTierVisualState::Default;
    // PlayAnimations sets _panel, but a look can be asked for as soon as the sequence is prepared;
    // until then the panel is found among the parents.
    const Ref<SeasonHuntPanel> panel = _panel ? _panel : GetObject().GetComponentInParent<SeasonHuntPanel>();
    SeasonHuntTierVisualState repeating = SeasonHuntTierVisualState::Default;
    // A repeating tier keeps the look that the season gives it; the other waiting tiers are held
    // as locked.
    if (panel && panel->Season() && panel->Season()->TryGetVisualStateForRepeatingTier(tierIndex, repeating)) {
        return repeating;
    }
    return SeasonHuntTierVisualState::Locked;
}

void SeasonHuntUnlockTierSequence::HandleTierWidgetBuilt(SeasonHuntTierWidget& tierWidget) {
    if (!_installed || !tierWidget.Tier()) return;
    if (tierWidget.Tier()->TierIndex == _targetTier) _targetWidget = Ref<SeasonHuntTierWidget>(&tierWidget);
    // Before UnlockAllTiers has run, a new widget only keeps its held look and is unlocked there
    // with the others.
    if (_unlockingTiers) UnlockTierWidget(tierWidget);
}

void SeasonHuntUnlockTierSequence::PlayAnimations(SeasonHuntPanel& panel) {
    _timeline.Kill();
    _playing = true;
    _panel = Ref<SeasonHuntPanel>(&panel);
    const Ref<SeasonHuntPanel> target = _panel;
    const int previous = _previousTier;
    TweenSequence sequence = TweenSequence::Start(this);
    if (_firstTimeScrollQueued) {
        sequence.AppendInterval(_firstTimeScrollDelay);
        sequence.AppendCallback([this, target] {
            if (target) target->ScrollToListPosition(1, _firstTimeScrollDuration, &_firstTimeScrollEase);
        });
        sequence.AppendInterval(_firstTimeScrollDuration);
        sequence.AppendCallback([this] {
            // With an unlock queued as well, ending here would clear its flags and kill the
            // timeline before the tiers had unlocked.
            if (!_unlockQueued) End();
        });
    }
    if (_unlockQueued) {
        sequence.AppendCallback([target, previous] {
            // Jumps to the tier before the previous one: 4 gives 3, and 0 stays 0.
            if (target) target->ScrollToTierOver(std::max(previous - 1, 0), 0);
        });
        // The unlock's own timeline is built when this step is reached, so its delays count from
        // here. It then replaces _timeline, so that End and OnDestroyed kill the part that is
        // running.
        sequence.AppendCallback([this, target] {
            if (!target) return;
            // The first part: the old divider goes, then the overlay comes.
            TweenSequence unlock = TweenSequence::Start(this);
            unlock.AppendInterval(_initialDelay);
            unlock.AppendCallback([this, target] {
                if (const Ref<SeasonHuntTierWidget> widget = target->FindBuiltTierWidget(_previousTier)) {
                    widget->PlayHideDividerAnimation();
                }
            });
            unlock.AppendInterval(_tierUnlockedOverlayDelay);
            unlock.AppendCallback([this] {
                if (_tierUnlockedOverlay) _tierUnlockedOverlay->SetActive(true);
            });
            // Then three parts that start together.
            const float start = _initialDelay + _tierUnlockedOverlayDelay;
            unlock.InsertCallback(start + _scrollToTargetDelay, [this, target] {
                if (target) {
                    target->ScrollToTierOver(std::max(_targetTier - 1, 0), _scrollToTargetDuration,
                                             &_scrollToTargetEase);
                }
            });
            unlock.InsertCallback(start + _unlockTiersDelay, [this, target] {
                if (target) UnlockAllTiers(*target);
            });
            unlock.InsertCallback(start + _showDividerDelay, [this, target] {
                if (target) ShowCurrentTierDivider(*target);
            });
            unlock.InsertCallback(start + _showDividerDelay + _endDelay, [this] { End(); });
            unlock.SetUnscaled();
            _timeline = unlock;
        });
    }
    sequence.SetUnscaled();
    _timeline = sequence;
}

void SeasonHuntUnlockTierSequence::UnlockAllTiers(SeasonHuntPanel& panel) {
    // Stays set until End: a tier whose widget is not built yet is passed over by the loop and
    // unlocked later by HandleTierWidgetBuilt.
    _unlockingTiers = true;
    for (int tier = _previousTier; tier < _targetTier; ++tier) {
        if (const Ref<SeasonHuntTierWidget> widget = panel.FindBuiltTierWidget(tier)) UnlockTierWidget(*widget);
    }
}

void SeasonHuntUnlockTierSequence::UnlockTierWidget(SeasonHuntTierWidget& tierWidget) {
    const int tier = tierWidget.Tier()->TierIndex;
    if (tier == _targetTier) _targetWidget = Ref<SeasonHuntTierWidget>(&tierWidget);
    if (tier < _previousTier || tier >= _targetTier) return;
    tierWidget.PrepareForUnlockAnimation();
    // The delay grows with the tier's place in the range: with previous tier 3 and a step of 0.5,
    // tier 3 waits 0.5, tier 4 waits 1.0 and tier 5 waits 1.5.
    tierWidget.PlayUnlockAnimation(_singleTierUnlockDelay * static_cast<float>(tier - _previousTier + 1),
                                   tierWidget.Tier()->IsClaimable);
}

void SeasonHuntUnlockTierSequence::ShowCurrentTierDivider(SeasonHuntPanel& panel) {
    if (!_targetWidget) _targetWidget = panel.FindBuiltTierWidget(_targetTier);
    if (_targetWidget) return _targetWidget->PlayShowDividerAnimation(_reachedTimeGate);
    // An earlier wait still running would play the divider a second time.
    _dividerWait.Stop();
    _dividerWait = StartRoutine(ShowDividerOnceBuilt(Ref<SeasonHuntPanel>(&panel)));
}

// Looks for the target tier's widget once a frame until the list has built it; if the panel goes
// before one is found, nothing plays.
Routine SeasonHuntUnlockTierSequence::ShowDividerOnceBuilt(Ref<SeasonHuntPanel> panel) {
    while (panel && !_targetWidget) {
        co_await Wait::Frame();
        if (panel) _targetWidget = panel->FindBuiltTierWidget(_targetTier);
    }
    if (_targetWidget) _targetWidget->PlayShowDividerAnimation(_reachedTimeGate);
}

void SeasonHuntUnlockTierSequence::End() {
    // Read before the flags are cleared, and they are cleared before the refresh:
    // GetTierVisualStateOverride must already answer Default when the tiers are redrawn.
    const bool wasInstalled = _installed;
    _unlockQueued = false;
    _firstTimeScrollQueued = false;
    _unlockingTiers = false;
    _installed = false;
    _playing = false;
    SetBlocking(false);
    if (_tierUnlockedOverlay) _tierUnlockedOverlay->SetActive(false);
    _timeline.Kill();
    _dividerWait.Stop();
    if (wasInstalled) {
        // The built tiers still wear the looks that the sequence held, and the previous tier the current tier's
        // highlight and skip: left so until the list next redraws, the ladder would offer the skip on a tier that is
        // no longer current.
        if (const Ref<SeasonHuntPanel> panel = _panel ? _panel : GetObject().GetComponentInParent<SeasonHuntPanel>()) {
            panel->RefreshBuiltTiers();
        }
    }
    _targetWidget = nullptr;
    // Raised last, so that a handler may prepare the next sequence without this cleanup wiping it.
    SequenceEnded();
}

}  // namespace Brantel::Vovezur
