/*
 * Lists matching videos in two folders, then deletes them one by one through a replaceable
 * remover; a failure is logged and counted, and the loop goes on.
 */
#include "meta/photo_mode/capture/recording/clear_legacy_stored_videos.h"

#include <vector>

#include "app/app_core.h"
#include "meta/photo_mode/capture/recording/camera_recorder.h"

namespace Brantel::Vovezur {
namespace {

namespace fs = std::filesystem;

constexpr auto kLegacyExtension = ".mp4";

/// The files of the folder itself, whose extension is one of those given.
std::vector<fs::path> FilesIn(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> files;
    std::error_code error;
    // A missing or unreadable folder sets `error` and gives an empty list. A successful
    // `increment` clears `error`, so a failed type check skips just that entry.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!entry->is_regular_file(error)) continue;
        const std::string extension = entry->path().extension().string();
        for (const std::string_view wanted : extensions) {
            // The match is exact and includes the dot: "a.mp4" passes, "a.MP4" does not.
            if (extension == wanted) files.push_back(entry->path());
        }
    }
    return files;
}

}  // namespace

void ClearLegacyStoredVideos::RemoveFile(const fs::path& file, std::error_code& error) {
    // A file that is already gone sets no error, so it does not count as kept.
    fs::remove(file, error);
}

int ClearLegacyStoredVideos::Clear(const fs::path& persistentFolder, const fs::path& recordingsFolder,
                                   const Log& logger, const Remover& remove) {
    // An ".ogv" file here stays; that extension is matched in the recordings folder alone.
    std::vector<fs::path> files = FilesIn(persistentFolder, {kLegacyExtension});
    for (fs::path& recording : FilesIn(recordingsFolder, {".ogv", kLegacyExtension}))
        files.push_back(recording);
    int kept = 0;
    for (const fs::path& file : files) {
        std::error_code error;
        remove(file, error);
        if (error) {
            // One stuck file must not keep the player out of photo mode at every visit.
            logger.Warning("Could not delete the old video " + file.string() + ": " + error.message());
            ++kept;
        }
    }
    return kept;
}

Task<> ClearLegacyStoredVideos::DoExecute() {
    // The count can be dropped, as `Clear` has logged each failure.
    Clear(AppCore::PersistentPath(), Recording::CameraRecorder::RecordingsFolder(), Logger());
    co_return;
}

}  // namespace Brantel::Vovezur
