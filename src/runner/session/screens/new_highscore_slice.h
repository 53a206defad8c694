#pragma once

#include <string>

#include "platform/animation/tween.h"
#include "platform/base/curve.h"
#include "platform/base/maths.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/popup_base_state_info.h"

namespace Brantel {
class ParticleSystem;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ModularBackgroundColorReceiver;
class MenuCharacter;
class RichTextLocalized;

/// What the new high score screen is opened with.
struct NewHighScoreStateInfo : StateInfo {
    Listener<> CloseCallback;
    /// A text key naming the challenge or mode; empty for none.
    std::string ChallengeName;
};

/// Celebrates a run that beat the player's best, and waits for a tap once its delay has passed.
class NewHighscoreSlice final : public Slice {
public:
    /// Shows the tap-to-continue text and takes the tap from now on.
    void ShowTapToContinue();
    void HandleTapToContinue();
    bool TryCustomBackButtonHandling() override;
    void PrepareHide() override;
    void SetAnimationSpeed(float speed);
    float GetAnimationSpeed() const { return _animationSpeed; }

protected:
    void OnPrepare() override;
    void OnUpdate() override;

private:
    DESCRIBED(NewHighscoreSlice);

    Routine AllowTapAfterDelay();
    void RunIn();
    void OnCharacterLoaded();

    Ref<RichTextLocalized> _challengeTitle;
    Ref<RichTextLocalized> _highScoreTitle;
    Ref<TextLabel> _highscoreValueText;
    Ref<SceneObject> _tapToContinueText;
    float _tapToContinueDelay = 3;
    Ref<Transform> _rotatingTransform;
    Vector3 _targetAngle{};
    float _startZ = -25;
    KeyframeCurve _moveEase = KeyframeCurve::EaseInOut(0, 0, 1, 1);
    float _moveTime = 2;
    Ref<Transform> _characterTranslationRoot;
    float _animationSpeedStartValue = 3;
    float _animationSpeedEndValue = 1;
    KeyframeCurve _animationSpeedEase = KeyframeCurve::EaseInOut(0, 0, 1, 1);
    float _animationSpeedTime = 2;
    Ref<ParticleSystem> _stripesParticleSystem;
    float _particleSpeedChangeTime = 0;
    KeyframeCurve _particleSpeedChangeCurve = KeyframeCurve::Constant(1);

    Ref<MenuCharacter> _menuCharacter;
    /// Paints the backdrop in the high-score colours of the run's challenge.
    Ref<ModularBackgroundColorReceiver> _modularColorReceiver;
    float _animationSpeed = 1;
    float _particleElapsed = 0;
    Tween _localMoveTween;
    Tween _speedTween;
    bool _allowTapToContinue = false;
    Shared<NewHighScoreStateInfo> _newHighScoreStateInfo;
    Shared<StateInfoWithCallbacks> _stateInfoWithCallbacks;
};

}  // namespace Brantel::Vovezur
