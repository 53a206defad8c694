#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "meta/challenges/data/reward_tier.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collection_model.h"
#include "meta/collections/collections_manager.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// "collections.points", "collections.meter" (one flag a tier entry: claimed), "nextTier" (the points that the meter
/// shows as its target), whether access is granted, how many collections are "completed" of the "active" ones, by id
/// "collections.sets.crew_classics.claimed", its item count and "levels" (the upgrade states by name), and the
/// "seasonCrew" with its bonus gathered of its total.
const StateKey kCollections("collections", []() -> nlohmann::json {
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return nullptr;
    CollectionsManager& collections = AppManagers::Collections();
    const Shared<CollectionModel> model = collections.Model();
    if (!model) return nullptr;
    nlohmann::json meter = nlohmann::json::array();
    for (const MeterStateData& entry : model->MeterLevelClaimed)
        meter.push_back(entry.Claimed);
    nlohmann::json sets = nlohmann::json::object();
    for (const auto& [id, instance] : model->CollectionInstances) {
        if (!instance) continue;
        nlohmann::json levels = nlohmann::json::array();
        for (const CollectionUpgradeState state : instance->UpgradesState)
            levels.push_back(EnumName(state));
        sets[id] = {{"claimed", instance->GetTotalItemsClaimed()},
                    {"items", instance->Items.size()},
                    {"pending", collections.ItemsPendingToClaim(*instance)},
                    {"levels", levels}};
    }
    nlohmann::json crew = nullptr;
    if (const Shared<CollectionInstanceData> seasonal = collections.GetSeasonalCrewActive()) {
        const Shared<CollectionData> data = collections.Data();
        const Shared<CollectionDataEntry> entry = data ? data->GetById(seasonal->Id) : nullptr;
        crew = {{"id", seasonal->Id},
                {"bonus", collections.GetBonusOwned(*seasonal)},
                {"total", entry ? entry->GetTotalBonus() : 0},
                {"claimed", seasonal->GetTotalItemsClaimed()}};
    }
    const Shared<RewardTier> next = collections.GetNextMeterTier();
    return {{"access", collections.HasAccess()},
            {"points", collections.CollectionPoints()},
            {"meter", meter},
            {"nextTier", next ? next->RequiredScore : collections.CollectionPoints()},
            {"active", collections.GetActiveCollectionsCount()},
            {"completed", collections.GetCompletedCollections()},
            {"sets", sets},
            {"seasonCrew", crew}};
});

}  // namespace
}  // namespace Brantel::Testing
