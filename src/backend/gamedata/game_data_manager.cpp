#include "backend/gamedata/game_data_manager.h"

namespace Brantel::Vovezur {

GameDataManager& GameDataManager::Instance() {
    static GameDataManager instance;
    return instance;
}

void GameDataManager::SetDataObject(Shared<VovezurGameData> dataObject, std::string hash) {
    GamedataHash = std::move(hash);
    _dataObject = std::move(dataObject);
}

}  // namespace Brantel::Vovezur
