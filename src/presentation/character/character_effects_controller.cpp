/*
 * Creates, places, replays and removes the visual effects around the runner, and drives trail
 * emission and particle speed. Effects reach the scene by two routes: ShowEffect takes an instance
 * from a named pool or makes one, and Despawn returns or destroys it to match; others are
 * instantiated once, kept in a member and replayed. PrepareForRun builds the pickup and dirt
 * effects, and SetTheme rebuilds those of the theme, in either order. Attach points decide where
 * many effects sit, with the effects root as the usual fallback.
 */
#include "presentation/character/character_effects_controller.h"

#include "core/events/event_provider.h"
#include "core/pooling/pool_manager.h"
#include "core/random/brantel_random.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/particles/trail_renderer.h"
#include "platform/scene/transform.h"
#include "presentation/character/model_attach_points.h"
#include "runner/character/effects/character_particles.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/motor/motor_types.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/powers/effects/flight_visuals.h"
#include "runner/powers/pickups/pickup_animations.h"
#include "runner/powers/power_type.h"
#include "runner/track/effects/shadow_effect_controller.h"
#include "runner/track/effects/theme_effect.h"
#include "runner/track/themes/theme_config.h"

namespace Brantel::Vovezur {

DESCRIBE(FlightModeVisuals) {
    FIELD(Mode);
    FIELD(Prop);
    FIELD(Effects);
    FIELD(Puff);
}

DESCRIBE(CharacterEffectsConfig) {
    FIELD(ShadowReferenceCenterPoint);
    // Described under a name of its own, so the member and the data key differ; changing the
    // string would cut the link to data written with it.
    FIELD(FlightModes, "flightModeVisuals");
    FIELD(PogostickCloud);
    FIELD(HoverboardCrashEffect);
    FIELD(CoinPickupFX);
    FIELD(PowerupPickupFX);
    FIELD(RollDirtFX);
    FIELD(GrindFX);
    FIELD(MysteryPowerupFX);
    FIELD(ScoreBoosterFx);
    FIELD(ScoreBoosterMaxFx);
    FIELD(ScoreBoosterFxDelay);
}

DESCRIBE(CharacterEffectsController) {
    FIELD(_effectsPoolName);
    FIELD(_config);
    // The references marked optional may be left empty: the code falls back to another transform
    // or skips the effect.
    FIELD(_effectsRoot, OptionalReference());
    FIELD(_effectsRootUpper, OptionalReference());
    FIELD(_hoverboardCrashEffectRoot, OptionalReference());
    FIELD(_flightPuffEffectRoot, OptionalReference());
    FIELD(_mysteryPickupEffectRoot, OptionalReference());
    FIELD(_reviveEffect, OptionalReference());
    FIELD(_magnetVFXAttachPoint);
    FIELD(_regularCoinVFXAttachPoint);
    FIELD(_regularCoinVFXAttachPointOffset);
    FIELD(_shadowController, OptionalReference());
}

DESCRIBE(TrailRendererController) {
    FIELD(_trailRenderer);
    METHOD(TurnOn);
    METHOD(TurnOff);
}

DESCRIBE_ENUM(ParticleSpeedMode, StartSpeed, SimulationSpeed);

DESCRIBE(TrailSpeedController) {
    FIELD(_speedMultiplier);
    FIELD(_speedMode);
    FIELD(_particleSystem);
}

namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().AnimationEvents;
}

// Picks the parent for an effect carried by a prop: the first attach point if it has a transform,
// otherwise the prop object itself. With neither, the result is null and ShowEffect decides what
// to do. Only the first point is looked at, so its place in the list matters.
Ref<Transform> FirstPoint(const Ref<ModelAttachPoints>& points, const Ref<SceneObject>& fallback) {
    if (points && !points->Points().empty() && points->Points().front().Transform) {
        return points->Points().front().Transform;
    }
    return fallback ? Ref<Transform>(&fallback->GetTransform()) : nullptr;
}

}  // namespace

