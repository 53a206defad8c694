#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/animator_types.h"
#include "platform/base/event.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class Animator;
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AlphaPropagator;

/// Lists what tweens and view transitions may animate on a panel.
class AnimationTargets : public UiComponent {
public:
    /// What scale tweens animate: the component's own rectangle unless content names another.
    Ref<RectTransform> DefaultTarget() const;
    /// What a view transition moves. Each must rest in the centre of its parent.
    const std::vector<Ref<RectTransform>>& AllTargets() const { return _allTargets; }
    /// For colour tweens. A sprite cross-fade ends on the first and fades through the second.
    const std::vector<Ref<Image>>& AllImages() const { return _allImages; }
    /// May be null.
    Ref<AlphaPropagator> GetAlphaPropagator() const { return _alphaPropagator; }

    /// Activates all targets, at position zero, unturned and unscaled.
    void ResetAnimationTargets();

private:
    DESCRIBED(AnimationTargets);

    Ref<RectTransform> _defaultPanel;
    std::vector<Ref<RectTransform>> _allTargets;
    std::vector<Ref<Image>> _allImages;
    Ref<AlphaPropagator> _alphaPropagator;
};

/// Lets the events at the end of a view's clips report to its transition.
class AnimationTargetEvents : public UiComponent {
public:
    void FireAnimateInDoneEvent() { OnAnimateInDone(); }
    void FireAnimateOutDoneEvent() { OnAnimateOutDone(); }

    Event<> OnAnimateInDone;
    Event<> OnAnimateOutDone;
};

/// An animator, the trigger that starts its part of a transition, and the events that tell when that is over.
class AnimatorAndEventPair {
public:
    AnimatorAndEventPair(Ref<Brantel::Animator> animator, Ref<AnimationTargetEvents> events,
                         std::string_view fallbackTrigger)
        : Animator(animator), Events(events), _trigger(fallbackTrigger) {}

    /// Keeps the fallback, with a warning, when the controller has no such parameter.
    void TryUpdateTriggerHash(std::string_view trigger);
    void SetTriggerInAnimator() const;

    Ref<Brantel::Animator> Animator;
    Ref<AnimationTargetEvents> Events;
    /// What the transition has added to `Events`.
    Listener<> OnDoneDelegate;

private:
    AnimatorId _trigger;
};

}  // namespace Brantel::Vovezur
