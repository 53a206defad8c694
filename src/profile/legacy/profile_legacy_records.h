#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "messaging/notifications/in_game_notification.h"
#include "meta/events/season_hunt/season_hunt_model.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/progress/missions/missions_model.h"
#include "meta/rewards/pending_lootboxes.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

// The records of the single-file profile that builds kept before each model had its own file. They are read, never
// written. A sub-record that the file leaves out, or gives as null, stays the empty record that it starts as.

struct ProfileLegacyWallet {
    OrderedMap<CurrencyType, int> CurrencyInventory;
    /// The queue as the map of origins that wallets of that time held.
    PendingLootboxesV1 LootboxQueue;
};

struct ProfileLegacyBoardsInventory {
    std::string SelectedBoard;
    std::vector<Shared<OwnedBoardEntry>> OwnedBoards;
};

struct ProfileLegacyCharactersInventory {
    CharacterOutfitIdentifier SelectedCharacter;
    std::vector<Shared<OwnedCharacterState>> OwnedCharacters;
};

struct ProfileLegacyMissions {
    int CurrentMissionSet = 0;
    std::vector<Shared<MissionEntry>> ActiveMissions;
    bool IsCurrentSetCompletedOnceWithAds = false;
    DateTime CurrentCompleteWithAdsMissionSetAt;
    int CurrentSkipWithAdsMission = -1;
};

struct ProfileLegacyAchievementState {
    /// The achievement's number in that build's list.
    int Type = 0;
    int Progress = 0;
    int Tier = 0;
};

struct ProfileLegacyTrophyCase {
    std::vector<std::string> TrophiesEarned;
};

struct ProfileLegacyAchievements {
    std::vector<Shared<ProfileLegacyAchievementState>> Achievements;
    Shared<ProfileLegacyTrophyCase> TrophyCase = MakeShared<ProfileLegacyTrophyCase>();
};

struct ProfileLegacyTopRun {
    bool HasUnclaimedTopRunReward = false;
    std::string CurrentCountry;
    std::string NextCountry;
    int64_t CurrentScore = 0;
};

struct ProfileLegacySeasonHuntRewardState {
    int TierIndex = 0;
    SeasonRewardStatus MainRewardStatus = SeasonRewardStatus::None;
};

struct ProfileLegacySeasonHunt {
    int TokensPickedUpThisSeason = 0;
    std::string ThisSeasonTimeSlotId;
    std::vector<Shared<ProfileLegacySeasonHuntRewardState>> RewardsThisSeason;
    bool ShownNewSeasonPopup = false;
};

struct ProfileLegacyWordHunt {
    int LastCheckedWordIndex = 0;
    int CurrentStreak = 0;
    int CurrentLetterIndex = 0;
};

struct ProfileLegacyCharacterHunt {
    int CurrentOccurrence = 0;
    int CurrentWordIndex = 0;
    int CurrentLetterIndex = 0;
    bool HasCompletedPreviousCharacter = false;
    std::vector<int> PendingCharacterRewards;
};

struct ProfileLegacyTutorial {
    bool RunTutorialCompleted = false;
    DateTime TutorialCompletionTime;
    bool HoverboardAllowed = false;
    bool FinalHoverboardNudgeShown = false;
};

struct ProfileLegacyBreadcrumbNotification {
    std::string Path;
    UINotificationType Type = UINotificationType::None;
    DateTime CreationTime;
    DateTime Expiration;
    std::string SeenPath;
    bool CanBeSeen = false;
};

struct ProfileLegacyBreadcrumbNotifications {
    std::vector<Shared<ProfileLegacyBreadcrumbNotification>> CurrentNotifications;
};

