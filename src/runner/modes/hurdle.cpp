/*
 * Moves hurdles through their states and makes their looks follow. `HurdleDefault` reveals itself
 * by the runner's distance along z and is cleared by its scoring triggers; both paths end in
 * `SwapState`, which raises `OnStateChanged` and sends out the points of a cleared hurdle.
 * `HurdleDefaultVisual` finds that hurdle above itself once its themed asset has spawned, and
 * plays a clip and a sound for each state. `HurdleMalfunctioningVisual` works alone, with its own
 * state and distance, and scores nothing. Both kinds read the scene's `MysteryHurdleRunInfo` when
 * they are created, so the record must be there by then.
 */
#include "runner/modes/hurdle.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_clip_info.h"
#include "core/events/event_provider.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/animation/clip_player.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/random.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "presentation/audio/audio_handler.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/modes/mystery_hurdle.h"
#include "runner/track/pads/character_trigger.h"
#include "runner/track/themes/themed_asset.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(HurdleState, Idle, Reveal, Cleared, Reverse);

DESCRIBE(HurdleDefault) {
    FIELD(_hurdleRoot);
    FIELD(_characterTrigger, OptionalReference());
    FIELD(_scoringTriggers);
    FIELD(_type, "type");
}

// One description serves both kinds of entry, clip names and sounds; each concrete kind is
// registered separately below.
template <class T>
void DescribeType(TypeBuilder<HurdleAssetPlayable<T>>& type) {
    FIELD(State);
    FIELD(Asset);
}

REGISTER_TYPE(HurdlePlayableAnimation);
REGISTER_TYPE(HurdlePlayableAudio);

DESCRIBE(HurdlePlayableAnimationGroup) {
    FIELD(Animator);
    FIELD(Playables);
}

DESCRIBE(HurdlePlayableAudioGroup) {
    FIELD(Playables);
}

DESCRIBE(HurdleDefaultVisual) {
    FIELD(_themedAsset, OptionalReference());
    FIELD(_audioGroup);
    FIELD(_animationGroup);
}

DESCRIBE(HurdleMalfunctioningVisual) {
    FIELD(_vfxRoot);
    FIELD(_blockerRoot);
    FIELD(_particleSystems);
    FIELD(_audioClipInfo);
    FIELD(_glowMesh);
    FIELD(_animationGroup);
}

namespace {

const Log& RunLog() {
    return AppLegacyLoggers::Instance().Run;
}

}  // namespace

// A least distance of 20 and a greatest of 30 may give 24.5. The callers draw once, in
// `OnCreated`, so a hurdle that is only disabled and enabled again keeps its distance.
float HurdleDefault::GetRevealDistance(const HurdleData& data) {
    return GlobalRandom().Range(data.RevealDistanceMin, data.RevealDistanceMax);
}

// The hurdle.

void HurdleDefault::OnCreated() {
    _character = MainCharacterMotor();
    if (_hurdleRoot) _hurdleRoot->SetActive(true);
    SwapState(_currentState);
    if (const Shared<MysteryHurdleRunInfo> info = MysteryHurdleRunInfo::Current()) {
        const HurdleData* data = info->GetHurdleData(_type);
        if (data == nullptr) {
            RunLog().Error(" Error fetching Hurdle info! Type " + EnumName(_type) + " not valid");
            return;
        }
        // Copied, because the pointer leads into the run's record, which this hurdle does not keep
        // alive.
        _hurdleData = *data;
        _revealDistance = HurdleDefault::GetRevealDistance(*data);
    }
    EventProvider::Tutorial_ReviveStarted.AddListener(this, &HurdleDefault::HandleTutorialReviveStarted);
    EventProvider::Tutorial_ReviveCompleted.AddListener(this, &HurdleDefault::HandleTutorialReviveCompleted);
}

// Makes the hurdle ready for another pass: back to Idle, so that it can be revealed again, and
// listening to its triggers, which `Reset` gave up when it was cleared or disabled.
void HurdleDefault::OnEnabled() {
    SwapState(HurdleState::Idle);
    for (const Ref<CharacterTrigger>& trigger : _scoringTriggers) {
        if (!trigger) continue;
        // Removing first keeps a single subscription for each trigger, even if the hurdle is
        // enabled twice without a `Reset` between.
        trigger->OnCharacterEnter.RemoveAll(this);
        trigger->OnCharacterEnter.Add(this, &HurdleDefault::OnHurdleCleared);
    }
}

