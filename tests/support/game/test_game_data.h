#pragma once

#include <map>
#include <string>

namespace Brantel::Testing {

/// Puts the packaged game data into `GameDataManager` while it lives, with the references registered.
class TestGameData {
public:
    /// `replacements` gives JSON texts by object name, to be read in place of the packaged ones.
    explicit TestGameData(const std::map<std::string, std::string>& replacements = {});
    ~TestGameData();
    TestGameData(const TestGameData&) = delete;
    TestGameData& operator=(const TestGameData&) = delete;

    /// The packaged text of one section.
    static std::string ReadPackaged(std::string_view objectName);
};

}  // namespace Brantel::Testing
