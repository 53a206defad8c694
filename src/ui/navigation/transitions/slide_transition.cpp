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
class SlideTransition final : public TweenedTransition {
public:
    SlideTransition(float seconds, std::optional<Vector2> from, Vector2 to) : _time(seconds), _from(from), _to(to) {}

private:
    bool AddTweens(AnimationTargets& targets, const TweenSequence& sequence) override {
        bool hasPanel = false;
        for (const Ref<RectTransform>& panel : targets.AllTargets()) {
            const auto mover = panel ? panel->GetComponent<NormalizedPositionPropagator>() : nullptr;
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
        return MakeShared<SlideTransition>(_time, OffsetOf(_slideDirection), Vector2(0));
    }
    Shared<Transition> GetHideTransition() const override {
        return MakeShared<SlideTransition>(_time, std::nullopt, OffsetOf(_slideDirection));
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
