/*
 * Drives the gallery and the share sheet through whole user flows: a call opens an alert or starts
 * a save, frames run until something is reported, and the test then looks at the folders. Both
 * services are static and report through callbacks in a later frame, so each test waits with
 * RunUntil before it reads a result. Permissions, the full disk and the folder opener are shared
 * switches, and the tests set the last two back after use.
 */
#include <gmock/gmock.h>

#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/base/errors.h"
#include "platform/device/clipboard.h"
#include "platform/device/system_alerts.h"
#include "platform/device/system_permissions.h"
#include "platform/sdk/gallery_service.h"
#include "platform/sdk/share_sheet_service.h"
#include "tests/support/scene_fixture.h"

namespace Brantel {
namespace {

namespace fs = std::filesystem;

class SharingServicesTest : public Testing::SceneFixture {
protected:
    // Each call writes the file anew, so a source must be made before the disk is simulated as
    // full.
    fs::path Source(const std::string& name = "picture.png", const std::string& bytes = "pixels") const {
        const fs::path file = DataFolder() / "source" / name;
        Files::WriteAtomically(file, bytes);
        return file;
    }

    /// Waits for the alert and presses the button that reads `label`.
    void Press(const std::string& label) {
        // The wait is needed because the alert may open some frames after the call that asks for
        // it, and Current is null until then.
        ASSERT_TRUE(RunUntil([] { return SystemAlerts::Current() != nullptr; }));
        const auto& buttons = SystemAlerts::Current()->buttons;
        const auto found = std::ranges::find(buttons, label);
        ASSERT_NE(found, buttons.end()) << label;
        // The alert is answered by the button's position: with Cancel, new.png and Album/old.png,
        // pressing Album/old.png answers 2.
        SystemAlerts::Answer(static_cast<int>(found - buttons.begin()));
    }

