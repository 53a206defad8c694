/*
 * Loads the board model for the run, turns the board's powers into effects on a shared power
 * config and registers that config with the power system. Loading is asynchronous: a request
 * stores its callback, the loader reports success or failure, and the callback then hears the
 * result. A failed player board is replaced once by the starting board, while a failed scene board
 * is not replaced. Changes of the selected board, its upgrades or the scene's board update the
 * runner's graphics and can load the run board again. Beside this, a ring of slots holds random
 * boards loaded in advance, and each one handed out is replaced at once.
 */
#include "runner/powers/boards/main_hoverboard_system.h"

#include <algorithm>

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_manager.h"
#include "core/collections/list_extensions.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/boards/available_board.h"
#include "meta/inventory/boards/board_data.h"
#include "meta/inventory/boards/boards_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/render/sprite.h"
#include "platform/scene/transform.h"
#include "presentation/boards/board_controller.h"
#include "presentation/boards/hoverboard_loader.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/powers/boards/run_board_controller.h"
#include "runner/powers/power.h"
#include "runner/powers/power_config_board.h"
#include "runner/powers/power_effect.h"
#include "runner/powers/power_system.h"

namespace Brantel::Vovezur {
namespace {

// Null when the character system, the main character or its graphics is missing, so callers test
// the result before using it.
Ref<CharacterGraphicsController> RunnerGraphics() {
    const Ref<MainCharacterSystem> characters = GetSystem<MainCharacterSystem>();
    const Ref<CharacterInfo> character = characters ? characters->MainCharacter() : nullptr;
    return character ? character->Graphics() : nullptr;
}

/// The rider's animations on a loaded run board: its own, unless an upgrade of higher rank brings some.
Shared<HoverboardAnimationData> AnimationDataOf(const HoverboardLoader& loader) {
    // A controller of another type gives null here, which leaves the board without animation data.
    const Ref<RunBoardController> board = loader.BoardController().As<RunBoardController>();
    return board ? board->GetRunAnimationData(loader.BoardUpgradeConfigs()) : nullptr;
}

}  // namespace

// Read when a power has no custom effect id: the first entry with the power's type supplies its
// effect.
DESCRIBE(HoverboardPowerMapping) {
    FIELD(PowerType);
    FIELD(PowerEffect);
}

// Read when a power names a custom effect id, which then takes the place of its type in the
// lookup.
DESCRIBE(CustomHoverboardPowerMapping) {
    FIELD(Id);
    FIELD(PowerEffect);
}

DESCRIBE(CustomHoverboardPowerConfigMapping) {
    FIELD(PowerType);
    FIELD(PauseGroupName);
    FIELD(PausedByGroupName);
}

DESCRIBE(HoverboardPowerUIVisuals) {
    FIELD(PowerType);
    FIELD(Icon);
    FIELD(BackgroundIconColor);
    FIELD(ForegroundIconColor);
}

DESCRIBE(MainHoverboardSystemData) {
    FIELD(DefaultSet);
    // AddHoverboardPower uses both configs without a null test, so content has to supply them.
    FIELD(DefaultHoverboardPower, RequiredInContent());
    FIELD(AlternativeHoverboardPower, RequiredInContent());
    FIELD(DefaultHoverboardPowerEffect);
    FIELD(PowerEffects);
    FIELD(CustomPowerEffects);
    FIELD(CustomPowerConfigs);
    FIELD(PowerVisuals);
    FIELD(RandomHoverboardPowerEffect);
}

// Handlers are registered under this object, which is how Destroy finds and removes them. The
// scene's visual info is optional; without it the player's selected board is used throughout.
void MainHoverboardSystem::Setup() {
    _powerSystem = GetSystem<PowerSystem>();
    _selectedHoverboard = nullptr;
    AppManagers::Boards().OnSelectedBoardChanged.Add(this, &MainHoverboardSystem::OnSelectedBoardChanged);
    AppManagers::Boards().OnBoardUpgradeStateChanged.Add(this, &MainHoverboardSystem::OnBoardUpgradeStateChanged);
    _playerInfo = AppManagers::Scenes().GetInfo<PlayerVisualInfo>();
    if (_playerInfo) {
        _playerInfo->OnBoardChanged.Add(
            this, [this](const BoardUpgradeIdentifier& board, const PlayerVisualInfo::Upgrades& upgrades) {
                // Absent upgrades fall back to those named in the board identifier, whereas a list
                // that is present but empty means no upgrades.
                OnPlayerVisualBoardChanged(board, upgrades.value_or(board.Upgrades()));
            });
    }
}

void MainHoverboardSystem::Destroy() {
    AppManagers::Boards().OnSelectedBoardChanged.RemoveAll(this);
    AppManagers::Boards().OnBoardUpgradeStateChanged.RemoveAll(this);
    if (_playerInfo) _playerInfo->OnBoardChanged.RemoveAll(this);
    if (_runHoverboardLoader) _runHoverboardLoader->Release();
    // A slot is null until SetupRandomBoards has filled it.
    for (const Shared<HoverboardLoader>& loader : _randomBoardLoaders) {
        if (loader) loader->Release();
    }
}

Shared<PowerConfig> MainHoverboardSystem::SelectedHoverboardPowerConfig() const {
    return _data->DefaultHoverboardPower;
}

// A board set by the scene wins over the player's selection. It is worked out anew on each call,
// so the answer follows later changes of either source.
BoardInfo MainHoverboardSystem::GetBoardInfo() const {
    if (_playerInfo && _playerInfo->HasBoard()) {
        const BoardUpgradeIdentifier& board = _playerInfo->Board();
        return {board.Board, _playerInfo->BoardUpgrades().value_or(board.Upgrades())};
    }
    BoardsManager& boards = AppManagers::Boards();
    const std::string selected = boards.SelectedBoard();
    return {selected, boards.GetBoardActiveUpgrades(selected)};
}

bool MainHoverboardSystem::HasActiveHoverboard() const {
    return _powerSystem && _powerSystem->IsRegularBoardActive();
}

// The pointer refers to an entry inside the data's own list, so it is valid only while that list
// stays unchanged.
const HoverboardPowerUIVisuals* MainHoverboardSystem::GetDefaultVisualsForPower(HoverboardPowerType type) const {
    const auto found = std::ranges::find(_data->PowerVisuals, type, &HoverboardPowerUIVisuals::PowerType);
    return found == _data->PowerVisuals.end() ? nullptr : &*found;
}

// Replaces the stored callback. The change handlers pass an empty one, since nobody waits for
// their reloads.
void MainHoverboardSystem::LoadSelectedRunBoard(Listener<bool> callback) {
    _runHoverboardLoadComplete = std::move(callback);
    LoadBoard(/*withFallback=*/true);
}

// Without fallback, a failure goes straight to the callback, which keeps a failing starting board
// from being tried again and again.
void MainHoverboardSystem::LoadBoard(bool withFallback) {
    const BoardInfo info = GetBoardInfo();
    // The previous loader is let go before the new one is made, so at most one run board loader is
    // held here.
    if (_runHoverboardLoader) _runHoverboardLoader->Release();
    _runHoverboardLoader = nullptr;
    // An id that the game data does not know takes the same path as a failed load.
    if (GameDataManager::Instance().Boards()->BoardExists(info.BoardId)) {
        _runHoverboardLoader = MakeShared<HoverboardLoader>(
            info.BoardId, BoardPurpose::Run, info.Upgrades, Listener<>(this, &MainHoverboardSystem::OnRunBoardLoaded),
            Listener<>(this, [this, withFallback] {
                if (withFallback) {
                    OnRunBoardFailed();
                } else if (_runHoverboardLoadComplete) {
                    // The callback is taken out of the field before it is called, so it fires once
                    // and may itself store a new one.
                    std::exchange(_runHoverboardLoadComplete, {})(false);
                }
            }));
        _runHoverboardLoader->Load();
    } else if (withFallback) {
        OnRunBoardFailed();
    } else {
        // The starting board failed as well: the waiting caller must still hear of it.
        if (_runHoverboardLoadComplete) std::exchange(_runHoverboardLoadComplete, {})(false);
    }
}

// Finishes a successful load: powers first, then graphics, and the callback last, so that whoever
// waits finds the board already set up.
void MainHoverboardSystem::OnRunBoardLoaded() {
    const BoardInfo info = GetBoardInfo();
    auto board = MakeShared<Hoverboard>();
    board->BoardId = info.BoardId;
    board->Powers = AppManagers::Boards().GetSelectedPowers(info.BoardId);
    _selectedHoverboard = board;
    AddHoverboardPower(*board, _data->DefaultHoverboardPower, _data->DefaultHoverboardPowerEffect);
    // The selected board and this local share one object, so the animation data set here is also
    // seen through SelectedHoverboard. It is filled in before the graphics receive the board.
    if (_runHoverboardLoader) board->AnimationData = AnimationDataOf(*_runHoverboardLoader);
    // With no runner graphics, the load still counts as a success; only the visual part is left
    // out.
    if (const Ref<CharacterGraphicsController> graphics = RunnerGraphics()) {
        graphics->SetMainHoverboard(board);
        const PlayerVisuals visuals = PlayerVisualInfo::GetPlayerVisualsFromScene(AppManagers::Scenes().Current());
        graphics->ReloadCharacter(visuals.Character, info.BoardId, info.Upgrades);
    }
    if (_runHoverboardLoadComplete) std::exchange(_runHoverboardLoadComplete, {})(true);
}

void MainHoverboardSystem::OnRunBoardFailed() {
    // A board demanded by the scene is not swapped for one of the player's: the failure is
    // reported and the player's selection stays as it was.
    if (_playerInfo && _playerInfo->HasBoard()) {
        if (_runHoverboardLoadComplete) std::exchange(_runHoverboardLoadComplete, {})(false);
        return;
    }
    const std::vector<std::string>& starting = GameDataManager::Instance().Boards()->DefaultBoards.StartingBoardIDs;
    // This changes the player's actual selection, not just the board of this run, and GetBoardInfo
    // then picks it up in the load below.
    if (!starting.empty()) AppManagers::Boards().SelectBoard(starting.front());
    LoadBoard(/*withFallback=*/false);
}

// Null means that content maps no effect to the power; AddHoverboardPower then leaves that power
// out.
Ref<PowerEffect> MainHoverboardSystem::FindMappedEffect(const HoverboardPower& power) const {
    if (power.CustomPowerEffectId.empty()) {
        const auto found = std::ranges::find(_data->PowerEffects, power.PowerType, &HoverboardPowerMapping::PowerType);
        return found == _data->PowerEffects.end() ? nullptr : found->PowerEffect;
    }
    const auto found =
        std::ranges::find(_data->CustomPowerEffects, power.CustomPowerEffectId, &CustomHoverboardPowerMapping::Id);
    return found == _data->CustomPowerEffects.end() ? nullptr : found->PowerEffect;
}

// Rebuilds the config's effect list and pausing from the board's powers, then registers it. The
// config is shared between boards, so whatever is not cleared or replaced here would carry over
// from the previous one.
template <class T>
void MainHoverboardSystem::AddHoverboardPower(const Hoverboard& board, const Shared<T>& baseConfig,
                                              const Ref<PowerEffect>& effect) {
    // The base effect comes first and is present even for a board without powers. The list is
    // gathered apart from the config and written back after the loop, which itself reads the
    // effects of the running board.
    std::vector<Ref<PowerEffect>> effects{effect};
    // Pausing is added once per accepted power below, so without this reset the entries of earlier
    // boards would pile up.
    baseConfig->ClearRuntimePausing();
    for (const HoverboardPower& power : board.Powers) {
        _activatedEffects.clear();
        if (_powerSystem->IsRegularBoardActive()) {
            if (const Ref<Power> regular = _powerSystem->GetPower(PowerConstants::PowerIdDefaultBoard)) {
                for (const Ref<PowerEffect>& running : regular->Config()->EffectPrefabs) {
                    if (running) _activatedEffects.push_back(running->ObjectName());
                }
            }
        }
        const Ref<PowerEffect> mapped = FindMappedEffect(power);
        // Effects are compared by object name. If the running regular board already has an effect
        // named A and this board's powers map to A and B, only B is added, and only B's power type
        // gets runtime pausing.
        if (!mapped || Lists::Contains(_activatedEffects, mapped->ObjectName())) continue;
        effects.push_back(mapped);
        baseConfig->AddRuntimePausing(power.PowerType);
    }
    // The config itself is rewritten, so its effects are those of the board that was built last.
    baseConfig->EffectPrefabs = std::move(effects);
    // Registered last, once the config holds its final effects and pausing.
    _powerSystem->AddPower(baseConfig);
}

// The template's body is in this source file, so each config type used elsewhere needs an explicit
// instantiation here; a further type needs its own.
template void MainHoverboardSystem::AddHoverboardPower(const Hoverboard&, const Shared<PowerConfigDefaultBoard>&,
                                                       const Ref<PowerEffect>&);
template void MainHoverboardSystem::AddHoverboardPower(const Hoverboard&, const Shared<PowerConfigMysteryRandomBoard>&,
                                                       const Ref<PowerEffect>&);

void MainHoverboardSystem::RefreshSelectedBoard() {
    BoardsManager& boards = AppManagers::Boards();
    if (boards.SelectedBoard().empty()) Diagnostics::Error("No board is currently selected, this should never happen.");
    // An empty state stands for a selection the player does not own. The replacement is
    // DefaultSet, unlike the load fallback, which takes the first starting board.
    if (!boards.SelectedBoardState()) boards.SelectBoard(_data->DefaultSet);
}

void MainHoverboardSystem::TurnOnBoardUpgrade(std::string_view boardId, std::string_view upgradeId) {
    AppManagers::Boards().TurnOnUpgrade(BoardUpgradeIdentifier(std::string(boardId), std::string(upgradeId)));
}

void MainHoverboardSystem::TurnOffBoardUpgrade(std::string_view boardId, std::string_view upgradeId) {
    AppManagers::Boards().TurnOffUpgrade(BoardUpgradeIdentifier(std::string(boardId), std::string(upgradeId)));
}

void MainHoverboardSystem::SetupRandomBoards() {
    for (size_t slot = 0; slot < _randomAvailableBoards.size(); ++slot) {
        SetupRandomBoard(slot);
    }
}

// Fills one slot and starts its load. Slots are drawn independently, so two of them may hold the
// same board.
void MainHoverboardSystem::SetupRandomBoard(size_t slot) {
    std::string boardId = AppManagers::Boards().GetRandomOwnedBoard();
    // The drawn id may be unknown to the game data, and the slot must still end up with an id,
    // because an empty one means not prepared.
    if (!GameDataManager::Instance().Boards()->BoardExists(boardId)) boardId = BoardDataCollection::kFallbackBoard;
    _randomAvailableBoards[slot] = std::move(boardId);
    if (_randomBoardLoaders[slot]) _randomBoardLoaders[slot]->Release();
    // Read back from the slot, since the local string has been moved from.
    const std::string& chosen = _randomAvailableBoards[slot];
    // No listeners are passed; RequestRandomOwnedHoverboard asks the loader itself whether it has
    // finished.
    _randomBoardLoaders[slot] =
        MakeShared<HoverboardLoader>(chosen, BoardPurpose::Run, AppManagers::Boards().GetBoardActiveUpgrades(chosen));
    _randomBoardLoaders[slot]->Load();
}

// Hands out the next prepared board, refills its slot and starts the board's power, then shows the
// model if one is ready.
void MainHoverboardSystem::RequestRandomOwnedHoverboard() {
    // A mystery box picked up before the boot step prepared the slots would take an empty slot and a null loader.
    if (_randomAvailableBoards[_nextRandomBoardIndex].empty()) SetupRandomBoards();
    // A copy, because SetupRandomBoard overwrites the slot below.
    const std::string boardId = _randomAvailableBoards[_nextRandomBoardIndex];
    // Emptying the slot keeps SetupRandomBoard from releasing the loader whose board is about to
    // be ridden; the handed-out list then holds on to it.
    Shared<HoverboardLoader> taken = std::exchange(_randomBoardLoaders[_nextRandomBoardIndex], nullptr);
    if (taken) _handedOutRandomBoardLoaders.push_back(taken);
    SetupRandomBoard(_nextRandomBoardIndex);
    // The index wraps round: with two slots the requests would take 0, 1, 0 and so on, which gives
    // a refilled slot time to load before its next turn.
    _nextRandomBoardIndex = (_nextRandomBoardIndex + 1) % _randomAvailableBoards.size();
    auto board = MakeShared<Hoverboard>();
    board->BoardId = boardId;
    board->Powers = AppManagers::Boards().GetSelectedPowers(boardId);
    // The power is added before the model is checked, so it is registered even when nothing can be
    // shown below.
    AddHoverboardPower(*board, _data->AlternativeHoverboardPower, _data->RandomHoverboardPowerEffect);
    // A board whose model has not arrived yet would leave the runner riding nothing while its power runs, so the
    // run's own board, which has loaded, stands in for it.
    if (!taken || !taken->IsLoaded()) taken = _runHoverboardLoader;
    const Ref<CharacterGraphicsController> graphics = RunnerGraphics();
    if (!graphics || !taken || !taken->IsLoaded()) return;
    // Comes from the loader really shown. When the run's board stands in, the animations match
    // that model, while the id and powers remain those of the random board.
    board->AnimationData = AnimationDataOf(*taken);
    graphics->ShowRandomHoverboard(board, *taken);
}

// The graphics are told of the change at once; the run board and its power follow when the new
// load completes.
void MainHoverboardSystem::OnSelectedBoardChanged(const Shared<AvailableBoard>& board) {
    const Ref<CharacterGraphicsController> graphics = RunnerGraphics();
    if (graphics && board) graphics->HandleBoardChanged(*board);
    LoadSelectedRunBoard({});
}

void MainHoverboardSystem::OnPlayerVisualBoardChanged(const BoardUpgradeIdentifier& board,
                                                      const std::vector<std::string>& upgrades) {
    const Ref<CharacterGraphicsController> graphics = RunnerGraphics();
    // The scene's board need not be the player's own: the graphics get a board of its data that holds every given
    // upgrade, switched on.
    if (const Shared<AvailableBoard> shown = MakeShownBoard(board.Board, upgrades); graphics && shown) {
        graphics->HandleBoardChanged(*shown);
    }
    LoadSelectedRunBoard({});
}

// Null for an id without board data. The ownership entry is newly made for display, so the
// player's own board state is not touched.
Shared<AvailableBoard> MainHoverboardSystem::MakeShownBoard(std::string_view boardId,
                                                            const std::vector<std::string>& upgrades) {
    const Shared<BoardData> data = GameDataManager::Instance().Boards()->GetBoard(boardId);
    if (!data) return nullptr;
    auto board = MakeShared<AvailableBoard>();
    board->Data = data;
    board->State = MakeShared<OwnedBoardEntry>();
    for (const std::string& upgrade : upgrades)
        board->State->OwnedUpgrades.Set(upgrade, true);
    return board;
}

void MainHoverboardSystem::OnBoardUpgradeStateChanged(const BoardUpgradeIdentifier& board) {
    // Upgrades switched on a board that is not selected have no effect on the run's board.
    if (!AppManagers::Boards().IsSelectedBoard(board.Board)) return;
    const Ref<CharacterGraphicsController> graphics = RunnerGraphics();
    const Shared<AvailableBoard> available = AppManagers::Boards().GetBoard(board.Board);
    if (graphics && available) graphics->HandleBoardChanged(*available);
    // The upgrade list is handed to a loader when it is made, so a change needs a new load. It is
    // started only if the current loader already has a board controller.
    if (_runHoverboardLoader && _runHoverboardLoader->BoardController()) LoadSelectedRunBoard({});
}

}  // namespace Brantel::Vovezur
