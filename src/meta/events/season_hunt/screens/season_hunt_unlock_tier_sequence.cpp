#include "meta/events/season_hunt/screens/season_hunt_unlock_tier_sequence.h"

#include <algorithm>

#include "meta/events/season_hunt/screens/season_hunt_panel.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "privacy/localization/localized_texts.h"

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
    FIELD(_inputBlocker, OptionalReference());
    FIELD(_tierUnlockedOverlay, OptionalReference());
    FIELD(_overlayText, OptionalReference());
}

// The unlock sequence.

void SeasonHuntUnlockTierSequence::SetBlocking(bool blocking) {
    if (_inputBlocker) _inputBlocker->SetActive(blocking);
}

void SeasonHuntUnlockTierSequence::PrepareSequence(int previousTier, int targetTier, bool reachedTimeGate) {
    _previousTier = previousTier;
    _targetTier = targetTier;
    _reachedTimeGate = reachedTimeGate;
    _releasedUpTo = previousTier;
    _installed = true;
    _unlockQueued = true;
    SetBlocking(true);
}

void SeasonHuntUnlockTierSequence::SetUnlockText(bool repeating) {
    if (_overlayText) _overlayText->SetKey(repeating ? "ui.hunts.repeatingTierUnlocked" : "ui.hunts.tierUnlocked");
}

void SeasonHuntUnlockTierSequence::PrepareFirstTimeScroll(SeasonHuntPanel& panel) {
    panel.ScrollToListPosition(0, 0);
    _firstTimeScrollQueued = true;
    SetBlocking(true);
}

std::optional<SeasonHuntTierVisualState> SeasonHuntUnlockTierSequence::OverrideFor(const SeasonHuntTier& tier) const {
    if (!_installed || tier.TierIndex < _releasedUpTo || tier.TierIndex >= _targetTier) return std::nullopt;
    if (tier.IsRepeatingTier) {
        return tier.IsClaimable ? SeasonHuntTierVisualState::Claimable : SeasonHuntTierVisualState::ClaimableBlocked;
    }
    return SeasonHuntTierVisualState::Locked;
}

std::optional<bool> SeasonHuntUnlockTierSequence::DisplayedAsCurrent(int tierIndex) const {
    if (!_installed) return std::nullopt;
    return tierIndex == std::max(_releasedUpTo, _previousTier) && _releasedUpTo < _targetTier;
}

void SeasonHuntUnlockTierSequence::PlayAnimations(SeasonHuntPanel& panel) {
    _timeline.Kill();
    _playing = true;
    const Ref<SeasonHuntPanel> target(&panel);
    const int previous = _previousTier;
    TweenSequence sequence = TweenSequence::Start(this);
    if (_firstTimeScrollQueued) {
        sequence.AppendInterval(_firstTimeScrollDelay);
        sequence.AppendCallback([target, duration = _firstTimeScrollDuration] {
            if (target) target->ScrollToListPosition(1, duration);
        });
        sequence.AppendInterval(_firstTimeScrollDuration);
        if (!_unlockQueued) sequence.AppendCallback([this] { End(); });
    }
    if (_unlockQueued) {
        sequence.AppendCallback([target, previous] {
            if (target) target->ScrollToTierOver(std::max(previous - 1, 0), 0);
        });
        sequence.AppendInterval(_initialDelay + _tierUnlockedOverlayDelay);
        sequence.AppendCallback([this] {
            if (_tierUnlockedOverlay) _tierUnlockedOverlay->SetActive(true);
        });
        const float start = _initialDelay + _tierUnlockedOverlayDelay;
        sequence.InsertCallback(start + _scrollToTargetDelay, [this, target] {
            if (target) target->ScrollToTierOver(std::max(_targetTier - 1, 0), _scrollToTargetDuration);
        });
        sequence.InsertCallback(start + _unlockTiersDelay, [this, target] {
            if (target) UnlockAllTiers(*target);
        });
        sequence.InsertCallback(start + _showDividerDelay + _endDelay, [this] { End(); });
    }
    sequence.SetUnscaled();
    _timeline = sequence;
}

void SeasonHuntUnlockTierSequence::UnlockAllTiers(SeasonHuntPanel& panel) {
    const Ref<SeasonHuntPanel> target(&panel);
    for (int tier = _previousTier; tier < _targetTier; ++tier) {
        const float delay = _singleTierUnlockDelay * static_cast<float>(tier - _previousTier + 1) * 0.25f;
        Tweens::After(this, delay, [this, target, tier] {
            _releasedUpTo = std::max(_releasedUpTo, tier + 1);
            if (target) target->RedrawTier(tier, true);
        }).SetUnscaled();
    }
}

void SeasonHuntUnlockTierSequence::End() {
    const bool wasInstalled = _installed;
    _unlockQueued = false;
    _firstTimeScrollQueued = false;
    _installed = false;
    _playing = false;
    _releasedUpTo = _targetTier;
    SetBlocking(false);
    if (_tierUnlockedOverlay) _tierUnlockedOverlay->SetActive(false);
    _timeline.Kill();
    if (wasInstalled) {
        if (const Ref<SeasonHuntPanel> panel = GetObject().GetComponentInParent<SeasonHuntPanel>()) {
            for (int tier = _previousTier; tier <= _targetTier; ++tier)
                panel->RedrawTier(tier, false);
        }
    }
    SequenceEnded();
}

}  // namespace Brantel::Vovezur
