/*
 * Turns motor, power-up and run-state events into what the player sees of the runner: animator
 * parameters, override animations, props, effects and the model's position. A load ends in
 * AssignCharacterOutfit, which dresses the model, takes hold of its animator and finishes with
 * OnReset. From then on the event handlers drive that animator, testing it first because it is
 * null when no outfit could be assigned. The flags HoverboardActive, SuperSneakersActive,
 * JetpackActive, PogostickActive and IsRolling are shared between the handlers and decide whose
 * animations and run speed win when powers overlap.
 */
#include "presentation/character/character_graphics_controller.h"

#include <array>
#include <span>

#include "app/scenes/shared_scene_context.h"
#include "core/events/event_provider.h"
#include "core/physics/layers.h"
#include "core/systems/system_provider.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/inventory/boards/available_board.h"
#include "meta/inventory/item_identifiers.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/transform.h"
#include "presentation/boards/board_controller.h"
#include "presentation/boards/hoverboard_loader.h"
#include "presentation/character/animator_behaviours.h"
#include "presentation/character/character_animator_constants.h"
#include "presentation/character/character_effects_controller.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_props_controller.h"
#include "presentation/character/constrained_animation_selector.h"
#include "presentation/character/menu_idle_animation.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/chaser/chaser_graphics.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/motor/character_motor_config.h"
#include "runner/character/motor/motor_types.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/powers/boards/main_hoverboard_system.h"
#include "runner/powers/boosters/booster_system.h"
#include "runner/powers/pickups/pickup.h"
#include "runner/powers/power_type.h"
#include "runner/track/entities/entity_type.h"
#include "runner/track/entities/vovezur_entity.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/theme_system.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterGraphicsController) {
    FIELD(_modelGraphics);
    FIELD(_motor);
    FIELD(_stumble);
    FIELD(_animationConfig);
    FIELD(_propsController);
    FIELD(_effectsController);
    FIELD(_entityTypes);
    // May stay unset: AssignCharacterOutfit then leaves out the eye focus step.
    FIELD(_eyeFocusPoint, OptionalReference());
    FIELD(_grindEffectSpeedThreshold);
    FIELD(_movingTrainHitCameraDistance);
    FIELD(_movingTrainHitMoveTime);
    FIELD(_crashRecoilDistance);
    FIELD(_crashRecoilSeconds);
    FIELD(_rollFinishedAnimationEvent);
    FIELD(OnLoadingDone);
    METHOD(HandleMagnetEnabled);
    METHOD(HandleMagnetDisabled);
    METHOD(HandleSneakersEnabled);
    METHOD(HandleSneakersDisabled);
    METHOD(HandleHoverboardEnabled);
    METHOD(HandleHoverboardDisabled);
    METHOD(HideLandEffects);
}

using Constants = CharacterAnimatorConstants;

namespace {

// Compares the types by value, not by pointer. A null on either side gives false, so two nulls do
// not match and an unset entity type is never taken for the ground or a train.
bool IsEntity(const Shared<EntityType>& type, const Shared<EntityType>& reference) {
    return type && reference && *type == *reference;
}

}  // namespace

// --- Life cycle ---

void CharacterGraphicsController::OnCreated() {
    // Chosen before anything is subscribed, since RestoreAfterFlight reads this variable to tell a
    // run from the menu.
    _isInPlayState.VariableId = BoolVariableId::IsInPlayState;
    // The theme may come before or after the outfit; SetTheme copes with both orders.
    ThemeSystem::Instance().NotifyOnThemeLoaded(this, &CharacterGraphicsController::SetTheme);
    SubscribeToEvents();
    if (_modelGraphics && _propsController) {
        // Registered with the props controller as owner, so the RemoveAll(this) in PrepareAnimator
        // leaves it in place and OnDestroyed has to remove it separately.
        _modelGraphics->OnAnimationEventTriggered.Add(_propsController.Get(),
                                                      &CharacterPropsController::OnAnimationEventTriggered);
    }
}

void CharacterGraphicsController::OnDestroyed() {
    ThemeSystem::Instance().OnThemeConfigLoaded.RemoveAll(this);
    UnsubscribeFromEvents();
    if (_modelGraphics) {
        if (_propsController) _modelGraphics->OnAnimationEventTriggered.RemoveAll(_propsController.Get());
        _modelGraphics->OnAnimationEventTriggered.RemoveAll(this);
    }
    // Stopped so that a pending start cannot dispatch State_GameStartedRun for a destroyed runner.
    _startRoutine.Stop();
    Clean();
}

