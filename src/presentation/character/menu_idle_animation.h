#pragma once

#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel {
class AnimationClip;
class Animator;
}  // namespace Brantel

namespace Brantel::Vovezur {

enum class GameModeIntroType;
enum class TutorialID;

/// The idles of one kind of game-mode introduction: intro clips once, then a loop.
struct IdleAnimationSequence {
    GameModeIntroType Type{};
    std::vector<Shared<AnimationClip>> Sequence;
    Shared<AnimationClip> Loop;
    /// Plays when the run starts.
    Shared<AnimationClip> IntroClip;

    /// The intro clip at that index, and past them the loop.
    const Shared<AnimationClip>& GetClipIndex(int index) const;
};

/// Skips the intro clips of a kind once a tutorial is done.
struct SkippableInroSequenceMapping {
    GameModeIntroType IntroType{};
    TutorialID SkippableAfterTutorial{-1};
};

/// A menu character's idles, by kind of introduction.
class MenuIdleAnimationSequence : public ConfigAsset {
public:
    const SkippableInroSequenceMapping* GetSkippableIntroEntry(GameModeIntroType type) const;
    /// That kind's entry, else the first; null when there is none.
    const IdleAnimationSequence* GetForGameMode(GameModeIntroType type) const;
    int SequenceLength() const { return static_cast<int>(Sequences.size()); }

    std::vector<SkippableInroSequenceMapping> SkippableEntries;
    std::vector<IdleAnimationSequence> Sequences;
};

/// Plays a model's menu idles in the main menu, with overrides for a character and for a game mode. It stops while a
/// run is played, and begins again after it.
class MenuIdleAnimationPlayer : public Object {
public:
    MenuIdleAnimationPlayer(Shared<MenuIdleAnimationSequence> defaultSequence, Ref<Animator> animator);
    ~MenuIdleAnimationPlayer() override;

    /// Once a frame: the next clip when the present one is done.
    void Update();
    void SetCharacterMenuIdleOverride(Shared<MenuIdleAnimationSequence> sequence);
    void SetGameModeMenuIdleOverride(Shared<MenuIdleAnimationSequence> sequence);
    void BeginSequence();
    void StopIdleSequence();
    void OnRunStart();

    const Shared<MenuIdleAnimationSequence>& ActiveSequence() const { return _activeSequence; }
    int CurrentSequenceIndex() const { return _currentSequenceIndex; }
    bool IsPlaying() const { return _playing; }

private:
    void PickActive();
    void PlayNext();
    void Play(const Shared<AnimationClip>& clip);

    Ref<Animator> _animator;
    bool _playing = false;
    GameModeIntroType _introType{};
    int _currentSequenceIndex = 0;
    Shared<MenuIdleAnimationSequence> _defaultSequence;
    Shared<MenuIdleAnimationSequence> _characterOverrideSequence;
    Shared<MenuIdleAnimationSequence> _gameModeOverrideSequence;
    Shared<MenuIdleAnimationSequence> _activeSequence;
};

}  // namespace Brantel::Vovezur
