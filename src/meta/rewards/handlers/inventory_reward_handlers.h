#pragma once

#include <vector>

#include "meta/inventory/upgrades/upgrades_meta_helper.h"
#include "meta/rewards/handlers/reward_handler.h"
#include "platform/base/event.h"

namespace Brantel::Vovezur {

struct ProductData;

/// Adds a character in one outfit to the inventory.
class CharacterRewardHandler final : public RewardHandler {
public:
    void AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                           RewardDisplayList* derived) override;
    bool IsRewardKnown(const RewardItemData& reward) const override;
    bool IsRewardAvailable(const RewardItemData& reward) const override;
};

/// Adds a board, or one of its upgrades.
class HoverboardRewardHandler final : public RewardHandler {
public:
    void AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                           RewardDisplayList* derived) override;
    bool IsRewardKnown(const RewardItemData& reward) const override;
    bool IsRewardAvailable(const RewardItemData& reward) const override;
};

/// Switches on the product modifier that the reward names.
class UpgradeRewardHandler final : public RewardHandler {
public:
    explicit UpgradeRewardHandler(UpgradesMetaHelper::PermanentCallback onPermanentUpgrade)
        : _helper(std::move(onPermanentUpgrade)) {}

    void AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                           RewardDisplayList* derived) override;
    /// The same, for a product bought in the shop, which shows nothing derived.
    void AddRewardToWallet(const Shared<RewardItemData>& reward, RewardOrigin origin);
    bool IsRewardKnown(const RewardItemData& reward) const override;
    std::vector<Shared<ProductData>> GetPurchasablePowerupUpgrades() const;

private:
    UpgradesMetaHelper _helper;
};

/// Raises a power-up to the level that the reward's value gives.
class PowerupRewardHandler final : public LootTableRewardHandler {
public:
    void AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                           RewardDisplayList* derived) override;
    bool IsRewardKnown(const RewardItemData& reward) const override;
    Shared<RewardItemData> GetRewardItemData(const LootTableEntryData& entry, BrantelRandom& random) const override;
};

}  // namespace Brantel::Vovezur