void HurdleDefault::Reset() {
    for (const Ref<CharacterTrigger>& trigger : _scoringTriggers) {
        if (trigger) trigger->OnCharacterEnter.RemoveAll(this);
    }
}

void HurdleDefault::OnUpdate() {
    // Only an idle hurdle can be revealed, so this check costs little once the hurdle has left
    // Idle.
    if (_currentState != HurdleState::Idle || !_character || !_hurdleRoot) return;
    // Only z counts, and on either side of the hurdle: with a reveal distance of 25 and the hurdle
    // at z 100, a runner at z 75 reveals it, and one at z 74 does not.
    const float distance = std::abs(_character->GetTransform().Position().z - _hurdleRoot->GetTransform().Position().z);
    if (distance <= _revealDistance) SwapState(HurdleState::Reveal);
}

void HurdleDefault::OnHurdleCleared(Ref<CharacterMotor> /*motor*/) {
    // Once for each time that the chunk brings it back.
    Reset();
    SwapState(HurdleState::Cleared);
}

// A repeated state is ignored, so it neither restarts clips nor pays points twice. The new state
// is stored before the event goes out, so listeners that ask for `CurrentState` already see it.
void HurdleDefault::SwapState(HurdleState state) {
    if (state == _currentState) return;
    _currentState = state;
    OnStateChanged(state);
    // A hurdle that its run does not describe changes its looks, but is worth nothing.
    if (state == HurdleState::Cleared && _hurdleData)
        EventProvider::Route_Hurdle_Scored.DispatchEvent(_hurdleData->Points);
}

// The tutorial events outlive the hurdle, so their listeners must go before it does.
void HurdleDefault::OnDestroyed() {
    EventProvider::Tutorial_ReviveStarted.RemoveListeners(this);
    EventProvider::Tutorial_ReviveCompleted.RemoveListeners(this);
    Reset();
}

// The tables of clips and sounds.

std::string HurdlePlayableAnimationGroup::GetPlayable(HurdleState state) const {
    const auto found = std::ranges::find(Playables, state, &HurdlePlayableAnimation::State);
    return found == Playables.end() ? std::string{} : found->Asset;
}

// The lookup comes before `Stop`, so the player is interrupted only when there is a clip to take
// over.
void HurdlePlayableAnimationGroup::TryPlayState(HurdleState state) const {
    const std::string clip = GetPlayable(state);
    if (clip.empty() || !Animator) return;
    Animator->Stop();
    Animator->Play(clip);
}

void HurdlePlayableAnimationGroup::Dispose() const {
    if (Animator) Animator->Stop();
}

Shared<AudioClipInfo> HurdlePlayableAudioGroup::GetPlayable(HurdleState state) const {
    const auto found = std::ranges::find(Playables, state, &HurdlePlayableAudio::State);
    return found == Playables.end() ? nullptr : found->Asset;
}

// Only the newest source is remembered, so a later `Stop` reaches the sound of the last state that
// had one. The result tells the caller whether there is a new source to clear in time.
bool HurdlePlayableAudioGroup::TryPlayState(HurdleState state) {
    const Shared<AudioClipInfo> sound = GetPlayable(state);
    if (!sound) return false;
    PlaySource = AudioHandler::Play(sound);
    return true;
}

void HurdlePlayableAudioGroup::Stop() const {
    if (PlaySource && PlaySource->IsPlaying()) PlaySource->Stop();
}

// The normal hurdle's looks.

void HurdleDefaultVisual::OnCreated() {
    // The search for the hurdle waits until the themed asset has spawned; without such an asset,
    // `Connect` has to be called from outside.
    if (_themedAsset) _themedAsset->OnAssetSpawned.Add(this, &HurdleDefaultVisual::Connect);
}

// Searches from this object upwards and takes the nearest `HurdleDefault`, which may sit on the
// object itself.
void HurdleDefaultVisual::Connect() {
    _parent = nullptr;
    for (SceneObject* object = &GetObject(); object != nullptr && !_parent; object = object->Parent().Get()) {
        _parent = object->GetComponent<HurdleDefault>();
    }
    if (!_parent) {
        RunLog().Error("Hurdle - Error fetching Logic behaviour from the visual!! ");
        return;
    }
    // Each spawn of the asset leads here, so the old subscription is dropped first; otherwise one
    // change of state would be handled twice.
    _parent->OnStateChanged.Remove(this, &HurdleDefaultVisual::OnStateChanged);
    _parent->OnStateChanged.Add(this, &HurdleDefaultVisual::OnStateChanged);
    // Catches up with changes made before the connection: if the hurdle is already in Reveal, the
    // clip and sound of Reveal start now.
    OnStateChanged(_parent->CurrentState());
}

