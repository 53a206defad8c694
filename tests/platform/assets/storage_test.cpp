/*
 * Tests what is kept on disk: atomic writes, mapped and bounded reads, logs, packaged files and
 * preferences. The file tests write below the persistent folder, put something awkward in place
 * and check both the kind of exception and what is left afterwards. The preference tests also drop
 * the values held in memory with Forget, so that the next read has to come from the file.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/assets/packaged_files.h"
#include "platform/assets/preferences.h"
#include "platform/assets/stored_files.h"
#include "platform/base/errors.h"
#include "platform/base/hold.h"
#include "platform/scene/frame_loop.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/unreadable_files.h"

namespace Brantel::Testing {
namespace {

namespace fs = std::filesystem;
using StorageTest = SceneFixture;

TEST_F(StorageTest, AnAtomicWriteReplacesTheFileOrLeavesNothingBehind) {
    const fs::path folder = AppFolders::Persistent() / "saves";
    // Zero bytes, and many of them, show that the length is carried along and that the content is
    // not treated as a C string.
    const std::string large(200'000, '\0');
    Files::WriteAtomically(folder / "slot", large);
    EXPECT_EQ(Files::Read(folder / "slot"), large);
    Files::WriteAtomically(folder / "slot", "new");
    EXPECT_EQ(Files::Read(folder / "slot"), "new");

    // A folder cannot be replaced by a file, so the write fails at its last step, when the new
    // bytes are already written somewhere.
    fs::create_directory(folder / "taken");
    EXPECT_THROW(Files::WriteAtomically(folder / "taken", "x"), IOException);
    // The two entries are "slot" and "taken"; a temporary file left by the failed write would make
    // three.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
    EXPECT_THROW(Files::Read(folder / "none"), FileNotFoundException);
    EXPECT_EQ(fs::status(AppFolders::Persistent()).permissions(), fs::perms::owner_all);
}

TEST_F(StorageTest, AnAtomicWriteOfTheBytesThatTheFileHoldsLeavesItInPlace) {
    const fs::path file = AppFolders::Persistent() / "saves" / "slot";
    const auto access = [&] { return fs::status(file).permissions(); };
    // A replaced file has a new inode, since the old one still exists while its successor is
    // written. The same number therefore means the file was left in place. A file that cannot be
    // examined gives 0.
    const auto inode = [&] {
        struct stat status{};
        return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    Files::WriteAtomically(file, "coins 12");
    const ino_t first = inode();
    Files::WriteAtomically(file, "coins 12");
    EXPECT_EQ(inode(), first) << "the same bytes again";

    // Bytes of the same length, a longer or shorter file, or wider access: each is replaced.
    struct Case {
        std::string_view onDisk;
        fs::perms access;
        std::string_view written;
    };
    // The first three differ in content: the same length, longer and shorter. The last has the
    // same bytes but can be read by others, so leaving it in place would keep the wider access; it
    // is replaced and ends with read and write for the owner alone.
    for (const Case& test :
         {Case{"coins 12", fs::perms::owner_read | fs::perms::owner_write, "coins 13"},
          Case{"coins 12", fs::perms::owner_read | fs::perms::owner_write, "coins 120"},
          Case{"coins 12", fs::perms::owner_read | fs::perms::owner_write, "coins 1"},
          Case{"coins 12", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read, "coins 12"}}) {
        Files::WriteAtomically(file, test.onDisk);
        fs::permissions(file, test.access);
        const ino_t before = inode();
        Files::WriteAtomically(file, test.written);
        EXPECT_NE(inode(), before) << test.written;
        EXPECT_EQ(Files::Read(file), test.written);
        EXPECT_EQ(access(), fs::perms::owner_read | fs::perms::owner_write) << test.written;
    }

    // A full disk fails the write as before, whatever the file holds.
    Files::SimulateFullDisk(true);
    // The simulated full disk is global, so it is switched off on the way out even if something
    // throws, or later tests would fail to write.
    const ScopeExit restore([] { Files::SimulateFullDisk(false); });
    // The loop ended with these same bytes in the file, so this shows that an unchanged file does
    // not hide a full disk.
    EXPECT_THROW(Files::WriteAtomically(file, "coins 12"), IOException);
    EXPECT_EQ(Files::Read(file), "coins 12");
}

TEST_F(StorageTest, AMappedFileHoldsTheSameBytesAsARead) {
    const fs::path folder = AppFolders::Persistent() / "mapped";
    std::string large(300'000, 'a');
    // A zero byte in the middle would cut the content short if its length were taken from a
    // terminator.
    large[123'456] = '\0';
    Files::WriteAtomically(folder / "large", large);
    Files::WriteAtomically(folder / "empty", "");

    EXPECT_EQ(Files::MappedFile::Open(folder / "large")->Bytes(), Files::Read(folder / "large"));
    // The system refuses to map zero bytes, so an empty file needs a path of its own and must
    // still open.
    EXPECT_TRUE(Files::MappedFile::Open(folder / "empty")->Bytes().empty());
    EXPECT_THROW(Files::MappedFile::Open(folder / "none"), FileNotFoundException);
    EXPECT_THROW(Files::MappedFile::Open(folder), IOException);
}

TEST_F(StorageTest, AStoredFileIsReadOnlyAsARegularFileWithinItsBound) {
    const fs::path file = AppFolders::Persistent() / "saves" / "slot";
    Files::WriteAtomically(file, "coins 12");
    // The bound is inclusive: 8 bytes pass with a bound of 8 and count as damage with 7. A missing
    // file is told apart from a damaged one.
    EXPECT_EQ(Files::ReadStored(file, 8), "coins 12");
    EXPECT_THROW(Files::ReadStored(file, 7), DamagedFileException);
    EXPECT_THROW(Files::ReadStored(file.parent_path() / "none", 8), FileNotFoundException);

    // Nothing in a stored file's place holds a reader or a writer, nor is read whole: it is damage, and a write
    // replaces it where a rename can.
    constexpr std::uintmax_t kBound = 1 << 20;
    const fs::path log = AppFolders::Persistent() / "logs" / "events.log";
    for (const UnreadableFile& damage : UnreadableFiles()) {
        damage.Lay(file);
        EXPECT_THROW(Files::ReadStored(file, kBound), DamagedFileException) << damage.Name;
        // Looks at the entry itself and does not follow a link, so a link to a regular file is not
        // mistaken for one.
        const bool isFolder = fs::is_directory(fs::symlink_status(file));
        if (!fs::is_regular_file(fs::symlink_status(file))) {
            EXPECT_THROW(Files::MappedFile::Open(file), IOException) << damage.Name;
        }
        if (isFolder) {
            // A rename cannot put a file where a folder stands, so here the write has to fail; the
            // other kinds of damage are replaced.
            EXPECT_THROW(Files::WriteAtomically(file, "coins 13"), IOException) << damage.Name;
        } else {
            Files::WriteAtomically(file, "coins 13");
            EXPECT_EQ(Files::ReadStored(file, 8), "coins 13") << damage.Name;
        }

        damage.Lay(log);
        // Clears what an earlier round set aside, so that the check below sees the file made in
        // this one.
        fs::remove(log.string() + ".old");
        if (fs::is_regular_file(fs::symlink_status(log))) {
            // Too large: it starts anew, its lines kept aside.
            Files::AppendToLog(log, "started\n", kBound);
            EXPECT_EQ(Files::ReadStored(log, kBound), "started\n");
            EXPECT_TRUE(fs::exists(log.string() + ".old"));
        } else {
            EXPECT_THROW(Files::AppendToLog(log, "started\n", kBound), DamagedFileException) << damage.Name;
        }
    }
    // The last kind of damage may still lie here, perhaps a folder with content, and would get in
    // the way of the plain log below.
    fs::remove_all(log);
    Files::AppendToLog(log, "a\n", 4);
    Files::AppendToLog(log, "b\n", 4);
    // The log holds "a\nb\n", exactly 4 bytes. Two more would make 6, so the full log moves to
    // ".old" and a new one starts with this line.
    Files::AppendToLog(log, "c\n", 4);
    EXPECT_EQ(Files::ReadStored(log, 4), "c\n");
    EXPECT_EQ(Files::ReadStored(log.string() + ".old", 4), "a\nb\n");
}

TEST_F(StorageTest, APackagedReaderCannotLeaveItsFolder) {
    Files::WriteAtomically(DataFolder() / "settings/a.json", "{}");
    // A real file beyond the scope: without it, a reader that did leave its folder would still
    // report the path as missing.
    Files::WriteAtomically(DataFolder() / "outside", "");
    AppFolders::SetPackagedFolder(DataFolder());
    const ScopeExit restore([] { AppFolders::SetPackagedFolder({}); });

    const PackagedFiles settings = PackagedFiles().Scoped("settings");
    EXPECT_EQ(settings.Read("a.json"), "{}");
    // A missing name, a path that climbs out and an absolute path. Joining an absolute path to a
    // folder discards the folder, so it needs refusing as much as "..". The three answer alike, as
    // files that do not exist.
    for (const std::string& path :
         {std::string("b.json"), std::string("../outside"), (DataFolder() / "outside").string()}) {
        EXPECT_FALSE(settings.Exists(path)) << path;
        EXPECT_THROW(settings.Read(path), FileNotFoundException) << path;
    }
}

TEST_F(StorageTest, PreferencesAreSavedOnFocusLossAndSurviveADamagedFile) {
    // Cut off in the middle of a value, so the file cannot be parsed and the preferences start
    // empty.
    Files::WriteAtomically(AppFolders::Persistent() / "preferences.json", "{\"coins\": ");
    EXPECT_FALSE(Preferences::HasKey("coins"));
    Preferences::SetInt("coins", 0);
    Preferences::SetFloat("volume", 1.0f);
    Preferences::SetString("name", "Zoë");
    FrameLoop::NotifyFocus(false);
    // Deleted after the loss of focus has saved, then forgotten before another save, so the name
    // comes back from the file.
    Preferences::DeleteKey("name");
    Preferences::Forget();

    // The fallback of -1 tells a stored 0 from a key that is missing. At the end, the same
    // fallback is what a text gives when it is read as a number.
    EXPECT_EQ(Preferences::GetInt("coins", -1), 0);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1.0f);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë");
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
}

TEST_F(StorageTest, PreferencesOfDeepNestingStartAfreshInsteadOfOverflowingTheStack) {
    constexpr int kLevels = 200'000;
    std::string deep = "{\"coins\": 7, \"deep\": ";
    for (int level = 0; level < kLevels; ++level)
        deep += "{\"a\":";
    // One more closing brace than there are levels, for the outer object: the text is valid JSON
    // and its depth is the one reason to refuse it.
    deep += "1" + std::string(kLevels + 1, '}');
    Files::WriteAtomically(AppFolders::Persistent() / "preferences.json", deep);

    EXPECT_FALSE(Preferences::HasKey("coins"));
    Preferences::SetInt("volume", 3);
    Preferences::Save();
    Preferences::Forget();
    // The new file holds the volume alone: nothing of the refused content, such as coins, is
    // carried over.
    EXPECT_EQ(Files::Read(AppFolders::Persistent() / "preferences.json"), "{\n \"volume\": 3\n}");
    EXPECT_EQ(Preferences::GetInt("volume"), 3);
}

}  // namespace
}  // namespace Brantel::Testing
