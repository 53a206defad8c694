#pragma once

#include <string>
#include <vector>

#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/rewards/pending_lootboxes.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

// The records of the single-file profile that builds kept before each model had its own file. They are read, never
// written. A sub-record that the file leaves out, or gives as null, stays the empty record that it starts as.

/// The queue as the map of origins that wallets of that time held, the same record as the wallet's version 1 file.
using ProfileLegacyPendingLootboxes = PendingLootboxesV1;

struct ProfileLegacyWallet {
    OrderedMap<CurrencyType, int> CurrencyInventory;
    ProfileLegacyPendingLootboxes LootboxQueue;
};

struct ProfileLegacyBoardsInventory {
    std::string SelectedBoard;
    std::vector<Shared<OwnedBoardEntry>> OwnedBoards;
};

struct ProfileLegacyCharactersInventory {
    CharacterOutfitIdentifier SelectedCharacter;
    std::vector<Shared<OwnedCharacterState>> OwnedCharacters;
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

}  // namespace Brantel::Vovezur
