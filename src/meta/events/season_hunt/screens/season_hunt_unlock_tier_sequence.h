#pragma once

#include <optional>

#include "meta/events/season_hunt/screens/season_hunt_tier_widget.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "platform/animation/tween.h"
#include "platform/base/curve.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class SeasonHuntPanel;

/// Plays the tiers unlocked since the player last looked: the ladder scrolls to them, they unlock one after another
/// and the current tier's divider shows. Until it ends it holds their old looks and blocks input.
class SeasonHuntUnlockTierSequence final : public Component, public ITierVisualOverride {
public:
    Event<> SequenceEnded;

    void PrepareSequence(int previousTier, int targetTier, bool reachedTimeGate);
    void PrepareFirstTimeScroll(SeasonHuntPanel& panel);
    bool HasAnimationToPlay() const { return _unlockQueued || _firstTimeScrollQueued; }
    bool IsPlaying() const { return _playing; }
    void PlayAnimations(SeasonHuntPanel& panel);
    void SetUnlockText(bool repeating);
    bool IsInstalled() const { return _installed; }
    /// The look that a tier keeps while it waits for its turn; `Default` for a tier that the sequence leaves alone.
    SeasonHuntTierVisualState GetTierVisualStateOverride(int tierIndex) const override;
    /// The previous tier stays the current one until the sequence ends.
    bool IsTierDisplayedAsCurrent(int tierIndex) const override { return tierIndex == _previousTier; }
    /// A widget that the list builds while the tiers unlock unlocks as the others did.
    void HandleTierWidgetBuilt(SeasonHuntTierWidget& tierWidget) override;
    void End();

private:
    DESCRIBED(SeasonHuntUnlockTierSequence);

    void OnDestroyed() override { _timeline.Kill(); }
    void UnlockAllTiers(SeasonHuntPanel& panel);
    void UnlockTierWidget(SeasonHuntTierWidget& tierWidget);
    void ShowCurrentTierDivider(SeasonHuntPanel& panel);
    Routine ShowDividerOnceBuilt(Ref<SeasonHuntPanel> panel);
    void SetBlocking(bool blocking);

    float _firstTimeScrollDelay = 0.5f;
    float _firstTimeScrollDuration = 2;
    float _initialDelay = 0.5f;
    float _tierUnlockedOverlayDelay = 0.5f;
    float _scrollToTargetDelay = 0.5f;
    float _unlockTiersDelay = 0.5f;
    float _singleTierUnlockDelay = 0.5f;
    float _showDividerDelay = 0.5f;
    float _endDelay = 0.5f;
    float _scrollToTargetDuration = 0.5f;
    KeyframeCurve _firstTimeScrollEase = KeyframeCurve::EaseInOut(0, 0, 1, 1);
    KeyframeCurve _scrollToTargetEase = KeyframeCurve::EaseInOut(0, 0, 1, 1);
    Ref<SceneObject> _inputBlocker;
    Ref<SceneObject> _tierUnlockedOverlay;
    Ref<BaseLocalized> _overlayText;

    int _previousTier = 0;
    int _targetTier = 0;
    bool _reachedTimeGate = false;
    bool _unlockQueued = false;
    bool _firstTimeScrollQueued = false;
    bool _installed = false;
    bool _playing = false;
    bool _unlockingTiers = false;
    Ref<SeasonHuntTierWidget> _targetWidget;
    Ref<SeasonHuntPanel> _panel;
    TweenSequence _timeline;
    RoutineHandle _dividerWait;
};

}  // namespace Brantel::Vovezur
