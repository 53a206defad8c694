// What the runner has picked up off the track in this process, by kind, and what the run and the wallet hold of boxes.

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "meta/rewards/pending_lootboxes.h"
#include "meta/shop/wallet/wallet_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_session_data.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// The pickups that a script can tell apart; a coin is counted by the run itself.
const std::pair<const char*, VovezurEvent*> kPickups[] = {
    {"Key", &EventProvider::Pickups_Key},
    {"MysteryBox", &EventProvider::Pickups_MysteryBox},
    {"SuperMysteryBox", &EventProvider::Pickups_SuperMysteryBox},
    {"MysteryPowerup", &EventProvider::Pickups_MysteryPowerup},
    {"Jetpack", &EventProvider::Pickups_Jetpack},
    {"Magnet", &EventProvider::Pickups_Magnet},
    {"DoubleScore", &EventProvider::Pickups_DoubleScore},
    {"SuperSneakers", &EventProvider::Pickups_SuperSneakers},
    {"PogoStick", &EventProvider::Pickups_PogoStick},
};

const Object listener;
nlohmann::json counted = nlohmann::json::object();

const GameStartHook kCountPickups([] {
    counted = nlohmann::json::object();
    for (const auto& [name, event] : kPickups) {
        event->RemoveListeners(&listener);
        event->AddListener(&listener, [name = std::string(name)] {
            counted[name] = counted.value(name, 0) + 1;
            counted["powers"] = counted.value("powers", 0) + (name.ends_with("Box") || name == "Key" ? 0 : 1);
        });
    }
});

/// `wait-state pickups.powers >= 1`; `pickups.MysteryBox` and the like for each kind.
const StateKey kPickupsKey("pickups", []() -> nlohmann::json { return counted; });

/// The boxes won in the current run, and those that the wallet keeps unopened.
const StateKey kBoxes("boxes", []() -> nlohmann::json {
    if (!AppManagers::HasInstance()) return nullptr;
    nlohmann::json boxes{{"run", AppManagers::CoreRunner().RunSessionData().LootboxQueue.UnopenedLootBoxes.size()}};
    const Shared<ProfileModel> profile = AppManagers::Profiles().Current();
    if (profile && profile->Wallet) boxes["unopened"] = profile->Wallet->LootboxQueue.UnopenedLootBoxes.size();
    return boxes;
});

}  // namespace
}  // namespace Brantel::Testing
