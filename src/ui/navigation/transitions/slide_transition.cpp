#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/canvas/rect_transform.h"
#include "ui/navigation/transitions/tweened_transition.h"
#include "ui/ui_log.h"
#include "ui/widgets/animation/animation_targets.h"
#include "ui/widgets/animation/propagators.h"

namespace Brantel::Vovezur {

enum class SlideDirection { Left, Right, Up, Down };

DESCRIBE_ENUM(SlideDirection, Left, Right, Up, Down);

namespace {

/// In canvas sizes.
Vector2 OffsetOf(SlideDirection direction) {
    switch (direction) {
        case SlideDirection::Left:
            return {-1, 0};
        case SlideDirection::Right:
            return {1, 0};
        case SlideDirection::Up:
            return {0, 1};
        case SlideDirection::Down:
            return {0, -1};
    }
    UiLog().Warning("SlideTransition did not get a direction, using left as a fallback.");
    return OffsetOf(SlideDirection::Left);
}

/// Moves every panel from `from`, or else from where it is, to `to`.
class SlideTransition : public TweenedTransition {
public:
    SlideTransition(float seconds, std::optional<Vector2> from, Vector2 to) : _time(seconds), _from(from), _to(to) {}

private:
    bool AddTweens(AnimationTargets& targets, const TweenSequence& sequence) override {
        bool hasPanel = false;
        for (const Ref<RectTransform>& panel : targets.AllTargets()) {
            const auto mover = panel ? panel->GetComponent<NormalizedPositionPropagator>() : nullptr;
            // A panel that content gave no position propagator would throw here and leave the others unmoved.
            if (!mover) continue;
            hasPanel = true;
            const auto place = [mover](Vector2 position) {
                mover->XPositionNormalized = position.x;
                mover->YPositionNormalized = position.y;
                // At once, or the panel would show at rest for a frame.
                mover->Sync();
            };
            const Vector2 from = _from.value_or(Vector2(mover->XPositionNormalized, mover->YPositionNormalized));
            place(from);
            sequence.Insert(0, Tweens::Value(mover, from, _to, _time, place));
        }
        return hasPanel;
    }

    float _time;
    std::optional<Vector2> _from;
    Vector2 _to;
};

/// In from the direction's side.
class SlideShowTransition final : public SlideTransition {
public:
    SlideShowTransition(float seconds, SlideDirection direction)
        : SlideTransition(seconds, OffsetOf(direction), Vector2(0)) {}
};

/// Out to the direction's side, from wherever the panels are.
class SlideHideTransition final : public SlideTransition {
public:
    SlideHideTransition(float seconds, SlideDirection direction)
        : SlideTransition(seconds, std::nullopt, OffsetOf(direction)) {}
};

}  // namespace

/// The base of transitions that have one length.
class ScriptedTransitionConfig : public TransitionConfig {
protected:
    DESCRIBED(ScriptedTransitionConfig);

    float _time = 0;
};

/// Slides the panels in from one side, and out to the same side.
class SlideTransitionConfig final : public ScriptedTransitionConfig {
public:
    Shared<Transition> GetShowTransition() const override {
        return MakeShared<SlideShowTransition>(_time, _slideDirection);
    }
    Shared<Transition> GetHideTransition() const override {
        return MakeShared<SlideHideTransition>(_time, _slideDirection);
    }

private:
    DESCRIBED(SlideTransitionConfig);

    SlideDirection _slideDirection = SlideDirection::Left;
};

DESCRIBE(ScriptedTransitionConfig) {
    FIELD(_time);
}

DESCRIBE(SlideTransitionConfig) {
    FIELD(_slideDirection);
}

}  // namespace Brantel::Vovezur