// Each listener added here needs its counterpart in UnsubscribeFromEvents, which removes by owner.
void CharacterGraphicsController::SubscribeToEvents() {
    EventProvider::Motor_LaneChangeStarted.AddListener(this, &CharacterGraphicsController::OnLaneChanged);
    // The jump data is dropped because OnJump asks the motor for what it needs. The lambda is
    // registered under this object, so it needs no handle of its own to be removed.
    EventProvider::Motor_JumpStarted.AddListener(this, [this](const JumpEventData&) { OnJump(); });
    EventProvider::Motor_DiveStarted.AddListener(this, &CharacterGraphicsController::OnDive);
    EventProvider::Motor_RollStarted.AddListener(this, &CharacterGraphicsController::OnRoll);
    EventProvider::Motor_FallStarted.AddListener(this, &CharacterGraphicsController::OnFallStarted);
    EventProvider::Motor_Landed.AddListener(this, &CharacterGraphicsController::OnLand);
    EventProvider::Motor_FlightStarted.AddListener(this, &CharacterGraphicsController::HandleOnFlightStarted);
    EventProvider::Motor_FlightFinished.AddListener(this, &CharacterGraphicsController::HandleOnFlightFinished);
    EventProvider::Motor_Stumble.AddListener(this, &CharacterGraphicsController::OnStumble);
    EventProvider::Motor_StumbleRecovered.AddListener(this, &CharacterGraphicsController::OnStumbleRecovered);
    EventProvider::Motor_StumbleGroupExpired.AddListener(this, &CharacterGraphicsController::OnStumbleGroupExpired);
    EventProvider::Motor_Killed.AddListener(this, &CharacterGraphicsController::OnDeath);
    EventProvider::State_PlayerStartedRevive.AddListener(this, &CharacterGraphicsController::OnRevive);
    EventProvider::Powerup_HeadstartIncreased.AddListener(this, &CharacterGraphicsController::OnHeadStartIncreased);
    EventProvider::Powerup_StateChanged.AddListener(this, &CharacterGraphicsController::OnPowerupStateChanged);
    EventProvider::Powerup_PogoStickDisabled.AddListener(this, &CharacterGraphicsController::HandlePogostickDisabled);
    EventProvider::Pickups_PogoStick.AddListener(this, &CharacterGraphicsController::HandlePogostickEnabled);
    EventProvider::Powerup_ScoreBoosterAdded.AddListener(this,
                                                         &CharacterGraphicsController::HandleScoreBoosterActivated);
    if (_motor) _motor->OnWorldRepositioned.Add(this, &CharacterGraphicsController::HandleOnWorldReset);
}

void CharacterGraphicsController::UnsubscribeFromEvents() {
    EventProvider::Motor_LaneChangeStarted.RemoveListeners(this);
    EventProvider::Motor_JumpStarted.RemoveListeners(this);
    EventProvider::Motor_DiveStarted.RemoveListeners(this);
    EventProvider::Motor_RollStarted.RemoveListeners(this);
    EventProvider::Motor_FallStarted.RemoveListeners(this);
    EventProvider::Motor_Landed.RemoveListeners(this);
    EventProvider::Motor_FlightStarted.RemoveListeners(this);
    EventProvider::Motor_FlightFinished.RemoveListeners(this);
    EventProvider::Motor_Stumble.RemoveListeners(this);
    EventProvider::Motor_StumbleRecovered.RemoveListeners(this);
    EventProvider::Motor_StumbleGroupExpired.RemoveListeners(this);
    EventProvider::Motor_Killed.RemoveListeners(this);
    EventProvider::State_PlayerStartedRevive.RemoveListeners(this);
    EventProvider::Powerup_HeadstartIncreased.RemoveListeners(this);
    EventProvider::Powerup_StateChanged.RemoveListeners(this);
    EventProvider::Powerup_PogoStickDisabled.RemoveListeners(this);
    EventProvider::Pickups_PogoStick.RemoveListeners(this);
    EventProvider::Powerup_ScoreBoosterAdded.RemoveListeners(this);
    if (_motor) _motor->OnWorldRepositioned.RemoveAll(this);
}

// --- Loading ---

void CharacterGraphicsController::ReloadCharacter(const CharacterOutfitIdentifier& character,
                                                  const std::string& boardId, std::vector<std::string> upgrades) {
    // A notification still waiting from the previous load would otherwise report success for the
    // outfit that is being replaced.
    _notifyLoadedRoutine.Stop();
    // Arms a single board load. OnAssetsLoaded uses it up, and HandleBoardChanged disarms it so
    // that a board picked in the meantime is not replaced by this one.
    _shouldAutoLoadBoard = true;
    _upgradesToLoad = std::move(upgrades);
    _boardToLoad = boardId;
    SetLoadingPurpose(OutfitVisualMode::Run, {OutfitVisualMode::Menu});
    // Comes last because OnAssetsLoaded reads the board, upgrades and flag stored above.
    Load(character.Character, character.Outfit);
}

// Only the first config dresses the model; an empty list is passed on as null.
void CharacterGraphicsController::OnAssetsLoaded(const std::vector<Shared<OutfitBaseConfig>>& configs) {
    AssignCharacterOutfit(configs.empty() ? nullptr : configs.front());
    // An empty id names no board: asking for it would only fail the load and log a missing asset.
    if (_shouldAutoLoadBoard && _propsController && !_boardToLoad.empty()) {
        // Cleared so that a later outfit load does not spawn the same board again.
        _shouldAutoLoadBoard = false;
        // The board is loaded ahead of its use, so the callback hides it until ShowHoverboard
        // brings it out.
        _propsController->LoadAndSpawnHoverboard(_boardToLoad, BoardPurpose::Run, _upgradesToLoad,
                                                 Listener<>(this, [this] { HideHoverboard(); }));
    }
    _notifyLoadedRoutine = StartRoutine(NotifyLoaded());
}

void CharacterGraphicsController::OnAssetsFailed() {
    OnLoadingDone(false);
}

// Reports success two frames after the outfit was assigned instead of within the same call. A
// ReloadCharacter during those frames stops this routine, and the new load reports for itself.
Routine CharacterGraphicsController::NotifyLoaded() {
    co_await Wait::Frame();
    co_await Wait::Frame();
    OnLoadingDone(true);
}

void CharacterGraphicsController::Clean() {
    BaseCharacterDisplay::Clean();
    if (_modelGraphics) _modelGraphics->Cleanup();
    // Forgotten, so that reloading the same config dresses the model again: the clean-up took its props and idles.
    _currentOutfitConfig = nullptr;
}

