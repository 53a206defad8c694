/*
 * Gathers the old sections into one player state and wraps that state with the device's settings.
 * A file is read as the outer record, the cloud's text as the state alone, and the migrator has an
 * entry point for either.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meta/shop/wallet/currency_type.h"
#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "profile/legacy/profile_legacy_hunts.h"
#include "profile/legacy/profile_legacy_inventory.h"
#include "profile/legacy/profile_legacy_progress.h"
#include "profile/legacy/profile_legacy_prompts.h"

namespace Brantel::Vovezur {

/// The whole player state of that time; also the cloud's text of its formats 0 and 1.
struct ProfileLegacyState {
    // Defined in the source file, where it takes the creation date from the clock.
    ProfileLegacyState();

    // The cloud provider overwrites this after reading and later hands it on as the last sync.
    std::string Hash;
    /// Null when absent.
    Shared<ProfileLegacyWallet> Wallet;
    OrderedMap<CurrencyType, bool> CurrencyAllowedInRun;
    OrderedMap<std::string, int> LootBoxesOpened;
    std::vector<std::string> OwnedOnlyBuyOnceProducts;
    int TotalRuns = 0;
    int TotalIAPs = 0;
    // A float here, but whole 64-bit numbers in today's stats; the migrator saturates the value
    // when it converts it.
    float TotalTimeInRuns = 0;
    int64_t Highscore = 0;
    bool IsFirstWelcome = false;
    std::string ProfileID;
    DateTime CreationDate;
    std::string Device;
    std::vector<std::string> FTUEPopupsSeen;
    DateTime UpdateViewLastSeen;
    OrderedMap<std::string, int> FriendRuns;
    // This section and those after it start as default objects, unlike the wallet. One that is
    // left out of the text is therefore still converted, from its defaults, and the migrator's
    // null tests matter when a pointer has been set to null.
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
    // The settings from here on belong to the device and not to the player, which is why the state
    // kept in the cloud lacks them.
    std::string Region;
    // The four switches start as on, so a file that lacks one does not silence the game or hide
    // the player.
    bool MusicEnabled = true;
    bool SoundEffectsEnabled = true;
    bool RemindersEnabled = true;
    bool TopRunFriendsVisible = true;
    bool DidShowRestoreProgressOverlay = false;
    std::string SelectedCityID;
    std::string NewFeaturedCityPopupShownForID;
    // Becomes the last sync of the converted profile, in the role that the state's own hash has
    // for a cloud copy.
    std::string SavedRemoteHash;
};

}  // namespace Brantel::Vovezur
