/*
 * Declares three components that nest: the panel refers to one speedometer for each booster, and a
 * speedometer refers to a list of gears that carry their own state and colors. A tier enters a
 * speedometer through SetTier and is turned into a needle angle and gear marks. The panel keeps
 * separate flags and glow tweens for the head start and the score booster, so one button can go
 * while the other stays.
 */
#pragma once

#include <vector>

#include "core/variables/variable_provider.h"
#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class Animator;
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BoosterSystem;
class ITutorialSystem;
class PowerSystem;
class RunSessionData;

/// One tier's mark on a speedometer.
class SpeedometerGear : public Component {
public:
    enum class GearState { Disabled, Prepared, Inactive, Active };

    void Prepare();
    void Enable();
    void Activate(bool discrete);
    void ActivateBase();
    GearState State() const { return _state; }

private:
    DESCRIBED(SpeedometerGear);
    void OnEnabled() override;

    Ref<Animator> _animator;
    Ref<Image> _baseImage;
    Color _basePrepared = Color::White();
    Color _baseInactive = Color::White();
    Color _baseActive = Color::White();
    Ref<TextLabel> _label;
    Color _labelInactive = Color::White();
    Color _labelActive = Color::White();
    GearState _state = GearState::Disabled;
};

/// Shows a booster's tier: a needle that points at the highest gear reached.
class Speedometer : public Component {
public:
    bool Visible() const { return _visible; }
    void SetVisible(bool visible);
    int Tier() const { return _tier; }
    void SetTier(int tier);

private:
    DESCRIBED(Speedometer);

    void Redraw(bool animated);

    Ref<Transform> _indicator;
    // Paired by index with the angles below, so the two lists have to keep the same length and
    // order. The default angles cover three gears, which matches BoosterSystem::MaxBoosterTier.
    std::vector<Ref<SpeedometerGear>> _gears;
    /// The needle's angle about z, for each gear.
    std::vector<float> _gearAngles{60, 0, -60};
    float _indicatorRotationTime = 0.5f;
    Ref<Image> _baseImage;
    Color _basePrepared = Color::White();
    Color _baseActive = Color::White();
    Tween _indicatorTween;
    bool _visible = true;
    // Lies below any real tier, so an unset speedometer cannot be mistaken for one at tier 0,
    // which means that the booster is not in use.
    int _tier = std::numeric_limits<int>::min();
};

/// The run screen's two booster buttons, offered early in a run and after a revive: a head start, and a score booster.
class BoosterPanel : public UiComponent {
public:
    static constexpr float EarlyRunDistance = 5.0f;

    /// When the run screen is prepared.
    void Prepare();
    void HandleOnHeadstartButtonPressed();
    void HandleOnScoreBoosterButtonPressed();

private:
    DESCRIBED(BoosterPanel);
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    void StartWindows();
    void Refresh();
    void UpdateCounters();
    void UpdateSpeedometersVisibility();
    // Takes the tween and the flag by reference, so that one body can serve both buttons and still
    // change the caller's own members, such as _headstartGlowSequence together with
    // _showingHeadstart.
    void HideButton(Ref<Animator> animator, Tween& glow, bool& showing);
    Tween StartGlow(Ref<Image> glow, float delay);
    bool ButtonsAllowed() const;
    bool IsTutorialActive() const;

    Ref<SceneObject> _headstartContainer;
    Ref<TextLabel> _headstartCountText;
    Ref<SceneObject> _headstartGetText;
    Ref<Image> _headstartGlow;
    Ref<Animator> _headstartAnimator;
    Ref<Speedometer> _headstartSpeedometer;
    Ref<SceneObject> _scoreBoosterContainer;
    Ref<TextLabel> _scoreBoosterCountText;
    Ref<SceneObject> _scoreBoosterGetText;
    Ref<Image> _scoreBoosterGlow;
    Ref<Animator> _scoreBoosterAnimator;
    Ref<Speedometer> _scoreBoosterSpeedometer;
    float _glowAlphaTarget = 0.6f;
    float _initialDelay = 1;
    float _glowTime = 0.2f;
    float _buttonInterval = 1;
    float _loopDelay = 1;

    // These variables are held by plain pointer and start as null, so they must be looked up
    // before the first read.
    GlobalBool* _runPaused = nullptr;
    GlobalBool* _isAlive = nullptr;
    GlobalBool* _countdownActive = nullptr;
    GlobalInt* _headstartTier = nullptr;
    GlobalInt* _scoreBoosterTier = nullptr;
    bool _showingHeadstart = false;
    bool _showingScoreBooster = false;
    Tween _headstartGlowSequence;
    Tween _scoreBoosterGlowSequence;
    RunSessionData* _runSessionData = nullptr;
    Ref<BoosterSystem> _boosterSystem;
    Ref<PowerSystem> _powerSystem;
    Ref<ITutorialSystem> _tutorialSystem;
};

}  // namespace Brantel::Vovezur
