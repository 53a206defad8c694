/*
 * Turns the player's collection progress into JSON under one state key for the play tests. The
 * function goes from the manager to its model, gathers the meter flags and the per-collection
 * entries first, and then adds the totals that the manager works out itself. It holds no state of
 * its own, so each call describes the collections as they are at that moment.
 */
#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "meta/collections/collection_model.h"
#include "meta/collections/collections_manager.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// "collections.points", "collections.meter" (one flag a tier entry: claimed), whether access is granted, and by id
/// "collections.sets.crew_classics.claimed", its item count and "levels" (the upgrade states by name).
const StateKey kCollections("collections", []() -> nlohmann::json {
    // Without managers, a profile or a model the whole key is null, so `collections.sets` being
    // empty means a loaded model without collections.
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return nullptr;
    CollectionsManager& collections = AppManagers::Collections();
    const Shared<CollectionModel> model = collections.Model();
    if (!model) return nullptr;
    nlohmann::json meter = nlohmann::json::array();
    for (const MeterStateData& entry : model->MeterLevelClaimed)
        meter.push_back(entry.Claimed);
    nlohmann::json sets = nlohmann::json::object();
    for (const auto& [id, instance] : model->CollectionInstances) {
        // A null instance is left out of `sets` altogether, so its id is missing there.
        if (!instance) continue;
        nlohmann::json levels = nlohmann::json::array();
        for (const CollectionUpgradeState state : instance->UpgradesState)
            levels.push_back(EnumName(state));
        sets[id] = {{"claimed", instance->GetTotalItemsClaimed()},
                    {"items", instance->Items.size()},
                    {"pending", collections.ItemsPendingToClaim(*instance)},
                    {"levels", levels}};
    }
    return {{"access", collections.HasAccess()},
            {"points", collections.CollectionPoints()},
            {"meter", meter},
            {"active", collections.GetActiveCollectionsCount()},
            {"sets", sets}};
});

}  // namespace
}  // namespace Brantel::Testing
