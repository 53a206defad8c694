/*
 * Converts and joins path text, walks folder trees, and moves or copies folders. The walks and
 * copies all rest on `Listing`, which reads one folder at a time and tells files from sub-folders.
 * `GetFiles` feeds a lazy iterator that keeps its queue in `Walk` and logs folders it cannot list,
 * while `GetAllFilesInDirectoryRecursive` collects everything at once and lets such errors
 * through.
 */
#include "core/files/file_utility.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <deque>

#include "libs/core/build_info/reflection_utils.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/base/errors.h"
#include "platform/base/guid.h"
#include "platform/base/text.h"
#include "platform/device/url.h"

namespace Brantel {
namespace {

namespace fs = std::filesystem;

const Log& Logger() {
    return AppLegacyLoggers::Instance().Utilities;
}

/// What lies directly in a folder, sorted. Links to folders are left out, since they could lead in a circle.
struct Listing {
    // Reads the whole folder at once, so the directory is closed again before a caller goes down
    // into a sub-folder. A link to a regular file counts as a file, since `is_regular_file`
    // follows links.
    explicit Listing(const fs::path& folder) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
            if (entry.is_directory() && !entry.is_symlink()) folders.push_back(entry.path());
        }
        std::ranges::sort(files);
        std::ranges::sort(folders);
    }

    std::vector<fs::path> files;
    std::vector<fs::path> folders;
};

// `fnmatch` would ask for a real dot in "*.*", so that pattern is let through first and also takes
// a name such as "README".
bool Matches(const fs::path& file, const std::string& pattern) {
    return pattern == "*.*" || fnmatch(pattern.c_str(), file.filename().c_str(), 0) == 0;
}

// The test comes first because a POSIX rename silently replaces an existing file or empty folder.
void MoveToFreeName(const fs::path& path, const fs::path& newPath) {
    if (fs::exists(newPath)) throw IOException(fmt::format("'{}' already exists.", newPath.string()));
    fs::rename(path, newPath);
}

}  // namespace

std::string FileUtility::ConvertToPathWithBackSlashes(std::string path) {
    std::ranges::replace(path, '/', '\\');
    return path;
}

