/*
 * Holds what the old profile remembered about notifications, rating requests, ads, rewarded popups
 * and revives. These are plain values without logic, which the descriptions fill and the migrator
 * reads.
 */
#pragma once

#include <string>
#include <vector>

#include "messaging/notifications/in_game_notification.h"
#include "meta/events/season_hunt/season_hunt_model.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct ProfileLegacyBreadcrumbNotification {
    std::string Path;
    UINotificationType Type = UINotificationType::None;
    DateTime CreationTime;
    DateTime Expiration;
    std::string SeenPath;
    // False unless stored otherwise, so a notification without this field is converted as one that
    // cannot be seen.
    bool CanBeSeen = false;
};

struct ProfileLegacyBreadcrumbNotifications {
    // Entries are shared pointers and may be null; the migrator skips those.
    std::vector<Shared<ProfileLegacyBreadcrumbNotification>> CurrentNotifications;
};

struct ProfileLegacyRateApp {
    // A profile without this field is converted as if the value 10 had been stored.
    int AskAfterRunNumber = 10;
    bool HasRated = false;
    bool NeverAskForRating = false;
};

struct ProfileLegacyAdPlacement {
    DateTime DailyCountDate;
    int DailyCount = 0;
};

struct ProfileLegacyRewardedPopup {
    bool IsSystemActive = false;
    OrderedMap<std::string, int> PopupsShownLifetime;
    OrderedMap<std::string, int> PopupsShownToday;
    int TotalPopupsShownToday = 0;
    DateTime LastCapReset;
    DateTime LastTimeShown;
    DateTime LastTimeOfflineEarningsGiven;
};

struct ProfileLegacyRevive {
    int RunsWithoutReviving = 0;
    int NumberOfIgnoredReviveBonuses = 0;
};

}  // namespace Brantel::Vovezur
