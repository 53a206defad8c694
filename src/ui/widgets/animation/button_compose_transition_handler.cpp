#include "ui/widgets/animation/button_compose_transition_handler.h"

#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/sprite.h"
#include "ui/widgets/animation/animation_targets.h"
#include "ui/widgets/tweens/property_tweens.h"

namespace Brantel::Vovezur {

DESCRIBE(ButtonActiveSpriteCrossFadeTransitionHandler) {
    FIELD(_enabledSprite);
    FIELD(_disabledSprite);
    FIELD(_duration);
    AFTER_LOAD(DefaultEnabledSprite);
}

DESCRIBE(ButtonComposeTransitionHandler) {
    FIELD(_transitions);
}

Shared<SimpleTween> ButtonActiveSpriteCrossFadeTransitionHandler::MakeTween(ButtonTransition transition) const {
    switch (transition) {
        case ButtonTransition::Activated:
            return MakeShared<SpriteCrossfadeTween>(_enabledSprite, _duration);
        case ButtonTransition::Disabled:
            return MakeShared<SpriteCrossfadeTween>(_disabledSprite, _duration);
        default:
            return nullptr;
    }
}

// A handler that content gives only its disabled sprite takes its image's own sprite as the enabled one: without it,
// re-enabling the button would cross-fade to no sprite at all and leave the button blank.
void ButtonActiveSpriteCrossFadeTransitionHandler::DefaultEnabledSprite() {
    if (_enabledSprite || !_animationTargets || _animationTargets->AllImages().empty()) return;
    _enabledSprite = _animationTargets->AllImages().front()->GetSprite();
}

Shared<TweenHandler> ButtonComposeTransitionHandler::GetTransition(ButtonTransition transition) const {
    const auto composed = MakeShared<TweenHandler>();
    for (const Ref<ButtonTransitionHandler>& part : _transitions) {
        if (const Shared<TweenHandler> answer = part->GetTransition(transition))
            composed->AddTweens(answer->GetTweens());
    }
    return composed;
}

}  // namespace Brantel::Vovezur
