/*
 * Describes the placement records field by field under their own names, and resolves a placement's
 * loot table.
 */
#include "ads/placements/ad_placement_data.h"

#include "backend/gamedata/typed_key_references.h"
#include "core/requirements/requirements_collection.h"
#include "json/field_flag_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(BaseAdPlacementData) {
    // The one field marked as required, since the id is what the ad is loaded and capped by.
    FIELD(AdPlacementID, kRequired);
    FIELD(DailyCap);
    FIELD(SessionCap);
    FIELD(MinInterval);
    FIELD(Probability, kForceSerialize);
}

DESCRIBE(AdPlacementData) {
    // Declares the text to be a key of LootTableData, the same type that RewardLootTable looks it
    // up in.
    FIELD(RewardLootTableId, TypedKeyReferenceAttribute(TypeOf<LootTableData>()));
    FIELD(Reward);
}

DESCRIBE(DailyVideoPlacement) {
    FIELD(EndRunSessionCap);
}

// Looked up anew at each call; the placement itself stores only the id.
Shared<LootTableData> AdPlacementData::RewardLootTable() const {
    return KeyReference<LootTableData>::Get(RewardLootTableId);
}

}  // namespace Brantel::Vovezur
