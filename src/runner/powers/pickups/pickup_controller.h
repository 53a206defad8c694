#pragma once

#include "platform/base/object.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// Books what is picked up into the run's data, for as long as it lives.
class PickupController : public Object {
public:
    // TODO(RunSessionData): take it in a constructor. Gained_Coins and Gained_Keys go to AddCoins and AddKeys;
    // Pickups_MysteryBox is AddLootbox("mystery_box", 1) and Pickups_SuperMysteryBox ("super_mystery_box", 0).
    // TODO(SeasonHuntManager): Gained_SeasonTokens goes to SeasonTokenPickedUp.
    // TODO(WordHuntManager): Pickups_Letter goes to WordHuntLetterPickedUp.
    // TODO(CharacterHuntManager): Pickups_CharacterLetter goes to CharacterHuntLetterPickedUp.
};

}  // namespace Brantel::Vovezur
