#include "profile/legacy/profile_legacy_records.h"

#include "platform/base/clock.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

ProfileLegacyState::ProfileLegacyState() : CreationDate(Clock::UtcNow()) {}

DESCRIBE(ProfileLegacyWallet) {
    FIELD(CurrencyInventory, "currencies");
    FIELD(LootboxQueue, "lootboxQueue");
}

DESCRIBE(ProfileLegacyBoardsInventory) {
    FIELD(SelectedBoard, "selectedBoard");
    FIELD(OwnedBoards, "ownedBoards");
}

DESCRIBE(ProfileLegacyCharactersInventory) {
    FIELD(SelectedCharacter, "selectedCharacter");
    FIELD(OwnedCharacters, "ownedCharacters");
}

DESCRIBE(ProfileLegacyMissions) {
    FIELD(CurrentMissionSet, "currentMissionSet");
    FIELD(ActiveMissions, "activeMissions");
    FIELD(IsCurrentSetCompletedOnceWithAds, "isCurrentSetCompletedOnceWithAds");
    FIELD(CurrentCompleteWithAdsMissionSetAt, "currentCompleteWithAdsMissionSetAt");
    FIELD(CurrentSkipWithAdsMission, "currentSkipWithAdsMission");
}

DESCRIBE(ProfileLegacyAchievementState) {
    FIELD(Type, "type");
    FIELD(Progress, "progress");
    FIELD(Tier, "tier");
}

DESCRIBE(ProfileLegacyTrophyCase) {
    FIELD(TrophiesEarned, "trophiesEarned");
}

DESCRIBE(ProfileLegacyAchievements) {
    FIELD(Achievements, "achievements");
    FIELD(TrophyCase, "trophyCase");
}

DESCRIBE(ProfileLegacyTopRun) {
    FIELD(HasUnclaimedTopRunReward, "hasUnclaimedTopRunReward");
    FIELD(CurrentCountry, "currentCountry");
    FIELD(NextCountry, "nextCountry");
    FIELD(CurrentScore, "currentScore");
}

DESCRIBE(ProfileLegacySeasonHuntRewardState) {
    FIELD(TierIndex, "tierIndex");
    FIELD(MainRewardStatus, "mainRewardStatus");
}

DESCRIBE(ProfileLegacySeasonHunt) {
    FIELD(TokensPickedUpThisSeason, "tokensThisSeason");
    FIELD(ThisSeasonTimeSlotId, "thisSeasonTimeSlotId");
    FIELD(RewardsThisSeason, "rewardsThisSeason");
    FIELD(ShownNewSeasonPopup, "shownNewSeasonPopup");
}

DESCRIBE(ProfileLegacyWordHunt) {
    FIELD(LastCheckedWordIndex, "lastCheckedWorkIndex");  // Misspelt so in the files.
    FIELD(CurrentStreak, "currentStreak");
    FIELD(CurrentLetterIndex, "currentLetterIndex");
}

DESCRIBE(ProfileLegacyCharacterHunt) {
    FIELD(CurrentOccurrence, "currentOccurrence");
    FIELD(CurrentWordIndex, "currentWordIndex");
    FIELD(CurrentLetterIndex, "currentLetterIndex");
    FIELD(HasCompletedPreviousCharacter, "hasCompletedPrevious");
    FIELD(PendingCharacterRewards, "pendingCharacterRewards");
}

DESCRIBE(ProfileLegacyTutorial) {
    FIELD(RunTutorialCompleted, "runTutorialCompleted");
    FIELD(TutorialCompletionTime, "tutorialCompletionTime");
    FIELD(HoverboardAllowed, "hoverboardAllowed");
    FIELD(FinalHoverboardNudgeShown, "finalHoverboardNudgeShown");
}

DESCRIBE(ProfileLegacyBreadcrumbNotification) {
    FIELD(Path, "path");
    FIELD(Type, "type");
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

DESCRIBE(ProfileLegacyRewardedPopup) {
    FIELD(IsSystemActive, "IsSystemActive");
    FIELD(PopupsShownLifetime, "PopupsShownLifetime");
    FIELD(PopupsShownToday, "PopupsShownToday");
    FIELD(TotalPopupsShownToday, "TotalPopupsShownToday");
    FIELD(LastCapReset, "LastCapReset");
    FIELD(LastTimeShown, "LastTimeShown");
    FIELD(LastTimeOfflineEarningsGiven, "LastTimeOfflineEarningsGiven");
}

DESCRIBE(ProfileLegacyFreeContent) {
    FIELD(SocialMediaRewardsClaimed, "socialMediaLinksClicked");
    FIELD(LastCollectedFreeLootboxTime, "lastCollectedFreeLootboxTime");
    FIELD(LastWeekFacebookGiftWasCollected, "lastWeekFacebookGiftWasCollected");
    FIELD(FreeTokenBoxClaimed, "freeTokenBoxClaimed");
}

DESCRIBE(ProfileLegacyUpgrades) {
    FIELD(DoubleCoinsActive, "doubleCoinsActive");
    FIELD(PowerupLevels, "powerupLevels");
}

DESCRIBE(ProfileLegacyRevive) {
    FIELD(RunsWithoutReviving, "runsWithoutReviving");
    FIELD(NumberOfIgnoredReviveBonuses, "numberOfIgnoredReviveBonuses");
}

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
