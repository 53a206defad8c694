/*
 * Saves files into album folders and lets the player pick from the newest pictures found there.
 * Both save methods share Save, which checks its input and the permission at once and leaves the
 * copy to a coroutine that reports through the callback. Picking scans the pictures folder, shows
 * the result as alert buttons and turns the pressed button back into a path. Bad names and a
 * missing source throw to the caller, while a failed copy reaches only the callback.
 */
#include "platform/sdk/gallery_service.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/device/system_alerts.h"
#include "platform/device/system_permissions.h"
#include "platform/sdk/gallery_files.h"

namespace Brantel {
namespace {

namespace fs = std::filesystem;

// Lower case and with the dot, as IsPicture compares them.
constexpr std::array kPictureExtensions{".png", ".jpg", ".jpeg", ".bmp"};

GalleryPermission PermissionOf(SystemPermission permission) {
    switch (SystemPermissions::State(permission)) {
        case PermissionState::Granted:
            return GalleryPermission::Granted;
        case PermissionState::Denied:
            return GalleryPermission::Denied;
        case PermissionState::Undecided:
            break;
    }
    return GalleryPermission::ShouldAsk;
}

void CheckName(const std::string& name, const char* what) {
    if (name.empty()) throw ArgumentException(std::string("The gallery needs ") + what + ".");
    // A name has to be a single path component: "Cats" passes, while "Cats/Old" has a parent path
    // and is refused.
    if (!Files::StaysInside(name) || fs::path(name).has_parent_path()) {
        throw ArgumentException(std::string("The gallery cannot take ") + what + " \"" + name + "\".");
    }
}

// Parameters are taken by value because the coroutine outlives the call that starts it; references
// to the caller's strings could dangle by the time the copy ends.
Task<> CopyAndReport(fs::path source, fs::path folder, std::string name, GalleryService::Saved saved) {
    std::string savedPath;
    try {
        savedPath = (co_await GalleryFiles::CopyInto(source, folder, name)).string();
    } catch (const std::exception&) {
        savedPath.clear();
    }
    // An empty path marks failure. The callback runs outside the try block, so an exception of its
    // own is not mistaken for a failed copy and does not cause a second call.
    if (saved) saved(!savedPath.empty(), savedPath);
}

GalleryPermission Save(const fs::path& source, const std::string& album, const std::string& fileName,
                       GalleryService::Saved saved) {
    // Input is checked before the permission, so a bad name or missing source throws even when
    // saving is not allowed.
    CheckName(album, "an album name");
    CheckName(fileName, "a file name");
    std::error_code error;
    if (!fs::is_regular_file(source, error)) {
        throw FileNotFoundException("The gallery cannot find " + source.string() + ".");
    }
    const GalleryPermission permission = PermissionOf(SystemPermission::WriteStorage);
    if (permission != GalleryPermission::Granted) return permission;
    // AlbumFolder runs within this call, before the copy starts, so a folder that cannot be made
    // throws to the caller instead of reaching the callback.
    static_cast<void>(CopyAndReport(source, GalleryService::AlbumFolder(album), fileName, std::move(saved)));
    return permission;
}

bool IsPicture(const fs::path& file) {
    // Only the extension counts, not the content: "A.JPG" is a picture, and a saved ".mp4" is
    // never offered for picking.
    const std::string extension = Strings::ToLower(file.extension().string());
    return std::ranges::find(kPictureExtensions, extension) != kPictureExtensions.end();
}

/// The pictures of the folder and of its albums, newest first.
std::vector<fs::path> NewestPictures(std::size_t count) {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code error;
    const fs::path root = AppFolders::Pictures();
    // A missing or unreadable root sets the error and gives an empty list. Each increment sets the
    // error anew, so trouble with one file's details does not end the walk, while a failing step
    // does and keeps what was found so far.
    for (fs::recursive_directory_iterator entry(root, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        // Depth 0 is the root and depth 1 an album: "a.png" and "Cats/b.png" count,
        // "Cats/Old/c.png" has depth 2 and is skipped. Turning off recursion keeps the walk from
        // going deeper still.
        if (entry.depth() > 1) {
            entry.disable_recursion_pending();
            continue;
        }
        if (!entry->is_regular_file(error) || !IsPicture(entry->path())) continue;
        found.emplace_back(entry->last_write_time(error), entry->path());
    }
    std::ranges::sort(found, [](const auto& a, const auto& b) {
        // Equal times fall back to the path, so that the order does not depend on how the folder
        // is listed.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<fs::path> newest;
    for (const auto& [time, path] : found) {
        if (newest.size() == count) break;
        newest.push_back(path);
    }
    return newest;
}

Task<> PickAndReport(std::string title, GalleryService::Picked picked) {
    const std::vector<fs::path> pictures = NewestPictures(GalleryService::kPickChoices);
    const fs::path root = AppFolders::Pictures();
    SystemAlert alert{title, pictures.empty() ? "There are no pictures yet." : "Choose a picture.", {"Cancel"}};
    for (const fs::path& picture : pictures)
        alert.buttons.push_back(picture.lexically_relative(root).string());
    const int button = co_await SystemAlerts::Show(std::move(alert));
    // Button 0 is Cancel, so picture i sits on button i + 1: with three pictures, button 2 means
    // pictures[1]. The list stays in the coroutine while the alert is open, so files added
    // meanwhile cannot shift the choice.
    const bool chosen = button > 0 && static_cast<std::size_t>(button) <= pictures.size();
    if (picked) picked(chosen ? pictures[static_cast<std::size_t>(button) - 1].string() : std::string());
}

}  // namespace

GalleryPermission GalleryService::SaveImageToGallery(const fs::path& source, const std::string& album,
                                                     const std::string& fileName, Saved saved) {
    return Save(source, album, fileName, std::move(saved));
}

GalleryPermission GalleryService::SaveVideoToGallery(const fs::path& source, const std::string& album,
                                                     const std::string& fileName, Saved saved) {
    return Save(source, album, fileName, std::move(saved));
}

GalleryPermission GalleryService::PickImage(Picked picked, const std::string& title, const std::string& /*mediaType*/) {
    // The gallery holds nothing but pictures, so every filter that a caller passes is met.
    static_cast<void>(PickAndReport(title, std::move(picked)));
    // The answer does not gate the picker, which has been started by now whatever the permission
    // is.
    return PermissionOf(SystemPermission::ReadStorage);
}

std::optional<Bitmap> GalleryService::LoadImage(const fs::path& file) {
    try {
        return Bitmap::Decode(Files::Read(file));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

fs::path GalleryService::AlbumFolder(const std::string& album) {
    CheckName(album, "an album name");
    const fs::path folder = AppFolders::Pictures() / album;
    fs::create_directories(folder);
    return folder;
}

}  // namespace Brantel
