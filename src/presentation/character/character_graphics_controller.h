/*
 * Joins a run's events to the one character model on display. Game code enters through the public
 * Set and Handle methods, while the load results, animation events and create/destroy hooks arrive
 * as overrides of the base classes. Many of the Handle methods are thin forwards that fix the bool
 * of a Set method, so switching a state on and off shares one path. The public flags and
 * CurrentHoverboard hold the state that other code can read, and delays run as routines whose
 * handles are kept as members.
 */
#pragma once

#include <string>
#include <vector>

#include "core/variables/variable_provider.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/transform.h"
#include "presentation/character/base_character_display.h"
#include "presentation/character/character_animation_events.h"

namespace Brantel {
// Forward declarations are enough here because the header uses these types through Ref and Shared.
// Code that calls into one of them has to include its full header.
class Animator;
class AnimatorController;
class AnimatorOverrideController;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AvailableBoard;
class CharacterAnimationConfig;
class CharacterEffectsController;
class CharacterGraphics;
class CharacterMotor;
class CharacterPropsController;
class CharacterStumble;
class ConstrainedAnimationSelector;
class EntityTypeReference;
class HoverboardLoader;
class SmoothLayerWeightSetter;
class ThemeConfig;
struct CharacterCaughtAnimations;
struct CharacterOutfitIdentifier;
struct DeathCause;
struct Hoverboard;
struct PowerupStateData;
// An enum class declared without a base has int underneath, which lets it be passed by value here
// without its enumerators. The full definition must keep int, or the two declarations conflict.
// StumbleGroup follows the same rule.
enum class FlightMode;
enum class StumbleGroup;

/// Shows the run character: loads the selected outfit and the run board, dresses the model, resets it to its menu pose
/// between runs, starts each run with its transition, and turns the run's events into animation, props and effects.
class CharacterGraphicsController : public BaseCharacterDisplay, public ICharacterAnimationEventListener {
public:
    // Starts a load that ends in OnAssetsLoaded or OnAssetsFailed, with the outcome reported
    // through OnLoadingDone. Add listeners before calling, because a failure is reported without
    // the two-frame wait that success has.
    void ReloadCharacter(const CharacterOutfitIdentifier& character, const std::string& boardId,
                         std::vector<std::string> upgrades);
    void PrepareForRun();
    void OnStartRunTransition();
    /// Back to the menu pose.
    void OnReset();
    void SetTheme(const Shared<ThemeConfig>& theme);
    // Stores the board and does nothing else: HoverboardActive and CurrentHoverboard keep their
    // values. The enable and disable handlers read this field when they run, so a board set
    // between the two is the one that the disabling call receives.
    void SetMainHoverboard(Shared<Hoverboard> board) { _mainHoverboard = std::move(board); }
    void ReparentGraphics();
    void Clean() override;
    void OnEventTriggered(const Shared<CharacterAnimationEventType>& type) override;

    void HandleBoardChanged(const AvailableBoard& board);
    void ShowRandomHoverboard(Shared<Hoverboard> board, HoverboardLoader& loader);
    void ShowFakeTutorialDeath(const Shared<DeathCause>& cause, float fakeReviveDelay);
    void SetMagnetState(bool on);
    void SetSuperSneakersState(bool on);
    void SetPogostickState(bool on);
    void SetFlightState(bool on, FlightMode mode);
    // The board is an argument for switching off as well as on. Both hoverboard handlers pass
    // _mainHoverboard with randomBoard false, which is null if no main board has been set.
    void SetHoverboardState(bool on, const Shared<Hoverboard>& board, bool randomBoard);
    void SetGrind(bool on);
    void SetRunSpeed(float speed);

    void HandleMagnetEnabled() { SetMagnetState(true); }
    void HandleMagnetDisabled() { SetMagnetState(false); }
    void HandleSneakersEnabled();
    void HandleSneakersDisabled() { SetSuperSneakersState(false); }
    void HandleHoverboardEnabled() { SetHoverboardState(true, _mainHoverboard, false); }
    void HandleHoverboardDisabled() { SetHoverboardState(false, _mainHoverboard, false); }
    // Ends grinding through the same path as SetGrind(false), so the two calls are
    // interchangeable.
    void HideLandEffects() { SetGrind(false); }
    void HandleOnFlightStarted(FlightMode mode) { SetFlightState(true, mode); }
    void HandleOnFlightFinished(FlightMode mode) { SetFlightState(false, mode); }
    void HandlePogostickEnabled() { SetPogostickState(true); }
    void HandlePogostickDisabled() { SetPogostickState(false); }
    /// The run board is loaded hidden; it shows when the player rides it.
    void HandleBoardSpawned();

    bool IsDefaultBoardActive() const;
    bool IsRandomBoardActive() const;
    bool LandedOnGround() const;
    bool LandedOnTrain() const;

    bool IsRolling = false;
    // These flags are plain public fields. Writing one directly runs none of the matching Set
    // method, so animation, props and effects would not follow; change the state through the
    // methods.
    bool MagnetActive = false;
    bool SuperSneakersActive = false;
    bool PogostickActive = false;
    bool JetpackActive = false;
    bool HoverboardActive = false;
    // Separate from _mainHoverboard: replacing the main board does not change this field, so read
    // this one to learn which board is current.
    Shared<Hoverboard> CurrentHoverboard;
    /// Set by the teleport effect while it is in place.
    bool StopLaneChangingAnimation = false;

