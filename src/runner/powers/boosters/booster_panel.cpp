/*
 * Offers the headstart and score booster buttons during a run and draws the tier reached on two
 * gauges. The booster system's view timers decide whether a button shows: StartWindows starts
 * them, Refresh copies them into the animators, and OnUpdate polls them to hide a button again.
 * Tier variables drive the gauges, where a Speedometer turns one tier number into an indicator
 * angle and a state for each gear. Events and tier changes reach the panel only between OnEnabled
 * and OnDisabled, so Prepare pulls in what happened before.
 */
#include "runner/powers/boosters/booster_panel.h"

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/animation/animator.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/transform.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/modes/game_mode_info.h"
#include "runner/powers/boosters/booster_system.h"
#include "runner/powers/power_system.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/revive/revive_system.h"
#include "runner/session/run_session_data.h"
#include "runner/session/tutorial/tutorial_system.h"

namespace Brantel::Vovezur {
namespace {

const AnimatorId kVisible("Visible");
const AnimatorId kActivate("Activate");

// Reads the current profile afresh on each call, so a changed balance shows at the next
// UpdateCounters.
int WalletHolds(CurrencyType type) {
    return AppManagers::Profiles().Current()->Wallet->GetCurrency(type);
}

}  // namespace

DESCRIBE_ENUM(SpeedometerGear::GearState, Disabled, Prepared, Inactive, Active);

DESCRIBE(SpeedometerGear) {
    // The animator and label may be left unset, and the gear's methods test both before use. The
    // base image is used without a test, so it has to be set.
    FIELD(_animator, OptionalReference());
    FIELD(_baseImage);
    FIELD(_basePrepared);
    FIELD(_baseInactive);
    FIELD(_baseActive);
    FIELD(_label, OptionalReference());
    FIELD(_labelInactive);
    FIELD(_labelActive);
}

DESCRIBE(Speedometer) {
    FIELD(_indicator);
    FIELD(_gears);
    // Entry i is the indicator's z angle for tier i + 1. A tier beyond the list takes the last
    // entry.
    FIELD(_gearAngles);
    FIELD(_indicatorRotationTime);
    FIELD(_baseImage);
    FIELD(_basePrepared);
    FIELD(_baseActive);
}

DESCRIBE(BoosterPanel) {
    FIELD(_headstartContainer);
    FIELD(_headstartCountText);
    FIELD(_headstartGetText);
    FIELD(_headstartGlow);
    FIELD(_headstartAnimator);
    FIELD(_headstartSpeedometer);
    FIELD(_scoreBoosterContainer);
    FIELD(_scoreBoosterCountText);
    FIELD(_scoreBoosterGetText);
    FIELD(_scoreBoosterGlow);
    FIELD(_scoreBoosterAnimator);
    FIELD(_scoreBoosterSpeedometer);
    FIELD(_glowAlphaTarget);
    FIELD(_initialDelay);
    FIELD(_glowTime);
    FIELD(_buttonInterval);
    FIELD(_loopDelay);
    METHOD(HandleOnHeadstartButtonPressed);
    METHOD(HandleOnScoreBoosterButtonPressed);
}

// The one place that takes a gear back to Disabled. The other methods only move it forward, so a
// lit gear stays lit until its object is enabled again.
void SpeedometerGear::OnEnabled() {
    _baseImage->SetColor(_baseInactive);
    if (_label) _label->GetObject().SetActive(false);
    _state = GearState::Disabled;
}

// Works only from Disabled, so a gear that has already become Inactive or Active keeps its look
// when the tier falls below 1.
void SpeedometerGear::Prepare() {
    if (_state != GearState::Disabled) return;
    _baseImage->SetColor(_basePrepared);
    if (_label) _label->GetObject().SetActive(false);
    _state = GearState::Prepared;
}

// Shows the gear as reachable but not yet reached. It skips Prepared when the first redraw already
// has a tier, and leaves an Active gear alone.
void SpeedometerGear::Enable() {
    if (_state != GearState::Disabled && _state != GearState::Prepared) return;
    _baseImage->SetColor(_baseInactive);
    if (_label) {
        _label->SetColor(_labelInactive);
        _label->GetObject().SetActive(true);
    }
    _state = GearState::Inactive;
}

// Sets the lit look directly and leaves _state alone; Activate records the state.
void SpeedometerGear::ActivateBase() {
    _baseImage->SetColor(_baseActive);
    if (_label) {
        _label->SetColor(_labelActive);
        _label->GetObject().SetActive(true);
    }
}

// Lights the gear once. With an animator and discrete false, only the trigger is fired and no
// colour is set here, so the look is left to the animation. The early return keeps later redraws
// from firing the trigger again.
void SpeedometerGear::Activate(bool discrete) {
    if (_state == GearState::Active) return;
    if (discrete || !_animator) {
        ActivateBase();
    } else {
        _animator->SetTrigger(kActivate);
    }
    _state = GearState::Active;
}

void Speedometer::SetVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    GetObject().SetActive(visible);
    // The redraw has to follow SetActive: Redraw animates only on an active object, and gears that
    // were just enabled are back in Disabled. With no tier yet there is nothing to animate.
    if (visible) Redraw(/*animated=*/_tier >= 1);
}

