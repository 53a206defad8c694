/*
 * Checks the file storages against a real temporary folder: how keys become file names, what
 * moves, prunes and rewrites leave behind, and what survives a failed or killed write. The tests
 * write through the storage and then compare either the content read back or the names found in
 * the directory. Calls that take a token or a trailing `{}` give a task to await, while the others
 * act at once and throw directly. The encrypted storage shares its folder with the plain one,
 * which shows the bytes as they are stored.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <optional>

#include <csignal>

#include "libs/core/storage/convert.h"
#include "libs/core/storage/encrypted_file_storage.h"
#include "libs/core/storage/paths.h"
#include "platform/assets/stored_files.h"
#include "platform/base/clock.h"
#include "platform/base/workers.h"
#include "tests/support/pump.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unreadable_files.h"

namespace Brantel::Testing {
namespace {

class StorageTest : public testing::Test {
protected:
    // Lists every entry of the folder, so comparing the whole set also catches leftover temporary
    // files. The set gives a fixed order, which a directory iterator does not promise.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "store")) {
            names.insert(entry.path().filename());
        }
        return names;
    }

    TempFolder folder;
    // Declared after `folder`, because its initializer uses that member.
    FileStorage storage{folder / "store"};
};

TEST_F(StorageTest, KeysCannotLeaveTheDirectory) {
    // Separators become underscores while dots stay, so "../a" is stored as ".._a" and cannot
    // climb out of the folder.
    storage.Write("../a", "1");
    storage.WriteTransactional("..\\..\\b", "2");
    EXPECT_EQ(Files(), (std::set<std::string>{".._a", ".._.._b"}));
    // These keys have no separator to replace, and "." and ".." would name the folder itself and
    // its parent, so they are refused.
    for (const char* key : {"", ".", ".."}) {
        EXPECT_THROW(storage.Write(key, "x"), ArgumentException);
    }
    EXPECT_THROW(storage.Read("missing"), FileNotFoundException);
    // The second part loses its leading backslash, while the empty part still shows as a double
    // slash.
    EXPECT_EQ(Paths::Join({"/data/", "\\store/", "", "x"}), "/data/store//x");
    // The explicit length keeps the NUL in the string; a bare literal would end at "a".
    EXPECT_EQ(Paths::Join({std::string("a\0b", 3)}), "a_b");
    EXPECT_EQ(Paths::Filename(std::string("a/b\0c", 5)), "a_b_c");
}

TEST_F(StorageTest, MoveReplacesTheDestinationButNeverItsOwnSource) {
    storage.Write("a/b", "new");
    storage.Write("c", "old");
    // Both keys map to the file "a_b", so this is a move onto itself. Deleting the destination
    // first would lose the content.
    storage.Move("a/b", "a_b");
    storage.Move("a_b", "c");
    EXPECT_EQ(Files(), std::set<std::string>{"c"});
    EXPECT_EQ(storage.Read("c"), "new");
    EXPECT_THROW(storage.Move("a_b", "c"), FileNotFoundException);
}

TEST_F(StorageTest, BackgroundWritesLandInOrderUnlessCancelled) {
    const CancellationTokenSource canceled;
    canceled.Cancel();
    for (int i = 1; i <= 10; ++i) {
        // None of these writes is awaited and each goes through its own short-lived storage, so
        // the order has to hold across storages of one folder.
        FileStorage(folder / "store").WriteTransactional("save", std::to_string(i), {});
    }
    EXPECT_THROW(Await(storage.WriteTransactional("save", "no", canceled.Token())), OperationCanceledException);
    EXPECT_EQ(Await(storage.Read("save", {})), "10");
}

TEST_F(StorageTest, PrunesByKeyAndByLastUse) {
    ManualClock clock;
    Await(storage.Clear({}));
    for (const char* key : {"a/read", "unread", "A_READ"}) {
        storage.Write(key, "");
    }
    // The listed keys are the ones to keep. "A_READ" goes, as names are compared with their case.
    Await(storage.Prune({"a/read", "unread"}, {}));
    EXPECT_EQ(Files().size(), 2U);

    clock.AdvanceSeconds(60);
    // The read renews the last use of "a_read" to the very time passed as the bound below, so it
    // stays; "unread" was last used 60 seconds earlier and goes.
    storage.Read("a/read");
    Await(storage.Prune(Clock::LocalNow(), {}));
    EXPECT_EQ(Files(), std::set<std::string>{"a_read"});
}

TEST_F(StorageTest, AFullDiskIsAnErrorAndKeepsTheOldFile) {
    storage.WriteTransactional("save", "old");
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Lowers only the soft limit, to 1 MiB, so that the process may raise it again afterwards. The
    // 2 MiB write then fails partway, much as on a full disk.
    const rlimit small{1 << 20, original.rlim_max};
    // The default action of this signal ends the process; once it is ignored, the write returns an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const ScopeExit restore([&] { setrlimit(RLIMIT_FSIZE, &original); });

    const std::string tooLarge(2 << 20, 'x');
    EXPECT_THROW(storage.WriteTransactional("save", tooLarge), IOException);
    EXPECT_EQ(storage.Read("save"), "old");
    EXPECT_EQ(Files(), std::set<std::string>{"save"});
    EXPECT_THROW(storage.Write("plain", tooLarge), IOException);
}

TEST_F(StorageTest, AKilledWriterLeavesTheOldFileOrTheNewOne) {
    // The versions differ in both letter and length, so a truncated or mixed file equals neither.
    const std::string versions[] = {std::string(900'000, 'a'), std::string(700'000, 'b')};
    storage.WriteTransactional("save", versions[0]);
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot return into the test framework; only
            // the kill ends it.
            for (int i = 0;; ++i) {
                storage.WriteTransactional("save", versions[i % 2]);
            }
        }
        // The delay grows from 0 to 19.5 ms over the 40 rounds, so the kill hits the writer at
        // different stages.
        usleep(round * 500);
        kill(writer, SIGKILL);
        // Waits until the child is gone, so nothing writes during the read below.
        waitpid(writer, nullptr, 0);
        const std::string left = storage.Read("save");
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << "round " << round;
    }
}

TEST_F(StorageTest, ARewriteLeavesExactlyTheNewBytesWhateverTheFileHeld) {
    struct Case {
        const char* name;
        std::optional<std::string> before;  // None: no file.
        std::string after;
        // How many leading bytes the caller says the file already holds. In the first case the 10
        // bytes of "events 1,2" stay and ",3|" replaces the "|". The claim may exceed what is
        // there, as in the last two cases.
        std::size_t unchanged;
    };
    const Case cases[] = {
        {"grown past its old end", "events 1,2|", "events 1,2,3|", 10},
        {"the same length", "abcdef", "abcxyz", 3},
        {"shorter, so cut", "a long old text", "a short", 2},
        {"nothing kept", "old", "new text", 0},
        {"all kept", "same", "same", 4},
        {"no file yet", std::nullopt, "fresh", 3},
        {"shorter than the kept part", "ab", "abcdef", 4},
    };
    for (const Case& test : cases) {
        storage.Delete("file");
        if (test.before) storage.Write("file", *test.before);
        storage.Rewrite("file", test.after, test.unchanged);
        EXPECT_EQ(storage.Read("file"), test.after) << test.name;
    }
}

// A storage reads only a regular file within its bound, and no write waits on what stands under a key: each replaces
// it, but for a folder, which no write can.
TEST_F(StorageTest, WhatIsNoFileOfTheStorageIsDamageThatAWriteReplaces) {
    // The bound is inclusive and applies to reads: 8 bytes come back, while 9 are written without
    // an error and then refused by both ways of reading.
    FileStorage bounded(folder / "store", {}, 8);
    bounded.Write("file", "8 bytes.");
    EXPECT_EQ(bounded.Read("file"), "8 bytes.");
    bounded.Write("file", "9 bytes..");
    EXPECT_THROW(bounded.Read("file"), DamagedFileException);
    EXPECT_THROW(bounded.ReadStream("file"), DamagedFileException);

    // A rewrite keeps the head of a regular file, as its caller says it may; of anything else, nothing.
    const std::function<void(FileStorage&)> writes[] = {
        [](FileStorage& store) { store.Write("file", "new"); },
        [](FileStorage& store) { store.WriteTransactional("file", "new"); },
        [](FileStorage& store) { store.Rewrite("file", "new", 2); },
    };
    for (const UnreadableFile& unreadable : UnreadableFiles()) {
        for (const auto& write : writes) {
            const std::filesystem::path path = storage.PathOf("file");
            unreadable.Lay(path);
            EXPECT_THROW(bounded.Read("file"), DamagedFileException) << unreadable.Name;
            EXPECT_THROW(bounded.ReadStream("file"), DamagedFileException) << unreadable.Name;
            // A rewrite here keeps two bytes of the old file, so the result need not be "new". The
            // status is taken without following links, so a link to a regular file is not skipped.
            if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path)) && &write == &writes[2])
                continue;
            if (std::filesystem::is_directory(std::filesystem::symlink_status(path))) {
                EXPECT_THROW(write(storage), IOException) << unreadable.Name;
            } else {
                write(storage);
                EXPECT_EQ(bounded.Read("file"), "new") << unreadable.Name;
            }
        }
    }
}

TEST_F(StorageTest, EncryptedFilesDifferEachTimeAndReadBack) {
    const Shared<IStorage> encrypted = EncryptedFileStorageFactory({}, folder.Path()).Create({"store"});
    const std::string data(10'000, 'x');
    encrypted->Write("a", data);
    Await(encrypted->WriteTransactional("b", data, {}));
    // Equal data must differ in storage beyond the first 32 bytes too, not just in those.
    EXPECT_NE(storage.Read("a").substr(32), storage.Read("b").substr(32));
    EXPECT_EQ(encrypted->Stat("a").Length, 10'032);
    EXPECT_EQ(Await(encrypted->Read("a", {})), data);
    EXPECT_EQ(Convert::ToBytes(*encrypted->ReadStream("b")), data);
}

}  // namespace
}  // namespace Brantel::Testing
