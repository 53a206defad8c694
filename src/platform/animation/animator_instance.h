#pragma once

#include <span>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/animation/animator_graph.h"
#include "platform/animation/animator_layer.h"

namespace Brantel {

class Pose;

/// A controller as one animator runs it: parameter values, behaviours and layers. Private to this module.
class AnimatorInstance {
public:
    AnimatorInstance(Animator& animator, Shared<AnimatorController> controller);
    AnimatorInstance(const AnimatorInstance&) = delete;
    AnimatorInstance& operator=(const AnimatorInstance&) = delete;

    Animator& Owner() const { return _animator; }
    const AnimatorGraph& Graph() const { return *_graph; }
    const AnimatorController& Controller() const { return *_controller; }
    /// It must have the same graph.
    void SwapController(Shared<AnimatorController> controller) { _controller = std::move(controller); }
    std::span<const Shared<AnimatorBehaviour>> Behaviours() const { return _behaviours; }
    /// Null for an index out of range.
    AnimatorLayer* Layer(int index);
    std::span<AnimatorLayer> Layers() { return _layers; }

    double Value(int parameter) const { return _values[parameter].number; }
    void SetValue(int parameter, double value);
    /// If all conditions hold, marks their triggers to be reset at the end of the step.
    bool TryUse(const AnimatorGraph::Transition& transition);

    void Reset();
    /// Advances the layers, with the hooks of their behaviours.
    void Step(float seconds);
    void MixInto(Pose& pose) const;
    /// Those that the last step passed.
    void RaiseClipEvents();

private:
    struct ParameterValue {
        double number = 0.0;
        bool isUsed = false;
    };

    bool Holds(const AnimatorGraph::Condition& condition) const;

    Animator& _animator;
    Shared<AnimatorController> _controller;
    const std::shared_ptr<const AnimatorGraph> _graph;
    std::vector<ParameterValue> _values;
    std::vector<Shared<AnimatorBehaviour>> _behaviours;
    std::vector<AnimatorLayer> _layers;
};

}  // namespace Brantel
