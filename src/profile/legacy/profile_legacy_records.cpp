/*
 * Maps the two outermost records, the player's state and the file around it, to their stored keys.
 * The nested sections are described next to their own types. Spelling and capitals vary from key
 * to key and have to stay as they are, because stored profiles contain them.
 */
#include "profile/legacy/profile_legacy_records.h"

#include "platform/base/clock.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

// The date starts as the current time, so a state stored without one counts as created at the
// moment it is read. A stored date replaces it.
ProfileLegacyState::ProfileLegacyState() : CreationDate(Clock::UtcNow()) {}

DESCRIBE(ProfileLegacyState) {
    FIELD(Hash, "Hash");
    FIELD(Wallet, "wallet");
    FIELD(CurrencyAllowedInRun, "currencyAllowedInRun");
    FIELD(LootBoxesOpened, "lootBoxesOpened");
    FIELD(OwnedOnlyBuyOnceProducts, "ownedOnlyBuyOnceProducts");
    FIELD(TotalRuns, "totalRuns");
    FIELD(TotalIAPs, "totalIAPs");
    FIELD(TotalTimeInRuns, "totalTimeInRuns");
    FIELD(Highscore, "highscore");
    FIELD(IsFirstWelcome, "IsFirstWelcome");
    FIELD(ProfileID, "profileID");
    FIELD(CreationDate, "creationDate");
    FIELD(Device, "device");
    FIELD(FTUEPopupsSeen, "ftuePopupsSeen");
    FIELD(UpdateViewLastSeen, "updateViewLastSeen");
    FIELD(FriendRuns, "friendRuns");
    // From here on the sections are stored under keys that often differ from the members, such as
    // "boardState" here and "freeStuff" for the free content. Matching them by member name would
    // leave those sections at their defaults.
    FIELD(BoardInventoryInfo, "boardState");
    FIELD(CharactersInventoryInfo, "characterState");
    FIELD(MissionsInfo, "missionState");
    FIELD(AchievementInfo, "achievementsState");
    FIELD(TopRunInfo, "topRunState");
    FIELD(SeasonHuntInfo, "seasonHuntState");
    FIELD(WordHuntInfo, "wordHuntState");
    FIELD(CharacterHuntInfo, "characterHuntState");
    FIELD(TutorialInfo, "tutorialState");
    FIELD(BreadcrumbsNotificationsInfo, "notificationsState");
    FIELD(RateAppInfo, "rateVovezurSkelversState");
    FIELD(AdPlacementInfo, "adPlacementState");
    FIELD(RewardedPopupInfo, "rewardedPopupsState");
    FIELD(FreeContentInfo, "freeStuff");
    FIELD(UpgradesInfo, "upgradeState");
    FIELD(ReviveInfo, "reviveState");
}

DESCRIBE(ProfileLegacy) {
    // The state sits one level down, under "Profile". The cloud's text has no such wrapper and is
    // read as a state directly.
    FIELD(LegacyProfile, "Profile");
    FIELD(Region, "Region");
    FIELD(MusicEnabled, "MusicEnabled");
    FIELD(SoundEffectsEnabled, "SoundEffectsEnabled");
    FIELD(RemindersEnabled, "RemindersEnabled");
    FIELD(TopRunFriendsVisible, "TopRunFriendsVisible");
    FIELD(DidShowRestoreProgressOverlay, "DidShowRestoreProgressOverlay");
    FIELD(SelectedCityID, "SelectedCityID");
    FIELD(NewFeaturedCityPopupShownForID, "NewFeaturedCityPopupShownForID");
    FIELD(SavedRemoteHash, "SavedRemoteHash");
}

}  // namespace Brantel::Vovezur
