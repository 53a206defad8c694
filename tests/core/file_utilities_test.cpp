/*
 * Runs the storage folder and file helpers against real files in a temporary folder, then checks
 * the joining of paths and addresses. The tests build a small tree, change it through the helpers
 * and compare what is left or listed, including the order.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/files/file_utility.h"
#include "core/files/persistent_data_path_utility.h"
#include "platform/base/errors.h"
#include "tests/support/expect_log.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Testing {
namespace {

namespace fs = std::filesystem;

TEST(PersistentDataPathUtility, NeverDeletesItsParentOrAnythingOutside) {
    const TempFolder folder;
    const fs::path save = folder.Write("data/save", "kept");
    const PersistentDataPathUtility utility(folder / "data");
    // After normalising, "", "." and "a/.." mean the storage folder itself, "a/../.." means its
    // parent, and the last entry is an absolute path elsewhere. A backslash counts as a separator,
    // so "..\\data" climbs out and back to the folder itself. Each one is refused before anything
    // is deleted.
    for (const char* subdirectory : {"", ".", "./", "..", "a/..", "a/../..", "..\\data", "/tmp/no-such-folder"}) {
        EXPECT_THROW(utility.DeleteStorageLocation(subdirectory), ArgumentException) << subdirectory;
    }
    EXPECT_EQ(utility.CreateStorageLocation("a\\b", "c"), folder / "data/a/b/c");
    EXPECT_TRUE(utility.DeleteStorageLocation("a"));
    // The folder is already gone; the result says whether there was something to delete.
    EXPECT_FALSE(utility.DeleteStorageLocation("a"));
    EXPECT_TRUE(fs::exists(save));
}

TEST(FileUtility, CopiesMovesAndListsFolders) {
    const TempFolder folder;
    for (const char* name : {"from/a/deep/1.txt", "from/b/2.txt", "from/x.meta", "from/x.metadata"}) {
        folder.Write(name, "");
    }
    FileUtility::DirectoryCopy(folder / "from", folder / "To", true);
    // The target now exists, and a copy does not merge into an existing folder.
    EXPECT_THROW(FileUtility::DirectoryCopy(folder / "from", folder / "To", true), fs::filesystem_error);
    // The names differ only in case. Where the file system ignores case they are one folder, so
    // the move must cope with a target that seems to exist already.
    FileUtility::MoveDirectory(folder / "To", folder / "to");

    const fs::path deep = folder / "to/a/deep/1.txt";
    const fs::path shallow = folder / "to/b/2.txt";
    const FileUtility::FileSequence files = FileUtility::GetFiles(folder / "to", "*.txt");
    std::vector<fs::path> listed;
    for (const fs::path& file : files)
        listed.push_back(file);
    // Files nearer the root come first: b/2.txt is listed before a/deep/1.txt, although a sorts
    // before b.
    EXPECT_EQ(listed, (std::vector{shallow, deep}));
    // Lazily: a file made after the sequence, before the walk, is found, and each walk starts anew.
    std::ofstream(folder / "to/0.txt").put('x');
    EXPECT_EQ(*files.begin(), folder / "to/0.txt");
    listed.clear();
    for (const fs::path& file : files)
        listed.push_back(file);
    EXPECT_EQ(listed, (std::vector{folder / "to/0.txt", shallow, deep}));
    const Testing::ExpectError missing;
    // A missing folder gives an empty sequence and one logged error, not an exception.
    EXPECT_EQ(FileUtility::GetFiles(folder / "none", "*").begin(), std::default_sentinel);
    EXPECT_EQ(missing.Count(), 1);
    // Here the order goes folder by folder, so a/deep/1.txt precedes b/2.txt. x.meta is absent
    // while x.metadata stays, so the whole extension counts.
    EXPECT_EQ(FileUtility::GetAllFilesInDirectoryRecursive(folder / "to"),
              (std::vector{folder / "to/0.txt", folder / "to/x.metadata", deep, shallow}));
}

TEST(FileUtility, JoinsPathsAndAddresses) {
    // The rooted "/b" discards the "a" before it, and the empty part adds nothing.
    EXPECT_EQ(PathUtility::CombinePaths({"a", "/b", "", "c"}), "/b/c");
    // Slashes at the joints merge into one.
    EXPECT_EQ(UriExtensions::Append("https://host/x/", {"/a/", "b"}), "https://host/x/a/b");
    EXPECT_EQ(FileUtility::ConvertAbsolutePathToAssetFolderRelativePath((fs::current_path() / "Assets/a b").string()),
              "Assets/a%20b");
}

}  // namespace
}  // namespace Brantel::Testing
