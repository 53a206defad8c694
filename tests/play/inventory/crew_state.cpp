// What the crew's screens and the player's crew show: the chosen courier, outfit and board, the power-up levels, and
// the open screen's highlighted item with its action.

#include <nlohmann/json.hpp>

#include "app/app_managers.h"
#include "core/systems/system_provider.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/screens/board_grid_cell.h"
#include "meta/inventory/screens/inventory_panels.h"
#include "meta/inventory/screens/item_action_buttons.h"
#include "meta/inventory/screens/item_details_widgets.h"
#include "meta/inventory/screens/skinnable_item_grid.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "platform/canvas/text/text_label.h"
#include "presentation/character/character_props_controller.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/powers/boards/hoverboard_system.h"
#include "runner/powers/boards/main_hoverboard_system.h"
#include "runner/powers/power.h"
#include "runner/powers/power_config.h"
#include "runner/powers/power_system.h"
#include "tests/play/registry.h"
#include "ui/components/expandable_rect_controller.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"
#include "ui/widgets/effects/render_image.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;
using Json = nlohmann::json;

/// The player's crew: `expect-state crew.character orlo`, `crew.outfit`, `crew.board`, `crew.upgrades` (those switched
/// on), `crew.levels.magnet` and the owned `crew.characters` and `crew.boards`.
const StateKey kCrew("crew", []() -> Json {
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return nullptr;
    const CharacterOutfitIdentifier character = AppManagers::Characters().SelectedCharacter();
    const std::string board = AppManagers::Boards().SelectedBoard();
    Json characters = Json::array();
    for (const auto& item : AppManagers::Characters().GetAvailableCharacters()) {
        if (item->IsOwned()) characters.push_back(item->ID());
    }
    Json boards = Json::array();
    for (const auto& item : AppManagers::Boards().GetAvailableBoards()) {
        if (item->IsOwned()) boards.push_back(item->ID());
    }
    Json levels = Json::object();
    for (const auto& [powerup, level] : AppManagers::Profiles().Current()->Upgrades->PowerupLevels) {
        levels[powerup] = level;
    }
    return {{"character", character.Character},
            {"outfit", character.Outfit},
            {"board", board},
            {"upgrades", AppManagers::Boards().GetBoardActiveUpgrades(board)},
            {"levels", levels},
            {"characters", characters},
            {"boards", boards}};
});

/// Whether the panel's grid has grown over its details.
bool IsExpanded(const SkinnableItemPanel& panel) {
    const Ref<ExpandableRectController> area = panel.GetObject().GetComponentInChildren<ExpandableRectController>();
    return area && area->GetCurrentY() > -100;
}

/// Of each board cell that shows: "model" once its board is drawn, "loading" or "failed".
Json BoardCells(const SkinnableItemPanel& panel) {
    Json cells = Json::array();
    for (const Ref<BoardGridCell>& cell : panel.GetObject().GetComponentsInChildren<BoardGridCell>()) {
        if (!cell->GetObject().IsActiveInHierarchy() || !cell->Item()) continue;
        // A cell filled again keeps its former board under its loading state until the new one shows.
        const bool drawn = !cell->IsLoading() && cell->DisplayedBoard() && cell->Picture() &&
                           cell->Picture()->IsEnabled() && cell->Picture()->Target() && cell->Picture()->MainTexture();
        cells.push_back(cell->HasFailedToLoad() ? "failed" : drawn ? "model" : "loading");
    }
    return cells;
}

/// The multiplier that each shown cell wears, by its item: `crewScreen.cellMultipliers.orlo x3`.
Json CellMultipliers(const SkinnableItemPanel& panel) {
    Json multipliers = Json::object();
    for (const Ref<SkinnableItemGridCell>& cell : panel.GetObject().GetComponentsInChildren<SkinnableItemGridCell>()) {
        if (!cell->GetObject().IsActiveInHierarchy() || !cell->Item()) continue;
        const Ref<SceneObject> badge = cell->GetObject().FindDescendant("multiplier");
        if (!badge || !badge->IsActiveInHierarchy()) continue;
        const Ref<TextLabel> label = badge->GetComponentInChildren<TextLabel>();
        multipliers[cell->Item()->ID()] = label ? label->Text() : std::string();
    }
    return multipliers;
}

