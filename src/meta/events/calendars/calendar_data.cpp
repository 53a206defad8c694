/*
 * Binds the calendar structs and enums to their JSON names and limits, so that game data can be
 * read into them and checked. Two small lookups work on the result: a start in the player's own
 * time, and a calendar by its id. CalendarManager builds the player's instances from this data.
 */
#include "meta/events/calendars/calendar_data.h"

#include "core/gamedata/game_data_section.h"
#include "core/requirements/requirements_collection.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(CalendarType, Static, Rolling);
DESCRIBE_ENUM(CalendarClaimBehaviour, FreeClaim, StreakClaim);
DESCRIBE_ENUM(CalendarRewardStatus, Locked, Unclaimed, Claimed);

DESCRIBE(CalendarRewardDayData) {
    FIELD(Day, "day");
    FIELD(Rewards, "rewards");
    FIELD(IsSpecial, "isSpecial");
}

DESCRIBE(MegaReward) {
    // At least 1, so the data cannot describe a mega reward that needs no claimed day.
    FIELD(TotalClaimsToUnlock, "totalClaimsToUnlock", MinimumValueAttribute(1));
    FIELD(ExpirationUnlock, "expirationUnlock");
    FIELD(MainRewardPool, "mainRewardPool", ArrayMinItemsAttribute(1));
    FIELD(FallbackReward, "fallbackReward", kRequired);
}

DESCRIBE(CalendarUI) {
    FIELD(AccesPointIcon, "accesPointIcon");
    FIELD(HeaderImage, "headerImage");
    FIELD(HeaderTitleKey, "headerTitleKey");
    FIELD(SubtitleKey, "subtitleKey");
    FIELD(MegaRewardKey, "megaRewardKey");
    FIELD(DailyGiftTitleKey, "dailyGiftTitleKey");
    FIELD(ColorSchemaId, "colorSchema");
}

DESCRIBE(CalendarData) {
    FIELD(ID, "id", kRequired, kForceSerialize);
    FIELD(Enabled, "enabled", kForceSerialize);
    FIELD(StartTime, "startTime", kRequired, kForceSerialize);
    FIELD(DurationDays, "durationDays", kRequired, kForceSerialize, MinimumValueAttribute(1));
    FIELD(SunsetPeriodInSeconds, "sunsetPeriodInSeconds");
    // A rolling calendar has to name its cut-off. The default is the minimum date, and
    // GetCalendarStartTime takes the earlier of the cut-off and today's candidate, so the default
    // would win every time.
    FIELD(CutoffDate, "cutoffDate", kForceSerialize, RequiredIfAttribute("Type", CalendarType::Rolling));
    FIELD(Type, "type", kEnumAsString, kRequired, kForceSerialize);
    FIELD(ClaimBehaviour, "claimBehaviour", kEnumAsString, kForceSerialize);
    FIELD(AdsClaimCap, "adsClaimCap", kForceSerialize);
    FIELD(ShowRealDate, "showRealDate");
    FIELD(VisibilityRequirement, "visibilityRequirement");
    FIELD(LootTableId, "lootTableId");
    FIELD(RewardDays, "rewardDays");
    FIELD(MegaReward, "megaReward");
    FIELD(UIData, "ui");
    FIELD(PastRewardClaimCost, "pastRewardClaimCost", kRequired, kForceSerialize);
    FIELD(PastRewardAdsCost, "pastRewardAdsCost", kRequired, kForceSerialize);
}

DESCRIBE(CalendarDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(Calendars, "calendars");
}

const GameDataSection<CalendarDataCollection> kCalendarsSection;

// A start that is not marked as local, an unspecified one included, is read as UTC and then
// converted: for a player at UTC+2, 09:00 becomes 11:00.
DateTime CalendarData::LocalStartTime() const {
    if (StartTime.Kind() == DateTimeKind::Local) return StartTime;
    return StartTime.WithKind(DateTimeKind::Utc).ToLocalTime();
}

Shared<CalendarData> CalendarDataCollection::GetById(std::string_view calendarId) const {
    for (const Shared<CalendarData>& calendar : Calendars) {
        // Null entries are passed over. Of two ids that differ only in case, the one listed later
        // can't be reached.
        if (calendar && Strings::EqualsIgnoreCase(calendar->ID, calendarId)) return calendar;
    }
    return nullptr;
}

}  // namespace Brantel::Vovezur