void CharacterGraphicsController::AssignCharacterOutfit(const Shared<OutfitBaseConfig>& config) {
    if (!config) {
        // Dropping the animator quiets the handlers, which return or skip their animator work when
        // it is null.
        _animator = nullptr;
        AppLegacyLoggers::Instance().AnimationEvents.Warning(
            "CharacterGraphicsController: No character outfit specified. Aborting");
        return;
    }
    // Assigning the same outfit again would wrap its controller in a second override controller
    // and reset the runner for nothing.
    if (config == _currentOutfitConfig) return;
    _currentOutfitConfig = config;
    config->ApplyToCharacter(*_modelGraphics, true, true);
    if (_eyeFocusPoint) _modelGraphics->AssignEyeFocusPoint(_eyeFocusPoint);
    ReparentGraphics();

    _animator = _modelGraphics->Animator();
    if (_animator && _animator->Controller()) {
        // A runtime controller wrapped around the outfit's own one lets single animations be
        // replaced, such as those of being caught by the current theme's chaser.
        _animatorOverrideController = MakeShared<AnimatorOverrideController>(_animator->Controller());
        _animatorOverrideController->SetName("Runtime_AnimatorOverrideController");
        _animator->SetController(_animatorOverrideController);
        // Filled when SetTheme ran before there was a controller to change. It is applied once and
        // then let go.
        if (_caughtAnimations) {
            _caughtAnimations->ApplyTo(*_animatorOverrideController);
            _caughtAnimations = nullptr;
        }
    }
    const auto* run = dynamic_cast<const OutfitRunConfig*>(config.Get());
    // A config of another type passes null, so the idles of the previous outfit do not stay on.
    _modelGraphics->SetCharacterMenuIdleOverride(run ? run->MenuIdleAnimations() : nullptr);
    // Has to follow SetController, because it records the animator's present controller as the
    // default one for the power overrides.
    PrepareAnimator();
    const Ref<ModelAttachPoints> points = _modelGraphics->AttachPoints();
    if (_propsController) _propsController->CharacterAttachPoints = points;
    if (_effectsController) {
        // The attach points belong to the model just dressed, so both helper controllers get them
        // before OnReset makes them show anything.
        _effectsController->CharacterAttachPoints = points;
        _effectsController->HideAll();
    }
    if (_propsController) _propsController->CleanupCustomProps();
    // Runs last, as it needs the new animator and attach points. It also shows the shadow again
    // after HideAll.
    OnReset();
}

void CharacterGraphicsController::PrepareAnimator() {
    if (!_animator) return;
    // The base that ApplyOverride and RemoveOverride hand over with each power's animation set. It
    // must be read before any power changes the controller.
    _defaultAnimatorController = _animator->Controller();
    _layerWeightSetter = _animator->GetComponent<SmoothLayerWeightSetter>();
    // Kept for ShowHoverboard, which passes them to the board's animation data so that its
    // constraints can be updated.
    _animationSelectors = _animator->GetBehaviours<ConstrainedAnimationSelector>();
    for (const Ref<ConstrainedAnimationSelector>& selector : _animationSelectors) {
        selector->Reset(*_animator);
    }
    // Removing first keeps a single subscription however many outfits are assigned; a second one
    // would handle each animation event twice.
    _modelGraphics->OnAnimationEventTriggered.RemoveAll(this);
    _modelGraphics->OnAnimationEventTriggered.Add(this, &CharacterGraphicsController::OnEventTriggered);
    _modelGraphics->InitializeAnimator();
    if (dynamic_cast<const ICharacterOutfitRunConfig*>(_currentOutfitConfig.Get())) {
        for (const Ref<CharacterAnimationEventTrigger>& trigger :
             _animator->GetBehaviours<CharacterAnimationEventTrigger>()) {
            trigger->Initialize();
            trigger->ResetToDefaultEvents();
        }
    }
}

void CharacterGraphicsController::ReparentGraphics() {
    if (!_modelGraphics) return;
    Transform& model = _modelGraphics->GetTransform();
    model.SetParent(GetTransform(), Keep::LocalPose);
    // The model rests at this object's origin. Crash tweens move it away from there, and OnReset
    // and OnRevive put it back to the same zero position.
    model.SetLocalPosition(Math::kZero);
    model.SetLocalRotation(Math::kNoRotation);
}

// --- Menu pose and run start ---

void CharacterGraphicsController::OnReset() {
    // Stops a catch that is still waiting, which could otherwise raise the guard layer after the
    // reset.
    InterruptGuardCatchAnimation();
    if (_propsController) {
        const auto* run = dynamic_cast<const ICharacterOutfitRunConfig*>(_currentOutfitConfig.Get());
        _propsController->ShowSprayCan(true, run ? run->SprayCanPrefab() : nullptr,
                                       run ? run->SprayCanAttachPoint() : nullptr);
    }
    if (_modelGraphics) _modelGraphics->EnableEyeAnimations();
    if (_effectsController) {
        _effectsController->HideStumbleEffects();
        _effectsController->ShowShadow();
        _effectsController->Reset();
    }
    // Both modes are switched off because each call hides only its own mode's flight props. The
    // off branch also removes the override, and outside a run RestoreAfterFlight brings nothing
    // back.
    SetFlightState(false, FlightMode::Headstart);
    SetFlightState(false, FlightMode::Jetpack);
    SetPogostickState(false);
    SetGrind(false);
    if (_modelGraphics) {
        _modelGraphics->GetTransform().SetLocalPosition(Math::kZero);
        Tweens::KillAll(&_modelGraphics->GetTransform(), false);
    }
    // Comes last because the steps above can leave animator state behind: during a run,
    // RestoreAfterFlight may show a board and fire GetOnBoard, which is cleared here.
    ResetAnimator();
}

void CharacterGraphicsController::ResetAnimator() {
    if (!_animator) return;
    // Goes through the animator's own parameter list, so a trigger or bool added to the controller
    // is covered without a change here. Integers keep their values; SetStumbleInts rewrites its
    // three before a Stumble, Die or StumbleDeath trigger.
    for (const AnimatorParameter& parameter : _animator->Parameters()) {
        if (parameter.Type == AnimatorParameterType::Trigger) _animator->ResetTrigger(parameter.Id);
        if (parameter.Type == AnimatorParameterType::Bool) _animator->SetBool(parameter.Id, false);
    }
    _animator->SetFloat(Constants::ParamFloat_SpeedMultiplier, 1.0f);
    // Fired after the loop, which would otherwise clear it along with the other triggers.
    _animator->SetTrigger(Constants::ParamTrigger_Reset);
}