struct ProfileLegacyRateApp {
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

struct ProfileLegacyFreeContent {
    std::vector<std::string> SocialMediaRewardsClaimed;
    DateTime LastCollectedFreeLootboxTime;
    int LastWeekFacebookGiftWasCollected = 0;
    bool FreeTokenBoxClaimed = false;
};

struct ProfileLegacyUpgrades {
    bool DoubleCoinsActive = false;
    OrderedMap<std::string, int> PowerupLevels;
};

struct ProfileLegacyRevive {
    int RunsWithoutReviving = 0;
    int NumberOfIgnoredReviveBonuses = 0;
};

/// The whole player state of that time; also the cloud's text of its formats 0 and 1.
struct ProfileLegacyState {
    ProfileLegacyState();

    std::string Hash;
    /// Null when absent.
    Shared<ProfileLegacyWallet> Wallet;
    OrderedMap<CurrencyType, bool> CurrencyAllowedInRun;
    OrderedMap<std::string, int> LootBoxesOpened;
    std::vector<std::string> OwnedOnlyBuyOnceProducts;
    int TotalRuns = 0;
    int TotalIAPs = 0;
    float TotalTimeInRuns = 0;
    int64_t Highscore = 0;
    bool IsFirstWelcome = false;
    std::string ProfileID;
    DateTime CreationDate;
    std::string Device;
    std::vector<std::string> FTUEPopupsSeen;
    DateTime UpdateViewLastSeen;
    OrderedMap<std::string, int> FriendRuns;
    Shared<ProfileLegacyBoardsInventory> BoardInventoryInfo = MakeShared<ProfileLegacyBoardsInventory>();
    Shared<ProfileLegacyCharactersInventory> CharactersInventoryInfo = MakeShared<ProfileLegacyCharactersInventory>();
    Shared<ProfileLegacyMissions> MissionsInfo = MakeShared<ProfileLegacyMissions>();
    Shared<ProfileLegacyAchievements> AchievementInfo = MakeShared<ProfileLegacyAchievements>();
    Shared<ProfileLegacyTopRun> TopRunInfo = MakeShared<ProfileLegacyTopRun>();
    Shared<ProfileLegacySeasonHunt> SeasonHuntInfo = MakeShared<ProfileLegacySeasonHunt>();
    Shared<ProfileLegacyWordHunt> WordHuntInfo = MakeShared<ProfileLegacyWordHunt>();
    Shared<ProfileLegacyCharacterHunt> CharacterHuntInfo = MakeShared<ProfileLegacyCharacterHunt>();
    Shared<ProfileLegacyTutorial> TutorialInfo = MakeShared<ProfileLegacyTutorial>();
    Shared<ProfileLegacyBreadcrumbNotifications> BreadcrumbsNotificationsInfo =
        MakeShared<ProfileLegacyBreadcrumbNotifications>();
    Shared<ProfileLegacyRateApp> RateAppInfo = MakeShared<ProfileLegacyRateApp>();
    Shared<ProfileLegacyAdPlacement> AdPlacementInfo = MakeShared<ProfileLegacyAdPlacement>();
    Shared<ProfileLegacyRewardedPopup> RewardedPopupInfo = MakeShared<ProfileLegacyRewardedPopup>();
    Shared<ProfileLegacyFreeContent> FreeContentInfo = MakeShared<ProfileLegacyFreeContent>();
    Shared<ProfileLegacyUpgrades> UpgradesInfo = MakeShared<ProfileLegacyUpgrades>();
    Shared<ProfileLegacyRevive> ReviveInfo = MakeShared<ProfileLegacyRevive>();
};

/// The top object of the single file: the state and the device's own settings.
struct ProfileLegacy {
    /// Null when absent: the file then carries the settings alone.
    Shared<ProfileLegacyState> LegacyProfile;
    std::string Region;
    bool MusicEnabled = true;
    bool SoundEffectsEnabled = true;
    bool RemindersEnabled = true;
    bool TopRunFriendsVisible = true;
    bool DidShowRestoreProgressOverlay = false;
    std::string SelectedCityID;
    std::string NewFeaturedCityPopupShownForID;
    std::string SavedRemoteHash;
};

}  // namespace Brantel::Vovezur
