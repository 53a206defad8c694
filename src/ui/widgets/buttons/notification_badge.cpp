/*
 * Registers the badge interface, which has no fields to describe.
 */
#include "ui/widgets/buttons/notification_badge.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(NotificationBadge) {}

}  // namespace Brantel::Vovezur
