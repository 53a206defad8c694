/*
 * Ties the revive settings of a game mode to their keys in the game data.
 */
#include "runner/modes/game_mode_revive_data.h"

#include "json/field_flag_attributes.h"
#include "json/validation/reference_attributes.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

// The setting is stored by name, so these names belong to the data format: renaming one breaks
// existing data, while reordering them does not.
DESCRIBE_ENUM(KeyCostChangeMode, Multiplicative, Additive);

// The ids are declared as references to loot tables, not as plain text, which lets validation tell
// a wrong id from a right one.
DESCRIBE(ReviveRewards) {
    FIELD(InitialBonusTable, "initialBonusTable", TypedKeyReferenceAttribute(TypeOf<LootTableData>()));
    FIELD(SubsequentBonusTable, "subsequentBonusTable", TypedKeyReferenceAttribute(TypeOf<LootTableData>()));
    FIELD(RareBonusTable, "rareBonusTable", TypedKeyReferenceAttribute(TypeOf<LootTableData>()));
}

// The quoted keys are the contract with the data and must change together with it.
DESCRIBE(GameModeReviveData) {
    FIELD(AllowKeyRevive, "allowKeyRevive");
    FIELD(AllowAdRevive, "allowAdRevive");
    FIELD(BaseKeyCost, "baseKeyCost");
    FIELD(KeyCostChange, "keyCostChange");
    FIELD(KeyCostChangeMode, "keyCostChangeMode", kEnumAsString);
    FIELD(KeyCostCap, "keyCostCap");
    FIELD(ReviveWithAdsPerRunCap, "reviveWithAdsPerRunCap");
    FIELD(ShortRunTimeSec, "shortRunTimeSec");
    FIELD(ShortRunBaseKeyCost, "shortRunBaseKeyCost");
    FIELD(IncreaseKeyCostWhenAdReviving, "increaseKeyCostWhenAdReviving");
    FIELD(ReviveRewards, "reviveRewards");
    FIELD(RareBonusTimeMin, "rareBonusTimeMin");
    FIELD(startRareRevive, "startRareRevive");
}

}  // namespace Brantel::Vovezur
