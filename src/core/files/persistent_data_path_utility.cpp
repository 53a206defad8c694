#include "core/files/persistent_data_path_utility.h"

#include <fmt/core.h>

#include <filesystem>

#include "core/files/file_utility.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/base/errors.h"

namespace Brantel {
namespace {

namespace fs = std::filesystem;

/// Refuses more than a rooted path: an empty path, "." or one that climbs out with ".." would name the parent itself or
/// a folder outside it, so that `DeleteStorageLocation` would wipe every saved file of the game, or files that are not
/// the game's at all.
bool LeadsDown(std::string_view relative) {
    const fs::path path =
        fs::path(FileUtility::ConvertToPathWithForwardSlashes(std::string(relative))).lexically_normal();
    return !path.empty() && path != "." && Files::StaysInside(path);
}

std::string Below(std::string_view folder, std::string_view relative) {
    return FileUtility::ConvertToPathWithForwardSlashes(FileUtility::CombinePaths(folder, relative));
}

}  // namespace

PersistentDataPathUtility::PersistentDataPathUtility() : ParentPath(AppFolders::Persistent()) {}

std::string PersistentDataPathUtility::GetStorageLocationDirectory(std::string_view subdirectory) const {
    if (!LeadsDown(subdirectory)) {
        throw ArgumentException(fmt::format("The subdirectory must be a relative path. value={0}", subdirectory));
    }
    return Below(ParentPath, subdirectory);
}

std::string PersistentDataPathUtility::CreateStorageLocation(std::string_view subdirectory,
                                                             std::string_view filename) const {
    const std::string folder = GetStorageLocationDirectory(subdirectory);
    if (!LeadsDown(filename)) throw ArgumentException(fmt::format("The filename must exist. value={0}", filename));
    fs::create_directories(folder);
    return Below(folder, filename);
}

bool PersistentDataPathUtility::DeleteStorageLocation(std::string_view subdirectory) const {
    const std::string folder = GetStorageLocationDirectory(subdirectory);
    return fs::is_directory(folder) && fs::remove_all(folder) > 0;
}

}  // namespace Brantel
