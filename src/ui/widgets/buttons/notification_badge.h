#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// A badge that a feature draws on the kit's buttons and tabs, such as the in-game notifications' breadcrumb node.
/// The kit only hides it while the player looks at what it points to, and clears it once they have seen that.
class NotificationBadge : public Component {
public:
    /// A disabled badge hides, and keeps what it found for when it is shown again.
    virtual void SetEnabled(bool enable) = 0;
    /// Marks seen what the badge shows now.
    virtual void ClearNotification() = 0;
};

}  // namespace Brantel::Vovezur
