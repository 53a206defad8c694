/*
 * Runs one controller for one animator, holding its parameter values, its own copies of the
 * behaviours and its layers. A step moves the layers in graph order; their transitions read the
 * values and mark triggers through `TryUse`. Marked triggers are cleared only after the last
 * layer, so several layers can use the same one in a step.
 */
#include "platform/animation/animator_instance.h"

#include <algorithm>
#include <utility>

#include "platform/animation/pose.h"
#include "platform/base/diagnostics.h"
#include "platform/base/type.h"

namespace Brantel {
namespace {

Shared<AnimatorBehaviour> CopyOf(const AnimatorBehaviour& original) {
    const TypedPointer source = Reflect(original);
    const TypedValue copy = source.type->Create();
    source.type->Copy(copy.Address(), source.address);
    return copy.As<AnimatorBehaviour>();
}

}  // namespace

// `_graph` is read from `_controller`, as the parameter has been moved from by then. Each layer
// keeps a reference to this object and reads the graph while it is constructed.
AnimatorInstance::AnimatorInstance(Animator& animator, Shared<AnimatorController> controller)
    : _animator(animator), _controller(std::move(controller)), _graph(_controller->Graph()) {
    _values.resize(_graph->parameters.size());
    for (int index = 0; index < std::ssize(_graph->layers); ++index)
        _layers.emplace_back(*this, index);
    // Fills in the default values before any `OnCreated` hook can read them.
    Reset();
    for (const Shared<AnimatorBehaviour>& original : _graph->behaviours) {
        // Keeps the graph's order, since nodes refer to behaviours by index.
        _behaviours.push_back(CopyOf(*original));
        Diagnostics::Guard([this] { _behaviours.back()->OnCreated(); });
    }
}

AnimatorLayer* AnimatorInstance::Layer(int index) {
    return index >= 0 && index < std::ssize(_layers) ? &_layers[index] : nullptr;
}

void AnimatorInstance::SetValue(int parameter, double value) {
    const bool isWhole = _graph->parameters[parameter].Type == AnimatorParameterType::Int;
    // Int values are cut towards zero, so 2.7 becomes 2 and -2.7 becomes -2. The assignment also
    // clears `isUsed`, so a trigger set again after its use lasts into the next step.
    _values[parameter] = {isWhole ? std::trunc(value) : value};
}

bool AnimatorInstance::Holds(const AnimatorGraph::Condition& condition) const {
    using enum AnimatorGraph::Comparison;
    const double value = Value(condition.parameter);
    switch (condition.comparison) {
        case Equal:
            return value == condition.value;
        case NotEqual:
            return value != condition.value;
        case Less:
            return value < condition.value;
        case LessOrEqual:
            return value <= condition.value;
        case Greater:
            return value > condition.value;
        case GreaterOrEqual:
            return value >= condition.value;
    }
    return false;
}

bool AnimatorInstance::TryUse(const AnimatorGraph::Transition& transition) {
    // Checked in full before anything is marked, so a transition that fails on its second
    // condition does not use up the trigger of its first. Without conditions it holds.
    if (!std::ranges::all_of(transition.conditions, [this](const auto& condition) { return Holds(condition); })) {
        return false;
    }
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        _values[condition.parameter].isUsed =
            _graph->parameters[condition.parameter].Type == AnimatorParameterType::Trigger;
    }
    return true;
}

void AnimatorInstance::Reset() {
    for (std::size_t i = 0; i < _values.size(); ++i)
        _values[i] = {_graph->parameters[i].DefaultValue};
    for (AnimatorLayer& layer : _layers)
        layer.Reset();
}

void AnimatorInstance::Step(float seconds) {
    for (AnimatorLayer& layer : _layers)
        layer.Step(seconds);
    for (ParameterValue& value : _values) {
        // Back to 0, not to the parameter's default value.
        if (value.isUsed) value = {};
    }
}

void AnimatorInstance::MixInto(Pose& pose) const {
    for (const AnimatorLayer& layer : _layers)
        layer.MixInto(pose);
}

void AnimatorInstance::RaiseClipEvents() {
    for (AnimatorLayer& layer : _layers)
        layer.RaiseClipEvents();
}

}  // namespace Brantel
