/*
 * Writes events onto frames of the animator's clips and plays a sound when such an event calls
 * back. Each late update compares the animator's controller with the one last handled, and a
 * change rebuilds the list of key frames and the events together. An event carries only a number,
 * the index into that list, so the two have to be made in the same order. PlayKeyframeAnimation
 * and PlayJump take the index and look the sound up.
 */
#include "presentation/audio/character_animation_audio.h"

#include <algorithm>

#include "core/audio/audio_clip_info.h"
#include "core/collections/list_extensions.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/ordered_map.h"
#include "presentation/audio/audio_handler.h"
#include "presentation/character/character_animator_constants.h"

namespace Brantel::Vovezur {
namespace {

// The function name alone marks an event as this class's, so an event from elsewhere needs another
// name to stay on the clip.
bool IsOwnEvent(const ClipEvent& event) {
    return event.Function == CharacterAnimationAudio::kKeyframeCallback ||
           event.Function == CharacterAnimationAudio::kJumpCallback;
}

/// Takes this class's events off a clip and leaves the others. A clip may bring events of its own from its model
/// file; clearing them all would silence whatever answers them, for as long as the clip is used.
void RemoveOwnEvents(AnimationClip& clip) {
    std::vector<ClipEvent> others;
    std::ranges::copy_if(clip.Events(), std::back_inserter(others), [](const ClipEvent& e) { return !IsOwnEvent(e); });
    // None of this class's events were on the clip, so it is left untouched.
    if (others.size() == clip.Events().size()) return;
    clip.ClearEvents();
    for (ClipEvent& event : others) {
        clip.AddEvent(std::move(event));
    }
}

// Searches the controller's own clips first. Under an override controller the name may be that of
// a replaced clip, so sounds written for the original land on its replacement, or on the original
// if the pair has none.
Shared<AnimationClip> FindClip(const AnimatorController& controller,
                               const OrderedMap<std::string, Shared<AnimationClip>>& clips, const std::string& name) {
    if (const Shared<AnimationClip>* clip = clips.Find(name)) return *clip;
    if (const auto* overrides = dynamic_cast<const AnimatorOverrideController*>(&controller)) {
        for (const ClipOverride& pair : overrides->Overrides()) {
            if (pair.Original && pair.Original->Name() == name)
                return pair.Replacement ? pair.Replacement : pair.Original;
        }
    }
    return nullptr;
}

}  // namespace

DESCRIBE_ENUM(KeyFrameAudioLayer, Base, Pogostick, Jetpack, Sneakers, Hoverboard);
DESCRIBE_ENUM(AudioDurationType, OneShot, LoopStart, LoopStop);
DESCRIBE_ENUM(AnimationCallback, PlayKeyframeAnimation, PlayJump);

DESCRIBE(KeyFrameInfo) {
    FIELD(Keyframe);
    FIELD(Audio);
    FIELD(Callback);
    FIELD(DurationType);
}

DESCRIBE(KeyFrameAudioEventObject) {
    FIELD(AnimationClipName);
    FIELD(MutedOnLayers);
    FIELD(KeyFrameInfomation);
}

DESCRIBE(CharacterAnimationAudio) {
    FIELD(_keyFrameAudioEventObjects);
    FIELD(_excludedClips);
    FIELD(_animationConfig);
    FIELD(_superJumpAudio);
    FIELD(Muted);
    METHOD(PlayKeyframeAnimation);
    METHOD(PlayJump);
}

void CharacterAnimationAudio::OnStart() {
    _targetAnimator = GetComponent<Animator>();
    // Sets up the first controller's clips at once instead of waiting for the next late update.
    OnLateUpdate();
}

void CharacterAnimationAudio::OnLateUpdate() {
    // Watched here rather than through the model's OnAnimatorControllerChanged: the animation override sets and the
    // board's controller swap the animator's controller without raising it, and their clips would then run silent,
    // without a footstep or a jump.
    const AnimatorController* controller = _targetAnimator ? _targetAnimator->Controller().Get() : nullptr;
    if (controller == _preparedController) return;
    // Stored before the work, so that a pass that ends early is not repeated every frame. An
    // instance that was muted at this point therefore adds its events only when the controller
    // next changes.
    _preparedController = controller;
    AddAudioEventsToAnimationClips();
}

void CharacterAnimationAudio::AddAudioEventsToAnimationClips() {
    if (Muted) return;
    _audioClipsInitialized.clear();
    _nextAudioClipIndex = 0;
    if (_keyFrameAudioEventObjects.empty() || !_preparedController) return;

    OrderedMap<std::string, Shared<AnimationClip>> clips;
    for (const Shared<AnimationClip>& clip : _targetAnimator->Controller()->Clips()) {
        if (clip) clips.TryAdd(clip->Name(), clip);
    }
    for (const Shared<KeyFrameAudioEventObject>& asset : _keyFrameAudioEventObjects) {
        if (!asset || Lists::Contains(_excludedClips, asset->AnimationClipName)) continue;
        const Shared<AnimationClip> clip = FindClip(*_targetAnimator->Controller(), clips, asset->AnimationClipName);
        if (!clip) {
            Diagnostics::Warning("<color=#008000ff>" + asset->AnimationClipName +
                                 "</color> Query produced no valid result. check: correct enum is selected in keyframe "
                                 "audio object and that all needed information in the object is present");
            continue;
        }
        // Events of an earlier pass hold indices into the list that was cleared above, and would
        // call up the wrong sound beside the new one.
        RemoveOwnEvents(*clip);
        // A copy, so that setting MutedOnLayers below leaves the asset as it was.
        for (KeyFrameInfo keyFrame : asset->KeyFrameInfomation) {
            // Events are placed in seconds: key frame 15 of a clip at 30 frames a second lands at
            // 0.5. The number is the index that the key frame gets in the list below.
            clip->AddEvent(
                {.Time = static_cast<float>(keyFrame.Keyframe) / clip->FrameRate(),
                 .Function = keyFrame.Callback == AnimationCallback::PlayJump ? kJumpCallback : kKeyframeCallback,
                 .Number = static_cast<double>(_nextAudioClipIndex)});
            keyFrame.MutedOnLayers = asset->MutedOnLayers;
            _audioClipsInitialized.push_back(std::move(keyFrame));
            ++_nextAudioClipIndex;
        }
    }
}

bool CharacterAnimationAudio::ShouldMute(const KeyFrameInfo& keyFrame) const {
    if (Muted) return true;
    // The enum's value serves as the layer's index, so its order has to match the animator's
    // layers. Any weight above 0 mutes: a Jetpack layer blended in at 0.1 already silences a sound
    // that lists it.
    return _targetAnimator && std::ranges::any_of(keyFrame.MutedOnLayers, [this](KeyFrameAudioLayer layer) {
               return _targetAnimator->LayerWeight(static_cast<int>(layer)) > 0;
           });
}

void CharacterAnimationAudio::PlayKeyframeAnimation(int index) {
    // The index comes from data on a shared clip, so it is checked against this instance's list.
    if (Muted || index < 0 || index >= std::ssize(_audioClipsInitialized)) return;
    const KeyFrameInfo& keyFrame = _audioClipsInitialized[index];
    if (!ShouldMute(keyFrame)) AudioHandler::Play(keyFrame.Audio);
}

void CharacterAnimationAudio::PlayJump(int index) {
    if (Muted) return;
    // With the super sneakers applied, one sound stands in for every jump and the index is not
    // used. Neither branch asks ShouldMute, so a jump is heard whatever layers its asset lists.
    if (_animationConfig && _targetAnimator && _animationConfig->SuperSneakersOverride.IsApplied(*_targetAnimator)) {
        AudioHandler::Play(_superJumpAudio);
    } else if (index >= 0 && index < std::ssize(_audioClipsInitialized))
        AudioHandler::Play(_audioClipsInitialized[index].Audio);
}

}  // namespace Brantel::Vovezur
