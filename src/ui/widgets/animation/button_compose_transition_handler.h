#pragma once

#include <vector>

#include "platform/base/shared.h"
#include "ui/widgets/animation/button_transition_handlers.h"

namespace Brantel {

class Sprite;

}  // namespace Brantel

namespace Brantel::Vovezur {

class SimpleTween;
class TweenHandler;

/// Swaps the sprite while the button is disabled. The enabled sprite defaults to the one that the button starts with.
class ButtonActiveSpriteCrossFadeTransitionHandler final : public ButtonPropertyTransitionHandler {
public:
    /// The face that the button takes again once it is enabled: for a button whose face its data chooses.
    void SetEnabledSprite(Shared<Sprite> sprite) { _enabledSprite = std::move(sprite); }

private:
    DESCRIBED(ButtonActiveSpriteCrossFadeTransitionHandler);

    Shared<SimpleTween> MakeTween(ButtonTransition transition) const override;
    void DefaultEnabledSprite();

    Shared<Sprite> _enabledSprite;
    Shared<Sprite> _disabledSprite;
    float _duration = 0.2f;
};

/// Plays the tweens of several handlers together. Its answer may be empty, but is never null.
class ButtonComposeTransitionHandler final : public ButtonTransitionHandler {
public:
    Shared<TweenHandler> GetTransition(ButtonTransition transition) const override;

private:
    DESCRIBED(ButtonComposeTransitionHandler);

    std::vector<Ref<ButtonTransitionHandler>> _transitions;
};

}  // namespace Brantel::Vovezur
