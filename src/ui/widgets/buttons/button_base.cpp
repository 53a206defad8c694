/*
 * Turns the base class's press changes and accepted clicks into events, sound and tracking, and
 * lets content attach "onClick" to the button found within an object.
 */
#include "ui/widgets/buttons/button_base.h"

#include "platform/base/describe.h"
#include "platform/scene/object_recipe.h"
#include "ui/navigation/interaction_blocker.h"
#include "ui/widgets/buttons/click_feedback.h"

namespace Brantel::Vovezur {
namespace {

void ExpandOnClick(const ContentNode& calls, ObjectRecipe& object) {
    ObjectRecipe* button = object.FindWith("ButtonBase");
    if (button == nullptr) calls.Fail("there is no button here; extend kit/button, or use \"onTap\"");
    button->SetField("ButtonBase", "onClick", calls);
}

const TemplateShorthand kOnClick("onClick", &ExpandOnClick);

}  // namespace

DESCRIBE(ButtonBase) {
    FIELD(OnClick);
    FIELD(OnPressedStarted);
    FIELD(OnPressedEnded);
    FIELD(ClickSoundId);
    FIELD(_isDisabled);
    FIELD(_clickEventType);
    METHOD(SetIsDisabled);
}

void ButtonBase::PlaySound() {
    ClickFeedback::PlaySound(ClickSoundId);
}

void ButtonBase::Clicked() {
    // A refused click makes no sound and is not tracked, yet it has already used up the shared
    // click delay, which Clickable starts before this call.
    if (_isDisabled || InteractionBlocker::IsBlocking()) return;
    PlaySound();
    ClickFeedback::Track(_clickEventType);
    OnClick();
}

void ButtonBase::SetPressed(bool pressed) {
    // The state changes before the events, so listeners that ask IsPressed get the new answer.
    Clickable::SetPressed(pressed);
    (pressed ? OnPressedStarted : OnPressedEnded)();
}

}  // namespace Brantel::Vovezur
