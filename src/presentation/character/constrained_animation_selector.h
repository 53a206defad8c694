#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator_behaviour.h"
#include "platform/base/shared.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"
#include "presentation/character/animator_randomizer.h"

namespace Brantel {

class AnimationClip;
class BrantelRandom;

}  // namespace Brantel

namespace Brantel::Vovezur {

/// A clip and how often to choose it.
struct AnimationConstraint {
    std::string Clip;
    int Weight = 1;
};

class IAnimationConstraintProvider {
public:
    virtual ~IAnimationConstraintProvider() = default;
    virtual const std::vector<std::string>& Animations() const = 0;
    virtual std::vector<AnimationConstraint> Constraints() const = 0;
};

/// What a board changes in one animator state: weighted clips, or else all of the listed ones alike.
struct AnimatorStateConstraints : IAnimationConstraintProvider {
    std::string State;
    std::vector<std::string> AnimationNames;
    std::vector<AnimationConstraint> StoredConstraints;

    const std::vector<std::string>& Animations() const override { return AnimationNames; }
    /// The stored list when it has entries; otherwise one of weight 1 for each name, made anew.
    std::vector<AnimationConstraint> Constraints() const override;
};

/// Chooses among its clips, by the weights that the ridden board gives for its state, or else at random.
class ConstrainedAnimationSelector : public BaseAnimatorRandomizer {
public:
    const std::string& State() const { return _state; }
    /// Null drops them.
    void UpdateAnimationConstraints(const IAnimationConstraintProvider* provider);
    void Reset(Animator& animator) override;
    int GetRandomAnimation(BrantelRandom* random) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    bool HasConstraints() const { return _constraints.has_value(); }

private:
    DESCRIBED(ConstrainedAnimationSelector);

    std::vector<Shared<AnimationClip>> _animations;
    std::string _state;
    CallbackList<> _onAnimationSelected;
    bool _defaultToFirst = false;
    std::optional<std::vector<AnimationConstraint>> _constraints;
};

}  // namespace Brantel::Vovezur
