/*
 * Lists the enumerators of UiClickButtonType for DESCRIBE_ENUM, in the order in which the enum
 * declares them.
 */
#include "core/events/ui_click_button_type.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(UiClickButtonType, None, Close, Accept, Purchase, Settings, Reject, Place, Inspect, Rescan, CharacterSwap,
              Open, Claim, Backgrounds, ARToggledOn, ARToggledOff);

}  // namespace Brantel::Vovezur
