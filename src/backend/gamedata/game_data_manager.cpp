/*
 * Creates the single game-data manager at first use and replaces its data object and hash
 * together, with a reset step that clears both.
 */
#include "backend/gamedata/game_data_manager.h"

#include "platform/scene/frame_loop.h"

namespace Brantel::Vovezur {
namespace {

const ResetStep kDropGameData([] { GameDataManager::Instance().SetDataObject(nullptr, {}); });

}  // namespace

GameDataManager& GameDataManager::Instance() {
    static GameDataManager instance;
    return instance;
}

void GameDataManager::SetDataObject(Shared<VovezurGameData> dataObject, std::string hash) {
    GamedataHash = std::move(hash);
    _dataObject = std::move(dataObject);
}

}  // namespace Brantel::Vovezur
