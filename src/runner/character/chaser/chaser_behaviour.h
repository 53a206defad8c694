#pragma once

#include "core/maths/smooth_values.h"
#include "platform/animation/tween.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class CharacterInfo;
class CharacterMotor;
class ChaserGraphics;
class EntityType;
class ThemeConfig;
struct DeathCause;

/// Moves the pursuer. It is out of sight while the runner runs cleanly, closes in on a stumble, copies the runner's
/// moves where the runner made them, and makes the catch.
class ChaserBehaviour : public Component {
public:
    /// Replaces the figures with the theme's, hidden. Until there are any, the chaser does nothing.
    void PrepareChasers(const ThemeConfig& theme);
    /// The same from a template of figures, dressed by the theme when one is given.
    void PrepareChasers(Ref<ChaserGraphics> graphicsTemplate, const ThemeConfig* theme = nullptr);
    Ref<ChaserGraphics> Graphics() const { return _chaserGraphics; }

    /// Close behind and visible.
    void EnterRunSetup();
    /// Fallen back and hidden.
    void ReviveReset();
    void ResetChaserPosition(float distance);
    void ResetWorldPosition();
    /// In each frame of a run.
    void UpdateMovement();
    void WorldReposition(float amount);
    void KillTweens();

    /// How long it takes to get to where the runner is now.
    float ReactionDelay() const;
    bool IsInAir() const { return _primaryChaserY > _followY.Value; }

    bool IsGliderAbilityActive = false;

private:
    DESCRIBED(ChaserBehaviour);

    void OnCreated() override;
    void ListenToRunner();
    static Ref<CharacterInfo> Character();
    static CharacterMotor& Motor();

    void HandleOnCharacterLaneChange(int direction);
    void HandleOnCharacterJump();
    void HandleOnCharacterDiveStarted();
    void HandleOnCharacterLand();
    void HandleOnCharacterFly();
    void HandleOnCharacterStumble(const Shared<DeathCause>& cause);
    void HandleOnCharacterStumbleRecovered();
    void HandleOnCharacterKilled(const Shared<DeathCause>& cause);
    void HandleOnCharacterKilledInTutorial();
    void HandleOnHitByMovingTrain();

    Routine DoDelayedJump();
    Routine DoDelayedDive();
    Tween DoCatchupTween(float distance, float seconds);
    void DoCatchupDecayTween(float seconds);
    void DoCatchup();
    void FinishCatchupDecay();
    void HandlePlayerStartedRun();
    void DoFinalCatchupTween(float seconds);

    float _minDistance = 10.0f;
    float _maxDistance = 30.0f;
    float _catchupTime = 0.7f;
    float _catchupResetTime = 1.5f;
    float _laneChangeSmoothTime = 0.1f;
    float _groundHeightSmoothTime = 0.3f;
    /// As a share of the runner's.
    float _relativePrimaryChaserJumpHeight = 0.7f;
    float _secondaryTrainFlyDelay = 0.2f;
    float _primaryTrainFlyDelay = 0.8f;
    /// How far in front of the camera the figures stand when a train hits.
    float _movingTrainHitCameraDistance = 32.0f;
    float _trainHitCatchupTime = 0.2f;
    Shared<EntityType> _movingTrainType;
    /// The time to fall back when the runner takes off.
    float _characterFlyFallback = 0.2f;
    float _primaryTutorialFallbackDistance = 65.0f;
    float _deathRaycastDistance = 100.0f;

    Ref<ChaserGraphics> _chaserGraphics;
    SmoothFloat _followX;
    SmoothFloat _followY;
    float _primaryChaserY = 0.0f;
    float _jumpVelocity = 0.0f;
    float _currentDistanceToCharacter = 0.0f;
    bool _killed = false;
    Tween _currentTween;
    TweenSequence _sequence;
    Vector3 _primaryOriginalLocalPosition;
    Vector3 _secondaryOriginalLocalPosition;
};

}  // namespace Brantel::Vovezur
