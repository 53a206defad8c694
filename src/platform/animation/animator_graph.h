#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_behaviour.h"
#include "platform/animation/animator_types.h"

namespace Brantel {

/// A controller's content, which never changes once read. Its parts refer to each other by index. Private to this
/// module.
struct AnimatorGraph {
    static constexpr int kNone = -1;

    enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    struct Condition {
        int parameter = kNone;
        Comparison comparison = Comparison::NotEqual;
        double value = 0.0;
    };

    struct Transition {
        int target = kNone;
        std::vector<Condition> conditions;
        /// In normalised time of the state being left.
        std::optional<float> exitTime;
        float fadeSeconds = 0.0f;
        /// The normalised time at which the target starts.
        float offset = 0.0f;
        bool usesTrigger = false;
    };

    /// A state or, when it has a default state, a machine of states.
    struct Node {
        std::string name;
        AnimatorId id;
        int parent = kNone;
        std::vector<int> behaviours;
        /// A machine's lead out of any state within it.
        std::vector<Transition> transitions;

        std::vector<int> clips;
        /// Chooses among `clips` when the state is entered.
        int clipParameter = kNone;
        float speed = 1.0f;
        int speedParameter = kNone;

        std::vector<int> children;
        int defaultState = kNone;
        std::vector<Transition> entries;

        bool IsMachine() const { return defaultState != kNone; }
    };

    struct Layer {
        std::string name;
        int root = kNone;
        float weight = 1.0f;
    };

    /// Throws `ContentException`.
    static AnimatorGraph Read(const ContentNode& file);

    int FindParameter(AnimatorId id) const;
    /// The first state or machine of that name in `machine` or below it, the nearest level first.
    int FindNode(int machine, AnimatorId id) const;
    /// True also of the node itself.
    bool IsWithin(int node, int machine) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<Layer> layers;
    std::vector<Node> nodes;
    std::vector<Shared<AnimationClip>> clips;
    /// The originals of each animator's own behaviours.
    std::vector<Shared<AnimatorBehaviour>> behaviours;
};

}  // namespace Brantel
