/*
 * Gives a plant invasion its vine looks: the floor under the runner, the falling train, the moving
 * blocker and the vines in the menu. The classes work independently, turning events and calls from
 * their base classes into animations, mesh swaps and sounds. The floor keeps separate flags for
 * its sound, its leaves and its spikes, so a repeated event does not start the same thing twice.
 * The train and the blocker mute their sounds for a flying runner but animate all the same. The
 * floor and the menu vines subscribe to events when set up and unsubscribe when destroyed.
 */
#include "runner/modes/plant_invasion.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/scene_loading.h"
#include "core/audio/audio_clip_info.h"
#include "core/collections/list_extensions.h"
#include "core/events/event_provider.h"
#include "core/random/brantel_random.h"
#include "platform/animation/animator.h"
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
#include "presentation/audio/audio_handler.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/death_cause.h"
#include "runner/character/stumble/stumble_config.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "runner/track/effects/shadow_effect_controller.h"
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

// Hooks the floor to the runner's motor and to the run's events. A listener added here needs its
// counterpart in OnDestroyed, or the event would call into a destroyed object.
void ThemeEffectPlantInvasion::Initialize(Ref<Transform> root) {
    ThemeEffectSegments::Initialize(root);
    _characterMotor = MainCharacterMotor();
    if (_characterMotor) _characterMotor->OnTouchedSurfaceChange.Add(this, &ThemeEffectPlantInvasion::OnSurfaceChanged);
    EventProvider::Motor_Stumble.AddListener(this, &ThemeEffectPlantInvasion::OnStumble);
    EventProvider::Motor_StumbleGroupExpired.AddListener(this, &ThemeEffectPlantInvasion::OnGroupExpired);
    // These events can arrive with no spikes out; the guard in HideSpikes makes that harmless.
    for (VovezurEvent* hide : {&EventProvider::State_GameEndedRun, &EventProvider::Motor_StumbleRecovered,
                               &EventProvider::State_PlayerRevived}) {
        hide->AddListener(this, &ThemeEffectPlantInvasion::HideSpikes);
    }
    EventProvider::State_CharacterDied.AddListener(this, &ThemeEffectPlantInvasion::StopEffects);
    EventProvider::State_PlayerPausedRun.AddListener(this, &ThemeEffectPlantInvasion::StopEffects);
    // Unpausing does not simply undo the pause: RestartEffects looks at the surface again, so a
    // runner paused in the air stays without rustle and leaves.
    EventProvider::State_GameUnpaused.AddListener(this, &ThemeEffectPlantInvasion::RestartEffects);
    // It lies in the world, ahead of whichever segment the runner is on.
    Detach({_staticSegment});
}

// Segment A begins with the half mesh, which a later SwapMeshes replaces with the plain or spiked
// segment mesh. The colliders stay off until OnBoardEnabled.
void ThemeEffectPlantInvasion::StartEffect() {
    ThemeEffectSegments::StartEffect();
    if (_filterSegmentA && _halfMeshNoSpikes) _filterSegmentA->SetSharedMesh(_halfMeshNoSpikes);
    SetCollidersEnabled(false);
}

