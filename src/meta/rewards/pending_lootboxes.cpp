/*
 * Keeps the queue of unopened boxes in opening order by sorting at each addition, so that peeking
 * and dequeuing just take the front, and flattens the older layout, grouped by origin, into one
 * list.
 */
#include "meta/rewards/pending_lootboxes.h"

#include <algorithm>

#include "core/gamedata/vovezur_game_data.h"
#include "json/field_flag_attributes.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(PendingLootboxItem) {
    FIELD(LootboxID, "lootboxId");
    FIELD(Priority, "priority");
    FIELD(Origin, "origin", kEnumAsString);
}

DESCRIBE(PendingLootboxes) {
    FIELD(UnopenedLootBoxes, "unopenedLootboxes");
}

DESCRIBE(PendingLootboxesV1) {
    FIELD(UnopenedLootBoxes, "unopenedLootboxes");
}

void PendingLootboxes::AddPendingLootBox(std::string id, RewardOrigin origin, int priority) {
    // The braces follow the member order of `PendingLootboxItem`, with priority before origin,
    // unlike the parameters.
    AddPendingLootBox({std::move(id), priority, origin});
}

void PendingLootboxes::AddPendingLootBox(PendingLootboxItem item) {
    UnopenedLootBoxes.push_back(std::move(item));
    // The sort must be stable to keep the order won: with priorities 0 and 5 queued, a new box of
    // 0 lands between them, behind the older 0.
    std::ranges::stable_sort(UnopenedLootBoxes, {}, &PendingLootboxItem::Priority);
}

std::optional<PendingLootboxItem> PendingLootboxes::PeekNextPendingLootBox() const {
    if (UnopenedLootBoxes.empty()) return std::nullopt;
    return UnopenedLootBoxes.front();
}

std::optional<PendingLootboxItem> PendingLootboxes::DequeueLootBox() {
    // The front is copied out before it is erased; an empty queue gives `nullopt` and stays as it
    // is.
    std::optional<PendingLootboxItem> next = PeekNextPendingLootBox();
    if (next) UnopenedLootBoxes.erase(UnopenedLootBoxes.begin());
    return next;
}

void PendingLootboxes::CleanInvalid(const VovezurGameData& gameData) {
    std::erase_if(UnopenedLootBoxes, [&](const PendingLootboxItem& item) {
        return item.LootboxID.empty() || !gameData.LootBoxes->GetLootBoxData(item.LootboxID);
    });
}

std::vector<PendingLootboxItem> PendingLootboxesV1::UnopenedToList() const {
    std::vector<PendingLootboxItem> all;
    // The boxes come out group by group, not by priority across groups; `AddPendingLootBox` is
    // what sorts.
    for (const auto& [origin, items] : UnopenedLootBoxes) {
        all.insert(all.end(), items.begin(), items.end());
    }
    return all;
}

}  // namespace Brantel::Vovezur
