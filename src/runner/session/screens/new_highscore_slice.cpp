/*
 * Fills and animates the celebration of a new best score, then closes it on a tap. OnPrepare reads
 * the optional state infos, sets colours and texts, requests the character and starts the speed
 * tween and the tap delay. The character stays hidden until its load callback shows it and moves
 * it in. A tap or the back button counts only after the delay; it closes the screen first and then
 * tells whoever opened it.
 */
#include "runner/session/screens/new_highscore_slice.h"

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_manager.h"
#include "core/events/event_provider.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "platform/animation/animator.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"
#include "presentation/menu/menu_character.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_session_data.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/popups/popup_base_state_info.h"
#include "ui/widgets/backgrounds/modular_background.h"
#include "ui/widgets/colors/color_receiver.h"

namespace Brantel::Vovezur {

// The optional references are decoration: each is tested before use, so a layout without
// character, backdrop or particles still shows the score and takes the tap.
DESCRIBE(NewHighscoreSlice) {
    FIELD(_challengeTitle);
    FIELD(_highScoreTitle);
    FIELD(_highscoreValueText);
    FIELD(_tapToContinueText);
    FIELD(_tapToContinueDelay);
    FIELD(_rotatingTransform, OptionalReference());
    FIELD(_targetAngle);
    FIELD(_startZ);
    FIELD(_moveEase);
    FIELD(_moveTime);
    FIELD(_characterTranslationRoot, OptionalReference());
    FIELD(_animationSpeedStartValue);
    FIELD(_animationSpeedEndValue);
    FIELD(_animationSpeedEase);
    FIELD(_animationSpeedTime);
    FIELD(_stripesParticleSystem, OptionalReference());
    FIELD(_particleSpeedChangeTime);
    FIELD(_particleSpeedChangeCurve);
    FIELD(_menuCharacter, OptionalReference());
    FIELD(_modularColorReceiver, OptionalReference());
    METHOD(HandleTapToContinue);
}

void NewHighscoreSlice::OnPrepare() {
    Slice::OnPrepare();
    // Either info may be missing, so both are tested wherever they are read.
    _newHighScoreStateInfo = FindStateInfo<NewHighScoreStateInfo>();
    _stateInfoWithCallbacks = FindStateInfo<StateInfoWithCallbacks>();
    if (_modularColorReceiver) {
        // The run's challenge's own high-score colours, or the yellow of a best run.
        const std::string challengeId =
            ChallengeInfo::GetChallengeId(AppManagers::Scenes().GetInfo<ChallengeInfo>().Get());
        // An empty id, a challenge without UI data and an empty schema all end in the yellow
        // scheme.
        const Shared<ChallengeUIData> ui =
            challengeId.empty() ? nullptr : AppManagers::Challenges().GetChallengeUIData(challengeId);
        const std::string schema = ui ? ui->HighScoreColorSchema : std::string();
        _modularColorReceiver->ApplySchema(schema.empty() ? std::string(ModularBackgroundColorSchema::YellowSchemaId)
                                                          : schema);
    }

    // The screen can be shown again, so the tap state left by the last showing is cleared before
    // the new delay starts.
    _tapToContinueText->SetActive(false);
    _allowTapToContinue = false;
    const std::string challengeName = _newHighScoreStateInfo ? _newHighScoreStateInfo->ChallengeName : std::string();
    _challengeTitle->GetObject().SetActive(!challengeName.empty());
    if (challengeName.empty()) {
        _highScoreTitle->SetText([] { return AppManagers::Localization().GetString("ui.newHighScore.newHighScore"); });
    } else {
        // Captures the name by value, since the function may run after this local has gone. The
        // name is itself a text key, so it is looked up before it goes into the title.
        _challengeTitle->SetText([challengeName] {
            LocalizationManager& texts = AppManagers::Localization();
            return texts.FormatString("ui.challenge.new_highscore_title", texts.GetString(challengeName));
        });
        _highScoreTitle->SetText([] { return AppManagers::Localization().GetString("ui.run.highScore"); });
    }
    const int score = AppManagers::CoreRunner().RunSessionData().EndGamePoints.Current.Value();
    _highscoreValueText->SetText(LocalizationExtensions::ToFormattedNumber(score));

    if (_menuCharacter) {
        const PlayerVisuals visuals = PlayerVisualInfo::GetPlayerVisualsFromScene(AppManagers::Scenes().Current());
        // Hidden before the load is requested, so that OnCharacterLoaded, which shows it, has the
        // last word.
        _menuCharacter->SetVisible(false);
        _menuCharacter->EnableFallback = true;
        _menuCharacter->LoadAndShowCharacter(visuals.Character.Character, visuals.Character.Outfit,
                                             OutfitVisualMode::Menu, /*useOutfitAnimator=*/false,
                                             {this, &NewHighscoreSlice::OnCharacterLoaded});
    }
    if (_rotatingTransform) _rotatingTransform->SetLocalEulerAngles(_targetAngle);
    SetAnimationSpeed(_animationSpeedStartValue);
    _speedTween.Kill();
    // With the defaults the speed falls from 3 to 1 over 2 seconds. The start value is also set
    // directly above, so it holds before the tween's first step.
    _speedTween = Tweens::Value(this, _animationSpeedStartValue, _animationSpeedEndValue, _animationSpeedTime,
                                [this](float speed) { SetAnimationSpeed(speed); })
                      .SetEase(_animationSpeedEase)
                      .SetUnscaled();
    EventProvider::Audio_NewHighScore.DispatchEvent();
    StartRoutine(AllowTapAfterDelay());
    // Restarts the particle speed curve, which OnUpdate plays once per showing.
    _particleElapsed = 0;
}

void NewHighscoreSlice::RunIn() {
    _localMoveTween.Kill();
    if (!_characterTranslationRoot) return;
    // Starts at _startZ and moves along axis 2, which is z, to 0: from -25 to 0 in 2 seconds by
    // default. The old move was stopped above so that two tweens do not pull at the same position.
    _characterTranslationRoot->SetLocalPosition({0, 0, _startZ});
    _localMoveTween = Tweens::MoveLocalOnAxis(_characterTranslationRoot, 2, 0, _moveTime).SetEase(_moveEase);
}

void NewHighscoreSlice::OnCharacterLoaded() {
    _menuCharacter->SetVisible(true);
    RunIn();
    _menuCharacter->TriggerHighScoreAnimation();
}

Routine NewHighscoreSlice::AllowTapAfterDelay() {
    // Real seconds, so the tap becomes available even if game time is stopped.
    co_await Wait::RealSeconds(_tapToContinueDelay);
    ShowTapToContinue();
}

void NewHighscoreSlice::ShowTapToContinue() {
    _tapToContinueText->SetActive(true);
    _allowTapToContinue = true;
}

void NewHighscoreSlice::OnUpdate() {
    // Once the time is used up the last speed stays. This also covers a change time of 0, the
    // default, which returns here before the division below.
    if (_particleElapsed >= _particleSpeedChangeTime) return;
    _particleElapsed += FrameTime::UnscaledDelta();
    if (_stripesParticleSystem) {
        // The curve is read by the fraction elapsed: 0.5 of 2 seconds reads it at 0.25. The last
        // step can land slightly past 1.
        _stripesParticleSystem->simulationSpeed =
            _particleSpeedChangeCurve.Evaluate(_particleElapsed / _particleSpeedChangeTime);
    }
}

void NewHighscoreSlice::SetAnimationSpeed(float speed) {
    _animationSpeed = speed;
    if (!_menuCharacter) return;
    // Looked up on each call, so an animator that arrives with a late character takes the tween's
    // next value.
    if (const Ref<Animator> animator = _menuCharacter->GetComponentInChildren<Animator>()) animator->SetSpeed(speed);
}

void NewHighscoreSlice::HandleTapToContinue() {
    if (!_allowTapToContinue) return;
    // Cleared before anything else, so a second tap or a back press cannot go back twice or repeat
    // the callbacks.
    _allowTapToContinue = false;
    NavigationManager::Instance().GoBack();
    _localMoveTween.Kill();
    // A tap can cut the move short, so the character is put at its end position instead of being
    // left halfway.
    if (_characterTranslationRoot) _characterTranslationRoot->SetLocalPosition({0, 0, 0});
    // Called after GoBack, so a callback that opens another screen does so once this one has been
    // told to leave.
    if (_newHighScoreStateInfo && _newHighScoreStateInfo->CloseCallback) _newHighScoreStateInfo->CloseCallback();
    if (_stateInfoWithCallbacks) _stateInfoWithCallbacks->OnClose();
}

bool NewHighscoreSlice::TryCustomBackButtonHandling() {
    HandleTapToContinue();
    // The press counts as handled even before the delay has passed, so back cannot skip the
    // celebration.
    return true;
}

void NewHighscoreSlice::PrepareHide() {
    Slice::PrepareHide();
    // The tween calls into this screen, so it must not outlive the showing.
    _speedTween.Kill();
    if (_menuCharacter) _menuCharacter->CleanLoadRequest();
}

}  // namespace Brantel::Vovezur