// The tier is stored even while the gauge is hidden, and SetVisible draws it on showing.
void Speedometer::SetTier(int tier) {
    if (tier == _tier) return;
    _tier = tier;
    Redraw(/*animated=*/true);
}

// Brings the indicator and all gears in line with _tier. Below tier 1 the gauge is merely
// prepared, without an indicator.
void Speedometer::Redraw(bool animated) {
    if (_tier < 1) {
        _baseImage->SetColor(_basePrepared);
        _indicator->GetObject().SetActive(false);
        for (const Ref<SpeedometerGear>& gear : _gears) {
            gear->Prepare();
        }
        return;
    }
    // A tier with no gear of its own leaves the last drawing in place: with 3 gears, tier 4
    // changes nothing.
    if (_tier > static_cast<int>(_gears.size())) return;
    _baseImage->SetColor(_baseActive);
    _indicator->GetObject().SetActive(true);
    // Tiers count from 1 and the list from 0. With 3 angles, tier 2 gives min(2, 3) - 1 = 1, the
    // second angle; with 2 angles, tier 3 also gives index 1.
    const float angle = At(_gearAngles, std::min(_tier, static_cast<int>(_gearAngles.size())) - 1);
    // Without this, an earlier rotation still under way would pull the indicator against the new
    // one.
    _indicatorTween.Kill();
    const Quaternion rotation = Math::FromEuler({0, 0, angle});
    // A hidden gauge gets its angle at once. The tween is unscaled, so slowed or stopped game time
    // doesn't hold it up.
    if (animated && IsActiveAndEnabled()) {
        _indicatorTween = Tweens::RotateLocal(_indicator, rotation, _indicatorRotationTime).SetUnscaled();
    } else {
        _indicator->SetLocalRotation(rotation);
    }
    // With 3 gears and tier 2, gears 0 and 1 light up and gear 2 becomes Inactive.
    for (int i = 0; i < static_cast<int>(_gears.size()); ++i) {
        if (i < _tier) {
            _gears[i]->Activate(/*discrete=*/!animated);
        } else {
            _gears[i]->Enable();
        }
    }
}

void BoosterPanel::OnCreated() {
    _runPaused = VariableProvider::GetBool(BoolVariableId::RunPaused);
    _isAlive = VariableProvider::GetBool(BoolVariableId::IsAlive);
    _countdownActive = VariableProvider::GetBool(BoolVariableId::CountdownActive);
    _headstartTier = VariableProvider::GetInt(IntVariableId::HeadstartTier);
    _scoreBoosterTier = VariableProvider::GetInt(IntVariableId::ScoreBoosterTier);
    // A borrowed pointer into the runner manager's data, which must outlive this panel's use of
    // it.
    _runSessionData = &AppManagers::CoreRunner().RunSessionData();
    const Shared<GameModeInfo> mode = GameModeInfo::Current();
    // Without a current game mode both boosters are offered.
    _headstartContainer->SetActive(!mode || mode->Entry->AllowHeadstarts);
    _scoreBoosterContainer->SetActive(!mode || mode->Entry->AllowScoreBoosters);
}

// Every subscription made here is keyed to this panel and needs its counterpart in OnDisabled;
// otherwise a disabled panel would still be called.
void BoosterPanel::OnEnabled() {
    _boosterSystem = GetSystem<BoosterSystem>();
    _powerSystem = GetSystem<PowerSystem>();
    _tutorialSystem = GetSystem<ITutorialSystem>();
    if (_tutorialSystem) _tutorialSystem->OnTutorialCompleted().Add(this, [this](const auto&) { StartWindows(); });
    // The tier goes in before visibility is updated, so a gauge that now appears is drawn with the
    // new tier.
    _headstartTier->OnChanged.Add(this, [this](int tier) {
        _headstartSpeedometer->SetTier(tier);
        UpdateSpeedometersVisibility();
    });
    _scoreBoosterTier->OnChanged.Add(this, [this](int tier) {
        _scoreBoosterSpeedometer->SetTier(tier);
        UpdateSpeedometersVisibility();
    });
    EventProvider::Powerup_HeadstartEnded.AddListener(this, &BoosterPanel::UpdateSpeedometersVisibility);
    EventProvider::Ui_OpenBoosterWindow.AddListener(this, &BoosterPanel::Refresh);
    // Play can be entered again later in a run, so the distance test limits this offer to the
    // start. A tutorial holds it back until its completion event.
    EventProvider::State_RunStatePlayEntered.AddListener(this, [this] {
        if (!IsTutorialActive() && _runSessionData->Distance() <= EarlyRunDistance) StartWindows();
    });
    // The headstart is closed before Refresh, which reads its timer to decide whether the button
    // shows.
    const auto closeHeadstart = [this] {
        if (_boosterSystem) _boosterSystem->HideHeadstart();
        Refresh();
    };
    EventProvider::Pickups_Jetpack.AddListener(this, closeHeadstart);
    EventProvider::Pickups_PogoStick.AddListener(this, closeHeadstart);
    EventProvider::State_PlayerStartedRevive.AddListener(this, &BoosterPanel::StartWindows);
    // A revive that came before the panel was enabled raised its event too early for the listener
    // above, so the revive system is asked directly.
    if (const Ref<ReviveSystem> revive = GetSystem<ReviveSystem>(); revive && revive->DidJustKeyRevive())
        StartWindows();
}

