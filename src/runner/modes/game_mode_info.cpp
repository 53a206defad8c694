/*
 * Wraps a game mode's entry for the scene that plays it, and finds such records by name in the
 * game data or in the current scene.
 */
#include "runner/modes/game_mode_info.h"

#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "core/collections/list_extensions.h"
#include "core/gamedata/game_data_manager.h"

namespace Brantel::Vovezur {

// The spawn sets are read through the member `Entry`, since the parameter has been moved from;
// `Entry` must therefore stay declared before `SeasonHuntEnabled`.
GameModeInfo::GameModeInfo(Shared<GameModeEntry> entry)
    : Entry(std::move(entry)), SeasonHuntEnabled(Lists::Contains(Entry->SpawnSets, SeasonHuntSpawnSet)) {}

Shared<GameModeInfo> GameModeInfo::FromName(std::string_view name) {
    return FromEntry(GameDataManager::Instance().GameModes()->GameModeEntries.At(name));
}

Shared<GameModeInfo> GameModeInfo::Current() {
    return AppManagers::Scenes().GetInfo<GameModeInfo>();
}

}  // namespace Brantel::Vovezur