    static std::vector<std::string> FilesIn(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives its entries in no set order, so they are sorted to compare
        // with a fixed list.
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(SharingServicesTest, TheGallerySavesOnlyWithThePermissionAndNeverReplacesAnEarlierPicture) {
    int reports = 0;
    const auto count = [&](bool, const std::string&) { ++reports; };
    // An undecided permission answers ShouldAsk and a refused one Denied. In both cases the
    // callback stays silent, so a caller has to act on the returned value.
    EXPECT_EQ(GalleryService::SaveImageToGallery(Source(), "Album", "shot.png", count), GalleryPermission::ShouldAsk);
    SystemPermissions::Decide(SystemPermission::WriteStorage, PermissionState::Denied);
    EXPECT_EQ(GalleryService::SaveImageToGallery(Source(), "Album", "shot.png", count), GalleryPermission::Denied);
    // Reports come in later frames, so a few must pass before a count of zero means anything.
    RunFrames(3);
    EXPECT_EQ(reports, 0);
    // The directory iterator throws on a missing folder, so this also needs the album folder to
    // exist although nothing was saved.
    EXPECT_TRUE(FilesIn(GalleryService::AlbumFolder("Album")).empty());

    SystemPermissions::Decide(SystemPermission::WriteStorage, PermissionState::Granted);
    std::vector<std::pair<bool, std::string>> saved;
    for (int copy = 0; copy < 2; ++copy) {
        EXPECT_EQ(GalleryService::SaveImageToGallery(
                      Source(), "Album", "shot.png",
                      [&](bool success, const std::string& path) { saved.emplace_back(success, path); }),
                  GalleryPermission::Granted);
        // On the first round nothing is saved yet when the call returns, and on the second only
        // the first picture is, so the size equals the number of the round.
        EXPECT_EQ(saved.size(), static_cast<size_t>(copy)) << "the report comes later";
        ASSERT_TRUE(RunUntil([&] { return saved.size() == static_cast<size_t>(copy + 1); }));
    }
    const fs::path album = AppFolders::Pictures() / "Album";
    EXPECT_EQ(album, DataFolder() / "pictures" / "Album");
    // The same name is asked for twice; the second save takes the suffix _2 and reports the path
    // it really used.
    EXPECT_THAT(saved, testing::ElementsAre(testing::Pair(true, (album / "shot.png").string()),
                                            testing::Pair(true, (album / "shot_2.png").string())));
    EXPECT_EQ(Files::Read(album / "shot_2.png"), "pixels");

    // A full disk is reported as a failed save, and nothing is left behind.
    const fs::path clip = Source("clip.ogv");
    Files::SimulateFullDisk(true);
    GalleryService::SaveVideoToGallery(
        clip, "Album", "clip.ogv", [&](bool success, const std::string& path) { saved.emplace_back(success, path); });
    ASSERT_TRUE(RunUntil([&] { return saved.size() == 3; }));
    Files::SimulateFullDisk(false);
    // A failed save still calls back once, with false and an empty path.
    EXPECT_EQ(saved.back(), std::make_pair(false, std::string()));
    EXPECT_THAT(FilesIn(album), testing::ElementsAre("shot.png", "shot_2.png"));
}

TEST_F(SharingServicesTest, TheGalleryRefusesMissingSourcesAndNamesThatLeaveTheAlbum) {
    SystemPermissions::Decide(SystemPermission::WriteStorage, PermissionState::Granted);
    EXPECT_THROW(GalleryService::SaveImageToGallery(DataFolder() / "nothing.png", "Album", "a.png", nullptr),
                 FileNotFoundException);
    // An empty album or name, a step up to the parent and a name with a subfolder in it are each
    // refused by an exception, before any callback.
    for (const auto& [album, name] : std::vector<std::pair<std::string, std::string>>{
             {"", "a.png"}, {"Album", ""}, {"..", "a.png"}, {"Album", "../a.png"}, {"Album", "sub/a.png"}}) {
        EXPECT_THROW(GalleryService::SaveImageToGallery(Source(), album, name, nullptr), ArgumentException)
            << album << " / " << name;
    }
}

TEST_F(SharingServicesTest, APickOffersTheNewestPicturesAndACancelPicksNothing) {
    Files::WriteAtomically(AppFolders::Pictures() / "Album" / "old.png", "a");
    Files::WriteAtomically(AppFolders::Pictures() / "notes.txt", "not a picture");
    // The older picture is dated an hour back, because two files written one after the other could
    // carry the same time and leave their order open.
    fs::last_write_time(AppFolders::Pictures() / "Album" / "old.png",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    Files::WriteAtomically(AppFolders::Pictures() / "new.png", "b");

    std::vector<std::string> picked;
    GalleryService::PickImage([&](const std::string& path) { picked.push_back(path); }, "Choose", "image/*");
    ASSERT_TRUE(RunUntil([] { return SystemAlerts::Current() != nullptr; }));
    // Cancel comes first, then the pictures from newest to oldest, named by their path below the
    // pictures folder. The text file is left out.
    EXPECT_THAT(SystemAlerts::Current()->buttons, testing::ElementsAre("Cancel", "new.png", "Album/old.png"));
    Press("Album/old.png");
    ASSERT_TRUE(RunUntil([&] { return picked.size() == 1; }));
    EXPECT_EQ(picked[0], (AppFolders::Pictures() / "Album" / "old.png").string());

    GalleryService::PickImage([&](const std::string& path) { picked.push_back(path); }, "Choose", "image/*");
    // A cancel does call back, with an empty path, so a caller can tell that the pick is over.
    Press("Cancel");
    ASSERT_TRUE(RunUntil([&] { return picked.size() == 2; }));
    EXPECT_EQ(picked[1], "");
}

TEST_F(SharingServicesTest, EachChoiceOfTheShareSheetCopiesTheFileAndReportsItsTarget) {
    struct Case {
        const char* button;
        ShareResult result;
        std::string target;
        bool copies;
    };
    std::vector<fs::path> opened;
    // The opener stands in for the system's file manager and records the folder; its return value
    // decides between Shared and Failed.
    ShareSheetService::SetFolderOpener([&](const fs::path& folder) {
        opened.push_back(folder);
        return true;
    });
    const fs::path shared = ShareSheetService::SharedFolder();
    int copies = 0;
    for (const Case& test : {Case{"Cancel", ShareResult::NotShared, "", false},
                             Case{"Copy to folder", ShareResult::Shared, "folder", true},
                             Case{"Copy to clipboard", ShareResult::Shared, "clipboard", true},
                             Case{"Open folder", ShareResult::Shared, "file_manager", true}}) {
        // The answer is made anew for each case, so a report from the case before cannot end the
        // wait.
        std::optional<std::pair<ShareResult, std::string>> answer;
        ShareSheetService::Share(
            {.title = "Share it", .files = {Source("shot.png")}},
            [&](ShareResult result, const std::string& target) { answer.emplace(result, target); });
        Press(test.button);
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); })) << test.button;
        EXPECT_EQ(answer->first, test.result) << test.button;
        EXPECT_EQ(answer->second, test.target) << test.button;
        if (test.copies) ++copies;
        // The shared folder is not emptied between cases, so its count runs 0, 1, 2, 3. Opening
        // the folder copies the file too.
        EXPECT_EQ(FilesIn(shared).size(), static_cast<size_t>(copies)) << test.button;
    }
    // The clipboard case made the second copy of shot.png, so its path ends in shot_2.png. The
    // third copy does not touch the clipboard.
    EXPECT_EQ(Clipboard::Read(), (shared / "shot_2.png").string());
    EXPECT_THAT(opened, testing::ElementsAre(shared));
    // The opener holds a reference to a local list, so it is taken out before that list goes away.
    ShareSheetService::SetFolderOpener(nullptr);
}

TEST_F(SharingServicesTest, AShareThatCannotBeCarriedOutFails) {
    ShareSheetService::SetFolderOpener([](const fs::path&) { return false; });
    std::vector<ShareResult> results;
    const auto hear = [&](ShareResult result, const std::string&) { results.push_back(result); };
    // Here the opener answers false, which has to come back as Failed.
    ShareSheetService::Share({.files = {Source()}}, hear);
    Press("Open folder");
    ASSERT_TRUE(RunUntil([&] { return results.size() == 1; }));
    ShareSheetService::SetFolderOpener(nullptr);

    // The source is written while the disk still takes writes, so the failure can only come from
    // the copy.
    const fs::path source = Source();
    Files::SimulateFullDisk(true);
    ShareSheetService::Share({.files = {source}}, hear);
    Press("Copy to folder");
    ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }));
    Files::SimulateFullDisk(false);
    EXPECT_THAT(results, testing::ElementsAre(ShareResult::Failed, ShareResult::Failed));
}

}  // namespace
}  // namespace Brantel