void CharacterGraphicsController::PrepareForRun() {
    if (_effectsController) _effectsController->PrepareForRun();
}

void CharacterGraphicsController::OnStartRunTransition() {
    if (_effectsController) _effectsController->ShowShadow();
    if (_propsController) _propsController->ShowSprayCan(false, nullptr, nullptr);
    if (_modelGraphics) _modelGraphics->DisableEyeAnimations();
    // Without this, calling the transition twice would run StartRun twice and announce the run
    // start twice.
    _startRoutine.Stop();
    // With no animation config the wait is zero seconds.
    _startRoutine = StartRoutine(StartRun(_animationConfig ? _animationConfig->StartTransitionDuration : 0.0f));
}

Routine CharacterGraphicsController::StartRun(float seconds) {
    co_await Wait::Seconds(seconds);
    if (_animator) {
        _animator->SetTrigger(Constants::ParamTrigger_RunStart);
        _animator->SetTrigger(Constants::ParamTrigger_ForceRun);
    }
    // Dispatched even without an animator, so listeners still learn that the run has started.
    EventProvider::State_GameStartedRun.DispatchEvent();
}

void CharacterGraphicsController::SetTheme(const Shared<ThemeConfig>& theme) {
    const Ref<ChaserGraphics> chaser = theme ? theme->ChaserGraphicsPrefab : nullptr;
    // A theme with no chaser, or a chaser with no such animations, leaves the present ones in
    // place.
    if (chaser && chaser->CaughtAnimations()) {
        if (_animatorOverrideController) {
            _caughtAnimations = nullptr;
            chaser->CaughtAnimations()->ApplyTo(*_animatorOverrideController);
        } else {
            // There is no controller to change yet, so the set is parked until
            // AssignCharacterOutfit has built one.
            _caughtAnimations = chaser->CaughtAnimations();
        }
    }
    if (_effectsController) _effectsController->SetTheme(theme);
}

void CharacterGraphicsController::OnEventTriggered(const Shared<CharacterAnimationEventType>& type) {
    // The events of all animations arrive here, and only the configured end of the roll matters.
    // If that event is not configured, nothing is handled.
    if (!_rollFinishedAnimationEvent || !SameEvent(type, _rollFinishedAnimationEvent)) return;
    // OnRoll and OnDive set the flag and the animation clears it, so a roll lasts as long as its
    // animation plays.
    IsRolling = false;
    // The motor is told only when its config does not have it end rolls by itself.
    if (_motor && _motor->Config() && !_motor->Config()->EndRollAutomatically) _motor->CancelRolling();
    if (_effectsController) _effectsController->HideRollDirt();
}

// --- Motion ---

float CharacterGraphicsController::MotorSpeedFactor() const {
    // Without a motor the factor is 1, the same value ResetAnimator gives the speed multiplier.
    return _motor ? _motor->SpeedModifier() : 1.0f;
}

void CharacterGraphicsController::SetRunSpeed(float speed) {
    if (_animator) _animator->SetFloat(Constants::ParamFloat_SpeedMultiplier, speed);
}

// Keeps the animator flag and the effect in step. Only OnLand can switch grinding on; the other
// callers pass false.
void CharacterGraphicsController::SetGrind(bool on) {
    if (_animator) _animator->SetBool(Constants::ParamBool_Grinding, on);
    if (!_effectsController) return;
    if (on) {
        _effectsController->ShowGrind();
    } else {
        _effectsController->HideGrind();
    }
}

void CharacterGraphicsController::OnLaneChanged(int direction) {
    if (!_animator || StopLaneChangingAnimation) return;
    // In the air a lane change has no animation of its own, except in flight, where JetpackActive
    // is set for either flight mode.
    if (_motor && !_motor->Grounded() && !JetpackActive) return;
    // A direction of 0 fires neither trigger but still ends the grind below.
    if (direction < 0) _animator->SetTrigger(Constants::ParamTrigger_LaneChangeLeft);
    if (direction > 0) _animator->SetTrigger(Constants::ParamTrigger_LaneChangeRight);
    SetGrind(false);
}

void CharacterGraphicsController::OnJump() {
    SetGrind(false);
    const bool dangerous = _motor && _motor->TouchedDangerousSurface();
    // Picks between a plain and a double jump. In the air with JumpCount() at 1 and no board, pogo
    // stick or dangerous surface, this is false and DoubleJump plays. With a board active the same
    // jump gives true and plays Jump. A missing motor also counts as the ground.
    const bool fromGround =
        !_motor || _motor->Grounded() || _motor->JumpCount() < 1 || HoverboardActive || PogostickActive || dangerous;
    if (!_animator) return;
    if (fromGround) {
        // A dangerous surface makes fromGround true by itself, so its trigger takes precedence
        // over the double jump as well.
        _animator->SetTrigger(dangerous ? Constants::ParamTrigger_DangerousSurface : Constants::ParamTrigger_Jump);
    } else {
        _animator->SetTrigger(Constants::ParamTrigger_DoubleJump);
    }
    _animator->SetBool(Constants::ParamBool_Jumping, true);
    _animator->SetBool(Constants::ParamBool_Falling, false);
}

void CharacterGraphicsController::OnFallStarted() {
    SetGrind(false);
    if (_animator) {
        _animator->SetBool(Constants::ParamBool_Falling, true);
        // On a board the flag is left as it is; HideHoverboard clears it when the board goes.
        if (!HoverboardActive) _animator->SetBool(Constants::ParamBool_SkipFall, false);
    }
    // Only the effects stop here. The pogo stick itself stays active until
    // SetPogostickState(false).
    if (PogostickActive && _effectsController) _effectsController->ShowPogostickEffects(false, nullptr);
}

