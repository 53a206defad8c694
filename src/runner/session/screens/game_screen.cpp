/*
 * Keeps a run's heads-up display in step with the run. Coins and score come from the run session
 * data: change events call the Show methods, which compare with the last value drawn and skip
 * repeats. OnCreated caches the mode and the session data that the later callbacks read, so it
 * must run first. Subscriptions come in three pairs: created with destroyed, enabled with
 * disabled, prepared with hidden, and each must be undone in its own partner. Power-up indicators
 * report their own showing and hiding, which rebuilds their layout. The pause button only
 * announces the pause through an event.
 */
#include "runner/session/screens/game_screen.h"

#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "core/collections/list_extensions.h"
#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/screens/in_run/challenge_run_widgets.h"
#include "meta/events/season_hunt/screens/season_token_display_widget.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/widgets/top_menu_bar.h"
#include "platform/animation/tween.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/sort.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "runner/modes/game_mode_data.h"
#include "runner/modes/game_mode_info.h"
#include "runner/powers/boosters/booster_panel.h"
#include "runner/powers/indicators/powerup_indicator.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/milestones/milestone_widgets.h"
#include "runner/session/revive/revive_system.h"
#include "runner/session/run_session_data.h"
#include "runner/session/scoring/core_run_multiplier.h"
#include "runner/session/screens/score_multiplier_effects.h"
#include "ui/widgets/text/text_auto_size_helper.h"

