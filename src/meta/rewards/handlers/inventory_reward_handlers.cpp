#include "meta/rewards/handlers/inventory_reward_handlers.h"

#include "app/app_managers.h"
#include "backend/gamedata/game_data_manager.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data_collection.h"

namespace Brantel::Vovezur {

void CharacterRewardHandler::AddRewardToWallet(const Shared<RewardItemData>&, const DetailedRewardOrigin&,
                                               RewardDisplayList*) {
    // TODO(CharactersManager): add GetCharacterOutfitId(); an outfit that this unlocks in turn goes to `derived`.
}

bool CharacterRewardHandler::IsRewardKnown(const RewardItemData&) const {
    // TODO(CharactersManager): whether the game data has the character and the outfit.
    return false;
}

bool CharacterRewardHandler::IsRewardAvailable(const RewardItemData&) const {
    // TODO(CharactersManager): unless the outfit is owned.
    return true;
}

void HoverboardRewardHandler::AddRewardToWallet(const Shared<RewardItemData>&, const DetailedRewardOrigin&,
                                                RewardDisplayList*) {
    // TODO(BoardsManager): AddBoardOrUpgrade of GetBoardUpgradeId().
}

bool HoverboardRewardHandler::IsRewardKnown(const RewardItemData&) const {
    // TODO(BoardsManager): whether the game data has the board and the upgrade.
    return false;
}

bool HoverboardRewardHandler::IsRewardAvailable(const RewardItemData&) const {
    // TODO(BoardsManager): unless the upgrade is owned.
    return true;
}

void UpgradeRewardHandler::AddRewardToWallet(const Shared<RewardItemData>&, const DetailedRewardOrigin&,
                                             RewardDisplayList*) {
    // TODO(UpgradesMetaHelper): store each entry of the product modifier, if there is one: until
    // RewardsManager::GetProductExpiration, or with no expiration strategy for good, calling _onPermanentUpgrade.
}

bool UpgradeRewardHandler::IsRewardKnown(const RewardItemData& reward) const {
    // Some score multipliers, such as the crew's, are only shown.
    return reward.Type == RewardType::ScoreMultiplier ||
           GameDataManager::Instance().Products()->GetProductModifier(reward.ID);
}

std::vector<Shared<ProductData>> UpgradeRewardHandler::GetPurchasablePowerupUpgrades() const {
    // TODO(UpgradesMetaHelper): GetProductsForPowerupUpgrade.
    return {};
}

void PowerupRewardHandler::AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                                             RewardDisplayList*) {
    AppManagers::Rewards().AddPurchasedPowerup({reward}, origin.GetOrigin());
}

Shared<RewardItemData> PowerupRewardHandler::GetRewardItemData(const LootTableEntryData& entry,
                                                               BrantelRandom& random) const {
    return RewardItemData::Create(RewardType::Powerup, entry.ID, RollAmount(entry, random));
}

}  // namespace Brantel::Vovezur
