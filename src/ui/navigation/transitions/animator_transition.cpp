/*
 * Runs a slice's transition by setting a trigger on the animator of each panel and crossing panels
 * off as their done events arrive. The config makes a new transition for each show or hide, with
 * the trigger name, the fallback and the event for that direction. Initialize has to run before
 * the start, since it collects the panels and subscribes to their events. The transition is done
 * once the list of panels is empty.
 */
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/rect_transform.h"
#include "ui/navigation/transitions/transition.h"
#include "ui/ui_log.h"
#include "ui/widgets/animation/animation_targets.h"

namespace Brantel::Vovezur {

namespace {

constexpr std::string_view InstantInTriggerName = "InstantInTrigger";
constexpr std::string_view InstantOutTriggerName = "InstantOutTrigger";

/// Fires a trigger on every panel's animator, and is done when each has reported the end of its clip.
class AnimatorTransition : public Transition {
public:
    using DoneEvent = Event<> AnimationTargetEvents::*;

    AnimatorTransition(std::string trigger, std::string_view fallbackTrigger, DoneEvent doneEvent)
        : _trigger(std::move(trigger)), _fallbackTrigger(fallbackTrigger), _doneEvent(doneEvent) {}

    void Initialize(Ref<AnimationTargets> targets) override {
        Transition::Initialize(targets);
        // The list then stays empty, and there is nothing to wait for.
        if (!targets) return;
        for (const Ref<RectTransform>& panel : targets->AllTargets()) {
            AddPanel(*panel);
        }
    }

private:
    void DoTransition(AnimationTargets& /*targets*/) override {
        // With no usable panel no done event would come, and the navigation waiting for it would never finish.
        if (_animators.empty()) return NotifyOnDone();
        for (const AnimatorAndEventPair& pair : _animators) {
            pair.SetTriggerInAnimator();
        }
    }

    void AddPanel(const RectTransform& panel) {
        const Ref<Animator> animator = panel.GetComponent<Animator>();
        const Ref<AnimationTargetEvents> events = panel.GetComponent<AnimationTargetEvents>();
        // A panel without an animator or without events is left out of the list, so the transition
        // does not wait for it.
        if (!animator) {
            return UiLog().Warning(
                "Unable to find Animatior component, panels using animations for transitioning should have an Animator "
                "component! No animation will be played.");
        }
        if (!events) {
            return UiLog().Warning(
                "Unable to find PanelAnimationEvents, panels using animations for transitioning should have a "
                "PanelAnimationEvents component!  No animation will be played.");
        }
        // OnPanelDone switches the animator off at the end of a clip, so it has to be switched on
        // again here.
        animator->SetEnabled(true);
        // The reference holds only until the next panel is added, as the vector may then move its
        // elements.
        AnimatorAndEventPair& pair = _animators.emplace_back(animator, events, _fallbackTrigger);
        pair.TryUpdateTriggerHash(_trigger);
        // Kept in the pair so that the same delegate can be removed later. It captures the
        // animator, not the pair, because pairs move when others are erased.
        pair.OnDoneDelegate = {this, [this, animator] { OnPanelDone(animator); }};
        ((*events).*_doneEvent).Add(pair.OnDoneDelegate);
    }

    void OnPanelDone(Ref<Animator> animator) {
        const auto pair = std::ranges::find(_animators, animator, &AnimatorAndEventPair::Animator);
        animator->SetEnabled(false);
        ((*pair->Events).*_doneEvent).Remove(pair->OnDoneDelegate);
        // Erased only after the removal above, which still needs the delegate stored in the pair.
        _animators.erase(pair);
        // With three panels, the first two reports leave entries behind and only the third
        // notifies.
        if (_animators.empty()) NotifyOnDone();
    }

    std::string _trigger;
    // A view is enough, because both subclasses pass constants that live as long as the program.
    std::string_view _fallbackTrigger;
    // A member pointer, so that one class can wait for either the in or the out event.
    DoneEvent _doneEvent;
    std::vector<AnimatorAndEventPair> _animators;
};

class AnimateInTransition final : public AnimatorTransition {
public:
    explicit AnimateInTransition(std::string trigger)
        : AnimatorTransition(std::move(trigger), InstantInTriggerName, &AnimationTargetEvents::OnAnimateInDone) {}
};

class AnimateOutTransition final : public AnimatorTransition {
public:
    explicit AnimateOutTransition(std::string trigger)
        : AnimatorTransition(std::move(trigger), InstantOutTriggerName, &AnimationTargetEvents::OnAnimateOutDone) {}
};

}  // namespace

/// The name of an animator's trigger, as an asset that transitions can share.
class AnimatorTransitionTrigger final : public ConfigAsset {
public:
    std::string Trigger;
};

/// Leaves the transition to the animators on the slice's panels.
class AnimatorTransitionConfig final : public TransitionConfig {
public:
    Shared<Transition> GetShowTransition() const override {
        // A new object each time, since a transition uses up its panel list as it runs.
        return MakeShared<AnimateInTransition>(_inTrigger->Trigger);
    }
    Shared<Transition> GetHideTransition() const override {
        return MakeShared<AnimateOutTransition>(_outTrigger->Trigger);
    }

private:
    DESCRIBED(AnimatorTransitionConfig);

    // Both start as default objects, so the getters have something to dereference before content
    // sets them.
    Shared<AnimatorTransitionTrigger> _inTrigger = MakeShared<AnimatorTransitionTrigger>();
    Shared<AnimatorTransitionTrigger> _outTrigger = MakeShared<AnimatorTransitionTrigger>();
};

DESCRIBE(AnimatorTransitionTrigger) {
    FIELD(Trigger);
}

DESCRIBE(AnimatorTransitionConfig) {
    FIELD(_inTrigger, RequiredInContent());
    FIELD(_outTrigger, RequiredInContent());
}

}  // namespace Brantel::Vovezur
