#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace Brantel {
class Animator;
class AnimatorController;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AudioClipInfo;
class CharacterAnimationConfig;

/// The layers of the run animator, by index.
enum class KeyFrameAudioLayer { Base, Pogostick, Jetpack, Sneakers, Hoverboard };
/// Carried for the one who authors the key frames; every sound plays once.
enum class AudioDurationType { OneShot, LoopStart, LoopStop };
/// The names of the methods that a key frame calls.
enum class AnimationCallback { PlayKeyframeAnimation, PlayJump };

/// A sound at one frame of a clip.
struct KeyFrameInfo {
    int Keyframe = 0;
    Shared<AudioClipInfo> Audio;
    AnimationCallback Callback = AnimationCallback::PlayKeyframeAnimation;
    AudioDurationType DurationType = AudioDurationType::OneShot;
    /// Copied from its asset: while any of these layers shows, the sound is not heard.
    std::vector<KeyFrameAudioLayer> MutedOnLayers;
};

/// The sounds of one animation clip, by frame.
class KeyFrameAudioEventObject : public ConfigAsset {
    DESCRIBED(KeyFrameAudioEventObject);

public:
    std::string AnimationClipName;
    std::vector<KeyFrameAudioLayer> MutedOnLayers;
    std::vector<KeyFrameInfo> KeyFrameInfomation;
};

/// Puts sounds on frames of the character's clips, such as footsteps and jumps, and plays them when the animator
/// passes there. It sits on the object of the model's animator, and sets the clips up again whenever the animator's
/// controller changes. The clips are shared, so only the events that this class adds are ever replaced.
class CharacterAnimationAudio : public Component {
    DESCRIBED(CharacterAnimationAudio);

public:
    static constexpr const char* kKeyframeCallback = "PlayKeyframeAnimation";
    static constexpr const char* kJumpCallback = "PlayJump";

    /// Called by the clips' events.
    void PlayKeyframeAnimation(int index);
    void PlayJump(int index);

    /// A muted instance adds no events and plays nothing.
    bool Muted = false;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    void AddAudioEventsToAnimationClips();
    bool ShouldMute(const KeyFrameInfo& keyFrame) const;

    std::vector<Shared<KeyFrameAudioEventObject>> _keyFrameAudioEventObjects;
    std::vector<std::string> _excludedClips;
    /// Whose super sneakers make a jump sound higher.
    Shared<CharacterAnimationConfig> _animationConfig;
    Shared<AudioClipInfo> _superJumpAudio;
    int _nextAudioClipIndex = 0;
    std::vector<KeyFrameInfo> _audioClipsInitialized;
    Ref<Animator> _targetAnimator;
    /// The controller whose clips carry the events, to notice a change.
    const AnimatorController* _preparedController = nullptr;
};

}  // namespace Brantel::Vovezur
