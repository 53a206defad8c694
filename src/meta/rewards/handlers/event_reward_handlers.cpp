/*
 * Gives the rewards that go somewhere other than the wallet: trophies to the player's earned list,
 * season tokens to the season hunt, and event items to a handler kept for each item id. A trophy
 * entry's validity and its draw both rest on the same list of missing trophies, so it is valid
 * exactly while there is something to draw. None of these payments adds to the derived rewards.
 */
#include "meta/rewards/handlers/event_reward_handlers.h"

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/progress/trophies/trophies_model.h"
#include "platform/base/diagnostics.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/modes/mystery_hurdle_run_extensions.h"

namespace Brantel::Vovezur {

std::vector<std::string> TrophyRewardHandler::GetMissingTrophies(const LootTableEntryData& entry) {
    const Shared<TrophyDataCollection>& sets = GameDataManager::Instance().TrophySets();
    const Shared<TrophyData> set = sets ? sets->GetDataById(entry.ID) : nullptr;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // An unknown set or an absent profile gives the same empty list as a completed set, so in each
    // case the entry is not valid.
    if (!set || !profile || !profile->Trophies) return {};
    return profile->Trophies->GetMissingTrophies(set->Targets);
}

void TrophyRewardHandler::AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin&,
                                            RewardDisplayList*) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // Here the reward's id is that of a single trophy; the set's id stays behind in the loot table
    // entry.
    if (reward && profile && profile->Trophies) profile->Trophies->AddTrophy(reward->ID);
}

Shared<RewardItemData> TrophyRewardHandler::GetRewardItemData(const LootTableEntryData& entry,
                                                              BrantelRandom& random) const {
    const std::vector<std::string> missing = GetMissingTrophies(entry);
    // The test for an empty list comes first because there would be no element to pick; the caller
    // gets null then.
    return missing.empty() ? nullptr : RewardItemData::Create(RewardType::Trophy, random.RandomElement(missing));
}

void SeasonHuntTokenRewardHandler::AddRewardToWallet(const Shared<RewardItemData>& reward,
                                                     const DetailedRewardOrigin& origin, RewardDisplayList*) {
    AppManagers::SeasonHunt().GiveSeasonTokens(reward->Value, origin);
}

// Needs an active season that is not yet complete. Loot tables go by a separate question, asked in
// `IsValid`.
bool SeasonHuntTokenRewardHandler::IsRewardAvailable(const RewardItemData&) const {
    const SeasonHuntManager& seasons = AppManagers::SeasonHunt();
    const Shared<SeasonHunt>& season = seasons.CurrentSeasonHunt();
    return seasons.IsWithinActiveSeason() && season && !season->IsComplete();
}

Shared<RewardItemData> SeasonHuntTokenRewardHandler::GetRewardItemData(const LootTableEntryData& entry,
                                                                       BrantelRandom& random) const {
    // The upper bound is left out: a `Min` of 2 and a `Max` of 5 give 2, 3 or 4.
    return RewardItemData::Create(RewardType::SeasonHuntToken, entry.ID, random.Range(entry.Min, entry.Max));
}

bool SeasonHuntTokenRewardHandler::IsValid(const LootTableEntryData&) const {
    return AppManagers::SeasonHunt().AllowLootTableSeasonTokens();
}

// Defined here because the header only declares `EventItemHandler`, and the map's unique pointers
// need the full type to delete it.
EventItemRewardHandler::EventItemRewardHandler() = default;
EventItemRewardHandler::~EventItemRewardHandler() = default;

EventItemHandler* EventItemRewardHandler::TryGetEventItemHandler(std::string_view eventItemId) {
    if (const auto found = _eventItemHandlers.find(eventItemId); found != _eventItemHandlers.end()) {
        return found->second.get();
    }
    // Tested before the map is touched, so an unsupported id leaves no empty slot behind and warns
    // again on the next request.
    if (eventItemId != HurdleMultiplierHandler::EventItemId) {
        Diagnostics::Warning("Event item not support : " + std::string(eventItemId));
        return nullptr;
    }
    auto& handler = _eventItemHandlers[std::string(eventItemId)];
    handler = std::make_unique<HurdleMultiplierHandler>();
    // The map keeps ownership. Entries are not removed, so the pointer holds as long as this
    // object lives.
    return handler.get();
}

void EventItemRewardHandler::AddRewardToWallet(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                                               RewardDisplayList*) {
    // An item without a handler is dropped here, after the warning.
    if (EventItemHandler* handler = TryGetEventItemHandler(*reward)) handler->HandleReceivedEventItem(reward, origin);
}

}  // namespace Brantel::Vovezur
