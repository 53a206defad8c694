/*
 * Reads the bonus items for the revive flow and analytics, passing over null items.
 */
#include "runner/session/revive/active_revive_bonus.h"

namespace Brantel::Vovezur {

// Keeps empty and repeated ids, unlike the analytics dictionary, which leaves out empty ones and
// has one entry per id.
std::vector<std::string> ActiveReviveBonus::GetReviveBonusIds() const {
    std::vector<std::string> ids;
    for (const Shared<RewardItemData>& item : BonusData) {
        if (item) ids.push_back(item->ID);
    }
    return ids;
}

bool ActiveReviveBonus::HasBonus() const {
    return !BonusData.empty() && BonusData.front() && !BonusData.front()->ID.empty();
}

OrderedMap<std::string, int> ActiveReviveBonus::GetAnalyticsBonusDict() const {
    OrderedMap<std::string, int> dict;
    for (const Shared<RewardItemData>& item : BonusData) {
        if (item && !item->ID.empty()) dict.Set(item->ID, 1);
    }
    return dict;
}

}  // namespace Brantel::Vovezur
