// Driver-only ways to hand the runner what the track would: a pickup's event, a board, a booster. Also the state of
// every power of the run.

#include <nlohmann/json.hpp>

#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "core/variables/variable_provider.h"
#include "platform/base/errors.h"
#include "platform/base/type.h"
#include "runner/powers/power.h"
#include "runner/powers/power_system.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// `raise-event Pickups_Magnet`: as if the runner had run into one.
void RaiseEvent(Driver& driver, CommandArguments& arguments) {
    const std::string name = arguments.Word();
    const std::optional<EventId> id = ParseEnum<EventId>(name);
    if (!id) throw ArgumentException("There is no event " + name);
    EventProvider::TryDispatchEvent(*id);
    driver.RunFrames();
}

const DriverCommand kRaiseEvent("raise-event NAME", &RaiseEvent);

/// Every power of the run by its id, with its status: `wait-state powers.Magnet == Active`.
const StateKey kPowers("powers", []() -> nlohmann::json {
    nlohmann::json powers = nlohmann::json::object();
    const Ref<PowerSystem> system = GetSystem<PowerSystem>();
    if (!system) return powers;
    for (const Ref<Power>& power : system->Powers()) {
        if (power) powers[std::string(power->PowerId())] = EnumName(power->Status());
    }
    return powers;
});

const StateKey kBoosters("boosters", []() -> nlohmann::json {
    return {{"headstart", VariableProvider::GetInt(IntVariableId::HeadstartTier)->Value()},
            {"scoreBooster", VariableProvider::GetInt(IntVariableId::ScoreBoosterTier)->Value()}};
});

}  // namespace
}  // namespace Brantel::Testing
