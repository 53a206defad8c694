/*
 * Plays the state machine of one layer: a current state, at most one next state that it fades to,
 * and leftovers of interrupted fades. A step carries out the pending request, advances the times
 * with their update hooks, ends a finished fade and then takes at most one transition. Starts,
 * jumps and transitions all go through `Enter`. The pose weights and clip events are drawn
 * afterwards from what the step left in the playbacks and in `_played`.
 */
#include "platform/animation/animator_layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/animation/animator.h"
#include "platform/animation/animator_instance.h"
#include "platform/animation/pose.h"
#include "platform/base/diagnostics.h"

namespace Brantel {
namespace {

constexpr int kNone = AnimatorGraph::kNone;
constexpr std::size_t kMostLeftovers = 4;

}  // namespace

AnimatorLayer::AnimatorLayer(AnimatorInstance& instance, int index)
    : _instance(instance),
      _index(index),
      _root(instance.Graph().layers[index].root),
      _weight(instance.Graph().layers[index].weight) {
    _leftovers.reserve(kMostLeftovers);
    // What `CurrentState` tells until the first step has entered a state.
    _current.state = _root;
    // Entries are not tried here, so the first step may enter another state than this one.
    while (Node(_current.state).IsMachine())
        _current.state = Node(_current.state).defaultState;
    if (!Node(_current.state).clips.empty()) _current.clip = Node(_current.state).clips.front();
}

const AnimatorGraph::Node& AnimatorLayer::Node(int index) const {
    return _instance.Graph().nodes[index];
}

bool AnimatorLayer::HasState(AnimatorId state) const {
    return _instance.Graph().FindNode(_root, state) != kNone;
}

Shared<AnimationClip> AnimatorLayer::ClipOf(const Playback& playback) const {
    return playback.clip != kNone ? _instance.Controller().ClipAt(playback.clip) : nullptr;
}

double AnimatorLayer::LengthOf(const Playback& playback) const {
    const Shared<AnimationClip> clip = ClipOf(playback);
    // The fallback of 1 keeps `AdvanceTime` from dividing by zero, and makes normalised time count
    // seconds for a state without a clip.
    return clip && clip->Length() > 0.0f ? clip->Length() : 1.0;
}

AnimatorStateInfo AnimatorLayer::InfoOf(const Playback& playback) const {
    const Shared<AnimationClip> clip = ClipOf(playback);
    return {Node(playback.state).id, static_cast<float>(playback.time), static_cast<float>(LengthOf(playback)),
            clip && clip->IsLooping()};
}

void AnimatorLayer::Play(AnimatorId state, float normalizedTime) {
    // An empty id means the newest state. An unknown name leaves an earlier pending jump as it
    // was.
    const int target = state == AnimatorId() ? Newest().state : _instance.Graph().FindNode(_root, state);
    if (target != kNone) _jump = Jump{target, std::isfinite(normalizedTime) ? normalizedTime : 0.0f};
}

void AnimatorLayer::Reset() {
    _restarts = true;
    // Drops only an earlier jump; a `Play` after this decides where the restart begins.
    _jump.reset();
}

void AnimatorLayer::Step(float seconds) {
    _played.clear();
    RunRequests();

    for (Playback& leftover : _leftovers)
        AdvanceTime(leftover, seconds);
    // A negative step plays the states backwards, but the fade still goes forwards.
    if (_next) _fadeElapsed += std::abs(seconds);
    Update(_current, seconds);
    if (_next) Update(*_next, seconds);
    // Done before the search for a transition, so that a transition found now leaves a finished
    // fade alone instead of interrupting it.
    if (_next && _fadeElapsed >= _fadeSeconds) EndFade();

    if (_restarts) return;  // A hook has reset the animator.
    if (const AnimatorGraph::Transition* transition = FindTransition(Newest().state)) {
        Enter(transition->target, transition->offset, transition->fadeSeconds);
    }
}

void AnimatorLayer::RunRequests() {
    // Taken out first, so that a jump requested by a hook below is kept for the next step.
    const std::optional<Jump> jump = std::exchange(_jump, std::nullopt);
    if (_restarts) {
        _next.reset();
        _leftovers.clear();
        // `_restarts` is still true here, which tells `Enter` to run no exit hooks. `_next` must
        // be empty by now, or `Enter` would interrupt it and run them.
        Enter(jump ? jump->target : _root, jump ? jump->normalizedTime : 0.0f, 0.0f);
    } else if (jump && jump->target == _current.state && !_next) {
        // `AdvanceTime` then copies this to `previousTime`, so the events that were skipped over
        // are not raised.
        _current.time = jump->normalizedTime;  // Only a seek, so no hooks run.
    } else if (jump) {
        Enter(jump->target, jump->normalizedTime, 0.0f);
    }
}

void AnimatorLayer::AdvanceTime(Playback& playback, float seconds) const {
    const AnimatorGraph::Node& state = Node(playback.state);
    const double speed = state.speed * (state.speedParameter != kNone ? _instance.Value(state.speedParameter) : 1.0);
    playback.previousTime = playback.time;
    // With speed 2 and a clip of 4 seconds, a step of 0.5 adds 0.25. A speed that is not finite is
    // ignored, as it would spoil the time for good.
    if (std::isfinite(speed)) playback.time += seconds * speed / LengthOf(playback);
}

void AnimatorLayer::Update(Playback& playback, float seconds) {
    AdvanceTime(playback, seconds);
    // At zero weight the clip raises no events, though time and hooks go on.
    if (const Shared<AnimationClip> clip = ClipOf(playback); clip && _weight > 0.0f) {
        _played.push_back({clip, playback.previousTime * LengthOf(playback), playback.time * LengthOf(playback)});
    }
    Notify(playback, &AnimatorBehaviour::OnStateUpdate);
}

bool AnimatorLayer::HasReached(const Playback& playback, float exitTime) const {
    const bool comesEachLoop = exitTime > 0.0f && exitTime <= 1.0f && InfoOf(playback).Loops;
    if (!comesEachLoop) return playback.time >= exitTime;
    // With exit time 0.75, a step from 0.7 to 0.8 takes the floor from -1 to 0 and counts; 0.8 to
    // 0.9 does not, and 1.7 to 1.8 does again.
    return std::floor(playback.time - exitTime) != std::floor(playback.previousTime - exitTime);
}

/// Those of the outermost machine come first, and the state's own last.
const AnimatorGraph::Transition* AnimatorLayer::FindTransition(int node) {
    if (node == kNone) return nullptr;
    if (const AnimatorGraph::Transition* outer = FindTransition(Node(node).parent)) return outer;
    const Playback& from = Newest();
    for (const AnimatorGraph::Transition& transition : Node(node).transitions) {
        // Otherwise a condition that stays true would restart its target in every step.
        const bool isStanding = Node(node).IsMachine() && !transition.usesTrigger;
        if (isStanding && _instance.Graph().IsWithin(from.state, transition.target)) continue;
        // Must come before `TryUse`, which would otherwise use up triggers for a transition that
        // is not taken.
        if (transition.exitTime && !HasReached(from, *transition.exitTime)) continue;
        if (_instance.TryUse(transition)) return &transition;
    }
    return nullptr;
}

void AnimatorLayer::Enter(int target, float normalizedTime, float fadeSeconds) {
    // Cleared before the hooks run, so that a reset requested by one of them stays pending.
    const bool isFirst = std::exchange(_restarts, false);
    if (_next) Interrupt();
    // `_next` is filled only for a fade longer than zero, so `FadeProgress` can divide by its
    // length.
    const bool fades = fadeSeconds > 0.0f;
    // In a fade the old state gets its exit hook later, from `EndFade` or `Interrupt`.
    if (!isFirst && !fades) Notify(_current, &AnimatorBehaviour::OnStateExit);

    const int state = EnterMachines(target, isFirst ? kNone : _current.state);
    const AnimatorGraph::Node& node = Node(state);
    Playback& entered = fades ? _next.emplace(_current) : _current;
    entered = {state, node.clips.empty() ? kNone : node.clips.front(), normalizedTime, normalizedTime};
    if (!fades) _leftovers.clear();
    _fadeSeconds = fadeSeconds;
    _fadeElapsed = 0.0f;
    Notify(entered, &AnimatorBehaviour::OnStateEnter);

    // After the hooks, since one of them usually makes the choice.
    if (node.clipParameter != kNone && !node.clips.empty()) {
        const int choice = Math::RoundToInt(_instance.Value(node.clipParameter));
        // With three clips, -1 picks the first and 7 the last.
        entered.clip = node.clips[Math::Clamp(choice, 0, static_cast<int>(node.clips.size()) - 1)];
    }
}

/// Makes the state being entered the current one, while the pose stays the blend that it is now.
void AnimatorLayer::Interrupt() {
    const float progress = FadeProgress();
    if (_leftovers.size() == kMostLeftovers) {
        // The oldest leftover drops out and its share goes to the state being left, so the shares
        // still add up to 1.
        _current.share += _leftovers.front().share;
        _leftovers.erase(_leftovers.begin());
    }
    _leftovers.push_back(_current);
    // Interrupted at 0.25, a lone current state keeps 0.75 and the new one gets 0.25. Interrupted
    // again at 0.5, these become 0.375 and 0.125, beside 0.5 for the newest.
    for (Playback& leftover : _leftovers)
        leftover.share *= 1.0f - progress;
    Notify(_current, &AnimatorBehaviour::OnStateExit);
    _current = *std::exchange(_next, std::nullopt);
    _current.share = progress;
}

void AnimatorLayer::EndFade() {
    Notify(_current, &AnimatorBehaviour::OnStateExit);
    _current = *std::exchange(_next, std::nullopt);
    _leftovers.clear();
}

/// Tells the machines on the way from the state `from` to `target`, and follows their entries down to a state.
int AnimatorLayer::EnterMachines(int target, int from) {
    EnterMachinesAbove(target, from);
    while (Node(target).IsMachine()) {
        const int machine = target;
        NotifyMachineEnter(machine);
        const auto& entries = Node(machine).entries;
        // The first entry that holds wins, and the search stops there, so later entries use no
        // triggers.
        const auto entry = std::ranges::find_if(entries, [this](const auto& way) { return _instance.TryUse(way); });
        target = entry != entries.end() ? entry->target : Node(machine).defaultState;
        // An entry may lead down several levels; the machines between are told here.
        EnterMachinesAbove(target, machine);
    }
    return target;
}

void AnimatorLayer::EnterMachinesAbove(int node, int from) {
    const int machine = Node(node).parent;
    if (machine == kNone || _instance.Graph().IsWithin(from, machine)) return;
    // Recursing first tells the outermost machine first. It stops at a machine that already holds
    // `from`, as that one is not being entered.
    EnterMachinesAbove(machine, from);
    NotifyMachineEnter(machine);
}

void AnimatorLayer::NotifyMachineEnter(int machine) {
    const auto tell = [this](int node) {
        for (const int behaviour : Node(node).behaviours) {
            Diagnostics::Guard([&] { _instance.Behaviours()[behaviour]->OnMachineEnter(_instance.Owner(), _index); });
        }
    };
    tell(machine);
    for (const int child : Node(machine).children) {
        // Child machines are left out here; they are told when they are entered themselves.
        if (!Node(child).IsMachine()) tell(child);
    }
}

void AnimatorLayer::Notify(const Playback& playback, Hook hook) {
    // Taken once, so that all behaviours see the same moment, the state's own first and then those
    // of its machines outwards.
    const AnimatorStateInfo info = InfoOf(playback);
    for (int node = playback.state; node != kNone; node = Node(node).parent) {
        for (const int behaviour : Node(node).behaviours) {
            Diagnostics::Guard([&] { (*_instance.Behaviours()[behaviour].*hook)(_instance.Owner(), info, _index); });
        }
    }
}

void AnimatorLayer::MixInto(Pose& pose) const {
    if (!(_weight > 0.0f)) return;
    const auto mix = [&](const Playback& playback, float weight) {
        pose.Mix(ClipOf(playback), playback.time * LengthOf(playback), weight);
    };
    const float progress = _next ? FadeProgress() : 0.0f;
    for (const Playback& leftover : _leftovers)
        mix(leftover, leftover.share * (1.0f - progress));
    // The shares add up to 1, so at progress 0.2 the old states weigh 0.8 together and the next
    // one 0.2.
    mix(_current, _current.share * (1.0f - progress));
    if (_next) mix(*_next, progress);
    pose.EndLayer(_weight);
}

void AnimatorLayer::RaiseClipEvents() {
    for (const Played& played : _played)
        played.clip->RaiseEvents(_instance.Owner().GetObject(), played.from, played.to);
}

}  // namespace Brantel
