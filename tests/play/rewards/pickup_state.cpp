// What the runner has picked up off the track in this process, by kind, and what the run and the wallet hold of boxes;
// and the boxes of the reward view squeezed open by real taps.

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "meta/rewards/pending_lootboxes.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/text.h"
#include "platform/canvas/ui_queries.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_session_data.h"
#include "tests/play/driver.h"
#include "tests/play/interface_commands.h"
#include "tests/play/registry.h"
#include "ui/navigation/view_config_ids.h"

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

bool IsRewardViewOpen() {
    return std::ranges::count(OpenViews::Collect(), ViewConfigIds::UiGeneralRewardView) > 0;
}

bool Shows(std::string_view part) {
    return std::ranges::any_of(UiQueries::VisibleTexts(),
                               [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

constexpr std::string_view kShut = "Squeeze it open!";
constexpr std::string_view kOpened = "Tap to carry on";
/// A prize takes no tap in its first moment, so that the tap that opened the box cannot also carry on.
constexpr int kPrizeFrames = 30;
constexpr int kMostBoxes = 20;

/// `open-boxes [if-any]`: waits for the reward view, then presses each box that it shows until it opens and taps on
/// past its prize, until the view closes. Prints how many it opened. With `if-any`, a run's end that found nothing to
/// show, and so goes straight to the end screen, passes with none opened.
void OpenBoxes(Driver& driver, CommandArguments& arguments) {
    const bool ifAny = !arguments.IsEmpty() && arguments.Word() == "if-any";
    driver.WaitUntil([ifAny]() -> std::optional<std::string> {
        if (IsRewardViewOpen()) return std::nullopt;
        if (ifAny && std::ranges::count(OpenViews::Collect(), ViewConfigIds::UiEndRunView) > 0) return std::nullopt;
        return "the reward view is not open";
    });
    int opened = 0;
    for (int shown = 0; IsRewardViewOpen(); ++shown) {
        if (shown == kMostBoxes) throw ScriptFailure(fmt::format("the reward view is still open after {}", shown));
        driver.WaitUntil([]() -> std::optional<std::string> {
            if (!IsRewardViewOpen() || Shows(kShut) || Shows(kOpened)) return std::nullopt;
            return "the reward view shows neither a box nor a prize";
        });
        if (!IsRewardViewOpen()) break;
        if (Shows(kShut)) {
            TapObject(driver, "lootboxDisplay");
            driver.WaitUntil([]() -> std::optional<std::string> {
                if (Shows(kOpened)) return std::nullopt;
                return "the box did not open";
            });
            ++opened;
            driver.RunFrames(kPrizeFrames);
        }
        TapObject(driver, "lootboxDisplay");
        driver.RunFrames();
    }
    fmt::print("opened {} boxes\n", opened);
}

const DriverCommand kOpenBoxes("open-boxes [if-any]", &OpenBoxes);

/// The parts of the reward view that a player taps to carry on: a box, its prize, or a reward shown by itself.
std::optional<std::string> TappableDisplay() {
    for (const Ref<SceneObject>& object : UiQueries::Tappable()) {
        const std::string name = Strings::Replace(object->Name(), "(Clone)", "");
        if (name == "lootboxDisplay" || name == "singleDisplay") return name;
    }
    return std::nullopt;
}

/// `take-rewards`: waits for the reward view, then takes whatever it shows until it closes, as a player does who does
/// not know what a gift holds: each box pressed until it opens, and a tap on past each prize and each reward shown by
/// itself. A tap that comes before the view takes it is tried again. Prints how many boxes it opened.
void TakeRewards(Driver& driver, CommandArguments&) {
    driver.WaitUntil([]() -> std::optional<std::string> {
        if (IsRewardViewOpen()) return std::nullopt;
        return "the reward view is not open";
    });
    int opened = 0;
    for (int taps = 0; IsRewardViewOpen(); ++taps) {
        if (taps == kMostBoxes) throw ScriptFailure(fmt::format("the reward view is still open after {} taps", taps));
        driver.WaitUntil([]() -> std::optional<std::string> {
            if (!IsRewardViewOpen() || Shows(kShut) || (Shows(kOpened) && TappableDisplay())) return std::nullopt;
            return "the reward view shows neither a box nor a reward";
        });
        if (!IsRewardViewOpen()) break;
        if (Shows(kShut)) {
            TapObject(driver, "lootboxDisplay");
            driver.WaitUntil([]() -> std::optional<std::string> {
                if (Shows(kOpened)) return std::nullopt;
                return "the box did not open";
            });
            ++opened;
        }
        driver.RunFrames(kPrizeFrames);
        const std::optional<std::string> display = TappableDisplay();
        if (!display) throw ScriptFailure("the reward view shows a reward that cannot be tapped");
        TapObject(driver, *display);
        driver.RunFrames();
    }
    fmt::print("opened {} boxes\n", opened);
}

const DriverCommand kTakeRewards("take-rewards", &TakeRewards);

}  // namespace
}  // namespace Brantel::Testing
