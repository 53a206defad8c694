/*
 * Describes the panel's one field, its animation association name.
 */
#include "ui/navigation/slice_panel.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(SlicePanel) {
    FIELD(_panelAnimationAssociation);
}

}  // namespace Brantel::Vovezur
