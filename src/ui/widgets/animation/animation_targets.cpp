#include "ui/widgets/animation/animation_targets.h"

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "ui/widgets/animation/propagators.h"

namespace Brantel::Vovezur {

DESCRIBE(AnimationTargets) {
    FIELD(_defaultPanel, OptionalReference());
    FIELD(_allTargets);
    FIELD(_allImages);
    FIELD(_alphaPropagator, OptionalReference());
}

DESCRIBE(AnimationTargetEvents) {
    METHOD(FireAnimateInDoneEvent);
    METHOD(FireAnimateOutDoneEvent);
}

// Its own rectangle when content names no panel: a scale tween asked to animate a missing panel would throw, and the
// button or view that it belongs to would lose every transition.
Ref<RectTransform> AnimationTargets::DefaultTarget() const {
    return _defaultPanel ? _defaultPanel : Ref<RectTransform>(&GetRectTransform());
}

void AnimationTargets::ResetAnimationTargets() {
    for (const Ref<RectTransform>& target : _allTargets) {
        if (!target) continue;
        target->GetObject().SetActive(true);
        target->ResetLocalPose();
        target->SetRotation(Math::kNoRotation);
    }
}

void AnimatorAndEventPair::TryUpdateTriggerHash(std::string_view trigger) {
    if (Animator->FindParameter(trigger) != nullptr) {
        _trigger = trigger;
        return;
    }
    AppLegacyLoggers::Instance().UI.WarningFormat(
        "AnimatorTransition was unable to match the parsed in trigger {0} to a parameter in the related animator. Will "
        "transition instant as fallback.",
        trigger);
}

void AnimatorAndEventPair::SetTriggerInAnimator() const {
    Animator->SetTrigger(_trigger);
}

}  // namespace Brantel::Vovezur