// A linear search in which the first entry for a mode wins, so a duplicate further down is never
// reached. The pointer leads into FlightModes and is valid only until that vector changes.
const FlightModeVisuals* CharacterEffectsConfig::Find(FlightMode mode) const {
    for (const FlightModeVisuals& visuals : FlightModes) {
        if (visuals.Mode == mode) return &visuals;
    }
    return nullptr;
}

// Null means either that the mode has no entry or that its entry leaves this template empty;
// callers need not tell the two apart.
Ref<SceneObject> CharacterEffectsConfig::GetFlightEffect(FlightMode mode) const {
    const FlightModeVisuals* visuals = Find(mode);
    return visuals ? visuals->Effects : nullptr;
}

Ref<SceneObject> CharacterEffectsConfig::GetFlightPuff(FlightMode mode) const {
    const FlightModeVisuals* visuals = Find(mode);
    return visuals ? visuals->Puff : nullptr;
}

Ref<SceneObject> CharacterEffectsConfig::GetFlightProp(FlightMode mode) const {
    const FlightModeVisuals* visuals = Find(mode);
    return visuals ? visuals->Prop : nullptr;
}

void CharacterEffectsController::OnCreated() {
    // Stored back into the member, so later uses of the root need no fallback of their own.
    if (!_effectsRoot) _effectsRoot = &GetTransform();
    // Called for its side effect: the pool is looked up or created now, not when the first effect
    // appears.
    Pool();
    EventProvider::Gained_MysteryPowerup.AddListener(this, &CharacterEffectsController::ShowMysteryPowerupEffect);
}

// Pairs with the registration in OnCreated, so the event holds no callback to this object once it
// is gone.
void CharacterEffectsController::OnDestroyed() {
    EventProvider::Gained_MysteryPowerup.RemoveListeners(this);
}

void CharacterEffectsController::OnUpdate() {
    for (const Ref<ThemeEffect>& effect : _currentThemeEffects) {
        // The entries are references to scene objects, so each is tested before use.
        if (effect) effect->UpdateEffect();
    }
}

// The lookup by name happens once and the result is cached. Despawn reads the cached member
// directly, so asking for a removal never creates a pool.
Ref<SpawnPool> CharacterEffectsController::Pool() {
    if (!_pool) _pool = PoolManager::Pools().GetOrCreate(_effectsPoolName);
    return _pool;
}

// The common way to put up an effect. A null template gives null, which callers take as "nothing
// to show". The instance belongs to the caller, who should hand it to Despawn whichever route it
// came by.
Ref<SceneObject> CharacterEffectsController::ShowEffect(const Ref<SceneObject>& effect, const Ref<Transform>& parent,
                                                        bool usePool) {
    if (!effect) return nullptr;
    Ref<SceneObject> instance;
    // With usePool false the pool is null and the instance is created directly. The routes differ
    // for a null parent: a pooled instance stays where the pool left it, while a new one goes
    // under this object.
    if (const Ref<SpawnPool> pool = usePool ? Pool() : nullptr) {
        instance = pool->Spawn(effect);
        if (parent) instance->SetParent(parent, Keep::LocalPose);
    } else {
        instance = Instantiate(effect, parent ? ObjectArgument(&parent->GetObject()) : ObjectArgument(GetObject()));
    }
    // A reused instance may carry the scale of its last use, so scale is set on both routes. It
    // also replaces any scale set on the template's root.
    instance->GetTransform().SetLocalScale(Math::kOne);
    return instance;
}

// Works out by itself where the instance came from, so callers need not remember the usePool they
// passed. What the pool does not list as spawned is destroyed.
void CharacterEffectsController::Despawn(const Ref<SceneObject>& instance) {
    if (!instance) return;
    if (_pool && _pool->IsSpawned(instance)) {
        _pool->Despawn(instance);
    } else {
        instance->Destroy();
    }
}