bool BoosterPanel::IsTutorialActive() const {
    return _tutorialSystem && _tutorialSystem->IsTutorialActive();
}

void BoosterPanel::OnDisabled() {
    if (_tutorialSystem) _tutorialSystem->OnTutorialCompleted().RemoveAll(this);
    _headstartTier->OnChanged.RemoveAll(this);
    _scoreBoosterTier->OnChanged.RemoveAll(this);
    EventProvider::Powerup_HeadstartEnded.RemoveListeners(this);
    EventProvider::Ui_OpenBoosterWindow.RemoveListeners(this);
    EventProvider::State_RunStatePlayEntered.RemoveListeners(this);
    EventProvider::Pickups_Jetpack.RemoveListeners(this);
    EventProvider::Pickups_PogoStick.RemoveListeners(this);
    EventProvider::State_PlayerStartedRevive.RemoveListeners(this);
    _headstartGlowSequence.Kill();
    _scoreBoosterGlowSequence.Kill();
}

void BoosterPanel::Prepare() {
    // The listeners report changes only, so tiers set earlier are fetched here. An unchanged tier
    // costs nothing, as SetTier returns early.
    _headstartSpeedometer->SetTier(_headstartTier->Value());
    _scoreBoosterSpeedometer->SetTier(_scoreBoosterTier->Value());
    // The run screen may open only after play has begun, and would miss the offer of the run's start.
    if (!_boosterSystem) _boosterSystem = GetSystem<BoosterSystem>();
    // The windows start only if neither timer is running. If the headstart timer has 2 seconds
    // left, Refresh shows that remainder instead of starting both windows over.
    if (!IsTutorialActive() && _runSessionData->Distance() <= EarlyRunDistance && _boosterSystem &&
        _boosterSystem->HeadstartViewTimer() <= 0 && _boosterSystem->ScoreBoosterViewTimer() <= 0) {
        StartWindows();
    } else {
        Refresh();
    }
}

void BoosterPanel::StartWindows() {
    if (!_boosterSystem) return;
    _boosterSystem->StartHeadstartTimer();
    _boosterSystem->StartScoreBoosterTimer();
    Refresh();
}

// Safe to repeat: it rebuilds the display from the booster system's present state. Visibility goes
// by the timers alone here; OnUpdate then hides a button whose booster is maxed, or the
// headstart's during flight.
void BoosterPanel::Refresh() {
    if (!_boosterSystem) _boosterSystem = GetSystem<BoosterSystem>();
    if (!_boosterSystem) return;
    _showingHeadstart = _boosterSystem->HeadstartViewTimer() > 0;
    _showingScoreBooster = _boosterSystem->ScoreBoosterViewTimer() > 0;
    _headstartAnimator->SetBool(kVisible, _showingHeadstart);
    _scoreBoosterAnimator->SetBool(kVisible, _showingScoreBooster);
    if (_runSessionData->Distance() <= EarlyRunDistance) {
        // A loop that is not killed here would run on unreachable once its field holds the new one: each refresh of
        // the early run would add an endless fade on the same glow, fighting the others for its alpha.
        _scoreBoosterGlowSequence.Kill();
        _headstartGlowSequence.Kill();
        if (!_boosterSystem->ScoreBoosterActive())
            _scoreBoosterGlowSequence = StartGlow(_scoreBoosterGlow, _initialDelay);
        if (!_boosterSystem->HeadstartActive()) {
            // Staggers the two glows when both buttons show. With an initial delay of 1 and an
            // interval of 0.5, the score booster starts at 1 and the headstart at 1.5; alone, the
            // headstart starts at 1.
            const float delay = _initialDelay + (_showingScoreBooster ? _buttonInterval : 0);
            _headstartGlowSequence = StartGlow(_headstartGlow, delay);
        }
    }
    UpdateCounters();
    UpdateSpeedometersVisibility();
}

