#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "meta/rewards/handlers/reward_handler.h"

namespace Brantel::Vovezur {

class EventItemHandler;

/// Adds to the earned trophies. In a loot table the id names a set, of which a missing trophy is drawn.
class TrophyRewardHandler final : public LootTableRewardHandler {
public:
    static std::vector<std::string> GetMissingTrophies(const LootTableEntryData& entry);

    void AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                           RewardDisplayList* derived) override;
    Shared<RewardItemData> GetRewardItemData(const LootTableEntryData& entry, BrantelRandom& random) const override;
    bool IsValid(const LootTableEntryData& entry) const override { return !GetMissingTrophies(entry).empty(); }
};

/// Advances the season hunt.
class SeasonHuntTokenRewardHandler final : public LootTableRewardHandler {
public:
    void AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                           RewardDisplayList* derived) override;
    bool IsRewardAvailable(const RewardItemData& reward) const override;
    /// Unlike the other kinds, it never gives the entry's `Max`.
    Shared<RewardItemData> GetRewardItemData(const LootTableEntryData& entry, BrantelRandom& random) const override;
    bool IsValid(const LootTableEntryData& entry) const override;
};

/// A collection is only shown; there is nothing to give.
class CollectionRewardHandler final : public RewardHandler {
public:
    void AddRewardToWallet(const Shared<RewardItemData>&, const DetailedRewardOrigin&, RewardDisplayList*) override {}
};

/// Passes an item to the event that it belongs to.
class EventItemRewardHandler final : public RewardHandler {
public:
    EventItemRewardHandler();
    ~EventItemRewardHandler() override;

    void AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                           RewardDisplayList* derived) override;
    /// The handler of the item, made on the first request; null, with a warning, for an item that no game mode
    /// handles.
    EventItemHandler* TryGetEventItemHandler(std::string_view eventItemId);
    EventItemHandler* TryGetEventItemHandler(const RewardItemData& reward) { return TryGetEventItemHandler(reward.ID); }

private:
    std::map<std::string, std::unique_ptr<EventItemHandler>, std::less<>> _eventItemHandlers;
};

}  // namespace Brantel::Vovezur