// May be called before each run: an effect is built only while its member is still empty, so
// repeated calls add no copies.
void CharacterEffectsController::PrepareForRun() {
    if (_config) {
        if (!_coinEffectsTransform && _config->CoinPickupFX) {
            _coinEffectsTransform = &Instantiate(_config->CoinPickupFX, Root())->GetTransform();
        }
        if (!_powerupEffectsTransform && _config->PowerupPickupFX) {
            _powerupEffectsTransform = &Instantiate(_config->PowerupPickupFX, Root())->GetTransform();
        }
        if (!_rollDirtEffect && _config->RollDirtFX) {
            _rollDirtEffect = Instantiate(_config->RollDirtFX, Root());
            // SetTheme can only reach a dirt effect that already exists. If the theme came first,
            // it is applied here instead.
            if (_currentTheme) _rollDirtEffect->ApplyTheme(*_currentTheme);
            // Kept inactive until ShowRollDirt, otherwise dirt would show from the moment it is
            // created.
            _rollDirtEffect->GetObject().SetActive(false);
        }
    }
    _stumbleEffects.ApplyTheme(_currentTheme);
    if (_shadowController) _shadowController->EnableExtraOffset(true);
    // Has to follow the creation above, since it moves the coin effect from the root to its
    // regular attach point. It also brings it back if the last run ended with it on the magnet.
    ResetCoinVFX();
}

// Undoes only the shadow offset that PrepareForRun turned on; the effects it built stay for the
// next run.
void CharacterEffectsController::Reset() {
    if (_shadowController) _shadowController->EnableExtraOffset(false);
}

// Destroys the old theme's instances before making new ones, so two themes never show together. A
// null theme leaves the list empty and the roll dirt with its former look, while the stumble
// effects are still told.
void CharacterEffectsController::SetTheme(const Shared<ThemeConfig>& theme) {
    for (const Ref<ThemeEffect>& effect : _currentThemeEffects) {
        if (effect) effect->GetObject().Destroy();
    }
    _currentThemeEffects.clear();
    _currentTheme = theme;
    if (theme) {
        for (const Ref<ThemeEffect>& effect : theme->ThemeEffects) {
            if (!effect) continue;
            const Ref<ThemeEffect> instance = Instantiate(effect, Root());
            // Initialized before it enters the list, because OnUpdate updates whatever the list
            // holds.
            instance->Initialize(Root());
            _currentThemeEffects.push_back(instance);
        }
        if (_rollDirtEffect) _rollDirtEffect->ApplyTheme(*theme);
    }
    _stumbleEffects.ApplyTheme(theme);
}

Ref<Transform> CharacterEffectsController::ShowShadow() {
    if (!_shadowController) return nullptr;
    if (!_shadowEffect) {
        _shadowEffect = &_shadowController->GetTransform();
        // The link between shadow and character is made on the first call only. The owner
        // therefore has to set CharacterAttachPoints before the shadow is first shown.
        if (CharacterAttachPoints && _config) {
            _shadowController->CharacterCenter =
                CharacterAttachPoints->GetAttachPoint(_config->ShadowReferenceCenterPoint);
        }
    }
    _shadowController->SetVisible(true);
    return _shadowEffect;
}

void CharacterEffectsController::HideShadow() {
    if (_shadowController) _shadowController->SetVisible(false);
}

// Holds one flight effect at a time. While one is up, a further call to show is ignored even for
// another mode, so changing mode means hiding first. The mode and prop are not read when hiding.
void CharacterEffectsController::ShowFlightEffects(bool show, FlightMode mode,
                                                   const Ref<ModelAttachPoints>& propAttachPoints) {
    if (show) {
        if (_flightEffects || !_config) return;
        const Ref<SceneObject> prop = propAttachPoints ? Ref<SceneObject>(&propAttachPoints->GetObject()) : nullptr;
        _flightEffects = ShowEffect(_config->GetFlightEffect(mode), FirstPoint(propAttachPoints, prop), true);
        // ShowEffect keeps the local pose, which may include an offset from the template; zeroing
        // it puts the effect exactly on the attach point.
        if (_flightEffects) _flightEffects->GetTransform().SetLocalPosition(Math::kZero);
        // The jetpack component is optional: an effect without it is simply shown, with no
        // attachment or boost.
        if (const Ref<JetpackEffectsController> jetpack =
                _flightEffects ? _flightEffects->GetComponent<JetpackEffectsController>() : nullptr) {
            jetpack->AttachToJetpack(propAttachPoints);
            jetpack->StartBoost();
        }
    } else if (_flightEffects) {
        if (const Ref<JetpackEffectsController> jetpack = _flightEffects->GetComponent<JetpackEffectsController>()) {
            // Detached before the instance is given up, so one that returns to the pool does not
            // stay tied to this prop.
            jetpack->Detach();
        }
        Despawn(_flightEffects);
        // Clearing the member is what lets the next call to show pass the check above.
        _flightEffects = nullptr;
    }
}

