/*
 * Describes the visuals of one state, whose root is required while its button and toggle may be
 * absent.
 */
#include "ui/widgets/buttons/multi_state_button.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(MultiButtonVisuals) {
    FIELD(RootVisuals);
    FIELD(Button, OptionalReference());
    FIELD(Toggle, OptionalReference());
}

}  // namespace Brantel::Vovezur
