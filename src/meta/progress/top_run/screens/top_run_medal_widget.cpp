/*
 * Shows a medal's sprite and turns the whole object on or off with it, so a null sprite leaves
 * nothing to tap.
 */
#include "meta/progress/top_run/screens/top_run_medal_widget.h"

#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"

namespace Brantel::Vovezur {

DESCRIBE(TopRunMedalWidget) {
    FIELD(_medalImage);
    METHOD(Click);
}

void TopRunMedalWidget::SetMedalSprite(Shared<Sprite> sprite) {
    GetObject().SetActive(static_cast<bool>(sprite));
    if (sprite) _medalImage->SetSprite(std::move(sprite));
}

}  // namespace Brantel::Vovezur