// Restarts the boost for a given time. It does nothing if no flight effect is up or the effect has
// no jetpack component.
void CharacterEffectsController::ShowFlightBoostEffect(float seconds) {
    if (const Ref<JetpackEffectsController> jetpack =
            _flightEffects ? _flightEffects->GetComponent<JetpackEffectsController>() : nullptr) {
        jetpack->StartBoost(seconds);
    }
}

Ref<SceneObject> CharacterEffectsController::GetFlightProp(FlightMode mode) const {
    return _config ? _config->GetFlightProp(mode) : nullptr;
}

void CharacterEffectsController::ShowFlightPuffEffect(FlightMode mode) {
    if (!_config) return;
    const Ref<SceneObject> puff =
        ShowEffect(_config->GetFlightPuff(mode), _flightPuffEffectRoot ? _flightPuffEffectRoot : Root(), true);
    // No puff for this mode is a normal case and passes silently; a puff without a particle system
    // is a content error and is logged.
    if (!puff) return;
    if (const Ref<ParticleSystem> particles = puff->GetComponentInChildren<ParticleSystem>()) {
        particles->Play();
    } else {
        Logger().Error("[CharacterEffectsController] Jetpack puff effect doesn't have a particle system!");
    }
}

// Follows the same pattern as ShowFlightEffects: one instance, repeated shows ignored, and the
// cloud let go of the prop before it is despawned.
void CharacterEffectsController::ShowPogostickEffects(bool show, const Ref<ModelAttachPoints>& pogostickAttachPoints) {
    if (show) {
        if (_pogostickEffects || !_config) return;
        const Ref<SceneObject> prop =
            pogostickAttachPoints ? Ref<SceneObject>(&pogostickAttachPoints->GetObject()) : nullptr;
        _pogostickEffects = ShowEffect(_config->PogostickCloud, FirstPoint(pogostickAttachPoints, prop), true);
        if (_pogostickEffects) _pogostickEffects->GetTransform().SetLocalPosition(Math::kZero);
        if (const Ref<PogostickEffectsController> cloud =
                _pogostickEffects ? _pogostickEffects->GetComponent<PogostickEffectsController>() : nullptr) {
            cloud->AttachToPogostick(pogostickAttachPoints);
        }
    } else if (_pogostickEffects) {
        if (const Ref<PogostickEffectsController> cloud =
                _pogostickEffects->GetComponent<PogostickEffectsController>()) {
            cloud->Dettach();
        }
        Despawn(_pogostickEffects);
        _pogostickEffects = nullptr;
    }
}

// Shows one burst for each tier, up to the three slots, then the extra effect if maxTier is set.
// With a delay of 0.1, tier 2 plays slot 0 at once and slot 1 after 0.1 seconds; tier 5 is capped
// and ends with slot 2 after 0.2. A tier of zero or less plays no slot, but maxTier still counts.
void CharacterEffectsController::ShowScoreBoosterEffects(int tier, bool maxTier) {
    if (!_config) return;
    const Ref<Transform> parent = _effectsRootUpper ? _effectsRootUpper : Root();
    for (int slot = 0; slot < std::min<int>(tier, static_cast<int>(_scoreBoosterEffectAnimators.size())); ++slot) {
        // A slot keeps its animator after the first use, so later calls replay it and spawn
        // nothing.
        if (!_scoreBoosterEffectAnimators[slot]) {
            const Ref<SceneObject> effect = ShowEffect(_config->ScoreBoosterFx, parent, true);
            if (!effect) continue;
            effect->GetTransform().SetLocalPosition(Math::kZero);
            _scoreBoosterEffectAnimators[slot] = effect->GetComponentInChildren<Animator>();
        }
        StartRoutine(PlayScoreBoosterLater(slot, _config->ScoreBoosterFxDelay * static_cast<float>(slot)));
    }
    if (maxTier) {
        if (!_scoreBoosterMaxEffect) {
            if (const Ref<SceneObject> effect = ShowEffect(_config->ScoreBoosterMaxFx, parent, true)) {
                _scoreBoosterMaxEffect = effect->GetComponentInChildren<ParticleSystem>();
            }
        }
        if (_scoreBoosterMaxEffect) _scoreBoosterMaxEffect->Play();
    }
}