void CharacterGraphicsController::OnLand() {
    // A dive sets IsRolling while still in the air, so the dirt waits for the landing. It appears
    // on plain ground only, not on trains or under a board.
    if (IsRolling && !HoverboardActive && LandedOnGround() && _effectsController) _effectsController->ShowRollDirt();
    // Sneakers and boards run at a fixed multiplier of 1, which a landing must not replace with
    // the motor's factor.
    if (!SuperSneakersActive && !HoverboardActive) SetRunSpeed(MotorSpeedFactor());
    const float landSpeed = _motor ? _motor->LastImpactVelocity().y : 0.0f;
    if (_animator) {
        _animator->SetFloat(Constants::ParamFloat_LandSpeed, landSpeed);
        _animator->SetBool(Constants::ParamBool_Jumping, false);
        _animator->SetBool(Constants::ParamBool_Falling, false);
    }
    // The impact velocity is signed, so its size is compared. With a threshold of 5, a landing at
    // -3 leaves the grind state alone, while one at -8 starts grinding for a board on a train and
    // ends it in any other case.
    if (std::abs(landSpeed) > _grindEffectSpeedThreshold) SetGrind(HoverboardActive && LandedOnTrain());
}

void CharacterGraphicsController::OnRoll() {
    if (_animator) _animator->SetBool(Constants::ParamBool_Jumping, false);
    SetGrind(false);
    // A dive has already fired the Roll trigger, so a roll that follows it must not start the
    // animation over.
    if (IsRolling) return;
    IsRolling = true;
    if (_animator) _animator->SetTrigger(Constants::ParamTrigger_Roll);
}

void CharacterGraphicsController::OnDive() {
    if (IsRolling) return;
    IsRolling = true;
    if (_animator) _animator->SetTrigger(Constants::ParamTrigger_Roll);
}

// Hides only the dirt when the world is shifted. The roll goes on, and the next landing may show
// the dirt again.
void CharacterGraphicsController::HandleOnWorldReset(float /*shift*/) {
    if (IsRolling && _effectsController) _effectsController->HideRollDirt();
}

bool CharacterGraphicsController::LandedOnGround() const {
    return _motor && _entityTypes && IsEntity(_motor->LastGroundEntityType(), _entityTypes->Ground);
}

// Moving and standing trains are separate entity types, and a board grinds on both.
bool CharacterGraphicsController::LandedOnTrain() const {
    if (!_motor || !_entityTypes) return false;
    const Shared<EntityType>& type = _motor->LastGroundEntityType();
    return IsEntity(type, _entityTypes->MovingTrain) || IsEntity(type, _entityTypes->Train);
}

// --- Stumbles and death ---

void CharacterGraphicsController::SetStumbleInts(const DeathCause& cause) {
    // Callers must have checked _animator, and they fire their trigger after this call, so that
    // the animator finds the integers already set when it reacts.
    const StumbleData data = CharacterStumble::GetStumbleData(cause);
    _animator->SetInteger(Constants::ParamInt_StumbleType, static_cast<int>(data.StumbleType));
    _animator->SetInteger(Constants::ParamInt_HorizontalHit, static_cast<int>(data.HorizontalHit));
    _animator->SetInteger(Constants::ParamInt_VerticalHit, static_cast<int>(data.VerticalHit));
}

void CharacterGraphicsController::OnStumble(const Shared<DeathCause>& cause) {
    // A stumble that kills is left to OnDeath, which plays it with the StumbleDeath trigger.
    if (!_animator || !cause || cause->IsDeathStumble) return;
    const StumbleData data = CharacterStumble::GetStumbleData(*cause);
    if (_effectsController)
        _effectsController->ShowStumbleEffect(cause->StumbleEntry.Group, cause->StumbleEntry.Effect);
    // On a board, a graze of the boundary shows its effect without a stumble.
    if (data.StumbleType == StumbleType::Boundary && HoverboardActive) return;
    SetStumbleInts(*cause);
    _animator->SetTrigger(Constants::ParamTrigger_Stumble);
}

void CharacterGraphicsController::OnStumbleRecovered() {
    if (_effectsController) _effectsController->HideStumbleEffects();
}

void CharacterGraphicsController::OnStumbleGroupExpired(StumbleGroup group) {
    if (_effectsController) _effectsController->HideStumbleEffects(group);
}

void CharacterGraphicsController::OnDeath(const Shared<DeathCause>& cause) {
    if (!_animator || !cause) return;
    if (_effectsController) _effectsController->HideStumbleEffects();
    ClearCoinsInSight();
    // A frontal hit by a moving train has its own ending unless only the legs were hit. A legs hit
    // on the same train goes on below and gets the usual death and recoil.
    if (_entityTypes && IsEntity(cause->EntityType, _entityTypes->MovingTrain) &&
        cause->VerticalImpact != VerticalImpactType::Legs && cause->HorizontalImpact == HorizontalImpactType::Frontal) {
        HitByMovingTrain();
        // Returning here skips the guard's catch and also the recoil, whose tween would pull the
        // model back while the other tween moves it towards the camera.
        return;
    }
    SetStumbleInts(*cause);
    _animator->SetTrigger(cause->IsDeathStumble ? Constants::ParamTrigger_StumbleDeath : Constants::ParamTrigger_Die);
    PlayGuardCatch(*cause);
    // The capsule stops at what it hits, but the head and arms reach past it: without a step back the courier would
    // stand with its face sunk in the obstacle for as long as the run's end shows it.
    if (_modelGraphics && cause->HorizontalImpact == HorizontalImpactType::Frontal) {
        // From the resting position at zero, a recoil distance of 0.5 moves the model to local z
        // -0.5. The OutBack ease goes a little past the target before it settles there.
        Tweens::MoveLocal(&_modelGraphics->GetTransform(), {0.0f, 0.0f, -_crashRecoilDistance}, _crashRecoilSeconds)
            .SetEase(Ease::OutBack);
    }
}

