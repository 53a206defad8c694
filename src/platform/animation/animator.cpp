/*
 * Puts a controller, and optionally a single clip shown in its place, onto an object. The
 * controller holds the shared graph, while the running state sits in an instance that is made when
 * first needed and dropped when a controller with another graph is set. Queries and setters look
 * up a parameter or layer and pass the call to that instance, falling back to zero or empty
 * results. Each step moves the instance on, mixes and writes the pose, and raises the clip events
 * last.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <utility>

#include "platform/animation/animator_instance.h"
#include "platform/animation/pose.h"
#include "platform/base/describe.h"

namespace Brantel {
namespace {

AnimatorLayer* LayerOf(AnimatorInstance* instance, int index) {
    return instance != nullptr ? instance->Layer(index) : nullptr;
}

}  // namespace

AnimatorInstance* Animator::Instance() const {
    // Made even from const readers, hence the mutable field and the cast. The result is null
    // exactly when there is neither an instance nor a controller.
    if (!_instance && _controller) {
        _instance = std::make_shared<AnimatorInstance>(const_cast<Animator&>(*this), _controller);
    }
    return _instance.get();
}

void Animator::SetController(Shared<AnimatorController> controller) {
    _controller = std::move(controller);
    // Graphs are compared by address. An override controller shares the graph of its base, so
    // changing between the two keeps the running state; with another graph, or with null, the
    // instance is dropped and the next use makes a new one.
    if (_instance && _controller && _controller->Graph().get() == &_instance->Graph()) {
        _instance->SwapController(_controller);
    } else {
        _instance.reset();
    }
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    return _controller ? _controller->Graph()->parameters : std::span<const AnimatorParameter>();
}

const AnimatorParameter* Animator::FindParameter(AnimatorId id) const {
    const int index = _controller ? _controller->Graph()->FindParameter(id) : AnimatorGraph::kNone;
    return index != AnimatorGraph::kNone ? &Parameters()[index] : nullptr;
}

double Animator::Value(AnimatorId id) const {
    const AnimatorParameter* parameter = FindParameter(id);
    // A parameter that was found implies a controller, so `Instance()` is not null here. The
    // pointer leads into the graph's own list, so its distance from the start is the index that
    // the instance expects.
    return parameter != nullptr ? Instance()->Value(static_cast<int>(parameter - Parameters().data())) : 0.0;
}

void Animator::SetValue(AnimatorId id, double value) {
    const AnimatorParameter* parameter = FindParameter(id);
    if (parameter != nullptr) Instance()->SetValue(static_cast<int>(parameter - Parameters().data()), value);
}

int Animator::LayerCount() const {
    return _controller ? static_cast<int>(_controller->Graph()->layers.size()) : 0;
}

int Animator::LayerIndex(std::string_view name) const {
    for (int index = 0; index < LayerCount(); ++index) {
        if (_controller->Graph()->layers[index].name == name) return index;
    }
    return -1;
}

float Animator::LayerWeight(int layer) const {
    const AnimatorLayer* found = LayerOf(Instance(), layer);
    return found != nullptr ? found->Weight() : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (AnimatorLayer* found = LayerOf(Instance(), layer)) found->SetWeight(weight);
}

void Animator::Play(AnimatorId state, int layer, float normalizedTime) {
    // An index that is out of range matches no layer, and without a controller the count is 0, so
    // the instance is not touched.
    for (int index = 0; index < LayerCount(); ++index) {
        if (layer == kAllLayers || layer == index) Instance()->Layer(index)->Play(state, normalizedTime);
    }
}

bool Animator::HasState(int layer, AnimatorId state) const {
    const AnimatorLayer* found = LayerOf(Instance(), layer);
    return found != nullptr && found->HasState(state);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const AnimatorLayer* found = LayerOf(Instance(), layer);
    return found != nullptr ? found->CurrentState() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::NextState(int layer) const {
    const AnimatorLayer* found = LayerOf(Instance(), layer);
    return found != nullptr ? found->NextState() : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) const {
    const AnimatorLayer* found = LayerOf(Instance(), layer);
    return found != nullptr && found->IsInTransition();
}

void Animator::GetCurrentClips(int layer, std::vector<WeightedClip>& clips) const {
    clips.clear();
    const AnimatorLayer* found = LayerOf(Instance(), layer);
    if (found != nullptr && found->CurrentClip().Clip) clips.push_back(found->CurrentClip());
}

std::span<const Shared<AnimatorBehaviour>> Animator::Behaviours() const {
    // `Instance()` must run first, because it may be what fills `_instance`.
    return Instance() != nullptr ? _instance->Behaviours() : std::span<const Shared<AnimatorBehaviour>>();
}

void Animator::PlayClip(Shared<AnimationClip> clip) {
    // Giving the same clip again restarts it, since the time is set back in any case. The pose
    // changes at the next step.
    _soloClip = std::move(clip);
    _soloTime = 0.0;
}

void Animator::PrepareClip(const Shared<AnimationClip>& clip) {
    GetPose().Prepare(clip);
}

void Animator::ResetState() {
    // Uses the field and not `Instance()`, so that a reset does not make an instance just to reset
    // it.
    if (_instance) _instance->Reset();
}

void Animator::Step(float seconds) {
    // Held here, since a hook or an event may give the animator another controller.
    const std::shared_ptr<AnimatorInstance> instance = Instance() != nullptr ? _instance : nullptr;
    if (instance) instance->Step(seconds);
    // Tested after the instance has stepped, so a clip that a behaviour starts in this step is
    // already shown by it.
    if (_soloClip) return StepSoloClip(seconds);
    if (!instance) return;
    instance->MixInto(GetPose());
    GetPose().Write(Pose::Released::Restore);
    // Last, so that receivers find the pose of this step already written.
    instance->RaiseClipEvents();
}

void Animator::StepSoloClip(float seconds) {
    // Held here, since an event may stop or replace the clip while it is raising events.
    const Shared<AnimationClip> clip = _soloClip;
    // The time moves on before the events are raised; done afterwards, it would overwrite the 0
    // that a receiver's `PlayClip` sets. From 1.9 with a step of 0.2, the pose is taken at 2.1 and
    // the events from 1.9 up to 2.1. The time is not wrapped here, as the clip does that itself.
    const double from = std::exchange(_soloTime, _soloTime + seconds);
    GetPose().Mix(clip, _soloTime, 1.0f);
    GetPose().EndLayer(1.0f);
    GetPose().Write(Pose::Released::Restore);
    clip->RaiseEvents(GetObject(), from, from + seconds);
}

DESCRIBE(Animator) {
    FIELD(_controller);
    METHOD(Trigger);
    METHOD(PlayState);
    METHOD(PlayClip);
}

}  // namespace Brantel
