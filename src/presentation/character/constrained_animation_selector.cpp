/*
 * Picks which clip an animator state plays and answers with an index into _animations. A
 * provider's weighted names, once handed over, take precedence over both the first-clip default
 * and the even random choice. They stay in force until they are replaced, dropped with null or
 * cleared by Reset.
 */
#include "presentation/character/constrained_animation_selector.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/random/brantel_random.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "presentation/character/animator_behaviours.h"

namespace Brantel::Vovezur {

DESCRIBE(AnimationConstraint) {
    FIELD(Clip);
    FIELD(Weight);
}

// Two members are described under names other than their own, so data using "animations" and
// "constraints" depends on these strings and not on the member names.
DESCRIBE(AnimatorStateConstraints) {
    FIELD(State);
    FIELD(AnimationNames, "animations");
    FIELD(StoredConstraints, "constraints");
}

DESCRIBE(ConstrainedAnimationSelector) {
    FIELD(_animations);
    FIELD(_state);
    FIELD(_onAnimationSelected);
    FIELD(_defaultToFirst);
}

namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().AnimationEvents;
}

}  // namespace

// Names "a" and "b" with nothing stored give {a, 1} and {b, 1}. As soon as one constraint is
// stored, the names are left out entirely; with both lists empty the result is empty.
std::vector<AnimationConstraint> AnimatorStateConstraints::Constraints() const {
    if (!StoredConstraints.empty()) return StoredConstraints;
    std::vector<AnimationConstraint> made;
    made.reserve(AnimationNames.size());
    for (const std::string& name : AnimationNames) {
        made.push_back({.Clip = name, .Weight = 1});
    }
    return made;
}

// Keeps its own copy, so the provider may go away afterwards. An empty list from a provider still
// counts as constraints, unlike a null provider.
void ConstrainedAnimationSelector::UpdateAnimationConstraints(const IAnimationConstraintProvider* provider) {
    _constraints.reset();
    if (provider) _constraints = provider->Constraints();
}

void ConstrainedAnimationSelector::Reset(Animator& animator) {
    BaseAnimatorRandomizer::Reset(animator);
    _constraints.reset();
}

// A result of -1 means that the constraints leave no clip to play, while 0 is also the fallback
// when a random source is needed and missing.
int ConstrainedAnimationSelector::GetRandomAnimation(BrantelRandom* random) {
    if (_constraints) {
        if (!random) {
            Logger().Error(fmt::format(
                "ConstrainedAnimationSelector: BrantelRandom not assigned! Returning 0 (default); State {}", _state));
            return 0;
        }
        if (_constraints->empty()) return -1;
        const AnimationConstraint chosen = random->WeightedElement(
            *_constraints, [](const AnimationConstraint& constraint) { return constraint.Weight; });
        // The constraint names a clip, so it has to be turned into a position: with clips A, B, C,
        // choosing "C" gives 2, and a name not among them gives -1. Null clips are passed over,
        // and of equal names the first wins.
        const auto found = std::ranges::find_if(
            _animations, [&chosen](const Shared<AnimationClip>& clip) { return clip && clip->Name() == chosen.Clip; });
        return found == _animations.end() ? -1 : static_cast<int>(found - _animations.begin());
    }
    // This path needs no random source, so it comes before the null check.
    if (_defaultToFirst) return 0;
    if (!random) {
        Logger().Error(fmt::format(
            "ConstrainedAnimationSelector: BrantelRandom not assigned! Returning 0 (default); State {}", _state));
        return 0;
    }
    return random->RandomElementIndex(_animations);
}

// On an inactive layer neither the parameter nor the listeners are touched. Listeners are called
// after the parameter is set.
void ConstrainedAnimationSelector::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int layer) {
    if (!IsLayerActive(animator, layer)) return;
    SetParameter(animator);
    _onAnimationSelected();
}

}  // namespace Brantel::Vovezur