// The camera closes in on a crash, and the coins in the runner's lane near it, which often hang in an arc over what
// was hit or over the runner's head, would swell in front of it and hide the runner. Nobody can pick them up any more:
// they go back to the pool.
void CharacterGraphicsController::ClearCoinsInSight() {
    if (!_motor) return;
    // From above the camera's reach behind the runner to well past what it hit; one lane wide.
    constexpr Vector3 kHalfSize{7.0f, 18.0f, 32.0f};
    // With the half size above, the raised and advanced centre makes the box reach from 6 below to
    // 30 above the body centre, from 28 behind it to 36 ahead, and 7 to either side.
    const Vector3 center = _motor->WorldBodyCenterPosition() + Vector3{0.0f, 12.0f, 4.0f};
    // The query writes into this fixed buffer, so one call clears at most 64 colliders.
    std::array<Ref<Collider>, 64> found;
    const int count =
        Physics::OverlapBox(center, kHalfSize, Math::kNoRotation, Layers::Pickup.Mask(), found, Triggers::Hit);
    for (const Ref<Collider>& collider : std::span(found).first(count)) {
        // Other pickups share the layer; without a CoinPickup component they are left where they
        // are.
        if (const Ref<CoinPickup> coin = collider ? collider->GetComponent<CoinPickup>() : nullptr) coin->Despawn();
    }
}

void CharacterGraphicsController::HitByMovingTrain() {
    if (_animator) _animator->SetTrigger(Constants::ParamTrigger_HitMovingTrain);
    const Ref<SharedSceneContext> shared = SharedSceneContext::Current();
    const Ref<CameraController> camera = shared ? shared->MainCamera() : nullptr;
    // The animation has been triggered by now, so without a camera only the movement is missing.
    if (!camera || !_modelGraphics) return;
    const Vector3 eye = camera->GetTransform().Position();
    // A world position, unlike the local recoil in OnDeath. With the camera at z 100 and a
    // distance of 3, the model goes to z 103 at height 0. The camera is read once, so the target
    // does not follow it afterwards.
    Tweens::Move(&_modelGraphics->GetTransform(), {eye.x, 0.0f, eye.z + _movingTrainHitCameraDistance},
                 _movingTrainHitMoveTime);
}

void CharacterGraphicsController::PlayGuardCatch(const DeathCause& cause) {
    // Causes without a death animation have no catch. _animator is used unchecked below because
    // OnDeath has tested it.
    if (!cause.DeathAnimation) return;
    _animator->SetTrigger(cause.DeathAnimation->Trigger);
    _delayedGuardCatch.Stop();
    // The guard's layer waits for CatchupTime, so its weight rises only once the guard has had
    // time to reach the runner.
    _delayedGuardCatch = StartRoutine(DelayedGuardCatch(cause.DeathAnimation->CatchupTime));
}

Routine CharacterGraphicsController::DelayedGuardCatch(float seconds) {
    co_await Wait::Seconds(seconds);
    SetGuardLayerWeight(1.0f, _animationConfig ? _animationConfig->CatchLayerWeightSmoothTime : 0.2f);
}

void CharacterGraphicsController::SetGuardLayerWeight(float weight, float duration) {
    if (!_animator) return;
    const int layer = _animationConfig ? _animationConfig->GuardCatchLayer : 1;
    // With the setter the weight is blended over the duration; without it the change is immediate
    // and the duration has no effect.
    if (_layerWeightSetter) {
        _layerWeightSetter->SetWeight(layer, weight, duration);
    } else {
        _animator->SetLayerWeight(layer, weight);
    }
}

void CharacterGraphicsController::InterruptGuardCatchAnimation() {
    // Stopped before the weight is zeroed, because a routine still waiting would raise it again
    // later.
    _delayedGuardCatch.Stop();
    SetGuardLayerWeight(0.0f, 0.0f);
}

// Plays a death for the tutorial without the guard's catch, the recoil or the clearing of coins,
// then puts the runner back into its run after the delay.
void CharacterGraphicsController::ShowFakeTutorialDeath(const Shared<DeathCause>& cause, float fakeReviveDelay) {
    if (!_animator || !cause) return;
    SetStumbleInts(*cause);
    _animator->SetTrigger(cause->IsDeathStumble ? Constants::ParamTrigger_StumbleDeath : Constants::ParamTrigger_Die);
    _fakeRevive.Stop();
    _fakeRevive = StartRoutine(FakeRevive(fakeReviveDelay));
}

Routine CharacterGraphicsController::FakeRevive(float seconds) {
    co_await Wait::Seconds(seconds);
    // Tested again because a failed outfit assignment during the wait may have cleared the
    // animator.
    if (!_animator) co_return;
    _animator->SetBool(Constants::ParamBool_Jumping, false);
    _animator->SetBool(Constants::ParamBool_Falling, false);
    _animator->SetTrigger(Constants::ParamTrigger_ForceRun);
}

void CharacterGraphicsController::OnRevive() {
    if (_modelGraphics) {
        // Undoes the displacement left by the crash recoil or the moving train hit.
        _modelGraphics->GetTransform().SetLocalPosition(Math::kZero);
        Tweens::KillAll(&_modelGraphics->GetTransform(), false);
    }
    // Without this, a catch still waiting could lay the guard's animation over the revived run.
    InterruptGuardCatchAnimation();
    if (_animator) {
        _animator->SetTrigger(Constants::ParamTrigger_RunStart);
        _animator->SetTrigger(Constants::ParamTrigger_Roll);
    }
    if (_effectsController) _effectsController->ShowReviveEffect();
    if (_stumble) _stumble->Revive();
}