    Ref<CharacterGraphics> ModelGraphics() const { return _modelGraphics; }
    Ref<CharacterEffectsController> EffectsController() const { return _effectsController; }
    Ref<CharacterPropsController> PropsController() const { return _propsController; }
    // The return type is qualified because this method's own name hides the class Animator inside
    // the class scope. The _animator field needs the qualifier for the same reason.
    Ref<Brantel::Animator> Animator() const { return _animator; }
    const Shared<CharacterAnimationConfig>& AnimationConfig() const { return _animationConfig; }
    // Returns a borrowed pointer, null while no outfit is held. Don't keep it across a change of
    // outfit, since _currentOutfitConfig may then release the object.
    const ICharacterOutfitConfig* CurrentOutfitConfig() const { return _currentOutfitConfig.Get(); }

    /// True once a load is shown, two frames after it; false at once when it failed.
    CallbackList<bool> OnLoadingDone;

protected:
    void OnAssetsLoaded(const std::vector<Shared<OutfitBaseConfig>>& configs) override;
    void OnAssetsFailed() override;

private:
    DESCRIBED(CharacterGraphicsController);

    void OnCreated() override;
    void OnDestroyed() override;

    void AssignCharacterOutfit(const Shared<OutfitBaseConfig>& config);
    void PrepareAnimator();
    void ResetAnimator();
    // A routine rather than a plain method because the success report has to wait for two frames
    // after the load is shown.
    Routine NotifyLoaded();
    Routine StartRun(float seconds);
    Routine DelayedGuardCatch(float seconds);
    Routine FakeRevive(float seconds);
    void InterruptGuardCatchAnimation();
    void PlayGuardCatch(const DeathCause& cause);
    void SetGuardLayerWeight(float weight, float duration);
    void HitByMovingTrain();
    void ClearCoinsInSight();
    void SetStumbleInts(const DeathCause& cause);
    float MotorSpeedFactor() const;
    // The struct keyword in the parameter also declares AnimationOverrideSet in this namespace, so
    // no separate forward declaration is needed above.
    void ApplyOverride(const struct AnimationOverrideSet& set);
    void RemoveOverride(const struct AnimationOverrideSet& set);
    void ShowSneakersAnimation();
    void HideSneakersAnimation();
    void ActivateHoverboard(const Shared<Hoverboard>& board, bool random);
    void DeactivateHoverboard();
    void ShowHoverboard(const Shared<Hoverboard>& board, bool random);
    void HideHoverboard();
    void RestoreAfterFlight();
    void SubscribeToEvents();
    // Has to mirror SubscribeToEvents: an event that is added there and not removed here could
    // still call a controller that is gone.
    void UnsubscribeFromEvents();

    void OnLaneChanged(int direction);
    void OnJump();
    void OnDive();
    void OnRoll();
    void OnFallStarted();
    void OnLand();
    void OnStumble(const Shared<DeathCause>& cause);
    void OnStumbleRecovered();
    void OnStumbleGroupExpired(StumbleGroup group);
    void OnDeath(const Shared<DeathCause>& cause);
    void OnRevive();
    void OnHeadStartIncreased();
    void OnPowerupStateChanged(const PowerupStateData& data);
    void HandleScoreBoosterActivated();
    void HandleOnWorldReset(float shift);

    Ref<CharacterGraphics> _modelGraphics;
    Ref<CharacterMotor> _motor;
    Ref<CharacterStumble> _stumble;
    Shared<CharacterAnimationConfig> _animationConfig;
    Ref<CharacterPropsController> _propsController;
    Ref<CharacterEffectsController> _effectsController;
    Ref<EntityTypeReference> _entityTypes;
    Ref<Transform> _eyeFocusPoint;
    float _grindEffectSpeedThreshold = 20.0f;
    float _movingTrainHitCameraDistance = 32.0f;
    float _movingTrainHitMoveTime = 0.5f;
    /// How far the model springs back from what it ran into, in units, and how fast.
    float _crashRecoilDistance = 4.5f;
    // With the distance of 4.5 units this averages 4.5 / 0.25 = 18 units per second. Changing one
    // of the two values alone also changes the speed of the recoil.
    float _crashRecoilSeconds = 0.25f;
    Shared<CharacterAnimationEventType> _rollFinishedAnimationEvent;

    Shared<OutfitBaseConfig> _currentOutfitConfig;
    BoolReference _isInPlayState;
    Ref<Brantel::Animator> _animator;
    Shared<AnimatorOverrideController> _animatorOverrideController;
    Shared<AnimatorController> _defaultAnimatorController;
    std::vector<Ref<ConstrainedAnimationSelector>> _animationSelectors;
    Ref<SmoothLayerWeightSetter> _layerWeightSetter;
    Shared<CharacterCaughtAnimations> _caughtAnimations;
    // Each delayed sequence has its own handle, so one can be stopped while the others keep
    // running.
    RoutineHandle _notifyLoadedRoutine;
    RoutineHandle _startRoutine;
    RoutineHandle _delayedGuardCatch;
    RoutineHandle _fakeRevive;
    bool _shouldAutoLoadBoard = false;
    // Held by value because the load finishes after ReloadCharacter has returned, when the string
    // its caller passed by reference may no longer exist.
    std::string _boardToLoad;
    std::vector<std::string> _upgradesToLoad;
    Shared<Hoverboard> _mainHoverboard;
    Shared<Hoverboard> _randomHoverboard;
    bool _restartDefaultHoverboard = false;
};

}  // namespace Brantel::Vovezur
