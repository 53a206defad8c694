/*
 * Binds the notification settings to their JSON names and answers lookups by kind. The
 * configurations are read as a plain list, which the first lookup folds into a map kept inside the
 * object. Priority and enabled state are both found through that map, and a missing entry becomes
 * 0 or false there, so their callers need no null check.
 */
#include "messaging/notifications/notifications_data.h"

#include "core/gamedata/game_data_section.h"
#include "json/field_flag_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(LocalNotificationKind, DailyEvent, WordHunt, TopRun, Inactivity, Promotion, DailyVideo, FreeDailyGift,
              FlashDeals, FreeEventCoins, SeasonHuntStart, TokensLeft, CalendarRewards, CalendarMegaRewards,
              NewCalendar, SpendEventCurrency, CollectEventCurrency, ChallengeEnd, ChallengeStart, ChallengeLive);

DESCRIBE(NotificationConfiguration) {
    FIELD(Kind, "kind", kRequired, kEnumAsString, kForceSerialize);
    FIELD(Priority, "priority", kRequired, kForceSerialize);
    FIELD(Enabled, "enabled");
}

DESCRIBE(NotificationsData) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(WordHuntReminderTime, "wordHuntReminderTime", kRequired);
    FIELD(DailyVideoReminderTime, "dailyVideoReminderTime", kRequired);
    FIELD(TopRunReminderHours, "topRunReminderHours", kRequired, kForceSerialize);
    FIELD(InactivityReminderDays, "inactivityReminderDays", kRequired, kForceSerialize);
    FIELD(SeasonHuntStartReminderTime, "seasonHuntStartReminderTime", kRequired);
    FIELD(SeasonHuntEndReminderHours, "seasonHuntEndReminderHours", kRequired, kForceSerialize);
    FIELD(EarliestReminderTime, "earliestReminderTime", kRequired);
    FIELD(LatestReminderTime, "latestReminderTime", kRequired);
    FIELD(DailyEventOffsetHours, "dailyEventOffsetHours", kRequired, kForceSerialize);
    FIELD(PromotionLastCallOffsetHours, "promotionLastCallOffsetHours");
    FIELD(MePriorities, "mePriorities", kEnumAsString);
    FIELD(NumDaysLookahead, "numDaysLookahead");
    FIELD(MaxDailyNotifications, "maxDailyNotifications");
    // The JSON name has no "Token" in it, unlike the member. Changing the string to match would
    // leave content written with this name unread, and the field would keep its default 0.
    FIELD(SeasonHuntTokenNotificationThreshold, "seasonHuntNotificationThreshold");
    FIELD(SeasonEndWarningHours, "seasonEndWarningHours");
    FIELD(NumCollectECToSchedule, "numCollectECToSchedule");
    FIELD(MinutesBetweenNotifications, "minutesBetweenNotifications");
    FIELD(SpendEventCoinsLatestWarningHours, "spendEventCoinsLatestWarningHours");
    FIELD(ClaimMegaRewardWarningHours, "claimMegaRewardWarningHours");
    FIELD(Configs, "configurations", kRequired);
}

namespace {

const GameDataSection<NotificationsData> kSection;

}  // namespace

void NotificationsData::BuildConfigMapping() const {
    std::map<LocalNotificationKind, NotificationConfiguration> mapping;
    // Assignment through the index replaces an earlier entry, where an insert would keep it:
    // TopRun with priority 2 followed by TopRun with priority 5 leaves 5.
    for (const NotificationConfiguration& entry : Configs)
        mapping[entry.Kind] = entry;
    // The new map replaces the old one whole, so references and pointers obtained earlier from
    // ConfigMapping or FindConfiguration must not be used after this.
    _configMapping = std::move(mapping);
}

const std::map<LocalNotificationKind, NotificationConfiguration>& NotificationsData::ConfigMapping() const {
    // The optional tells a map not built yet from one built out of an empty list, so an empty list
    // is not mapped again on each lookup.
    if (!_configMapping) BuildConfigMapping();
    return *_configMapping;
}

const NotificationConfiguration* NotificationsData::FindConfiguration(LocalNotificationKind kind) const {
    const auto& mapping = ConfigMapping();
    const auto found = mapping.find(kind);
    return found == mapping.end() ? nullptr : &found->second;
}

// An entry may itself carry priority 0, so the result does not tell whether the kind is
// configured.
int NotificationsData::GetPriority(LocalNotificationKind kind) const {
    const NotificationConfiguration* configuration = FindConfiguration(kind);
    return configuration ? configuration->Priority : 0;
}

bool NotificationsData::GetEnabled(LocalNotificationKind kind) const {
    const NotificationConfiguration* configuration = FindConfiguration(kind);
    return configuration && configuration->Enabled;
}

}  // namespace Brantel::Vovezur
