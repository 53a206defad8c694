#pragma once

#include <map>
#include <optional>

#include <cstdint>
#include <vector>

#include "messaging/notifications/in_game_notification.h"
#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// The kinds of device notification. The names are written in the game data.
enum class LocalNotificationKind : int32_t {
    DailyEvent = 0,
    WordHunt = 1,
    TopRun = 2,
    Inactivity = 3,
    Promotion = 4,
    DailyVideo = 5,
    FreeDailyGift = 6,
    FlashDeals = 7,
    FreeEventCoins = 8,
    SeasonHuntStart = 9,
    TokensLeft = 10,
    CalendarRewards = 11,
    CalendarMegaRewards = 12,
    NewCalendar = 13,
    SpendEventCurrency = 14,
    CollectEventCurrency = 15,
    ChallengeEnd = 16,
    ChallengeStart = 17,
    ChallengeLive = 18,
};

/// Switches one kind on, with the priority that decides when a day has more candidates than it may take.
struct NotificationConfiguration {
    LocalNotificationKind Kind = LocalNotificationKind::DailyEvent;
    int Priority = 0;
    bool Enabled = false;
};

/// The game data "notifications": when device notifications come and how many, and the order in which the
/// inventory's screens prefer badge types. A kind without a configuration is off, and an absent daily cap is 0, which
/// sends nothing. Of the times only the time of day counts, read on the device's clock.
struct NotificationsData {
    /// Each kind's configuration, the later of two entries for one kind counting; built on first use.
    const std::map<LocalNotificationKind, NotificationConfiguration>& ConfigMapping() const;
    /// Maps `Configs` afresh; whoever changes the list after the first use calls it.
    void BuildConfigMapping() const;
    /// The last configuration of the kind; null for none.
    const NotificationConfiguration* FindConfiguration(LocalNotificationKind kind) const;
    /// 0 for a kind without a configuration.
    int GetPriority(LocalNotificationKind kind) const;
    bool GetEnabled(LocalNotificationKind kind) const;

    DateTime WordHuntReminderTime;
    DateTime DailyVideoReminderTime;
    int TopRunReminderHours = 0;
    int InactivityReminderDays = 0;
    DateTime SeasonHuntStartReminderTime;
    int SeasonHuntEndReminderHours = 0;
    DateTime EarliestReminderTime;
    DateTime LatestReminderTime;
    int DailyEventOffsetHours = 0;
    int PromotionLastCallOffsetHours = 0;
    std::vector<UINotificationType> MePriorities;
    int NumDaysLookahead = 0;
    int MaxDailyNotifications = 0;
    int SeasonHuntTokenNotificationThreshold = 0;
    int SeasonEndWarningHours = 0;
    int NumCollectECToSchedule = 0;
    int MinutesBetweenNotifications = 0;
    int SpendEventCoinsLatestWarningHours = 0;
    int ClaimMegaRewardWarningHours = 0;
    std::vector<NotificationConfiguration> Configs;

private:
    mutable std::optional<std::map<LocalNotificationKind, NotificationConfiguration>> _configMapping;
};

}  // namespace Brantel::Vovezur
