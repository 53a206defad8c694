#include <memory>

#include "platform/base/describe.h"
#include "platform/canvas/rect_transform.h"
#include "ui/navigation/transitions/native_black_screen.h"
#include "ui/navigation/transitions/transition.h"
#include "ui/widgets/animation/animation_targets.h"
#include "ui/widgets/animation/propagators.h"

namespace Brantel::Vovezur {

namespace {

/// Switches the panels on or off while the screen is black. It cannot be stopped: it keeps itself alive, since nobody
/// else would take the black away.
class BlackScreenTransition : public Transition, public std::enable_shared_from_this<BlackScreenTransition> {
public:
    BlackScreenTransition(bool shows, float sprayTime, float alphaTime)
        : _shows(shows), _sprayTime(sprayTime), _alphaTime(alphaTime) {}

private:
    void DoTransition(AnimationTargets& targets) override {
        // Before the shared scene is up there is no black screen to wait for; the navigation would never finish.
        if (!NativeBlackScreen::Instance()) return NotifyOnDone();
        _targets = &targets;
        if (_shows) SetAlpha(0);
        NativeBlackScreen::Instance()->Show(_sprayTime, _alphaTime, [self = shared_from_this()] { self->OnBlack(); });
    }

    void OnBlack() {
        SetAlpha(_shows ? 1 : 0);
        NativeBlackScreen::Instance()->Hide([self = shared_from_this()] { self->NotifyOnDone(); });
    }

    void SetAlpha(float alpha) {
        if (!_targets) return;
        for (const Ref<RectTransform>& panel : _targets->AllTargets()) {
            // A panel without a propagator has no alpha to set; following it would throw while the screen is black.
            if (const Ref<AlphaPropagator> propagator = panel->GetComponent<AlphaPropagator>())
                propagator->SetAlpha(alpha);
        }
    }

    bool _shows;
    float _sprayTime;
    float _alphaTime;
    Ref<AnimationTargets> _targets;
};

/// Shows the panels while the screen is black.
class BlackScreenShowTransition final : public BlackScreenTransition {
public:
    BlackScreenShowTransition(float sprayTime, float alphaTime) : BlackScreenTransition(true, sprayTime, alphaTime) {}
};

/// Hides the panels while the screen is black.
class BlackScreenHideTransition final : public BlackScreenTransition {
public:
    BlackScreenHideTransition(float sprayTime, float alphaTime) : BlackScreenTransition(false, sprayTime, alphaTime) {}
};

}  // namespace

/// Wipes to black and back.
class BlackScreenTransitionConfig final : public TransitionConfig {
public:
    Shared<Transition> GetShowTransition() const override {
        return MakeShared<BlackScreenShowTransition>(_sprayTime, _alphaTime);
    }
    Shared<Transition> GetHideTransition() const override {
        return MakeShared<BlackScreenHideTransition>(_sprayTime, _alphaTime);
    }

private:
    DESCRIBED(BlackScreenTransitionConfig);

    float _sprayTime = 0.5f;
    float _alphaTime = 0.25f;
};

DESCRIBE(BlackScreenTransitionConfig) {
    FIELD(_sprayTime);
    FIELD(_alphaTime);
}

}  // namespace Brantel::Vovezur
