/*
 * Turns a loot table entry into a box reward, checks that its id names a known box, and queues
 * that box in the current profile's wallet; what the box holds is not rolled here.
 */
#include "meta/rewards/handlers/loot_box_reward_handler.h"

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/shop/wallet/wallet_model.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {

void LootBoxRewardHandler::AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                                             RewardDisplayList*) {
    // What the box will give is still undecided at this point, so nothing goes into the derived
    // list.
    AppManagers::Profiles().Current()->Wallet->AddPendingLootBox(reward->ID, origin.GetOrigin());
}

bool LootBoxRewardHandler::IsRewardKnown(const RewardItemData& reward) const {
    return GameDataManager::Instance().LootBoxes()->GetLootBoxData(reward.ID) != nullptr;
}

Shared<RewardItemData> LootBoxRewardHandler::GetRewardItemData(const LootTableEntryData& entry,
                                                               BrantelRandom& random) const {
    return RewardItemData::Create(RewardType::LootBox, entry.ID, RollAmount(entry, random));
}

}  // namespace Brantel::Vovezur
