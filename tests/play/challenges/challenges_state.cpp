// The player's challenges as the manager keeps them, and a way to end the day's challenges by script.

#include <nlohmann/json.hpp>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "app/services/app_time.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/elite_challenge.h"
#include "meta/challenges/data/event_item_data.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/challenges/progress_tracker.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;
using Json = nlohmann::json;

// Keeps the order of the vector, so a script's path such as `.tiers.0.state` means its first
// element. Both a challenge's own tiers and its elite tiers pass through here. Every pointer in
// the vector must be set; a vector without tiers gives an empty array, not null.
Json TierStates(const std::vector<Shared<RewardTierData>>& tiers) {
    Json states = Json::array();
    for (const Shared<RewardTierData>& tier : tiers) {
        states.push_back({{"required", tier->RequiredScore},
                          {"state", std::string(EnumName(tier->State))},
                          {"group", tier->GroupId}});
    }
    return states;
}

// The enumerator's value is the index into the table, so the names must stand in the order of
// AccessState: value 1 gives "FreeAccess". A new enumerator needs its name at the matching place.
std::string_view AccessName(AccessState state) {
    static constexpr std::string_view kNames[] = {"None",
                                                  "FreeAccess",
                                                  "PurchaseAccessAvailable",
                                                  "PurchaseAccessNotAvailable",
                                                  "TravelStarted",
                                                  "Disabled",
                                                  "NotAvailable",
                                                  "Gated"};
    const auto index = static_cast<std::size_t>(state);
    // With eight names, 7 is the last index that finds one, and 8 or more gives "?". A negative
    // value turns into a huge size_t and ends there too.
    return index < std::size(kNames) ? kNames[index] : "?";
}

/// `challenges.active` (the running ids), `challenges.upcoming` (the ids announced before their start),
/// `challenges.run` (the scene's challenge), `challenges.sunsets`, and for each id
/// `challenges.all.dailyChallenge.score`,
/// `.entry`, `.running`, `.submitted`, `.stage`, `.access` (such as "FreeAccess" or "PurchaseAccessAvailable"),
/// `.tiers.0.state`, `.elite.unlocked`, `.elite.joined`, `.elite.tiers`, and the event item's `.eventItem.value` and
/// `.eventItem.active`.
const StateKey kChallenges("challenges", []() -> Json {
    // The order of the tests matters: the profiles are asked for only once the managers exist. The
    // null returned here lets a script tell "no player yet" from a player without challenges, for
    // whom the lists are empty.
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return nullptr;
    const ChallengeManager& challenges = AppManagers::Challenges();
    const ChallengeModel* model = challenges.Model();
    if (model == nullptr) return nullptr;
    Json active = Json::array();
    Json all = Json::object();
    for (const Shared<ChallengeInstanceData>& instance : challenges.GetAllChallenges()) {
        if (challenges.IsRunning(*instance)) active.push_back(instance->ChallengeID);
        Json entry = {{"entry", instance->CurrentSetEntryID},
                      {"kind", std::string(EnumName(instance->Kind))},
                      {"running", challenges.IsRunning(*instance)},
                      {"score", instance->CurrentScore},
                      {"submitted", instance->LastSubmittedScore},
                      {"stage", instance->LastSeenGroupId},
                      {"tiers", TierStates(instance->RewardTiers)},
                      {"unclaimed", instance->NumUnclaimedReward()},
                      {"access", AccessName(challenges.GetAccessState(instance.Get()))}};
        // The keys `eventItem` and `elite` are added only for a challenge that has that part. For
        // the others they are absent, not null.
        if (const Shared<EventItemContext>& item = instance->EventItemContext) {
            entry["eventItem"] = {{"value", item->MultiplierValue}, {"active", item->IsActive}};
        }
        if (const Shared<EliteChallengeInstanceData>& elite = instance->EliteChallenge) {
            // TierStates takes a vector of exactly this type, so the elite tiers are first
            // gathered into one. The vector is local and is dropped once its JSON is built.
            std::vector<Shared<RewardTierData>> tiers(elite->RewardTiers.begin(), elite->RewardTiers.end());
            entry["elite"] = {{"unlocked", elite->Unlocked},
                              {"joined", elite->Participating},
                              {"unlockAt", elite->UnlockingValue},
                              {"tiers", TierStates(tiers)}};
        }
        // The id is the key, so a second instance with the same id would replace the first one
        // here, whereas `active` would list the id twice if both were running.
        all[instance->ChallengeID] = std::move(entry);
    }
    Json sunsets = Json::array();
    for (const auto& [id, sunset] : model->ChallengeSunsets)
        sunsets.push_back(id);
    Json upcoming = Json::array();
    for (const auto& [id, info] : challenges.UpcomingChallenges())
        upcoming.push_back(id);
    return {{"active", std::move(active)},
            {"upcoming", std::move(upcoming)},
            {"all", std::move(all)},
            {"run", ChallengeInfo::GetChallengeId(AppManagers::Scenes().GetInfo<ChallengeInfo>().Get())},
            {"sunsets", std::move(sunsets)}};
});

}  // namespace
}  // namespace Brantel::Testing