// Takes the slot number and reads the animator after the wait, so it sees what the slot holds then
// and stops if it is empty.
Routine CharacterEffectsController::PlayScoreBoosterLater(int slot, float delay) {
    co_await Wait::Seconds(delay);
    const Ref<Animator> animator = _scoreBoosterEffectAnimators[slot];
    if (!animator) co_return;
    // A random turn about the z axis keeps bursts that share one template from looking identical.
    animator->GetTransform().SetEulerAngles(
        {0.0f, 0.0f, BrantelRandomContainer::Instance().Random.Range(0.0f, 360.0f)});
    animator->SetTrigger("Play");
}

void CharacterEffectsController::ShowHoverboardCrashEffect() {
    // Built on first use and replayed from then on, so a run without a crash never creates it.
    if (!_hoverboardCrashEffect && _config && _config->HoverboardCrashEffect) {
        const Ref<SceneObject> effect = Instantiate(_config->HoverboardCrashEffect,
                                                    _hoverboardCrashEffectRoot ? _hoverboardCrashEffectRoot : Root());
        _hoverboardCrashEffect = effect->GetComponentInChildren<ParticleSystem>();
    }
    if (_hoverboardCrashEffect) _hoverboardCrashEffect->Play();
}

void CharacterEffectsController::ShowReviveEffect() {
    if (_reviveEffect) _reviveEffect->Play();
}

// Listens to Gained_MysteryPowerup and can also be called directly. RandomBoard has a particle
// effect of its own, and every other type shares the pickup animation.
void CharacterEffectsController::ShowMysteryPowerupEffect(PowerType type) {
    if (type == PowerType::RandomBoard) {
        if (!_mysterPickupEffect && _config && _config->MysteryPowerupFX) {
            const Ref<SceneObject> effect =
                Instantiate(_config->MysteryPowerupFX, _mysteryPickupEffectRoot ? _mysteryPickupEffectRoot : Root());
            _mysterPickupEffect = effect->GetComponentInChildren<ParticleSystem>();
        }
        if (_mysterPickupEffect) _mysterPickupEffect->Play();
        return;
    }
    if (!_powerupPickupAnimation) {
        // The search includes inactive children, since the animation may sit on an object that is
        // switched off until it plays. A failed search is not remembered, so the next pickup tries
        // again.
        _powerupPickupAnimation = GetComponentInChildren<PowerupPickupAnimation>(Inactive::Include);
    }
    if (_powerupPickupAnimation) {
        _powerupPickupAnimation->StartAnimation();
    } else {
        Logger().Warning("No powerup pickup animation found");
    }
}

// Does nothing until PrepareForRun has built the dirt effect.
void CharacterEffectsController::ShowRollDirt() {
    if (_rollDirtEffect) _rollDirtEffect->GetObject().SetActive(true);
}

void CharacterEffectsController::HideRollDirt() {
    if (_rollDirtEffect) _rollDirtEffect->GetObject().SetActive(false);
}

void CharacterEffectsController::ShowGrind() {
    // Repeated calls while the sparks are visible return here, so they do not pile up.
    if (_grindEffect && _grindEffect->IsActiveInHierarchy()) return;
    if (_config) _grindEffect = ShowEffect(_config->GrindFX, Root(), true);
}