void ThemeEffectPlantInvasion::OnSegmentSwap() {
    if (_staticSegment && _activeSegment) {
        // Half a segment ahead of the active one: with a segment size of 60 the static piece sits
        // 30 units further forward.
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

// Ground under an active motor starts the effects, and anything else stops them. Sound and leaves
// have a flag each, so a second report of ground leaves running effects alone.
void ThemeEffectPlantInvasion::OnSurfaceChanged(SurfaceKind surface) {
    if (surface != SurfaceKind::Ground || !_characterMotor || !_characterMotor->IsActive) return StopEffects();
    if (!_isPlayingSound) {
        // The source is kept because StopEffects and OnBoardDisabled need it to end the sound.
        if (const Ref<AudioHandler> audio = AudioHandler::Instance()) _activeAudio = audio->PlayClip(_clipInfo, true);
        _isPlayingSound = true;
    }
    if (!_isPlayingEffects) {
        if (_playerParticleSpray) _playerParticleSpray->Play();
        _isPlayingEffects = true;
    }
}

// Feeds the last touched surface through OnSurfaceChanged, so the same conditions decide as on a
// real landing. Without a motor nothing restarts.
void ThemeEffectPlantInvasion::RestartEffects() {
    if (_characterMotor) OnSurfaceChanged(_characterMotor->LastTouchedSurface());
}

// The flags make a second call do nothing, which matters because death, pause and leaving the
// ground can follow one another.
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

// Stumbles of other groups, and those without a cause, leave the floor as it is.
void ThemeEffectPlantInvasion::OnStumble(const Shared<DeathCause>& cause) {
    if (!cause || cause->StumbleEntry.Group != StumbleGroup::DangerousSurface) return;
    ShowSpikes();
}

void ThemeEffectPlantInvasion::OnGroupExpired(const StumbleGroup& group) {
    if (group == StumbleGroup::DangerousSurface) HideSpikes();
}

// The flag flips at once while the meshes follow after the delay, so IsShowingSpikes is already
// true during the animation. Another stumble in the meantime does not restart the clip.
void ThemeEffectPlantInvasion::ShowSpikes() {
    if (_isShowingSpikes) return;
    PlaySpikes(_showSpikesAnimation);
    _isShowingSpikes = true;
    // A swap still pending from HideSpikes would undo this one. With the default delays, hiding at
    // 0 s and showing at 0.05 s would put spikes on at 0.15 s and take them off again at 0.2 s.
    _routine.Stop();
    _routine = StartRoutine(SwapMeshesAfter(_showSpikeMeshSwapDelay, true));
}

void ThemeEffectPlantInvasion::HideSpikes() {
    if (!_isShowingSpikes) return;
    PlaySpikes(_hideSpikesAnimation);
    _isShowingSpikes = false;
    // Drops a pending swap to the spiked meshes: when hiding begins 0.05 s after showing, the
    // spikes due at 0.1 s no longer flash up.
    _routine.Stop();
    _routine = StartRoutine(SwapMeshesAfter(_hideSpikeMeshSwapDelay, false));
}

void ThemeEffectPlantInvasion::PlaySpikes(const std::string& clip) {
    for (const Ref<ClipPlayer>& animation : _spikesAnimations) {
        if (!animation) continue;
        // Stopping first makes the new clip take over at once from a show or hide clip that is
        // still playing.
        animation->Stop();
        animation->Play(clip);
    }
}

Routine ThemeEffectPlantInvasion::SwapMeshesAfter(float seconds, bool spikes) {
    co_await Wait::RealSeconds(seconds);
    SwapMeshes(spikes);
}

// Both short segments share one mesh, while the optional long one has its own pair. The three are
// swapped together so that no part of the floor disagrees with the others.
void ThemeEffectPlantInvasion::SwapMeshes(bool spikes) {
    const Shared<Mesh>& segment = spikes ? _meshWithSpikes : _meshNoSpikes;
    if (_filterSegmentA) _filterSegmentA->SetSharedMesh(segment);
    if (_filterSegmentB) _filterSegmentB->SetSharedMesh(segment);
    if (_filterLong) _filterLong->SetSharedMesh(spikes ? _longMeshWithSpikes : _longMeshNoSpikes);
}

void ThemeEffectPlantInvasion::OnDestroyed() {
    ThemeEffectBaseChallenge::OnDestroyed();
    // The motor may be missing, either because none was found at set-up or because it has gone
    // since.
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

// Falling train

DESCRIBE(PlantInvasionFallingTrain) {
    FIELD(_animator);
    FIELD(_vineAudio, OptionalReference());
    FIELD(_dragAudio, OptionalReference());
}

void PlantInvasionFallingTrain::OnCreated() {
    _characterMotor = MainCharacterMotor();
    _animator->SetTrigger(Reset);
}

// Looks the motor up again when there was none at creation. With no motor at all the runner counts
// as not flying, so the sounds play.
bool PlantInvasionFallingTrain::RunnerFlies() const {
    const Ref<CharacterMotor> motor = _characterMotor ? _characterMotor : MainCharacterMotor();
    return motor && motor->IsFlying();
}

// Reset is triggered on spawning as well as on despawning, so a reused train does not begin in the
// pose of its last attack.
void PlantInvasionFallingTrain::OnSpawned() {
    _animator->SetTrigger(Reset);
}

void PlantInvasionFallingTrain::OnDespawn() {
    _animator->SetTrigger(Reset);
}

// The Attack trigger is set here and not in OnStartFall, which adds only the dragging sound. The
// animation therefore has to cover both the hint and the fall.
void PlantInvasionFallingTrain::OnStartHint() {
    if (!RunnerFlies()) {
        if (const Ref<AudioHandler> audio = AudioHandler::Instance(); audio && _vineAudio) audio->PlayClip(_vineAudio);
    }
    _animator->SetTrigger(Attack);
}

void PlantInvasionFallingTrain::OnStartFall() {
    if (RunnerFlies()) return;
    if (const Ref<AudioHandler> audio = AudioHandler::Instance(); audio && _dragAudio) audio->PlayClip(_dragAudio);
}

// Moving blocker

DESCRIBE(UnfoldEntry) {
    FIELD(Animation);
    FIELD(Shadow, OptionalReference());
    FIELD(ShadowRayOrigin, OptionalReference());
}

DESCRIBE(PlantInvasionMovingBlocker) {
    FIELD(_entries);
    FIELD(_idleAnimation);
    FIELD(_dropAnimation);
    FIELD(_minDelay);
    FIELD(_maxDelay);
    FIELD(_foldDownAudio, OptionalReference());
}

void PlantInvasionMovingBlocker::OnCreated() {
    _characterMotor = MainCharacterMotor();
    // The idle pass has no waits, so it poses the strands together and hides their shadows.
    Start(_idleAnimation, false);
    for (const UnfoldEntry& entry : _entries) {
        if (entry.Shadow) entry.Shadow->CharacterCenter = entry.ShadowRayOrigin;
    }
}

// The drop starts before the sound is considered, so a missing clip or a flying runner silences
// the blocker without holding back its strands.
void PlantInvasionMovingBlocker::StartMove() {
    Start(_dropAnimation, true);
    if (!_foldDownAudio) return;
    const Ref<CharacterMotor> motor = _characterMotor ? _characterMotor : MainCharacterMotor();
    if (motor && motor->IsFlying()) return;
    if (const Ref<AudioHandler> audio = AudioHandler::Instance()) audio->PlayClip(_foldDownAudio);
}

// Starting the idle clip also stops a drop in progress, so strands that have not dropped yet stay
// folded.
void PlantInvasionMovingBlocker::Reset() {
    Start(_idleAnimation, false);
}

// One sequence runs at a time; two at once would play different clips on the same strands.
void PlantInvasionMovingBlocker::Start(std::string clip, bool foldOut) {
    _currentRoutine.Stop();
    _currentRoutine = AppCore::StartGlobalRoutine(PlaySequence(std::move(clip), foldOut));
}

// The clip name is taken by value because the routine outlives the call: a reference to the
// blocker's own string could dangle after a wait.
Routine PlantInvasionMovingBlocker::PlaySequence(std::string clip, bool foldOut) {
    Lists::Shuffle(_entries);
    // A copy: the blocker may be destroyed while the strands still drop, and the routine must not read it then.
    const std::vector<UnfoldEntry> entries = _entries;
    // Read ahead of the first wait for the same reason as the list.
    const int minDelay = _minDelay;
    const int maxDelay = _maxDelay;
    for (const UnfoldEntry& entry : entries) {
        if (entry.Animation) {
            entry.Animation->Stop();
            entry.Animation->Rewind();
            entry.Animation->Play(clip);
        }
        // The shadow follows its strand: shown as the strand drops, hidden when it is folded up. A
        // strand without an animation still switches its shadow and takes its turn in the delay.
        if (entry.Shadow) entry.Shadow->SetVisible(foldOut);
        if (!foldOut) continue;
        // With the defaults this gives 40 to 119 ms; 75 becomes 0.075 s. The wait follows the last
        // strand too, so five strands keep IsUnfolding true for 200 to 595 ms.
        const int milliseconds = BrantelRandomContainer::Instance().Random.Range(minDelay, maxDelay);
        co_await Wait::Seconds(static_cast<float>(milliseconds) / 1000.0f);
    }
}

// Menu vines

DESCRIBE(PlantInvasionIntroVines) {
    FIELD(_vineAnimator);
    FIELD(_vineAudio, OptionalReference());
    FIELD(_vinePokeAudio, OptionalReference());
    FIELD(_characterShakeAudio, OptionalReference());
    // The vines' animation calls these two methods, so their names have to match the ones it uses.
    METHOD(OnVinePoke);
    METHOD(OnCharacterShake);
}

// Without managers, a profile or tutorial data the answer is false, so the vines play their
// introduction.
bool PlantInvasionIntroVines::IntroductionCompleted() {
    const Shared<ProfileModel> profile = AppManagers::HasInstance() ? AppManagers::Profiles().Current() : nullptr;
    return profile && profile->Tutorial && profile->Tutorial->IsTutorialSetCompleted(TutorialID::PlantInvasionIntro);
}

// Without managers this counts as being in the menu, so vines created that early start playing at
// once.
bool PlantInvasionIntroVines::InActiveRun() {
    return AppManagers::HasInstance() && AppManagers::CoreRunner().IsInActiveRun();
}

void PlantInvasionIntroVines::OnCreated() {
    EventProvider::State_PlayerStartedRun.AddListener(this, &PlantInvasionIntroVines::OnRunStarted);
    EventProvider::RunEnded.AddListener(this, &PlantInvasionIntroVines::StartPlaying);
    SceneLoading::Instance().OnLoadingFinished.Add(this, &PlantInvasionIntroVines::StartPlaying);
    // A scene that finished loading before the vines were made sends no loading-finished event: the vines would
    // stand still in the menu until the first run ended.
    if (!InActiveRun()) StartPlaying();
}

void PlantInvasionIntroVines::OnDestroyed() {
    EventProvider::State_PlayerStartedRun.RemoveListeners(this);
    EventProvider::RunEnded.RemoveListeners(this);
    SceneLoading::Instance().OnLoadingFinished.RemoveAll(this);
}

void PlantInvasionIntroVines::OnEnabled() {
    // The animator forgets its state while its object is off.
    if (_lastPlayedState != AnimatorId()) _vineAnimator->SetTrigger(_lastPlayedState);
}

// Triggers go through here so that OnEnabled knows which one to repeat.
void PlantInvasionIntroVines::SetTrigger(AnimatorId id) {
    _vineAnimator->SetTrigger(id);
    _lastPlayedState = id;
}

// Completion is checked at each start, so a tutorial finished during a run makes the vines idle on
// the next return to the menu.
void PlantInvasionIntroVines::StartPlaying() {
    if (IntroductionCompleted()) return SetTrigger(PlayIdle);
    SetTrigger(PlayIntro);
    if (const Ref<AudioHandler> audio = AudioHandler::Instance(); audio && _vineAudio) {
        _vineIntroSource = audio->PlayClip(_vineAudio);
    }
}

// Cuts the menu sounds short as the run begins. Until the tutorial is done no trigger is set, so
// the vines keep their current animation.
void PlantInvasionIntroVines::OnRunStarted() {
    if (_vineIntroSource) _vineIntroSource->Stop();
    if (_characterShakeSource) _characterShakeSource->Stop();
    _vineIntroSource = nullptr;
    _characterShakeSource = nullptr;
    if (IntroductionCompleted()) SetTrigger(PlayIdle);
}

void PlantInvasionIntroVines::OnVinePoke() {
    // The animation can reach this point during a run as well, where the menu's sounds do not
    // belong.
    if (InActiveRun()) return;
    if (const Ref<AudioHandler> audio = AudioHandler::Instance(); audio && _vinePokeAudio)
        audio->PlayClip(_vinePokeAudio);
}

void PlantInvasionIntroVines::OnCharacterShake() {
    if (InActiveRun()) return;
    // A new shake replaces the one still sounding. The poke keeps no source, so pokes may overlap
    // and OnRunStarted cannot stop them.
    if (_characterShakeSource) _characterShakeSource->Stop();
    if (const Ref<AudioHandler> audio = AudioHandler::Instance(); audio && _characterShakeAudio) {
        _characterShakeSource = audio->PlayClip(_characterShakeAudio);
    }
}

}  // namespace Brantel::Vovezur