/// How far the deck of the board under the details' courier is turned up toward the player, in whole degrees: 0 shows
/// its edge alone. Null while no board is shown there.
Json DeckTilt(const SkinnableItemDetailsWidget& details) {
    for (const Ref<CharacterPropsController>& props :
         details.GetObject().GetComponentsInChildren<CharacterPropsController>()) {
        const Ref<SceneObject> board = props->CurrentHoverboard();
        if (!board || !board->IsActiveInHierarchy()) continue;
        // The canvas's z runs out of the screen toward the player, so a deck that the player sees has its up along it.
        const float toward = std::clamp(board->GetTransform().Up().z, -1.0f, 1.0f);
        return static_cast<int>(std::lround(glm::degrees(std::asin(toward))));
    }
    return nullptr;
}

/// The crew screen's open tab: the grid's items in shown order, the highlighted one, the details' item, skin and
/// action state, what the board cells show (`boardCells.0 model`), the cells' multipliers and how far the deck of the
/// previewed board faces the player (`deckTilt`). Null while the screen is not on top.
bool IsShown(const Ref<SceneObject>& object) {
    return object && object->IsActiveInHierarchy();
}

const StateKey kCrewScreen("crewScreen", []() -> Json {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    const Ref<CharactersSlice> slice =
        navigation ? navigation->GetSliceManager().TryGetActiveSliceAs<CharactersSlice>() : nullptr;
    if (!slice) return nullptr;
    for (const Ref<SkinnableItemPanel>& panel : slice->GetObject().GetComponentsInChildren<SkinnableItemPanel>()) {
        if (!panel->GetObject().IsActiveInHierarchy()) continue;
        Json items = Json::array();
        for (int index = 0; index < panel->Grid()->ItemCount(); ++index) {
            items.push_back(panel->Grid()->GetItem(index)->ID());
        }
        const Ref<SkinnableItemDetailsWidget> details = panel->Details();
        const Shared<SkinnableItem> shown = details->Item();
        return {{"items", items},
                {"highlighted", panel->Grid()->HighlightedItem().ItemId()},
                {"item", shown ? shown->ID() : std::string()},
                {"skin", details->SelectedSkin()},
                {"action", details->ActionButton()->CurrentState()},
                {"loaded", details->IsLoaded()},
                {"expanded", IsExpanded(*panel)},
                {"countdown", IsShown(details->GetObject().Find("offerTimer"))},
                {"boardCells", BoardCells(*panel)},
                {"cellMultipliers", CellMultipliers(*panel)},
                {"deckTilt", DeckTilt(*details)}};
    }
    return nullptr;
});

/// The seconds that each running power of the run lasts in all: `expect-state powerDurations.Magnet 14`.
const StateKey kPowerDurations("powerDurations", []() -> Json {
    Json durations = Json::object();
    const Ref<PowerSystem> system = GetSystem<PowerSystem>();
    if (!system) return durations;
    for (const Ref<Power>& power : system->Powers()) {
        if (power && power->IsActive()) durations[std::string(power->PowerId())] = power->Config()->BaseDuration;
    }
    return durations;
});

/// The board that the run has loaded, and the powers that it gives: `expect-state ridden.powers.1 Speed`.
const StateKey kRidden("ridden", []() -> Json {
    const Ref<HoverboardSystem> system = GetSystem<HoverboardSystem>();
    const Shared<Hoverboard> board = system ? system->SelectedHoverboard() : nullptr;
    if (!board) return nullptr;
    Json powers = Json::array();
    for (const HoverboardPower& power : board->Powers) {
        powers.push_back(power.ToString());
    }
    return {{"board", board->BoardId}, {"powers", powers}};
});

}  // namespace
}  // namespace Brantel::Testing
