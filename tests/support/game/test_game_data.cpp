/*
 * Builds the game data from the packaged sections, with a test's own texts in place of some, and
 * keeps it installed in GameDataManager while the object lives.
 */
#include "tests/support/game/test_game_data.h"

#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/game_data_section.h"
#include "platform/assets/packaged_files.h"
#include "platform/base/text.h"

namespace Brantel::Testing {

using namespace Vovezur;

TestGameData::TestGameData(const std::map<std::string, std::string>& replacements) {
    const auto data = MakeShared<VovezurGameData>();
    for (const GameDataSections::Entry& section : GameDataSections::List(*data)) {
        const std::string name(section.objectName);
        if (!replacements.contains(name)) data->GetAssigner(name)(ReadPackaged(name));
    }
    for (const auto& [name, text] : replacements) {
        data->GetAssigner(name)(text);
    }
    // Runs after both loops, once replaced and packaged sections alike are filled in.
    data->RegisterReferences();
    GameDataManager::Instance().SetDataObject(data, "test");
}

TestGameData::~TestGameData() {
    // Leaves no data at all rather than what was installed before, so two of these must not
    // overlap.
    GameDataManager::Instance().SetDataObject(nullptr, {});
}

std::string TestGameData::ReadPackaged(std::string_view objectName) {
    return PackagedFiles().Read(fmt::format("daraver/gamedata/{}.json", Strings::ToLower(objectName)));
}

}  // namespace Brantel::Testing
