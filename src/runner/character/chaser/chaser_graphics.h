#pragma once

#include "platform/animation/animator_types.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Animator;
class SkinnedMeshRenderer;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AudioClipInfo;
struct CharacterCaughtAnimations;
class ShadowEffectController;
class ThemeConfig;

/// The root of a theme's template for the chaser: a primary figure, and perhaps a secondary one beside it.
class ChaserGraphics : public Component {
public:
    Ref<Transform> PrimaryTransform() const { return _primaryRoot; }
    Ref<Transform> SecondaryTransform() const { return _secondaryRoot; }
    bool HasSecondaryChaser() const { return _hasSecondaryChaser; }
    /// The runner's clips of being caught by this chaser; null keeps the runner's own.
    const Shared<CharacterCaughtAnimations>& CaughtAnimations() const { return _caughtAnimations; }

    /// What the theme leaves out stays as in the template.
    void SetVisuals(const ThemeConfig& theme);
    bool IsVisible() const { return _isVisible; }
    /// Announces it on the bus, also when nothing changes.
    void SetVisible(bool visible);

    /// For both figures.
    void SetTrigger(AnimatorId trigger);
    void SetBool(AnimatorId parameter, bool value);
    /// Replaces the delayed triggers that are still waiting.
    void SetTriggersDelayed(AnimatorId trigger, float dogDelay, float guardDelay);
    /// Stops and forgets both delayed triggers.
    void StopDelayedTriggers();

    void PlayCatchupAudio();
    void PlayStartupAudio();

private:
    DESCRIBED(ChaserGraphics);

    void OnCreated() override;

    Ref<Transform> _primaryRoot;
    Ref<Animator> _primaryAnimator;
    Ref<SkinnedMeshRenderer> _primaryRenderer;
    Ref<Transform> _primaryShadowRoot;
    Ref<ShadowEffectController> _primaryShadow;
    Shared<AudioClipInfo> _catchUpAudio;
    Shared<AudioClipInfo> _introAudio;
    bool _hasSecondaryChaser = true;
    Ref<Transform> _secondaryRoot;
    Ref<Animator> _secondaryAnimator;
    Ref<SkinnedMeshRenderer> _secondaryRenderer;
    Ref<Transform> _secondaryShadowRoot;
    RoutineHandle _delayedPrimaryRoutine;
    RoutineHandle _delayedSecondaryRoutine;
    Ref<ShadowEffectController> _secondaryShadow;
    bool _isVisible = false;
    Shared<CharacterCaughtAnimations> _caughtAnimations;
};

}  // namespace Brantel::Vovezur