void CharacterEffectsController::HideGrind() {
    if (!_grindEffect) return;
    Despawn(_grindEffect);
    // IsGrinding tests this member, so it has to be cleared along with the instance.
    _grindEffect = nullptr;
}

// Moves the one coin effect to the magnet's attach point; ResetCoinVFX is the way back. If the
// model has no such point, the effect stays where it is.
void CharacterEffectsController::MoveCoinVFXToMagnet() {
    if (!_coinEffectsTransform || !CharacterAttachPoints) return;
    if (const Ref<Transform> point = CharacterAttachPoints->GetAttachPoint(_magnetVFXAttachPoint)) {
        _coinEffectsTransform->SetParent(point, Keep::LocalPose);
        _coinEffectsTransform->SetLocalPosition(Math::kZero);
    }
}

void CharacterEffectsController::ResetCoinVFX() {
    if (!_coinEffectsTransform || !CharacterAttachPoints) return;
    if (const Ref<Transform> point = CharacterAttachPoints->GetAttachPoint(_regularCoinVFXAttachPoint)) {
        _coinEffectsTransform->SetParent(point, Keep::LocalPose);
        // The regular point uses a configured offset, where the magnet point uses zero.
        _coinEffectsTransform->SetLocalPosition(_regularCoinVFXAttachPointOffset);
    }
}

// Falls back to the root when no point is given or the model lacks it, so the effect still shows.
// The returned transform is the handle to pass to StopEffectOnCharacter, and is null if there was
// no template.
Ref<Transform> CharacterEffectsController::PlayEffectOnCharacter(const Ref<SceneObject>& effect,
                                                                 const Shared<ModelAttachPointType>& point,
                                                                 bool usePool) {
    Ref<Transform> parent = Root();
    if (point && CharacterAttachPoints) {
        if (const Ref<Transform> found = CharacterAttachPoints->GetAttachPoint(point)) parent = found;
    }
    const Ref<SceneObject> instance = ShowEffect(effect, parent, usePool);
    return instance ? Ref<Transform>(&instance->GetTransform()) : nullptr;
}

// Takes effects from either route, because Despawn tells pooled and created ones apart.
void CharacterEffectsController::StopEffectOnCharacter(const Ref<Transform>& effect) {
    if (effect) Despawn(&effect->GetObject());
}

void CharacterEffectsController::ShowStumbleEffect(StumbleGroup group, const Ref<StumbleEffectBase>& effect) {
    _stumbleEffects.AddAndShowEffect(group, effect, Root(), &GetTransform(), CharacterAttachPoints);
}

void CharacterEffectsController::HideStumbleEffects() {
    _stumbleEffects.HideAll();
}

void CharacterEffectsController::HideStumbleEffects(StumbleGroup group) {
    _stumbleEffects.HideEffects(group);
}

// Covers stumbles, shadow, grind and roll dirt only. Flight and pogostick effects have to be
// hidden through their own methods, and the theme's effects stay until SetTheme.
void CharacterEffectsController::HideAll() {
    HideStumbleEffects();
    HideShadow();
    HideGrind();
    HideRollDirt();
}

void TrailRendererController::TurnOn() {
    if (_trailRenderer) _trailRenderer->SetEmitting(true);
}

void TrailRendererController::TurnOff() {
    if (_trailRenderer) _trailRenderer->SetEmitting(false);
}

void TrailSpeedController::OnUpdate() {
    if (!_particleSystem) return;
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    // Without a motor the particle system keeps the last speed it was given.
    if (!motor) return;
    // Follows the motor's target speed: a target of 20 with a multiplier of 0.5 gives 10.
    const float value = motor->ForwardSpeedTarget() * _speedMultiplier;
    // Simulation speed changes how fast the whole system plays, including particles already in
    // flight; start speed affects only particles emitted from now on.
    if (_speedMode == ParticleSpeedMode::SimulationSpeed) {
        _particleSystem->simulationSpeed = value;
    } else {
        _particleSystem->speed = ParticleRange::Constant(value);
    }
}

}  // namespace Brantel::Vovezur
