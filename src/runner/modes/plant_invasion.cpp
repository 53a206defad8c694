#include "runner/modes/plant_invasion.h"

#include "core/events/event_provider.h"
#include "platform/animation/clip_player.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "presentation/audio/audio_clip_info.h"
#include "presentation/audio/audio_handler.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/death_cause.h"
#include "runner/character/stumble/stumble_config.h"
#include "runner/track/entities/entity_type.h"

namespace Brantel::Vovezur {

DESCRIBE(ThemeEffectPlantInvasion) {
    FIELD(_filterSegmentA);
    FIELD(_filterSegmentB);
    FIELD(_filterLong, OptionalReference());
    FIELD(_meshWithSpikes);
    FIELD(_meshNoSpikes);
    FIELD(_longMeshWithSpikes);
    FIELD(_longMeshNoSpikes);
    FIELD(_halfMeshNoSpikes);
    FIELD(_segmentColliderA, OptionalReference());
    FIELD(_segmentColliderB, OptionalReference());
    FIELD(_showSpikesAnimation);
    FIELD(_hideSpikesAnimation);
    FIELD(_spikesAnimations);
    FIELD(_showSpikeMeshSwapDelay);
    FIELD(_hideSpikeMeshSwapDelay);
    FIELD(_clipInfo);
    FIELD(_playerParticleSpray, OptionalReference());
    FIELD(_staticSegment, OptionalReference());
}

void ThemeEffectPlantInvasion::Initialize(Ref<Transform> root) {
    ThemeEffectSegments::Initialize(root);
    _characterMotor = MainCharacterMotor();
    if (_characterMotor) _characterMotor->OnTouchedSurfaceChange.Add(this, &ThemeEffectPlantInvasion::OnSurfaceChanged);
    EventProvider::Motor_Stumble.AddListener(this, &ThemeEffectPlantInvasion::OnStumble);
    EventProvider::Motor_StumbleGroupExpired.AddListener(this, &ThemeEffectPlantInvasion::OnGroupExpired);
    for (VovezurEvent* hide : {&EventProvider::State_GameEndedRun, &EventProvider::Motor_StumbleRecovered,
                               &EventProvider::State_PlayerRevived}) {
        hide->AddListener(this, &ThemeEffectPlantInvasion::HideSpikes);
    }
    EventProvider::State_CharacterDied.AddListener(this, &ThemeEffectPlantInvasion::StopEffects);
    EventProvider::State_PlayerPausedRun.AddListener(this, &ThemeEffectPlantInvasion::StopEffects);
    EventProvider::State_GameUnpaused.AddListener(this, &ThemeEffectPlantInvasion::RestartEffects);
    // It lies in the world, ahead of whichever segment the runner is on.
    Detach({_staticSegment});
}

void ThemeEffectPlantInvasion::StartEffect() {
    ThemeEffectSegments::StartEffect();
    if (_filterSegmentA && _halfMeshNoSpikes) _filterSegmentA->SetSharedMesh(_halfMeshNoSpikes);
    SetCollidersEnabled(false);
}

void ThemeEffectPlantInvasion::OnSegmentSwap() {
    if (_staticSegment && _activeSegment) {
        _staticSegment->SetPosition(_activeSegment->Position() + Math::kForward * (SegmentSize() * 0.5f));
    }
}

void ThemeEffectPlantInvasion::OnBoardEnabled() {
    SetCollidersEnabled(true);
}

void ThemeEffectPlantInvasion::OnBoardDisabled() {
    if (_isPlayingSound && _activeAudio) _activeAudio->Stop();
    _isPlayingSound = false;
    _activeAudio = nullptr;
    SetCollidersEnabled(false);
}

void ThemeEffectPlantInvasion::SetCollidersEnabled(bool enabled) {
    if (_segmentColliderA) _segmentColliderA->SetEnabled(enabled);
    if (_segmentColliderB) _segmentColliderB->SetEnabled(enabled);
}

void ThemeEffectPlantInvasion::OnSurfaceChanged(SurfaceKind surface) {
    if (surface != SurfaceKind::Ground || !_characterMotor || !_characterMotor->IsActive) return StopEffects();
    if (!_isPlayingSound) {
        if (const Ref<AudioHandler> audio = AudioHandler::Instance()) _activeAudio = audio->PlayClip(_clipInfo, true);
        _isPlayingSound = true;
    }
    if (!_isPlayingEffects) {
        if (_playerParticleSpray) _playerParticleSpray->Play();
        _isPlayingEffects = true;
    }
}

void ThemeEffectPlantInvasion::RestartEffects() {
    if (_characterMotor) OnSurfaceChanged(_characterMotor->LastTouchedSurface());
}

void ThemeEffectPlantInvasion::StopEffects() {
    if (_isPlayingSound) {
        if (_activeAudio) _activeAudio->Stop();
        _activeAudio = nullptr;
        _isPlayingSound = false;
    }
    if (_isPlayingEffects) {
        if (_playerParticleSpray) _playerParticleSpray->Stop();
        _isPlayingEffects = false;
    }
}

void ThemeEffectPlantInvasion::OnStumble(const Shared<DeathCause>& cause) {
    if (!cause || cause->StumbleEntry.Group != StumbleGroup::DangerousSurface) return;
    ShowSpikes();
}

void ThemeEffectPlantInvasion::OnGroupExpired(const StumbleGroup& group) {
    if (group == StumbleGroup::DangerousSurface) HideSpikes();
}

void ThemeEffectPlantInvasion::ShowSpikes() {
    if (_isShowingSpikes) return;
    PlaySpikes(_showSpikesAnimation);
    _isShowingSpikes = true;
    _routine.Stop();
    _routine = StartRoutine(SwapMeshesAfter(_showSpikeMeshSwapDelay, true));
}

void ThemeEffectPlantInvasion::HideSpikes() {
    if (!_isShowingSpikes) return;
    PlaySpikes(_hideSpikesAnimation);
    _isShowingSpikes = false;
    _routine.Stop();
    _routine = StartRoutine(SwapMeshesAfter(_hideSpikeMeshSwapDelay, false));
}

void ThemeEffectPlantInvasion::PlaySpikes(const std::string& clip) {
    for (const Ref<ClipPlayer>& animation : _spikesAnimations) {
        if (!animation) continue;
        animation->Stop();
        animation->Play(clip);
    }
}

Routine ThemeEffectPlantInvasion::SwapMeshesAfter(float seconds, bool spikes) {
    co_await Wait::RealSeconds(seconds);
    SwapMeshes(spikes);
}

void ThemeEffectPlantInvasion::SwapMeshes(bool spikes) {
    const Shared<Mesh>& segment = spikes ? _meshWithSpikes : _meshNoSpikes;
    if (_filterSegmentA) _filterSegmentA->SetSharedMesh(segment);
    if (_filterSegmentB) _filterSegmentB->SetSharedMesh(segment);
    if (_filterLong) _filterLong->SetSharedMesh(spikes ? _longMeshWithSpikes : _longMeshNoSpikes);
}

void ThemeEffectPlantInvasion::OnDestroyed() {
    ThemeEffectBaseChallenge::OnDestroyed();
    if (_characterMotor) _characterMotor->OnTouchedSurfaceChange.RemoveAll(this);
    EventProvider::Motor_Stumble.RemoveListeners(this);
    EventProvider::Motor_StumbleGroupExpired.RemoveListeners(this);
    EventProvider::State_GameEndedRun.RemoveListeners(this);
    EventProvider::Motor_StumbleRecovered.RemoveListeners(this);
    EventProvider::State_PlayerRevived.RemoveListeners(this);
    EventProvider::State_CharacterDied.RemoveListeners(this);
    EventProvider::State_PlayerPausedRun.RemoveListeners(this);
    EventProvider::State_GameUnpaused.RemoveListeners(this);
}

}  // namespace Brantel::Vovezur
