#pragma once

#include <vector>

#include "platform/animation/animator_types.h"
#include "platform/base/shared.h"
#include "runner/track/effects/theme/theme_effect_segments.h"
#include "runner/track/entities/falling_train.h"
#include "runner/track/entities/moving_blocker.h"

namespace Brantel {
class Animator;
class AudioSource;
class BoxCollider;
class ClipPlayer;
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AudioClipInfo;
class CharacterMotor;
class ShadowEffectController;
struct DeathCause;
enum class StumbleGroup;
enum class SurfaceKind;

/// The vine floor of a plant invasion: it follows the runner, rustles and sprays leaves while the runner is on the
/// ground, and bares its spikes when the ground stings, until the runner recovers.
class ThemeEffectPlantInvasion final : public ThemeEffectSegments {
public:
    void Initialize(Ref<Transform> root) override;
    bool IsShowingSpikes() const { return _isShowingSpikes; }
    bool IsPlayingEffects() const { return _isPlayingEffects; }

private:
    DESCRIBED(ThemeEffectPlantInvasion);

    void OnBoardDisabled() override;
    void StartEffect() override;
    void OnBoardEnabled() override;
    void OnDestroyed() override;
    void OnSegmentSwap() override;

    void OnSurfaceChanged(SurfaceKind surface);
    void OnStumble(const Shared<DeathCause>& cause);
    void OnGroupExpired(const StumbleGroup& group);
    void ShowSpikes();
    void HideSpikes();
    void StopEffects();
    void RestartEffects();
    void PlaySpikes(const std::string& clip);
    void SwapMeshes(bool spikes);
    Routine SwapMeshesAfter(float seconds, bool spikes);
    void SetCollidersEnabled(bool enabled);

    Ref<MeshRenderer> _filterSegmentA;
    Ref<MeshRenderer> _filterSegmentB;
    Ref<MeshRenderer> _filterLong;
    Shared<Mesh> _meshWithSpikes;
    Shared<Mesh> _meshNoSpikes;
    Shared<Mesh> _longMeshWithSpikes;
    Shared<Mesh> _longMeshNoSpikes;
    Shared<Mesh> _halfMeshNoSpikes;
    Ref<BoxCollider> _segmentColliderA;
    Ref<BoxCollider> _segmentColliderB;
    std::string _showSpikesAnimation = "ShowSpikes";
    std::string _hideSpikesAnimation = "HideSpikes";
    std::vector<Ref<ClipPlayer>> _spikesAnimations;
    float _showSpikeMeshSwapDelay = 0.1f;
    float _hideSpikeMeshSwapDelay = 0.2f;
    Shared<AudioClipInfo> _clipInfo;
    Ref<ParticleSystem> _playerParticleSpray;
    Ref<Transform> _staticSegment;
    bool _isPlayingSound = false;
    bool _isPlayingEffects = false;
    bool _isShowingSpikes = false;
    RoutineHandle _routine;
    Ref<AudioSource> _activeAudio;
    Ref<CharacterMotor> _characterMotor;
};

/// The vine look of a falling train: vines grab the train as its fall is hinted at and drag it down. The sounds stay
/// silent while the runner flies, the animation does not.
class PlantInvasionFallingTrain final : public FallingTrainVisuals {
public:
    static constexpr AnimatorId Attack{"Attack"};
    static constexpr AnimatorId Reset{"Reset"};

    void OnStartHint() override;
    void OnStartFall() override;
    void OnDespawn() override;
    void OnSpawned() override;

protected:
    void OnCreated() override;

private:
    DESCRIBED(PlantInvasionFallingTrain);

    bool RunnerFlies() const;

    Ref<Animator> _animator;
    Shared<AudioClipInfo> _vineAudio;
    Shared<AudioClipInfo> _dragAudio;
    Ref<CharacterMotor> _characterMotor;
};

/// One strand of a vine curtain, with its shadow on the track.
struct UnfoldEntry {
    Ref<ClipPlayer> Animation;
    Ref<ShadowEffectController> Shadow;
    Ref<Transform> ShadowRayOrigin;
};

/// The vine look of a moving blocker: its strands hang folded up until the blocker starts to move, and then drop one
/// after another, in a new random order each time, a random few milliseconds apart. The sequence runs on the app's
/// global routines, so it goes on while the blocker's object is inactive.
class PlantInvasionMovingBlocker final : public MovingBlockerVisuals {
public:
    void StartMove() override;
    void Reset() override;
    bool IsUnfolding() const { return _currentRoutine.IsRunning(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override { _currentRoutine.Stop(); }

private:
    DESCRIBED(PlantInvasionMovingBlocker);

    void Start(std::string clip, bool foldOut);
    Routine PlaySequence(std::string clip, bool foldOut);

    std::vector<UnfoldEntry> _entries;
    std::string _idleAnimation = "Idle";
    std::string _dropAnimation = "Drop";
    /// Milliseconds between two strands; the upper bound is excluded.
    int _minDelay = 40;
    int _maxDelay = 120;
    Shared<AudioClipInfo> _foldDownAudio;
    Ref<CharacterMotor> _characterMotor;
    RoutineHandle _currentRoutine;
};

/// The vines beside the runner in the menu of a plant invasion: they play their introduction until the mode's
/// introduction tutorial is done, and idle afterwards. Their animation calls `OnVinePoke` and `OnCharacterShake`.
class PlantInvasionIntroVines final : public Component {
public:
    static constexpr AnimatorId PlayIntro{"PlayIntro"};
    static constexpr AnimatorId PlayIdle{"PlayIdle"};

    void OnVinePoke();
    void OnCharacterShake();
    AnimatorId LastPlayedState() const { return _lastPlayedState; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    DESCRIBED(PlantInvasionIntroVines);

    void StartPlaying();
    void OnRunStarted();
    void SetTrigger(AnimatorId id);
    static bool IntroductionCompleted();
    static bool InActiveRun();

    Ref<Animator> _vineAnimator;
    Shared<AudioClipInfo> _vineAudio;
    Shared<AudioClipInfo> _vinePokeAudio;
    Shared<AudioClipInfo> _characterShakeAudio;
    Ref<AudioSource> _vineIntroSource;
    Ref<AudioSource> _characterShakeSource;
    AnimatorId _lastPlayedState;
};

}  // namespace Brantel::Vovezur
