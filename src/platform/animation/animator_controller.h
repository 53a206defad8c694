#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace Brantel {

struct AnimatorGraph;

/// The parameters, layers, states and transitions that an `Animator` runs, from an `x.animator.json` file.
class AnimatorController : public Asset {
public:
    explicit AnimatorController(std::shared_ptr<const AnimatorGraph> graph) : _graph(std::move(graph)) {}

    /// Reads a controller or an override controller, given by its key or written out in place.
    static Shared<AnimatorController> FromContent(const ContentNode& node);

    /// The clips that it plays, one for each clip of the original controller.
    std::vector<Shared<AnimationClip>> Clips() const;
    /// What plays in place of the original controller's clip of that index.
    virtual const Shared<AnimationClip>& ClipAt(std::size_t index) const;
    const std::shared_ptr<const AnimatorGraph>& Graph() const { return _graph; }

private:
    std::shared_ptr<const AnimatorGraph> _graph;
};

struct ClipOverride {
    Shared<AnimationClip> Original;
    /// Null where the clip is not replaced.
    Shared<AnimationClip> Replacement;
};

/// Another controller, which may itself be an override controller, with some clips replaced. A change takes effect at
/// once in every animator that runs it.
class AnimatorOverrideController : public AnimatorController {
public:
    explicit AnimatorOverrideController(Shared<AnimatorController> base);

    const Shared<AnimatorController>& Base() const { return _base; }
    /// Replaces every original clip of that name, in any case; null restores it. False if there is no such clip.
    bool SetOverride(std::string_view originalName, Shared<AnimationClip> replacement);
    /// One pair for each original clip.
    std::vector<ClipOverride> Overrides() const;

    const Shared<AnimationClip>& ClipAt(std::size_t index) const override;

private:
    Shared<AnimatorController> _base;
    std::vector<Shared<AnimationClip>> _replacements;
};

}  // namespace Brantel
