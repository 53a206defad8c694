#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/maths.h"
#include "platform/render/shader_property.h"
#include "platform/scene/component.h"
#include "runner/modes/game_mode_data.h"

namespace Brantel {
class AudioSource;
class ClipPlayer;
class ParticleSystem;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AudioClipInfo;
class CharacterMotor;
class CharacterTrigger;
class ThemedAsset;

enum class HurdleState { Idle = 0, Reveal = 1, Cleared = 2, Reverse = 3 };

/// A hurdle of a hurdle run: hidden until the runner comes within its reveal distance, and scored once when the runner
/// passes through one of its scoring triggers. Its looks follow `OnStateChanged`.
class HurdleDefault : public Component {
public:
    Ref<SceneObject> HurdleRoot() const { return _hurdleRoot; }
    HurdleState CurrentState() const { return _currentState; }
    HurdleType Type() const { return _type; }
    float RevealDistance() const { return _revealDistance; }

    void SwapState(HurdleState state);
    void HandleTutorialReviveStarted() { SwapState(HurdleState::Reverse); }
    void HandleTutorialReviveCompleted() { SwapState(HurdleState::Idle); }
    /// Stops listening to the scoring triggers.
    void Reset();
    /// A distance from the data's least to its greatest, both included.
    static float GetRevealDistance(const HurdleData& data);

    Event<HurdleState> OnStateChanged;

private:
    DESCRIBED(HurdleDefault);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { Reset(); }
    void OnUpdate() override;
    void OnDestroyed() override;
    void OnHurdleCleared(Ref<CharacterMotor> motor);

    Ref<SceneObject> _hurdleRoot;
    /// Set on the template beside the scoring triggers; the hurdle itself listens to those alone.
    Ref<CharacterTrigger> _characterTrigger;
    std::vector<Ref<CharacterTrigger>> _scoringTriggers;
    HurdleType _type = HurdleType::Easy;
    float _revealDistance = 0;
    Ref<CharacterMotor> _character;
    /// Null without a hurdle run, or for a type that the mode does not list: such a hurdle neither reveals nor scores.
    std::optional<HurdleData> _hurdleData;
    HurdleState _currentState = HurdleState::Idle;
};

/// One entry of a table by hurdle state: what plays when the hurdle enters that state.
template <class T>
struct HurdleAssetPlayable {
    HurdleState State = HurdleState::Idle;
    T Asset{};
};

/// A table of what plays for each hurdle state, for a group of one kind of asset to play from. The hurdle's own groups
/// below keep to its shape with signatures of their own.
template <class T>
class AssetPlayableGroup {
public:
    virtual ~AssetPlayableGroup() = default;

    /// The asset of the first entry of the state; none when no entry names it.
    T GetPlayable(HurdleState state) const {
        for (const HurdleAssetPlayable<T>& playable : Playables) {
            if (playable.State == state) return playable.Asset;
        }
        return T{};
    }
    virtual void TryPlayState(HurdleState state) = 0;
    virtual void Dispose() = 0;

    std::vector<HurdleAssetPlayable<T>> Playables;
};

/// The name of a clip of the group's player.
using HurdlePlayableAnimation = HurdleAssetPlayable<std::string>;
using HurdlePlayableAudio = HurdleAssetPlayable<Shared<AudioClipInfo>>;

/// Plays a clip of its player for each state; a state without one leaves the current clip playing.
struct HurdlePlayableAnimationGroup {
    /// Empty when no entry names the state; the first entry of the state counts.
    std::string GetPlayable(HurdleState state) const;
    void TryPlayState(HurdleState state) const;
    /// Ends the clip that the group started.
    void Dispose() const;

    Ref<ClipPlayer> Animator;
    std::vector<HurdlePlayableAnimation> Playables;
};

/// Plays a sound for each state and keeps its source until the sound has run out.
struct HurdlePlayableAudioGroup {
    Shared<AudioClipInfo> GetPlayable(HurdleState state) const;
    /// False without a sound for the state.
    bool TryPlayState(HurdleState state);
    void Stop() const;
    void Clear() { PlaySource = nullptr; }

    std::vector<HurdlePlayableAudio> Playables;
    Ref<AudioSource> PlaySource;
};

/// The looks of a normal hurdle: the clip and sound of each state of the hurdle above it.
class HurdleDefaultVisual : public Component {
public:
    void Connect();
    const HurdlePlayableAudioGroup& AudioGroup() const { return _audioGroup; }

private:
    DESCRIBED(HurdleDefaultVisual);

    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnStateChanged(HurdleState state);
    void StartClearAudioSourceCoroutine();
    void StopAudioSourceCoroutine();
    Routine ClearSourceCoroutine();

    Ref<ThemedAsset> _themedAsset;
    HurdlePlayableAudioGroup _audioGroup;
    HurdlePlayableAnimationGroup _animationGroup;
    Ref<HurdleDefault> _parent;
    RoutineHandle _audioCoroutine;
    /// Held for the hurdle's glass and its light; nothing sets them yet.
    PropertySet _materialBlockGlass;
    PropertySet _materialBlockLight;
};

/// A blocker that breaks down once when the runner comes near: its glow goes out, with sparks and a sound.
class HurdleMalfunctioningVisual : public Component {
public:
    HurdleState CurrentState() const { return _currentState; }
    float ReactDistance() const { return _reactDistance; }

private:
    DESCRIBED(HurdleMalfunctioningVisual);

    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override { Clear(); }
    void PlayFXs();
    void Clear();

    Ref<SceneObject> _vfxRoot;
    Ref<Transform> _blockerRoot;
    std::vector<Ref<ParticleSystem>> _particleSystems;
    Shared<AudioClipInfo> _audioClipInfo;
    Ref<SceneObject> _glowMesh;
    HurdlePlayableAnimationGroup _animationGroup;
    Ref<CharacterMotor> _character;
    /// 0 without hurdle data of its type, which never reacts.
    float _reactDistance = 0;
    HurdleState _currentState = HurdleState::Idle;
};

}  // namespace Brantel::Vovezur
