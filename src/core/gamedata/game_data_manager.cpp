/*
 * Keeps the one manager and the list of preparers, and swaps in new data only after each preparer
 * has run on it; null skips them.
 */
#include "core/gamedata/game_data_manager.h"

#include "platform/scene/frame_loop.h"

namespace Brantel::Vovezur {
namespace {

// A function-local static, so that static objects of other files can add to it before this file's
// own statics are made.
std::vector<void (*)(VovezurGameData&)>& Preparers() {
    static std::vector<void (*)(VovezurGameData&)> preparers;
    return preparers;
}

const ResetStep kDropGameData([] { GameDataManager::Instance().SetDataObject(nullptr, {}); });

}  // namespace

GameDataManager& GameDataManager::Instance() {
    static GameDataManager instance;
    return instance;
}

void GameDataManager::AddDataPreparer(void (*preparer)(VovezurGameData&)) {
    Preparers().push_back(preparer);
}

void GameDataManager::SetDataObject(Shared<VovezurGameData> dataObject, std::string hash) {
    if (dataObject) {
        for (const auto preparer : Preparers())
            preparer(*dataObject);
    }
    GamedataHash = std::move(hash);
    _dataObject = std::move(dataObject);
}

}  // namespace Brantel::Vovezur