// Builds an endless double pulse. With a glow time of 0.5 and a loop delay of 1, a round lasts 4 *
// 0.5 + 1 = 3 seconds. Alpha is cleared first, so nothing of an earlier glow stays visible during
// the delay. The caller must keep the returned tween, since only Kill ends it.
Tween BoosterPanel::StartGlow(Ref<Image> glow, float delay) {
    glow->SetAlpha(0);
    return TweenSequence::Start(this)
        .Append(Tweens::Fade(glow, _glowAlphaTarget, _glowTime))
        .Append(Tweens::Fade(glow, 0.0f, _glowTime))
        .Append(Tweens::Fade(glow, _glowAlphaTarget, _glowTime))
        .Append(Tweens::Fade(glow, 0.0f, _glowTime))
        .AppendInterval(_loopDelay)
        .SetDelay(delay)
        .SetLoops(Tween::kForever)
        .SetUnscaled();
}

void BoosterPanel::UpdateCounters() {
    const int headstarts = WalletHolds(CurrencyType::HeadStarts);
    const int scoreBoosters = WalletHolds(CurrencyType::ScoreBoosters);
    _headstartCountText->GetObject().SetActive(headstarts > 0);
    _headstartCountText->SetText(std::to_string(headstarts));
    _headstartGetText->SetActive(headstarts == 0);
    _scoreBoosterCountText->GetObject().SetActive(scoreBoosters > 0);
    _scoreBoosterCountText->SetText(std::to_string(scoreBoosters));
    _scoreBoosterGetText->SetActive(scoreBoosters == 0);
}

// Both gauges appear and vanish together. An active headstart is enough by itself, while an active
// score booster counts only as long as its window is open.
void BoosterPanel::UpdateSpeedometersVisibility() {
    if (!_boosterSystem) return;
    const bool visible = _boosterSystem->HeadstartActive() ||
                         (_boosterSystem->ScoreBoosterActive() && _boosterSystem->ScoreBoosterViewTimer() > 0);
    _headstartSpeedometer->SetVisible(visible);
    _scoreBoosterSpeedometer->SetVisible(visible);
}

// Takes the tween and flag by reference so that the panel's own fields change. The cleared flag
// keeps OnUpdate from hiding the same button every frame.
void BoosterPanel::HideButton(Ref<Animator> animator, Tween& glow, bool& showing) {
    animator->SetBool(kVisible, false);
    glow.Kill();
    showing = false;
}

void BoosterPanel::OnUpdate() {
    if (!_boosterSystem) return;
    // Flight closes only the headstart offer; the score booster stays available.
    const bool flying = _powerSystem && _powerSystem->IsFlightPowerActive();
    if (_showingHeadstart &&
        (_boosterSystem->HeadstartViewTimer() <= 0 || _boosterSystem->HeadstartMaxed() || flying)) {
        HideButton(_headstartAnimator, _headstartGlowSequence, _showingHeadstart);
    }
    if (_showingScoreBooster && (_boosterSystem->ScoreBoosterViewTimer() <= 0 || _boosterSystem->ScoreBoosterMaxed())) {
        HideButton(_scoreBoosterAnimator, _scoreBoosterGlowSequence, _showingScoreBooster);
    }
    // The end of the score booster's window is found by polling here. If an active headstart keeps
    // the gauges up, this runs each frame, and SetVisible ignores the unchanged value.
    if (_scoreBoosterSpeedometer->Visible() && _boosterSystem->ScoreBoosterViewTimer() <= 0) {
        UpdateSpeedometersVisibility();
    }
    if (_showingHeadstart || _showingScoreBooster) UpdateCounters();
}

// Buttons respond only while the runner is alive and neither a pause nor a countdown is on.
bool BoosterPanel::ButtonsAllowed() const {
    return !_runPaused->Value() && !_countdownActive->Value() && _isAlive->Value();
}

void BoosterPanel::HandleOnHeadstartButtonPressed() {
    // The timer is tested again because a press may arrive after the window ends but before
    // OnUpdate has hidden the button.
    if (!ButtonsAllowed() || !_boosterSystem || _boosterSystem->HeadstartViewTimer() <= 0) return;
    if (_powerSystem && _powerSystem->IsJetpackPowerActive()) return;
    _headstartGlowSequence.Kill(/*complete=*/true);
    _boosterSystem->TryToUseHeadstart();
}

void BoosterPanel::HandleOnScoreBoosterButtonPressed() {
    if (!ButtonsAllowed() || !_boosterSystem || _boosterSystem->ScoreBoosterViewTimer() <= 0) return;
    _scoreBoosterGlowSequence.Kill(/*complete=*/true);
    _boosterSystem->TryToUseScoreBooster();
}

}  // namespace Brantel::Vovezur
