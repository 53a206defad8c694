#pragma once

#include <optional>
#include <vector>

#include "platform/animation/animator_graph.h"

namespace Brantel {

class AnimatorInstance;
class Pose;

/// The running state machine of one layer. Private to this module.
class AnimatorLayer {
public:
    AnimatorLayer(AnimatorInstance& instance, int index);

    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = _index == 0 ? 1.0f : Math::Clamp01(weight); }
    bool HasState(AnimatorId state) const;
    AnimatorStateInfo CurrentState() const { return InfoOf(_current); }
    AnimatorStateInfo NextState() const { return _next ? InfoOf(*_next) : AnimatorStateInfo(); }
    bool IsInTransition() const { return _next.has_value(); }
    WeightedClip CurrentClip() const { return {ClipOf(_current), _next ? 1.0f - FadeProgress() : 1.0f}; }

    /// Both take effect in the next step, so that hooks may call them.
    void Play(AnimatorId state, float normalizedTime);
    void Reset();

    void Step(float seconds);
    void MixInto(Pose& pose) const;
    void RaiseClipEvents();

private:
    using Hook = void (AnimatorBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    struct Playback {
        int state = AnimatorGraph::kNone;
        int clip = AnimatorGraph::kNone;
        /// Normalised, now and before the last step.
        double time = 0.0;
        double previousTime = 0.0;
        /// Its share of the pose that is being faded out.
        float share = 1.0f;
    };

    struct Jump {
        int target;
        float normalizedTime;
    };

    struct Played {
        Shared<AnimationClip> clip;
        double from;
        double to;
    };

    const AnimatorGraph::Node& Node(int index) const;
    Shared<AnimationClip> ClipOf(const Playback& playback) const;
    double LengthOf(const Playback& playback) const;
    AnimatorStateInfo InfoOf(const Playback& playback) const;
    float FadeProgress() const { return Math::Clamp01(_fadeElapsed / _fadeSeconds); }
    Playback& Newest() { return _next ? *_next : _current; }

    void RunRequests();
    void AdvanceTime(Playback& playback, float seconds) const;
    void Update(Playback& playback, float seconds);
    bool HasReached(const Playback& playback, float exitTime) const;
    const AnimatorGraph::Transition* FindTransition(int node);
    void Enter(int target, float normalizedTime, float fadeSeconds);
    void Interrupt();
    void EndFade();
    int EnterMachines(int target, int from);
    void EnterMachinesAbove(int node, int from);
    void NotifyMachineEnter(int machine);
    void Notify(const Playback& playback, Hook hook);

    AnimatorInstance& _instance;
    const int _index;
    const int _root;
    float _weight;

    Playback _current;
    std::optional<Playback> _next;
    /// States that were left by an interrupted fade: seen until the present fade ends, but with no hooks or events.
    std::vector<Playback> _leftovers;
    float _fadeSeconds = 0.0f;
    float _fadeElapsed = 0.0f;

    bool _restarts = true;
    std::optional<Jump> _jump;
    std::vector<Played> _played;
};

}  // namespace Brantel
