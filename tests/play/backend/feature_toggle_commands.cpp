// Switches a feature toggle of the game data, as a new game data from the backend would.

#include <map>
#include <string>

#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"
#include "tests/play/script.h"

namespace Brantel::Testing {
namespace {

using Vovezur::FeatureToggleEntry;
using Vovezur::GameDataManager;
using Vovezur::VovezurGameData;

/// What the script switched, by toggle id. It holds for every game data loaded from then on; a restart starts a new
/// process, and so with the backend's toggles.
std::map<std::string, bool>& Switched() {
    static std::map<std::string, bool> switched;
    return switched;
}

void ApplyTo(VovezurGameData& data) {
    if (!data.General) return;
    for (const auto& [id, on] : Switched()) {
        FeatureToggleEntry entry;
        entry.Enabled = on;
        data.General->FeatureToggles.Set(id, entry);
    }
}

const bool registered = [] {
    GameDataManager::AddDataPreparer(&ApplyTo);
    return true;
}();

/// The screens read most toggles as they open, so a switch shows on what opens after it. Said after a restart and
/// before the game starts, it holds from the boot's first game data.
const DriverCommand kFeatureToggle(
    "feature-toggle ID on|off",
    [](Driver&, CommandArguments& arguments) {
        const std::string id = arguments.Word();
        const std::string word = arguments.Word();
        if (word != "on" && word != "off") throw ScriptFailure("feature-toggle takes on or off, not " + word);
        Switched()[id] = word == "on";
        if (const auto& data = GameDataManager::Instance().DataObject()) ApplyTo(*data);
    },
    Needs::Nothing);

}  // namespace
}  // namespace Brantel::Testing