std::string FileUtility::ConvertToPathWithForwardSlashes(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

bool FileUtility::IsLocalPath(std::string path) {
    path = ConvertToPathWithForwardSlashes(std::move(path));
    return !path.starts_with("http://") && !path.starts_with("https://") && !path.starts_with("ftp://");
}

std::string FileUtility::ConvertSlashesToSystemSeperatorChar(std::string path) {
    // The preferred separator is also the only one here.
    return path;
}

std::string FileUtility::CombinePaths(std::string_view pathA, std::string_view pathB, bool fixSlashesToMatchSystem) {
    // Joining with an empty path would add a trailing slash, "a" becoming "a/", so an empty
    // `pathB` is left out of the join.
    std::string combined = pathB.empty() ? fs::path(pathA) : fs::path(pathA) / pathB;
    return fixSlashesToMatchSystem ? ConvertSlashesToSystemSeperatorChar(std::move(combined)) : combined;
}

void FileUtility::ProcessFile(const fs::path& path, std::vector<fs::path>& fileInfos) {
    fileInfos.push_back(path);
}

void FileUtility::ProcessDirectory(const fs::path& path, std::vector<fs::path>& fileInfos) {
    const Listing listing(path);
    for (const fs::path& file : listing.files) {
        ProcessFile(file, fileInfos);
    }
    for (const fs::path& folder : listing.folders) {
        ProcessDirectory(folder, fileInfos);
    }
}

std::vector<const TypeInfo*> FileUtility::GetAllDerivedTypes(const TypeInfo& aType) {
    return ReflectionUtils::GetAllDerivedTypes(aType);
}

std::string FileUtility::ConvertAbsolutePathToAssetFolderRelativePath(std::string_view absolutePath,
                                                                      bool fixSlashesToMatchSystem) {
    if (absolutePath.empty()) return {};
    if (!fs::path(absolutePath).is_absolute()) {
        Logger().WarningFormat("The parsed in path '{0}' is not rooted, a rooted path is expected for this convertion.",
                               absolutePath);
    }
    // Works on the text alone, so the file need not exist. With "/game" as the working directory,
    // "/game/Assets/x/../a b.png" becomes "Assets/a b.png", then "Assets/a%20b.png"; the slashes,
    // which the encoding turns into "%2F", are put back.
    const fs::path relative = fs::absolute(absolutePath).lexically_normal().lexically_relative(fs::current_path());
    std::string address = Strings::Replace(Strings::PercentEncode(relative.string()), "%2F", "/");
    return fixSlashesToMatchSystem ? ConvertSlashesToSystemSeperatorChar(std::move(address)) : address;
}

std::string FileUtility::ConvertAssetFolderRelativePathToAbsolutePath(std::string_view assetFolderRelativePath,
                                                                      bool fixSlashesToMatchSystem) {
    if (assetFolderRelativePath.empty()) return {};
    if (fs::path(assetFolderRelativePath).is_absolute()) {
        Logger().WarningFormat("The parsed in path '{0}' is already rooted.", assetFolderRelativePath);
    } else if (!assetFolderRelativePath.starts_with("Assets")) {
        Logger().WarningFormat(
            "The parsed in path '{0}' does not start with 'Assets' which is expected for this path convertion.",
            assetFolderRelativePath);
    }
    if (fs::path(assetFolderRelativePath).is_absolute()) {
        const std::string path(assetFolderRelativePath);
        return fixSlashesToMatchSystem ? ConvertSlashesToSystemSeperatorChar(path) : path;
    }
    return CombinePaths(fs::current_path().string(), assetFolderRelativePath, fixSlashesToMatchSystem);
}

// The state of one walk: folders still to be listed, the matches of the folder listed last, and
// the index of the current match. Copies of an iterator share it, so advancing one moves the
// others too.
struct FileUtility::FileSequence::Iterator::Walk {
    std::deque<fs::path> folders;
    std::string pattern;
    std::vector<fs::path> files;
    size_t next = 0;
};

FileUtility::FileSequence::Iterator::Iterator(const fs::path& directoryPath, std::string pattern)
    : _walk(std::make_shared<Walk>(Walk{{directoryPath}, std::move(pattern)})) {
    FindFile();
}

const fs::path& FileUtility::FileSequence::Iterator::operator*() const {
    return _walk->files[_walk->next];
}

FileUtility::FileSequence::Iterator& FileUtility::FileSequence::Iterator::operator++() {
    ++_walk->next;
    FindFile();
    return *this;
}

// On return either `next` points at a match or the walk is over. A folder without matches leaves
// `files` empty, so the loop goes on to the next one in the queue.
void FileUtility::FileSequence::Iterator::FindFile() {
    Walk& walk = *_walk;
    while (walk.next >= walk.files.size()) {
        if (walk.folders.empty()) {
            _walk = nullptr;
            return;
        }
        const fs::path folder = std::move(walk.folders.front());
        walk.folders.pop_front();
        walk.files.clear();
        walk.next = 0;
        try {
            Listing listing(folder);
            // Sub-folders go to the back of the queue, which gives the breadth-first order. The
            // pattern is not applied to them.
            walk.folders.insert(walk.folders.end(), listing.folders.begin(), listing.folders.end());
            std::ranges::copy_if(listing.files, std::back_inserter(walk.files),
                                 [&](const fs::path& file) { return Matches(file, walk.pattern); });
        } catch (const fs::filesystem_error& error) {
            // `Listing` throws before the queue or `files` gets anything from this folder, so a
            // failed folder adds nothing and the loop takes the next. A missing root therefore
            // gives an empty walk.
            Logger().Error(DescribeException(error));
        }
    }
}

FileUtility::FileSequence FileUtility::GetFiles(fs::path directoryPath, std::string fileSearchPattern) {
    return {std::move(directoryPath), std::move(fileSearchPattern)};
}

std::vector<fs::path> FileUtility::GetAllFilesInDirectoryRecursive(const fs::path& path) {
    std::vector<fs::path> files;
    if (fs::is_directory(path)) ProcessDirectory(path, files);
    return files;
}

void FileUtility::MoveDirectory(const fs::path& path, const fs::path& newPath) {
    // Names that differ only in case may be one folder on a case-insensitive file system, where
    // "art" already exists while "Art" is being renamed to it. The detour through a third name
    // frees the old one first.
    if (!Strings::EqualsIgnoreCase(path.string(), newPath.string())) {
        MoveToFreeName(path, newPath);
        return;
    }
    // The stop-over is beside the folder, since a rename cannot cross file systems.
    const fs::path stopOver = fs::absolute(path / "..").lexically_normal() / Guid::NewGuid().ToString();
    fs::rename(path, stopOver);
    try {
        MoveToFreeName(stopOver, newPath);
    } catch (...) {
        // Back where it was: a failed second move would else leave the folder under a random name that no caller
        // knows, and its files would be as good as lost.
        fs::rename(stopOver, path);
        throw;
    }
}

void FileUtility::DirectoryCopy(const fs::path& sourceDirName, const fs::path& destDirName, bool copySubDirs) {
    if (!fs::is_directory(sourceDirName)) {
        throw DirectoryNotFoundException("Source directory does not exist or could not be found: " +
                                         sourceDirName.string());
    }
    // Listed before the destination is made, so a new folder directly below the source is not
    // copied into itself.
    const Listing listing(sourceDirName);
    fs::create_directories(destDirName);
    for (const fs::path& file : listing.files) {
        if (file.extension() != ".meta") fs::copy_file(file, destDirName / file.filename());
    }
    if (!copySubDirs) return;
    for (const fs::path& folder : listing.folders) {
        DirectoryCopy(folder, destDirName / folder.filename(), true);
    }
}

void FileUtility::DirectoryCopySafe(const fs::path& sourceDirName, const fs::path& destDirName, bool copySubDirs) {
    std::error_code error;
    // Only these two checks are quiet; errors in the copy itself, such as a file that already
    // exists, are still thrown.
    if (!fs::is_directory(sourceDirName, error)) return;
    fs::create_directories(destDirName, error);
    if (!error) DirectoryCopy(sourceDirName, destDirName, copySubDirs);
}

std::string PathUtility::CombinePaths(const std::vector<std::string>& paths) {
    std::string combined;
    for (const std::string& path : paths) {
        combined = FileUtility::CombinePaths(combined, path);
    }
    return combined;
}

std::string UriExtensions::Append(std::string_view uri, const std::vector<std::string>& paths) {
    std::string text(uri);
    for (const std::string& path : paths) {
        // Both sides of the joint are trimmed: "base/" with "/a/" gives "base/a/", and "b" after
        // it "base/a/b". A slash at the end of the last segment stays.
        text = fmt::format("{}/{}", Strings::TrimEnd(text, "/"), Strings::TrimStart(path, "/"));
    }
    return Url::Parse(text).ToString();
}

}  // namespace Brantel
