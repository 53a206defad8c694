// Driver-only ways to hand the runner what the track would: a pickup's event, a board, a booster. Also the state of
// every power of the run.

#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "core/variables/variable_provider.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "platform/base/errors.h"
#include "platform/base/type.h"
#include "platform/scene/world.h"
#include "presentation/boards/board_controller.h"
#include "presentation/character/character_graphics_controller.h"
#include "presentation/character/character_props_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/powers/boards/menu_teleport_effect_controller.h"
#include "runner/powers/boards/teleport_effects.h"
#include "runner/powers/boosters/booster_system.h"
#include "runner/powers/power.h"
#include "runner/powers/power_system.h"
#include "tests/play/driver.h"
#include "tests/play/registry.h"
#include "tests/support/game/runner_bot.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// `raise-event Pickups_Magnet`: as if the runner had run into one.
void RaiseEvent(Driver& driver, CommandArguments& arguments) {
    const std::string name = arguments.Word();
    const std::optional<EventId> id = ParseEnum<EventId>(name);
    if (!id) throw ScriptFailure("there is no event " + name);
    EventProvider::TryDispatchEvent(*id);
    driver.RunFrames();
}

const DriverCommand kRaiseEvent("raise-event NAME", &RaiseEvent);

/// Holds the runner safe from crashes, so that a script can watch a power for as long as it lasts.
void SetInvincible(Driver& driver, CommandArguments& arguments) {
    SetRunnerInvincible(arguments.Word() == "on");
    driver.RunFrames();
}

const DriverCommand kInvincible("invincible on|off", &SetInvincible);

/// `give-board zipper` or `give-board zipper.deluxe`: the board becomes the player's, selected with that upgrade on.
void GiveBoard(Driver& driver, CommandArguments& arguments) {
    const BoardUpgradeIdentifier board = BoardUpgradeIdentifier::FromID(arguments.Word());
    BoardsManager& boards = AppManagers::Boards();
    boards.AddBoardOrUpgrade(board, RewardOrigin::Mission);
    if (board.IsDefault()) {
        boards.SelectBoard(board.Board);
    } else {
        boards.TurnOnUpgrade(board);
    }
    driver.RunFrames();
}

const DriverCommand kGiveBoard("give-board BOARD", &GiveBoard);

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

/// Whether a jetpack or a head start carries the runner.
const StateKey kFlying("flying", []() -> nlohmann::json {
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    return motor ? nlohmann::json(motor->IsFlying()) : nullptr;
});

/// The board model that the runner rides, by template name, with the additions that its upgrades put on it.
const StateKey kRunBoard("runBoard", []() -> nlohmann::json {
    const Ref<MainCharacterSystem> characters = GetSystem<MainCharacterSystem>();
    const Ref<CharacterInfo> runner = characters ? characters->MainCharacter() : nullptr;
    const Ref<CharacterPropsController> props = runner ? runner->Graphics()->PropsController() : nullptr;
    const Ref<BoardController> board = props ? props->BoardController : nullptr;
    if (!board) return nullptr;
    nlohmann::json additions = nlohmann::json::array();
    for (const Ref<SceneObject>& added : board->CurrentAdditions()) {
        if (added) additions.push_back(added->Name());
    }
    return {{"shown", board->GetObject().IsActiveInHierarchy()}, {"additions", additions}};
});

/// The warps of boards that teleport: the run's, and each shown in the menus, by kind and state:
/// `wait-state warps.run.kind ColorChangingTeleportEffectController`, `wait-state warps.menu.0.state Disappearing`.
const StateKey kWarps("warps", []() -> nlohmann::json {
    const auto describe = [](const auto& warp) -> nlohmann::json {
        return {{"kind", Reflect(*warp).type->Name()}, {"state", EnumName(warp->State())}};
    };
    const Ref<MainCharacterSystem> characters = GetSystem<MainCharacterSystem>();
    const Ref<CharacterInfo> runner = characters ? characters->MainCharacter() : nullptr;
    const Ref<TeleportEffectController> run =
        runner ? runner->GetComponentInChildren<TeleportEffectController>(Inactive::Include) : nullptr;
    nlohmann::json menu = nlohmann::json::array();
    for (const Ref<MenuTeleportEffectController>& warp : World::FindAll<MenuTeleportEffectController>(Inactive::Skip)) {
        menu.push_back(describe(warp));
    }
    return {{"run", run ? describe(run) : nlohmann::json()}, {"menu", menu}};
});

const StateKey kBoosters("boosters", []() -> nlohmann::json {
    const Ref<BoosterSystem> boosters = GetSystem<BoosterSystem>();
    return {{"headstart", VariableProvider::GetInt(IntVariableId::HeadstartTier)->Value()},
            {"scoreBooster", VariableProvider::GetInt(IntVariableId::ScoreBoosterTier)->Value()},
            // Seconds that each button stays pressable; null outside the runner scene.
            {"headstartWindow", boosters ? nlohmann::json(boosters->HeadstartViewTimer()) : nlohmann::json()},
            {"scoreBoosterWindow", boosters ? nlohmann::json(boosters->ScoreBoosterViewTimer()) : nlohmann::json()}};
});

}  // namespace
}  // namespace Brantel::Testing
