/*
 * Declares the component that owns a character's effects, the config with their templates, and two
 * small components for trails. The config is only read: instances live in the controller's private
 * members, where an empty member mostly means "not made yet" or "not showing". The owner supplies
 * the attach points, then calls the show and hide methods as the run goes on.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/maths.h"
#include "platform/scene/component.h"
#include "runner/character/stumble/character_stumble_visuals.h"

namespace Brantel {
class Animator;
class ParticleSystem;
class SpawnPool;
class TrailRenderer;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ModelAttachPointType;
class ModelAttachPoints;
class PowerupPickupAnimation;
class RollDirtEffectController;
class ShadowEffectController;
class ThemeConfig;
class ThemeEffect;
// These enums are declared without their enumerators. A scoped enum has int beneath it by default,
// so FlightMode can be held by value here; a definition with another underlying type would not
// match.
enum class FlightMode;
enum class PowerType;

/// The prop and effects of one way of flying.
struct FlightModeVisuals {
    // The key by which the config finds this entry; the three templates beside it may each be
    // null.
    FlightMode Mode{};
    Ref<SceneObject> Prop;
    Ref<SceneObject> Effects;
    Ref<SceneObject> Puff;
};

/// The templates of a character's effects.
class CharacterEffectsConfig : public ConfigAsset {
public:
    /// Null where the mode has none.
    Ref<SceneObject> GetFlightEffect(FlightMode mode) const;
    Ref<SceneObject> GetFlightPuff(FlightMode mode) const;
    Ref<SceneObject> GetFlightProp(FlightMode mode) const;

    Shared<ModelAttachPointType> ShadowReferenceCenterPoint;
    // Searched from the front, so keep one entry for each mode.
    std::vector<FlightModeVisuals> FlightModes;
    Ref<SceneObject> PogostickCloud;
    Ref<SceneObject> HoverboardCrashEffect;
    Ref<SceneObject> CoinPickupFX;
    Ref<SceneObject> PowerupPickupFX;
    // Held by its component type, so the controller can apply a theme to the instance without
    // looking the component up.
    Ref<RollDirtEffectController> RollDirtFX;
    Ref<SceneObject> GrindFX;
    Ref<SceneObject> MysteryPowerupFX;
    Ref<SceneObject> ScoreBoosterFx;
    Ref<SceneObject> ScoreBoosterMaxFx;
    // Seconds between one booster slot and the next; slot 0 has no delay.
    float ScoreBoosterFxDelay = 0.1f;

private:
    const FlightModeVisuals* Find(FlightMode mode) const;
};

/// The effects around a character: its shadow, pickups, dirt and sparks, stumbles, flight, boosters and the theme's.
/// Frequent ones come from a named pool; the others are made once and replayed.
class CharacterEffectsController : public Component {
public:
    // Safe to repeat before each run, and independent of whether SetTheme came first.
    // CharacterAttachPoints has to be set for the coin effect to reach its place.
    void PrepareForRun();
    void Reset();
    void SetTheme(const Shared<ThemeConfig>& theme);

    // Returns the shadow's transform, or null if the character has no shadow controller.
    Ref<Transform> ShowShadow();
    void HideShadow();
    // Null until ShowShadow has first succeeded. It stays set after HideShadow, so it does not
    // tell whether the shadow is visible.
    Ref<Transform> CurrentShadow() const { return _shadowEffect; }

    void ShowFlightEffects(bool show, FlightMode mode, const Ref<ModelAttachPoints>& propAttachPoints);
    void ShowFlightBoostEffect(float seconds);
    Ref<SceneObject> GetFlightProp(FlightMode mode) const;
    void ShowFlightPuffEffect(FlightMode mode);
    void ShowPogostickEffects(bool show, const Ref<ModelAttachPoints>& pogostickAttachPoints);
    void ShowScoreBoosterEffects(int tier, bool maxTier);
    void ShowHoverboardCrashEffect();
    void ShowReviveEffect();
    void ShowMysteryPowerupEffect(PowerType type);
    void ShowRollDirt();
    void HideRollDirt();
    void ShowGrind();
    void HideGrind();
    // True from a successful ShowGrind until HideGrind.
    bool IsGrinding() const { return _grindEffect != nullptr; }
    void MoveCoinVFXToMagnet();
    void ResetCoinVFX();
    Ref<Transform> PlayEffectOnCharacter(const Ref<SceneObject>& effect, const Shared<ModelAttachPointType>& point,
                                         bool usePool);
    // Expects the transform that PlayEffectOnCharacter returned; null is ignored.
    void StopEffectOnCharacter(const Ref<Transform>& effect);
    void ShowStumbleEffect(StumbleGroup group, const Ref<StumbleEffectBase>& effect);
    void HideStumbleEffects();
    void HideStumbleEffects(StumbleGroup group);
    void HideAll();

    const Shared<CharacterEffectsConfig>& Config() const { return _config; }
    // Non-null only while the effect is up, and owned by the controller.
    Ref<SceneObject> FlightEffect() const { return _flightEffects; }
    Ref<SceneObject> PogostickEffect() const { return _pogostickEffects; }

    /// Set by the owner.
    Ref<ModelAttachPoints> CharacterAttachPoints;

private:
    DESCRIBED(CharacterEffectsController);

    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    Ref<SpawnPool> Pool();
    Ref<SceneObject> ShowEffect(const Ref<SceneObject>& effect, const Ref<Transform>& parent, bool usePool);
    void Despawn(const Ref<SceneObject>& instance);
    // OnCreated normally fills _effectsRoot; the fallback covers calls made before that.
    Ref<Transform> Root() const { return _effectsRoot ? _effectsRoot : Ref<Transform>(&GetTransform()); }
    Routine PlayScoreBoosterLater(int slot, float delay);

    std::string _effectsPoolName;
    Shared<CharacterEffectsConfig> _config;
    Ref<Transform> _effectsRoot;
    Ref<Transform> _effectsRootUpper;
    Ref<Transform> _hoverboardCrashEffectRoot;
    Ref<Transform> _flightPuffEffectRoot;
    Ref<Transform> _mysteryPickupEffectRoot;
    Ref<ParticleSystem> _reviveEffect;
    Shared<ModelAttachPointType> _magnetVFXAttachPoint;
    Shared<ModelAttachPointType> _regularCoinVFXAttachPoint;
    Vector3 _regularCoinVFXAttachPointOffset{0};
    Ref<ShadowEffectController> _shadowController;

    // A cache filled by Pool(). Code that may need to create the pool should go through that
    // method.
    Ref<SpawnPool> _pool;
    CharacterStumbleVisuals _stumbleEffects;
    Ref<ParticleSystem> _hoverboardCrashEffect;
    Ref<ParticleSystem> _mysterPickupEffect;
    Ref<SceneObject> _flightEffects;
    Ref<SceneObject> _pogostickEffects;
    Ref<Transform> _shadowEffect;
    Ref<RollDirtEffectController> _rollDirtEffect;
    Ref<SceneObject> _grindEffect;
    // Remembered so that a dirt effect built later by PrepareForRun can still take on the theme.
    Shared<ThemeConfig> _currentTheme;
    // Instances made for the current theme, not its templates; SetTheme destroys them when the
    // theme changes.
    std::vector<Ref<ThemeEffect>> _currentThemeEffects;
    Ref<PowerupPickupAnimation> _powerupPickupAnimation;
    Ref<Transform> _coinEffectsTransform;
    Ref<Transform> _powerupEffectsTransform;
    // The size sets the highest tier that adds a burst: tiers above 3 show the same three slots.
    std::array<Ref<Animator>, 3> _scoreBoosterEffectAnimators;
    Ref<ParticleSystem> _scoreBoosterMaxEffect;
};

/// Switches a trail's emission; content binds it.
class TrailRendererController : public Component {
public:
    // Both switches do nothing when no trail is assigned.
    void TurnOn();
    void TurnOff();

private:
    DESCRIBED(TrailRendererController);

    Ref<TrailRenderer> _trailRenderer;
};

// The enumerators are also listed in the description, so a new one has to be added there too.
enum class ParticleSpeedMode { StartSpeed, SimulationSpeed };

/// Ties a particle system's speed to the runner's forward speed.
class TrailSpeedController : public Component {
private:
    DESCRIBED(TrailSpeedController);

    void OnUpdate() override;

    // Multiplies the motor's forward speed target; at 1 the particles get that speed unchanged.
    float _speedMultiplier = 1.0f;
    ParticleSpeedMode _speedMode = ParticleSpeedMode::StartSpeed;
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace Brantel::Vovezur
