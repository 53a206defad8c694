/*
 * Ties the earlier wallet, board, character, free-content and upgrade records to their keys in the
 * single-file profile. The keys must stay as the files have them, whatever the members are called.
 */
#include "profile/legacy/profile_legacy_inventory.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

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

DESCRIBE(ProfileLegacyFreeContent) {
    // The file names this list after the links clicked, while the member names it after the
    // rewards claimed.
    FIELD(SocialMediaRewardsClaimed, "socialMediaLinksClicked");
    FIELD(LastCollectedFreeLootboxTime, "lastCollectedFreeLootboxTime");
    FIELD(LastWeekFacebookGiftWasCollected, "lastWeekFacebookGiftWasCollected");
    FIELD(FreeTokenBoxClaimed, "freeTokenBoxClaimed");
}

DESCRIBE(ProfileLegacyUpgrades) {
    FIELD(DoubleCoinsActive, "doubleCoinsActive");
    FIELD(PowerupLevels, "powerupLevels");
}

}  // namespace Brantel::Vovezur
