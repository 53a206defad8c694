/*
 * Hands the group's two fields and their setters to the describe macros.
 */
#include "platform/canvas/canvas_group.h"

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(CanvasGroup) {
    FIELD(_alpha);
    FIELD(_takesHits);
    METHOD(SetAlpha);
    METHOD(SetTakesHits);
}

}  // namespace Brantel
