/*
 * Draws a random variant index when an animator state or state machine is entered and stores it in
 * the selection parameter. The base class does the writing and a derived class the draw, from the
 * shared random container unless a caller passes its own source. The write adapts to whether the
 * parameter is an int or a float.
 */
#include "presentation/character/animator_randomizer.h"

#include <fmt/core.h>

#include "core/random/brantel_random.h"
#include "core/variables/variable_provider.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/animation/animator.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "presentation/character/animator_behaviours.h"

namespace Brantel::Vovezur {

// ConditionalParameterModifier uses this mode too, so a change here reaches both.
DESCRIBE_ENUM(ParameterSetMode, OnStateMachineEnter, OnStateEnter, OnStateExit);

DESCRIBE(BaseAnimatorRandomizer) {
    FIELD(_selectionParameter);
}

DESCRIBE(AnimatorRandomizer) {
    FIELD(_options);
    FIELD(_mode);
}

namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().AnimationEvents;
}

}  // namespace

// --- Randomizers ---

AnimatorParameterType BaseAnimatorRandomizer::GetParameterType(const Animator& animator, const std::string& name) {
    for (const AnimatorParameter& parameter : animator.Parameters()) {
        if (parameter.Name == name) return parameter.Type;
    }
    // An unknown name counts as int, so the setters below then call SetInteger with it.
    return AnimatorParameterType::Int;
}

int BaseAnimatorRandomizer::GetRandomAnimation() {
    // This address is never null; the override's null branch serves callers that pass their own
    // source.
    return GetRandomAnimation(&BrantelRandomContainer::Instance().Random);
}

void BaseAnimatorRandomizer::SetParameter(Animator& animator) {
    const int value = GetRandomAnimation();
    if (GetParameterType(animator, _selectionParameter) == AnimatorParameterType::Int) {
        animator.SetInteger(_selectionParameter, value);
    } else {
        animator.SetFloat(_selectionParameter, static_cast<float>(value));
    }
}

// 0 is also the lower bound of the draw, so a reset cannot be told from a choice of the first
// variant.
void BaseAnimatorRandomizer::Reset(Animator& animator) {
    if (GetParameterType(animator, _selectionParameter) == AnimatorParameterType::Int) {
        animator.SetInteger(_selectionParameter, 0);
    } else {
        animator.SetFloat(_selectionParameter, 0.0f);
    }
}

int AnimatorRandomizer::GetRandomAnimation(BrantelRandom* random) {
    if (!random) {
        Logger().Error("AnimatorRandomizer: BrantelRandom not assigned! Returning 0 (default);");
        return 0;
    }
    return random->Range(0, _options);
}

// Machine entry has no weight test, while state entry ignores a layer that weighs nothing.
void AnimatorRandomizer::OnMachineEnter(Animator& animator, int /*layer*/) {
    if (_mode == ParameterSetMode::OnStateMachineEnter) SetParameter(animator);
}

void AnimatorRandomizer::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int layer) {
    if (_mode == ParameterSetMode::OnStateEnter && IsLayerActive(animator, layer)) SetParameter(animator);
}

}  // namespace Brantel::Vovezur
