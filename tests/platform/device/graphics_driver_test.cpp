/*
 * Checks how the graphics driver is located: which folders are searched, how the file behind a
 * library name is found, and when a folder's driver can be chosen without knowing the device. The
 * folders and files are made up in a temporary folder, except for one real system library that the
 * dynamic loader has to find.
 */
#include "platform/device/graphics_driver.h"

#include <dlfcn.h>

#include "tests/support/temp_folder.h"

namespace Brantel {
namespace {

using testing::ElementsAre;

TEST(GraphicsDriverLoad, LooksInTheFoldersOfTheOverrideAndElseBesideTheDisplayLibrary) {
    const Testing::TempFolder folder;
    const std::filesystem::path library = folder.Write("lib/libdisplay.so.1", "");
    std::filesystem::create_symlink(library, folder / "libdisplay.so");

    // The override is split at colons and its empty entry is dropped; the library beside it is
    // then not consulted.
    EXPECT_THAT(GraphicsDriverLoad::DriverFolders("/a::/b", folder / "libdisplay.so"), ElementsAre("/a", "/b"));
    // The link is followed first, so the result is lib/dri next to the real file and not a dri
    // beside the link. That folder need not exist.
    EXPECT_THAT(GraphicsDriverLoad::DriverFolders("", folder / "libdisplay.so"),
                ElementsAre(std::filesystem::canonical(folder / "lib") / "dri"));
    EXPECT_TRUE(GraphicsDriverLoad::DriverFolders("", folder / "missing.so").empty());
    EXPECT_TRUE(GraphicsDriverLoad::DriverFolders("", "").empty());
}

TEST(GraphicsDriverLoad, FindsTheFileOfALibraryThatNothingHasLoadedYet) {
    // As the display library is in the game, which nothing links to it: a library of the C library's that programs
    // seldom load.
    constexpr const char* kLibrary = "libanl.so.1";
    // RTLD_NOLOAD gives a handle only if the library is already in the process. The test would
    // then prove nothing, so it is skipped. The handle counts as a reference and has to be closed.
    if (void* loaded = dlopen(kLibrary, RTLD_LAZY | RTLD_NOLOAD)) {
        dlclose(loaded);
        GTEST_SKIP() << kLibrary << " is loaded already";
    }
    const std::filesystem::path file = GraphicsDriverLoad::OpenLibraryFile(kLibrary);
    if (file.empty()) {
        // Tells a system without the library, which is skipped, from a lookup that failed to find
        // it.
        void* present = dlopen(kLibrary, RTLD_LAZY | RTLD_LOCAL);
        if (!present) GTEST_SKIP() << "no " << kLibrary << " here";
        dlclose(present);
        FAIL() << kLibrary << " is there, but was not found";
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    EXPECT_EQ(file.filename(), kLibrary);
    EXPECT_TRUE(GraphicsDriverLoad::OpenLibraryFile("libnot-a-library-anywhere.so.1").empty());
}

TEST(GraphicsDriverLoad, TakesTheDriverOnlyWhenEveryNameInItsFolderIsOneFile) {
    const Testing::TempFolder folder;
    const std::filesystem::path shared = folder.Write("one/soft_dri.so", "driver");
    // Hard links give one file three names, while the README shows that files other than drivers
    // do not count.
    std::filesystem::create_hard_link(shared, folder / "one/gpu_dri.so");
    std::filesystem::create_hard_link(shared, folder / "one/other_dri.so");
    folder.Write("one/README", "not a driver");
    folder.Write("distinct/soft_dri.so", "driver");
    folder.Write("distinct/gpu_dri.so", "another driver");
    std::filesystem::create_directories(folder / "empty");

    const std::optional<std::filesystem::path> found = GraphicsDriverLoad::SharedDriverFile({folder / "one"});
    ASSERT_TRUE(found);
    // Any of the three names may be returned, so the files are compared and not the paths.
    EXPECT_TRUE(std::filesystem::equivalent(*found, shared));
    // A folder without drivers, or one that is not there, leaves the choice to the next.
    EXPECT_TRUE(GraphicsDriverLoad::SharedDriverFile({folder / "missing", folder / "empty", folder / "one"}));
    // Distinct files: the one that the device needs cannot be told.
    EXPECT_FALSE(GraphicsDriverLoad::SharedDriverFile({folder / "distinct", folder / "one"}));
    EXPECT_FALSE(GraphicsDriverLoad::SharedDriverFile({folder / "empty"}));
}

}  // namespace
}  // namespace Brantel
