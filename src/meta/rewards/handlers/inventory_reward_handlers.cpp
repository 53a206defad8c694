/*
 * Grants outfits, boards, upgrades and powerups by passing each reward to the manager or helper
 * that applies it. `IsRewardKnown` checks the id against the game data, while `IsRewardAvailable`
 * for outfits and boards checks what the profile already owns, so a known reward can still be
 * unavailable. Of the grants here, the character's alone can add an entry to the derived rewards.
 */
#include "meta/rewards/handlers/inventory_reward_handlers.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/shop_data.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {

void CharacterRewardHandler::AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                                               RewardDisplayList* derived) {
    const CharacterOutfitIdentifier unlocked =
        AppManagers::Characters().AddCharacter(reward->GetCharacterOutfitId(), origin.GetOrigin());
    // What is shown is the outfit that the manager reports as unlocked, not the one asked for.
    // `None` means that there is nothing to show, and a caller that wants no list passes null.
    if (derived != nullptr && unlocked != CharacterOutfitIdentifier::None()) {
        derived->push_back(RewardDisplayContent::FromCharacter(unlocked, origin.GetOrigin()));
    }
}

// Takes two steps: the character part of the id must name a character, and that character must
// contain the full id as a skin. A known character with an unknown outfit is therefore not known.
bool CharacterRewardHandler::IsRewardKnown(const RewardItemData& reward) const {
    const Shared<CharacterData> character =
        GameDataManager::Instance().Characters()->GetCharacter(reward.GetCharacterOutfitId().Character);
    return character && character->ContainsSkinWithId(reward.ID);
}

bool CharacterRewardHandler::IsRewardAvailable(const RewardItemData& reward) const {
    // Asks for the whole outfit identifier, not just the character, so another outfit of an owned
    // character can still be given.
    return !AppManagers::Profiles().Current()->Characters->HasOutfit(reward.GetCharacterOutfitId());
}

void HoverboardRewardHandler::AddRewardToWallet(const Shared<RewardItemData>& reward,
                                                const DetailedRewardOrigin& origin, RewardDisplayList*) {
    AppManagers::Boards().AddBoardOrUpgrade(reward->GetBoardUpgradeId(), origin.GetOrigin());
}

// The same two steps as for characters: first the board, then the full id among its skins.
bool HoverboardRewardHandler::IsRewardKnown(const RewardItemData& reward) const {
    const Shared<BoardData> board = GameDataManager::Instance().Boards()->GetBoard(reward.GetBoardUpgradeId().Board);
    return board && board->ContainsSkinWithId(reward.ID);
}

bool HoverboardRewardHandler::IsRewardAvailable(const RewardItemData& reward) const {
    // Goes by the exact upgrade, so owning the board does not by itself rule out its upgrades.
    return !AppManagers::Profiles().Current()->Boards->HasBoardUpgrade(reward.GetBoardUpgradeId());
}

// Reduces the detailed origin to the plain one, which is what the helper takes. Callers that have
// just a plain origin can use the other overload directly.
void UpgradeRewardHandler::AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                                             RewardDisplayList*) {
    AddRewardToWallet(reward, origin.GetOrigin());
}

void UpgradeRewardHandler::AddRewardToWallet(const Shared<RewardItemData>& reward, RewardOrigin origin) {
    _helper.HandleModifierPurchased(reward, origin);
}

// The type is tested first, so a score multiplier passes whatever its id; other types need a
// product modifier under their id.
bool UpgradeRewardHandler::IsRewardKnown(const RewardItemData& reward) const {
    // Some score multipliers, such as the crew's, are only shown.
    return reward.Type == RewardType::ScoreMultiplier ||
           GameDataManager::Instance().Products()->GetProductModifier(reward.ID);
}

std::vector<Shared<ProductData>> UpgradeRewardHandler::GetPurchasablePowerupUpgrades() const {
    return UpgradesMetaHelper::GetProductsForPowerupUpgrade();
}

void PowerupRewardHandler::AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                                             RewardDisplayList*) {
    // The manager takes a list, so the single reward is wrapped in one.
    AppManagers::Rewards().AddPurchasedPowerup({reward}, origin.GetOrigin());
}

// A powerup's id is matched against the upgrade type of the shop's boosts, not against a product
// id. With no boosts listed, no powerup is known.
bool PowerupRewardHandler::IsRewardKnown(const RewardItemData& reward) const {
    return std::ranges::any_of(GameDataManager::Instance().Shop()->Boosts->UpgradesList,
                               [&](const auto& upgrades) { return upgrades->UpgradeType == reward.ID; });
}

Shared<RewardItemData> PowerupRewardHandler::GetRewardItemData(const LootTableEntryData& entry,
                                                               BrantelRandom& random) const {
    // The entry fixes which powerup it is; chance decides just the amount.
    return RewardItemData::Create(RewardType::Powerup, entry.ID, RollAmount(entry, random));
}

}  // namespace Brantel::Vovezur
