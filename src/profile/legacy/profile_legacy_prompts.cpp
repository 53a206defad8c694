/*
 * Ties the old records of notifications, rating, ads, rewarded popups and revives to their stored
 * keys. Member and key need not match, and it is the key that must stay as it is for old profiles
 * to be read.
 */
#include "profile/legacy/profile_legacy_prompts.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(ProfileLegacyBreadcrumbNotification) {
    FIELD(Path, "path");
    FIELD(Type, "type");
    // The key differs from the member: what was stored as the start time is used as the creation
    // time.
    FIELD(CreationTime, "startTime");
    FIELD(Expiration, "expiration");
    FIELD(SeenPath, "seenPath");
    FIELD(CanBeSeen, "canBeSeen");
}

DESCRIBE(ProfileLegacyBreadcrumbNotifications) {
    FIELD(CurrentNotifications, "currentNotifications");
}

DESCRIBE(ProfileLegacyRateApp) {
    FIELD(AskAfterRunNumber, "askAfterRunNumber");
    FIELD(HasRated, "hasRated");
    FIELD(NeverAskForRating, "neverAskForRating");
}

DESCRIBE(ProfileLegacyAdPlacement) {
    FIELD(DailyCountDate, "dailyCountDate");
    FIELD(DailyCount, "dailyCount");
}

// These keys begin with a capital letter, unlike those of the other records here. They must keep
// that spelling to match the stored text.
DESCRIBE(ProfileLegacyRewardedPopup) {
    FIELD(IsSystemActive, "IsSystemActive");
    FIELD(PopupsShownLifetime, "PopupsShownLifetime");
    FIELD(PopupsShownToday, "PopupsShownToday");
    FIELD(TotalPopupsShownToday, "TotalPopupsShownToday");
    FIELD(LastCapReset, "LastCapReset");
    FIELD(LastTimeShown, "LastTimeShown");
    FIELD(LastTimeOfflineEarningsGiven, "LastTimeOfflineEarningsGiven");
}

DESCRIBE(ProfileLegacyRevive) {
    FIELD(RunsWithoutReviving, "runsWithoutReviving");
    FIELD(NumberOfIgnoredReviveBonuses, "numberOfIgnoredReviveBonuses");
}

}  // namespace Brantel::Vovezur
