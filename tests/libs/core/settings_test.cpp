/*
 * Checks how settings are put together from defaults in code, a packaged file and a persistent
 * file. The fixture points both folders into a temporary one and resets the cache, so each test
 * starts from nothing loaded. Tests write a pair of copies and then fetch, with true as the
 * argument when the files must be read again.
 */
#include <gmock/gmock.h>

#include "libs/core/logging/log.h"
#include "libs/core/settings/settings.h"
#include "platform/assets/app_folders.h"
#include "platform/base/describe.h"
#include "tests/support/expect_log.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Testing {

struct ProbeSettings {
    int Count = 5;
    float Speed = 1;
    std::string Host = "default";
    std::vector<int> Steps;
};

DESCRIBE(ProbeSettings) {
    ATTRIBUTE(SettingsAttribute());
    FIELD(Count);
    // Differs from the initialiser above, so a test can tell which of the two defaults was
    // applied.
    FIELD(Speed, SettingsDefaultAttribute("2.5"));
    FIELD(Host);
    FIELD(Steps);
}

namespace {

class SettingsTest : public testing::Test {
protected:
    SettingsTest() { UseFolders(_folder.Path(), _folder / "packaged"); }
    // Runs before _folder is destroyed, so nothing cached or configured still refers to the
    // temporary folder afterwards.
    ~SettingsTest() override { UseFolders({}, {}); }

    void WriteCopies(const std::string& id, std::string_view packaged, std::string_view persistent) {
        _folder.Write("packaged/settings/" + id + ".json", packaged);
        _folder.Write("data/settings/" + id + ".json", persistent);
    }

private:
    static void UseFolders(const std::filesystem::path& data, const std::filesystem::path& packaged) {
        AppFolders::SetDataFolder(data);
        AppFolders::SetPackagedFolder(packaged);
        Settings::Reset();
    }

    TempFolder _folder;
};

TEST_F(SettingsTest, APartialCopyResetsPlainValuesButKeepsTheRest) {
    const auto defaults = Settings::Fetch<ProbeSettings>();
    WriteCopies("ProbeSettings", R"({"Count": 1, "Speed": 9, "Host": "packaged", "Steps": [1]})", R"({"steps": [2]})");
    // Still the cached object: the files just written do not count until a reload is asked for.
    EXPECT_EQ(Settings::Fetch<ProbeSettings>()->Count, 5);

    const auto merged = Settings::Fetch<ProbeSettings>(true);
    // The persistent copy names only the steps, in other letter case. Count drops to 0, neither 1
    // nor 5, Speed goes to its attribute's default, Host stays as packaged, and the list is
    // replaced rather than extended.
    EXPECT_THAT(*merged, testing::FieldsAre(0, 2.5f, "packaged", std::vector{2}));
    EXPECT_TRUE(Settings::Fetch<ProbeSettings>() == merged);
    EXPECT_EQ(defaults->Host, "default");
}

TEST_F(SettingsTest, BadCopiesAreSkippedWhole) {
    const LogCapture log;
    // The persistent copy lacks its closing brace, so it is passed over without a message and the
    // packaged Count stays.
    WriteCopies("ProbeSettings", R"({"Count": 1})", R"({"Count": 2)");
    EXPECT_EQ(Settings::Fetch<ProbeSettings>(true)->Count, 1);
    EXPECT_TRUE(log.Messages().empty());

    const ExpectError packagedFault("'Steps'");
    WriteCopies("ProbeSettings", R"({"Count": 1, "Steps": 3})", R"({"Count": 2, "Speed": "fast"})");
    // Each copy has one field of the wrong type, so their valid Counts, 1 and 2, are not used
    // either.
    EXPECT_EQ(Settings::Fetch<ProbeSettings>(true)->Count, 5);
    EXPECT_TRUE(log.Contains("SettingsReader: "));
}

// The registry reads its overrides once in a process, so no other test of this program may create a channel.
TEST_F(SettingsTest, ChannelLevelsAreMasksThatTheFilesOverrideByName) {
    WriteCopies("brantel.logging.channels", R"({"Levels": {"A": 1, "B": "Warning", "c": 0}})",
                R"({"Levels": {"A": 4}})");
    const LogCapture log;
    for (const char* name : {"A", "B", "C"}) {
        // The first call fixes the channel's level; asking again with All below does not widen it.
        LogChannels::Engine(name, LogLevel::Info | LogLevel::Warning);
        const Log logger(LogChannels::Engine(name, LogLevel::All));
        logger.InfoFormat("info {0}", 1);
        logger.Warning("warning");
        logger.Error("error");
    }
    // A takes the persistent 4, which lets info through, and B keeps its packaged entry. The entry
    // "c" does not apply to C, as channel names are matched with their case, so C keeps the level
    // from code.
    EXPECT_THAT(log.Messages(), testing::ElementsAre("A: info 1", "B: warning", "C: info 1", "C: warning"));
}

}  // namespace
}  // namespace Brantel::Testing