namespace Brantel::Vovezur {

// Members marked optional are tested before use or merely passed on; the other references are used
// without a test, so a layout has to supply them.
DESCRIBE(GameScreen) {
    FIELD(_boosterPanel);
    FIELD(_seasonTokenDisplay, OptionalReference());
    FIELD(_challengeObjectiveBanner, OptionalReference());
    FIELD(_challengeMilestoneWidget, OptionalReference());
    FIELD(_coinsText);
    FIELD(_coinsRoot);
    FIELD(_pauseButton);
    FIELD(_pauseButtonCanvas);
    FIELD(_fadeDuration);
    FIELD(_fadeDelay);
    FIELD(_autoSizedScoreText);
    FIELD(_scoreMultiplierEffects);
    FIELD(_defaultMultiplierIcon);
    FIELD(_multiplierDisplayWidget);
    FIELD(_powerupsOffsetX);
    FIELD(_powerupsOffsetY);
    FIELD(_powerupIndicators);
    FIELD(_powerupBasePos, OptionalReference());
    FIELD(_debugGroup, OptionalReference());
    METHOD(PauseButtonClicked);
}

namespace {

constexpr int kScorePadding = 6;

}  // namespace

void GameScreen::OnCreated() {
    Slice::OnCreated();
    // May be null, so each reader tests it and falls back: counters stay visible and the score
    // takes no count-up time.
    _gameModeInfo = GameModeInfo::Current();
    // A borrowed pointer into the runner manager; this screen never frees it.
    _runSessionData = &AppManagers::CoreRunner().RunSessionData();
    // Once, for the screen's whole life, and kept while the screen is hidden: dropped at the first hide, as a pause
    // does, a set that became claimable later in the same run would leave the pause button unfaded until the screen
    // was next shown, so the button would read differently before and after a pause.
    AppManagers::Missions().OnMissionSetClaimable.Add(this, &GameScreen::UpdatePauseButtonState);
}

void GameScreen::OnDestroyed() {
    // At shutdown the managers can be gone before the screen, and asking for the missions then
    // would have nothing to reach.
    if (AppManagers::HasInstance()) AppManagers::Missions().OnMissionSetClaimable.RemoveAll(this);
    Slice::OnDestroyed();
}

void GameScreen::OnEnabled() {
    Slice::OnEnabled();
    // Rebuilt from nothing, because no Shown or Hidden event was heard while the screen was
    // disabled.
    _activeIndicators.clear();
    for (const Ref<PowerupIndicator>& indicator : _powerupIndicators) {
        indicator->Initialize();
        indicator->Shown.Add(this, &GameScreen::OnIndicatorShown);
        indicator->Hidden.Add(this, &GameScreen::OnIndicatorHidden);
        // An indicator that was already showing will not raise Shown for this listener, so it is
        // taken in here; the Contains test keeps one indicator from filling two slots.
        if (indicator->IsShown() && !Lists::Contains(_activeIndicators, indicator))
            _activeIndicators.push_back(indicator);
    }
    SortIndicators();
    _runSessionData->Coins.Current.OnChanged.Add(this, &GameScreen::ShowCoins);
    _runSessionData->Points.Current.OnChanged.Add(this, &GameScreen::ShowPoints);
    if (_challengeObjectiveBanner) {
        // A run without a challenge of its own passes null to the banner instead of the default
        // challenge.
        const Shared<ChallengeInfo> challenge = AppManagers::Scenes().GetInfo<ChallengeInfo>();
        _challengeObjectiveBanner->Initialize(ChallengeInfo::HasNonDefaultChallenge(challenge.Get())
                                                  ? ChallengeInfo::GetChallenge(challenge.Get())
                                                  : nullptr);
        _challengeObjectiveBanner->AssignMilestoneWidget(_challengeMilestoneWidget);
    }
}

void GameScreen::OnDisabled() {
    Slice::OnDisabled();
    for (const Ref<PowerupIndicator>& indicator : _powerupIndicators) {
        // An indicator may already have been destroyed when a scene is torn down, so each is
        // tested before its events are touched.
        if (!indicator) continue;
        indicator->Shown.RemoveAll(this);
        indicator->Hidden.RemoveAll(this);
    }
    _runSessionData->Coins.Current.OnChanged.RemoveAll(this);
    _runSessionData->Points.Current.OnChanged.RemoveAll(this);
    // Forgetting the drawn values makes the next ShowCoins and ShowPoints write even if the
    // numbers did not change meanwhile.
    _lastCoinPickup = -1;
    _lastPointsEarned = -1;
    _pauseButtonTween.Kill();
}

void GameScreen::OnPrepare() {
    Slice::OnPrepare();
    // Must come before the ShowCoins and ShowPoints calls below. With -1 stored, a fresh run's 0
    // still counts as a change and replaces the text of the previous run.
    _lastCoinPickup = -1;
    _lastPointsEarned = -1;
    SetCountersVisibility();
    SetScoreMultiplierVisibility();
    _scoreMultiplierEffects->Initialize(_stringBuilder);
    ShowCoins();
    ShowPoints();
    _boosterPanel->Prepare();
    if (_seasonTokenDisplay) _seasonTokenDisplay->UpdateSeasonHuntDisplay(false);
    UpdatePauseButtonState();
    if (_challengeObjectiveBanner) {
        const Ref<ReviveSystem> revives = GetSystem<ReviveSystem>();
        // Without a revive system only the pause counts. A run that was revived once gives true
        // here, and the banner is then updated with false.
        const bool interrupted = (revives && revives->HasRevived()) || _runSessionData->PausedRunOnce();
        _challengeObjectiveBanner->UpdateVisuals(!interrupted);
    }
    // These two listeners live from here to PrepareHide, unlike the session data's, which follow
    // enabling and disabling.
    EventProvider::Pickups_SeasonToken.AddListener(this, &GameScreen::HandleSeasonTokenPickup);
    EventProvider::State_CharacterDied.AddListener(this, &GameScreen::HandleCharacterDied);
}

void GameScreen::UpdateContext() {
    Slice::UpdateContext();
    UpdatePauseButtonState();
}

void GameScreen::PrepareHide() {
    Slice::PrepareHide();
    EventProvider::Pickups_SeasonToken.RemoveListeners(this);
    EventProvider::State_CharacterDied.RemoveListeners(this);
    // The missions listener stays on while hidden, so a fade may begin again later;
    // UpdatePauseButtonState resets it at the next showing.
    _pauseButtonTween.Kill();
}

void GameScreen::SetCountersVisibility() {
    // Hidden only if a mode exists, has UI data and that data turns coins off. If any link is
    // missing, the counter shows.
    const bool hidden = _gameModeInfo && _gameModeInfo->Entry->UIData && !_gameModeInfo->Entry->UIData->ShowInRunCoins;
    _coinsRoot->SetActive(!hidden);
}

void GameScreen::SetScoreMultiplierVisibility() {
    // One of the two displays shows at a time. A multiplier of 3 sets and shows the widget and
    // hides the default icon; 1 or less does the reverse. The widget is not given a value that it
    // will not show.
    const int multiplier = AppManagers::CoreRunner().RunMultiplier().EventScoreMultiplier();
    if (multiplier > 1) _multiplierDisplayWidget->SetMultiplier(multiplier);
    _multiplierDisplayWidget->GetObject().SetActive(multiplier > 1);
    _defaultMultiplierIcon->SetActive(multiplier < 2);
}

void GameScreen::ShowCoins() {
    const int coins = _runSessionData->Coins.Current.Value();
    // Reached from both the change event and OnPrepare, so an unchanged count returns before any
    // text is rebuilt.
    if (coins == _lastCoinPickup) return;
    _lastCoinPickup = coins;
    _stringBuilder = std::to_string(coins);
    _coinsText->SetText(_stringBuilder);
}

void GameScreen::ShowPoints() {
    const int points = _runSessionData->Points.Current.Value();
    if (points == _lastPointsEarned) return;
    _lastPointsEarned = points;
    // Without a mode the duration is 0.
    const float seconds = _gameModeInfo ? _gameModeInfo->Entry->ScoreCountupTime : 0.0f;
    _autoSizedScoreText->SetIncreasingNumberText(points, seconds, kScorePadding);
}

// Starts over on each call: full alpha, active, old fade stopped, then a new fade only if the
// active mission set can be claimed. With the default delay of 0.3 and duration of 0.5 the button
// is invisible after 0.8 seconds, though its object stays active. Unscaled time keeps the fade
// going when game time is slowed or stopped.
void GameScreen::UpdatePauseButtonState() {
    _pauseButtonCanvas->SetAlpha(1);
    _pauseButton->SetActive(true);
    _pauseButtonTween.Kill();
    if (!AppManagers::Missions().IsActiveSetClaimable()) return;
    _pauseButtonTween = Tweens::Fade(_pauseButtonCanvas, 0.0f, _fadeDuration).SetDelay(_fadeDelay).SetUnscaled();
}

void GameScreen::HandleSeasonTokenPickup() {
    if (_seasonTokenDisplay) _seasonTokenDisplay->UpdateSeasonHuntDisplay(true);
}

void GameScreen::HandleCharacterDied() {
    // Lasts until the next UpdatePauseButtonState, which switches the button on again.
    _pauseButton->SetActive(false);
}

void GameScreen::OnIndicatorShown(const Ref<PowerupIndicator>& indicator) {
    if (!Lists::Contains(_activeIndicators, indicator)) _activeIndicators.push_back(indicator);
    SortIndicators();
}

void GameScreen::OnIndicatorHidden(const Ref<PowerupIndicator>& indicator) {
    // Sorts only if something was removed, since otherwise no slot has changed.
    if (Lists::Remove(_activeIndicators, indicator)) SortIndicators();
}

// Puts the fullest indicator first and assigns positions row by row. It runs only on enabling,
// showing or hiding, so indicators do not swap places while they drain. The comparison must stay
// strict, because sorting needs equal elements to compare false both ways.
void GameScreen::SortIndicators() {
    SafeSort(_activeIndicators, [](const Ref<PowerupIndicator>& a, const Ref<PowerupIndicator>& b) {
        return a->FillDegree() > b->FillDegree();
    });
    const Vector2 base = _powerupBasePos ? _powerupBasePos->AnchoredPosition() : Vector2{};
    for (size_t i = 0; i < _activeIndicators.size(); ++i) {
        // Odd indexes go to the second column and each pair shares a row. With the default
        // offsets, index 0 sits at the base, 1 at x + 646, 2 at y + 220 and 3 at both.
        const float x = base.x + (i % 2 == 1 ? _powerupsOffsetX : 0);
        const float y = base.y + _powerupsOffsetY * static_cast<float>(i / 2);
        _activeIndicators[i]->SetPosition({x, y, 0});
    }
}

void GameScreen::PauseButtonClicked() {
    EventProvider::State_PlayerPausedRun.DispatchEvent();
}

}  // namespace Brantel::Vovezur