// --- Powers ---

void CharacterGraphicsController::OnHeadStartIncreased() {
    if (_animator) _animator->SetTrigger(Constants::ParamTrigger_GetOnBoard);
    if (!_effectsController) return;
    _effectsController->ShowFlightBoostEffect(1.7f);
    const GlobalInt* tier = VariableProvider::GetInt(IntVariableId::HeadstartTier);
    // Tiers of 3 and above add the puff: tier 2 shows the boost effect alone, tier 3 shows both.
    // An unavailable variable counts as no puff.
    if (tier && tier->Value() >= 3) _effectsController->ShowFlightPuffEffect(FlightMode::Headstart);
}

void CharacterGraphicsController::HandleScoreBoosterActivated() {
    const Ref<BoosterSystem> boosters = GetSystem<BoosterSystem>();
    if (!boosters) return;
    if (_effectsController) {
        _effectsController->ShowScoreBoosterEffects(boosters->ScoreBoosterTier(), boosters->ScoreBoosterMaxed());
    }
    if (boosters->ScoreBoosterMaxed()) EventProvider::Powerup_ScoreBoosterMaxed.DispatchEvent();
}

void CharacterGraphicsController::OnPowerupStateChanged(const PowerupStateData& data) {
    switch (data.Type) {
        case PowerType::DefaultBoard:
            SetHoverboardState(data.Enabled, _mainHoverboard, false);
            break;
        case PowerType::Magnet:
            SetMagnetState(data.Enabled);
            break;
        case PowerType::SuperSneakers:
            SetSuperSneakersState(data.Enabled);
            break;
        case PowerType::RandomBoard:
            // Only the end of a random board is handled here. It begins in ShowRandomHoverboard,
            // which is the call that supplies the board.
            if (!data.Enabled) SetHoverboardState(false, _randomHoverboard, true);
            break;
        default:
            break;
    }
}

void CharacterGraphicsController::ApplyOverride(const AnimationOverrideSet& set) {
    if (_animator) const_cast<AnimationOverrideSet&>(set).ApplyOverride(*_animator, _defaultAnimatorController);
}

void CharacterGraphicsController::RemoveOverride(const AnimationOverrideSet& set) {
    if (_animator) const_cast<AnimationOverrideSet&>(set).RemoveOverride(*_animator, _defaultAnimatorController);
}

// The magnet changes neither animation overrides nor run speed, so it can overlap any other power
// without being hidden or restored.
void CharacterGraphicsController::SetMagnetState(bool on) {
    MagnetActive = on;
    if (_propsController) _propsController->ShowMagnet(on);
    if (_effectsController) {
        if (on) {
            _effectsController->MoveCoinVFXToMagnet();
        } else {
            _effectsController->ResetCoinVFX();
        }
    }
    if (_animator) _animator->SetBool(Constants::ParamBool_HasMagnet, on);
}

void CharacterGraphicsController::ShowSneakersAnimation() {
    if (_animationConfig) ApplyOverride(_animationConfig->SuperSneakersOverride);
    SetRunSpeed(1.0f);
}

void CharacterGraphicsController::HideSneakersAnimation() {
    if (_animationConfig) RemoveOverride(_animationConfig->SuperSneakersOverride);
}

void CharacterGraphicsController::HandleSneakersEnabled() {
    SuperSneakersActive = true;
    // Under a board only the flag is recorded. The sneakers' animations follow when the default
    // board is switched off or when RestoreAfterFlight finds no board.
    if (!HoverboardActive) ShowSneakersAnimation();
}

void CharacterGraphicsController::SetSuperSneakersState(bool on) {
    SuperSneakersActive = on;
    if (on) {
        if (!HoverboardActive) ShowSneakersAnimation();
        return;
    }
    HideSneakersAnimation();
    // A board still in use keeps its own speed of 1.
    if (!HoverboardActive) SetRunSpeed(MotorSpeedFactor());
}

void CharacterGraphicsController::RestoreAfterFlight() {
    // Outside a run, OnReset switches flight and pogo stick off too, and that must not bring a
    // board or sneakers back on screen.
    if (!_isInPlayState.Value()) return;
    // The board comes before the sneakers, which stay hidden while both are active.
    if (HoverboardActive) {
        ShowHoverboard(CurrentHoverboard, _randomHoverboard != nullptr);
    } else if (SuperSneakersActive) {
        ShowSneakersAnimation();
    }
}

void CharacterGraphicsController::SetFlightState(bool on, FlightMode mode) {
    // Set before anything else because HideHoverboard reads it: with the flag already on, it
    // leaves the flight's run speed of 1 alone.
    JetpackActive = on;
    if (on) {
        SetGrind(false);
        if (_animator) {
            _animator->SetBool(Constants::ParamBool_Falling, false);
            _animator->SetBool(Constants::ParamBool_Jumping, false);
        }
        if (_animationConfig) ApplyOverride(_animationConfig->JetpackOverride);
        if (_propsController) _propsController->ShowFlight(true, mode);
        SetRunSpeed(1.0f);
        // Hides the board without ending it. HoverboardActive stays true, so CurrentHoverboard is
        // kept and RestoreAfterFlight can show it again.
        if (HoverboardActive) HideHoverboard();
        if (SuperSneakersActive) HideSneakersAnimation();
        return;
    }
    if (_animationConfig) RemoveOverride(_animationConfig->JetpackOverride);
    if (_propsController) _propsController->ShowFlight(false, mode);
    // Must come before RestoreAfterFlight, which sets the speed back to 1 when a board or sneakers
    // return.
    SetRunSpeed(MotorSpeedFactor());
    RestoreAfterFlight();
}

