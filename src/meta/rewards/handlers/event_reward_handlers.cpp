#include "meta/rewards/handlers/event_reward_handlers.h"

#include "platform/base/diagnostics.h"

namespace Brantel::Vovezur {

std::vector<std::string> TrophyRewardHandler::GetMissingTrophies(const LootTableEntryData&) {
    // TODO(TrophiesModel): the unearned trophies of the set that the entry names; none for an unknown set.
    return {};
}

void TrophyRewardHandler::AddRewardToWallet(const Shared<RewardItemData>&, const DetailedRewardOrigin&,
                                            RewardDisplayList*) {
    // TODO(TrophiesModel): add the reward's id to the earned trophies.
}

Shared<RewardItemData> TrophyRewardHandler::GetRewardItemData(const LootTableEntryData& entry,
                                                              BrantelRandom& random) const {
    const std::vector<std::string> missing = GetMissingTrophies(entry);
    return missing.empty() ? nullptr : RewardItemData::Create(RewardType::Trophy, random.RandomElement(missing));
}

void SeasonHuntTokenRewardHandler::AddRewardToWallet(const Shared<RewardItemData>&, const DetailedRewardOrigin&,
                                                     RewardDisplayList*) {
    // TODO(SeasonHuntManager): give it the reward's value as tokens, with the origin.
}

bool SeasonHuntTokenRewardHandler::IsRewardAvailable(const RewardItemData&) const {
    // TODO(SeasonHuntManager): true within an active season whose hunt exists and is not complete.
    return false;
}

Shared<RewardItemData> SeasonHuntTokenRewardHandler::GetRewardItemData(const LootTableEntryData& entry,
                                                                       BrantelRandom& random) const {
    return RewardItemData::Create(RewardType::SeasonHuntToken, entry.ID, random.Range(entry.Min, entry.Max));
}

bool SeasonHuntTokenRewardHandler::IsValid(const LootTableEntryData&) const {
    // TODO(SeasonHuntManager): whether the hunt allows tokens from loot tables.
    return false;
}

void EventItemRewardHandler::AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin&,
                                               RewardDisplayList*) {
    // TODO(MysteryHurdleMultiplierHandler): TryGetEventItemHandler, which makes and keeps one for "HurdleMultiplier".
    Diagnostics::Warning("Event item not support : " + reward->ID);
}

}  // namespace Brantel::Vovezur
