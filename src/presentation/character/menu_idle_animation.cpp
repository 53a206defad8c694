/*
 * Plays a menu character's idle clips one after another and then stays on a loop, choosing the
 * clips by the game mode's kind of introduction. BeginSequence sets the starting index and plays
 * the first clip, and Update calls PlayNext whenever a clip has run out. The run and scene-loading
 * events start and stop the same playback, with _playing recording whether this player has a clip
 * running. Every change of override picks the active sequence again and starts over.
 */
#include "presentation/character/menu_idle_animation.h"

#include <algorithm>

#include "app/app_managers.h"
#include "app/scenes/scene_loading.h"
#include "core/events/event_provider.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/base/describe.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/modes/game_mode_data.h"
#include "runner/modes/game_mode_info.h"
#include "runner/session/tutorial/tutorial_ids.h"
#include "runner/session/tutorial/tutorial_model.h"

namespace Brantel::Vovezur {

DESCRIBE(IdleAnimationSequence) {
    FIELD(Type);
    FIELD(Sequence);
    FIELD(Loop);
    FIELD(IntroClip);
}

DESCRIBE(SkippableInroSequenceMapping) {
    FIELD(IntroType);
    FIELD(SkippableAfterTutorial);
}

DESCRIBE(MenuIdleAnimationSequence) {
    FIELD(SkippableEntries);
    FIELD(Sequences);
}

namespace {

// Without managers, profile or tutorial data the answer is false, so the intro clips are played
// rather than skipped.
bool IsTutorialCompleted(TutorialID id) {
    if (!AppManagers::HasInstance()) return false;
    const Shared<ProfileModel> profile = AppManagers::Profiles().Current();
    return profile && profile->Tutorial && profile->Tutorial->IsTutorialSetCompleted(id);
}

}  // namespace

// With two clips in Sequence, 0 and 1 give those clips, while 2, anything higher and negative
// values give Loop. The caller can therefore keep counting up without knowing the length.
const Shared<AnimationClip>& IdleAnimationSequence::GetClipIndex(int index) const {
    return index >= 0 && index < static_cast<int>(Sequence.size()) ? Sequence[index] : Loop;
}

const SkippableInroSequenceMapping* MenuIdleAnimationSequence::GetSkippableIntroEntry(GameModeIntroType type) const {
    const auto found = std::ranges::find(SkippableEntries, type, &SkippableInroSequenceMapping::IntroType);
    return found == SkippableEntries.end() ? nullptr : &*found;
}

// The pointer leads into Sequences, so it holds only as long as that list is not changed.
const IdleAnimationSequence* MenuIdleAnimationSequence::GetForGameMode(GameModeIntroType type) const {
    if (Sequences.empty()) return nullptr;
    const auto found = std::ranges::find(Sequences, type, &IdleAnimationSequence::Type);
    return found == Sequences.end() ? &Sequences.front() : &*found;
}

MenuIdleAnimationPlayer::MenuIdleAnimationPlayer(Shared<MenuIdleAnimationSequence> defaultSequence,
                                                 Ref<Animator> animator)
    : _animator(animator), _defaultSequence(std::move(defaultSequence)) {
    // The active sequence must be picked before anything can begin it, whether that is an event or
    // the direct call at the end.
    PickActive();
    EventProvider::RunStarted.AddListener(this, &MenuIdleAnimationPlayer::OnRunStart);
    EventProvider::State_GameStartedRun.AddListener(this, &MenuIdleAnimationPlayer::StopIdleSequence);
    EventProvider::State_GameEndedRun.AddListener(this, &MenuIdleAnimationPlayer::BeginSequence);
    if (SceneLoading::HasInstance())
        SceneLoading::Instance().OnLoadingFinished.Add(this, &MenuIdleAnimationPlayer::BeginSequence);
    if (AppManagers::HasInstance()) {
        // The kind of introduction is read only here, before the first BeginSequence, and keeps
        // its default value when there is no current mode or entry.
        if (const Shared<GameModeInfo> mode = GameModeInfo::Current(); mode && mode->Entry) {
            _introType = mode->Entry->IntroType;
        }
    }
    BeginSequence();
}

// The events hold this object as their listener, so each subscription is removed before it goes.
// The scene loader may have gone in the meantime or appeared since construction, which is why its
// presence is tested again.
MenuIdleAnimationPlayer::~MenuIdleAnimationPlayer() {
    StopIdleSequence();
    EventProvider::RunStarted.RemoveListeners(this);
    EventProvider::State_GameStartedRun.RemoveListeners(this);
    EventProvider::State_GameEndedRun.RemoveListeners(this);
    if (SceneLoading::HasInstance()) SceneLoading::Instance().OnLoadingFinished.RemoveAll(this);
}

// A character's override wins over the game mode's, and the default applies when both are null.
// Setting an override to null thus uncovers the next one in line.
void MenuIdleAnimationPlayer::PickActive() {
    _activeSequence = _characterOverrideSequence  ? _characterOverrideSequence
                      : _gameModeOverrideSequence ? _gameModeOverrideSequence
                                                  : _defaultSequence;
}

void MenuIdleAnimationPlayer::SetCharacterMenuIdleOverride(Shared<MenuIdleAnimationSequence> sequence) {
    _characterOverrideSequence = std::move(sequence);
    PickActive();
    BeginSequence();
}

// Playback starts over even if a character override hides the new sequence and the active one
// stays the same.
void MenuIdleAnimationPlayer::SetGameModeMenuIdleOverride(Shared<MenuIdleAnimationSequence> sequence) {
    _gameModeOverrideSequence = std::move(sequence);
    PickActive();
    BeginSequence();
}

void MenuIdleAnimationPlayer::BeginSequence() {
    _currentSequenceIndex = 0;
    if (_activeSequence) {
        const SkippableInroSequenceMapping* skip = _activeSequence->GetSkippableIntroEntry(_introType);
        // A mapping with no tutorial set never skips, and testing that first spares the profile
        // lookup.
        if (skip && skip->SkippableAfterTutorial != TutorialID::None &&
            IsTutorialCompleted(skip->SkippableAfterTutorial)) {
            // The number of entries, as the records have it, rather than the number of intro clips.
            _currentSequenceIndex = _activeSequence->SequenceLength();
        }
    }
    StopIdleSequence();
    // The sequence moves on from clip to clip while the menu rests; each is readied now, while the view changes.
    const IdleAnimationSequence* entry = _activeSequence ? _activeSequence->GetForGameMode(_introType) : nullptr;
    if (entry && _animator) {
        for (const Shared<AnimationClip>& clip : entry->Sequence)
            _animator->PrepareClip(clip);
        _animator->PrepareClip(entry->Loop);
    }
    PlayNext();
}

// Takes the clip at the index and then moves the index on. For an entry with two intro clips,
// successive calls play clip 0, clip 1, Loop and Loop again, so the loop is kept going by being
// started anew.
void MenuIdleAnimationPlayer::PlayNext() {
    const IdleAnimationSequence* entry = _activeSequence ? _activeSequence->GetForGameMode(_introType) : nullptr;
    if (!entry) return;
    const Shared<AnimationClip> clip = entry->GetClipIndex(_currentSequenceIndex);
    ++_currentSequenceIndex;
    Play(clip);
}

// A null clip stops the old one and leaves _playing false, after which Update no longer advances;
// playback then rests until something begins it again.
void MenuIdleAnimationPlayer::Play(const Shared<AnimationClip>& clip) {
    StopIdleSequence();
    if (!_animator || !clip) return;
    _animator->PlayClip(clip);
    _playing = true;
}

void MenuIdleAnimationPlayer::StopIdleSequence() {
    // Only a clip started by this player is stopped, so a second call does not reach the animator.
    if (!_playing) return;
    _playing = false;
    if (_animator) _animator->StopClip();
}

// Leaves the sequence index alone, so if the clip runs out before the run state stops playback,
// Update carries on with the idles from where they were.
void MenuIdleAnimationPlayer::OnRunStart() {
    const IdleAnimationSequence* entry = _activeSequence ? _activeSequence->GetForGameMode(_introType) : nullptr;
    if (entry) Play(entry->IntroClip);
}

// For a looping clip of 2 seconds, the first frame with a clip time of 2 or more calls PlayNext.
// The playing clip is tested before its length is read, as the animator may have none.
void MenuIdleAnimationPlayer::Update() {
    if (!_playing || !_animator) return;
    // A looping clip never reports done by itself, so it is timed by its length.
    if (_animator->IsClipDone() ||
        (_animator->PlayingClip() && _animator->ClipTime() >= _animator->PlayingClip()->Length())) {
        PlayNext();
    }
}

}  // namespace Brantel::Vovezur