void CharacterGraphicsController::SetPogostickState(bool on) {
    // Works like flight: the board and sneakers keep their flags while their visuals are hidden,
    // and return through RestoreAfterFlight.
    PogostickActive = on;
    if (on) {
        if (_animationConfig) ApplyOverride(_animationConfig->PogostickOverride);
        if (_propsController) _propsController->ShowPogostick(true);
        if (HoverboardActive) HideHoverboard();
        if (SuperSneakersActive) HideSneakersAnimation();
        return;
    }
    if (_animationConfig) RemoveOverride(_animationConfig->PogostickOverride);
    if (_propsController) _propsController->ShowPogostick(false);
    if (_effectsController) _effectsController->ShowPogostickEffects(false, nullptr);
    RestoreAfterFlight();
}

// --- Boards ---

bool CharacterGraphicsController::IsDefaultBoardActive() const {
    // The first test matters when there is no board at all, since two null pointers would compare
    // equal.
    return CurrentHoverboard && CurrentHoverboard == _mainHoverboard;
}

bool CharacterGraphicsController::IsRandomBoardActive() const {
    return _randomHoverboard && _randomHoverboard == CurrentHoverboard;
}

void CharacterGraphicsController::SetHoverboardState(bool on, const Shared<Hoverboard>& board, bool randomBoard) {
    // Changes that arrive while the object is inactive or about to be destroyed are dropped
    // entirely, flags included.
    if (GetObject().IsDestroyPending() || !GetObject().IsActiveInHierarchy()) return;
    if (on) {
        if (HoverboardActive && IsDefaultBoardActive()) {
            // Remembers a default board that is interrupted. If a random board starts on top of
            // it, the default one is deactivated here, and when the random one ends the branch
            // below activates _mainHoverboard again.
            _restartDefaultHoverboard = true;
            DeactivateHoverboard();
        }
        ActivateHoverboard(board, randomBoard);
    } else if (IsRandomBoardActive()) {
        DeactivateHoverboard();
        if (_restartDefaultHoverboard) ActivateHoverboard(_mainHoverboard, false);
    } else {
        DeactivateHoverboard();
        // The default board itself has ended, so there is nothing left to bring back.
        _restartDefaultHoverboard = false;
        if (SuperSneakersActive) ShowSneakersAnimation();
    }
}

void CharacterGraphicsController::ActivateHoverboard(const Shared<Hoverboard>& board, bool random) {
    HoverboardActive = true;
    if (_animator) _animator->SetBool(Constants::ParamBool_HasHoverboard, true);
    ShowHoverboard(board, random);
}

void CharacterGraphicsController::DeactivateHoverboard() {
    // Cleared before HideHoverboard, which takes the flag as the sign of a real end and then
    // forgets CurrentHoverboard.
    HoverboardActive = false;
    if (_animator) _animator->SetBool(Constants::ParamBool_HasHoverboard, false);
    // Must run before HideHoverboard, because the test compares against CurrentHoverboard, which
    // that call sets to null.
    if (IsRandomBoardActive()) _randomHoverboard = nullptr;
    HideHoverboard();
}

void CharacterGraphicsController::ShowHoverboard(const Shared<Hoverboard>& board, bool random) {
    CurrentHoverboard = board;
    // The hoverboard system gave the board the rider's animations of its run board and upgrades.
    if (board && board->AnimationData) board->AnimationData->UpdateAnimationConstraints(_animationSelectors);
    if (_animationConfig) ApplyOverride(_animationConfig->HoverboardOverride);
    if (_propsController) _propsController->ShowHoverboard(random);
    SetRunSpeed(1.0f);
    if (_animator) _animator->SetTrigger(Constants::ParamTrigger_GetOnBoard);
}

void CharacterGraphicsController::HideHoverboard() {
    // Tells an ended board from one hidden for a flight or a pogo stick, which is still needed
    // afterwards.
    if (!HoverboardActive) CurrentHoverboard = nullptr;
    if (_animationConfig) RemoveOverride(_animationConfig->HoverboardOverride);
    if (_propsController) _propsController->HideHoverboard();
    if (_animator) _animator->SetBool(Constants::ParamBool_SkipFall, false);
    SetGrind(false);
    // Sneakers and flight hold the multiplier at 1; the motor's factor returns only when neither
    // is active.
    if (!SuperSneakersActive && !JetpackActive) SetRunSpeed(MotorSpeedFactor());
}

void CharacterGraphicsController::ShowRandomHoverboard(Shared<Hoverboard> board, HoverboardLoader& loader) {
    // The prop has to be requested first, since SetHoverboardState goes on to show it.
    if (_propsController) _propsController->SpawnRandomHoverboard(loader);
    // Set before the state change, which needs it to recognise the random board. It survives the
    // deactivation of a default board there, because CurrentHoverboard is still the default one at
    // that point.
    _randomHoverboard = board;
    SetHoverboardState(true, board, true);
}

void CharacterGraphicsController::HandleBoardChanged(const AvailableBoard& board) {
    // The player's board has changed, so the one stored by ReloadCharacter must no longer be
    // loaded over it.
    _shouldAutoLoadBoard = false;
    if (!_propsController) return;
    _propsController->LoadAndSpawnHoverboard(board.AsIdentifier().Board, BoardPurpose::Run, board.GetActiveUpgrades(),
                                             Listener<>(this, &CharacterGraphicsController::HandleBoardSpawned));
}

// Hides the fresh prop only. Unlike this class's own HideHoverboard, it leaves the flags,
// overrides and run speed as they are.
void CharacterGraphicsController::HandleBoardSpawned() {
    if (_propsController) _propsController->HideHoverboard();
}

}  // namespace Brantel::Vovezur
