#pragma once

#include <vector>

#include "platform/base/shared.h"
#include "runner/track/effects/theme/theme_effect_segments.h"

namespace Brantel {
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

}  // namespace Brantel::Vovezur