void HurdleDefaultVisual::OnStateChanged(HurdleState state) {
    _animationGroup.TryPlayState(state);
    if (_audioGroup.TryPlayState(state)) StartClearAudioSourceCoroutine();
}

// The old wait must end first. If a sound of 3 seconds starts at 0 and one of 2 seconds at 2, the
// old wait would drop the new source at 3, and `Stop` could no longer silence it during its last
// second.
void HurdleDefaultVisual::StartClearAudioSourceCoroutine() {
    _audioCoroutine.Stop();
    _audioCoroutine = StartRoutine(ClearSourceCoroutine());
}

void HurdleDefaultVisual::StopAudioSourceCoroutine() {
    _audioCoroutine.Stop();
}

// Waits for the length of the clip, then only lets go of the source without stopping it. Without a
// source or a clip there is nothing to wait for, and it clears at once.
Routine HurdleDefaultVisual::ClearSourceCoroutine() {
    if (_audioGroup.PlaySource && _audioGroup.PlaySource->Clip()) {
        co_await Wait::Seconds(_audioGroup.PlaySource->Clip()->Length());
    }
    _audioGroup.Clear();
}

// `Stop` must come before `Clear`, since it needs the source that `Clear` forgets. The
// subscription to the hurdle returns only with the next `Connect`.
void HurdleDefaultVisual::OnDisabled() {
    if (_parent) _parent->OnStateChanged.Remove(this, &HurdleDefaultVisual::OnStateChanged);
    _audioGroup.Stop();
    _audioGroup.Clear();
    StopAudioSourceCoroutine();
}

void HurdleDefaultVisual::OnDestroyed() {
    if (_themedAsset) _themedAsset->OnAssetSpawned.Remove(this, &HurdleDefaultVisual::Connect);
    _animationGroup.Dispose();
}

// The malfunctioning hurdle.

void HurdleMalfunctioningVisual::OnCreated() {
    if (_vfxRoot) _vfxRoot->SetActive(false);
    _character = MainCharacterMotor();
    if (const Shared<MysteryHurdleRunInfo> info = MysteryHurdleRunInfo::Current()) {
        if (const HurdleData* data = info->GetHurdleData(HurdleType::Malfunctioning)) {
            _reactDistance = HurdleDefault::GetRevealDistance(*data);
        }
    }
}

// Cleared serves as the latch that keeps the breakdown from repeating each frame; `Clear` releases
// it when the object is disabled.
void HurdleMalfunctioningVisual::OnUpdate() {
    if (_currentState == HurdleState::Cleared || !_character || !_blockerRoot) return;
    if (std::abs(_character->GetTransform().Position().z - _blockerRoot->Position().z) > _reactDistance) return;
    PlayFXs();
    _currentState = HurdleState::Cleared;
    _animationGroup.TryPlayState(HurdleState::Cleared);
}

void HurdleMalfunctioningVisual::PlayFXs() {
    // Switched on first, because `OnCreated` and `Clear` leave it off and effects beneath an
    // inactive object would not show.
    if (_vfxRoot) _vfxRoot->SetActive(true);
    for (const Ref<ParticleSystem>& particles : _particleSystems) {
        if (particles) particles->Play();
    }
    AudioHandler::Play(_audioClipInfo);
    if (_glowMesh) _glowMesh->SetActive(false);
}

// Undoes `PlayFXs`, so that the blocker is whole when it is enabled again. Particles are removed
// as well as stopped, so none linger into the next use, while the reaction distance stays as
// drawn.
void HurdleMalfunctioningVisual::Clear() {
    for (const Ref<ParticleSystem>& particles : _particleSystems) {
        if (particles) particles->StopAndClear();
    }
    if (_vfxRoot) _vfxRoot->SetActive(false);
    if (_glowMesh) _glowMesh->SetActive(true);
    _currentState = HurdleState::Idle;
    _animationGroup.TryPlayState(HurdleState::Idle);
}

}  // namespace Brantel::Vovezur
