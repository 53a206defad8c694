#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "messaging/notifications/in_game_notification.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// The live badge notifications, kept with the profile. Order matters: lookups and badges take the first match.
/// Adding and bulk removal do not save by themselves; the manager saves once a pass.
class InGameNotificationsModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "inGameNotifications";
    static constexpr std::string_view FilePath = "ingame_notifications.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    void AddNotification(const Shared<InGameNotificationInstance>& notification);
    /// Returns whether any went.
    bool RemoveAll(const std::function<bool(const Shared<InGameNotificationInstance>&)>& predicate);
    /// The exact path and type; saves when one went.
    bool Remove(std::string_view id, UINotificationType type);
    /// The first with exactly this path (letter case counts) and type.
    Shared<InGameNotificationInstance> GetById(std::string_view id, UINotificationType type) const;
    /// A full seen mark at its own path; saves when it changed.
    bool MarkAsSeen(InGameNotificationInstance& notification);

    std::vector<Shared<InGameNotificationInstance>> CurrentNotifications;
};

}  // namespace Brantel::Vovezur
