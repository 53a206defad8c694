#pragma once

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brantel {

class TypeInfo;

/// Paths and folders, mostly for tools. File errors pass to the caller. The system's separator is "/", so there are no
/// slashes to fix in results.
namespace FileUtility {

std::string ConvertToPathWithBackSlashes(std::string path);
std::string ConvertToPathWithForwardSlashes(std::string path);
/// False only for an http, https or ftp address.
bool IsLocalPath(std::string path);
/// Turns the system's other separator into its own; this system has only "/", so a path comes back as it was.
std::string ConvertSlashesToSystemSeperatorChar(std::string path);
/// A rooted `pathB` stands alone.
std::string CombinePaths(std::string_view pathA, std::string_view pathB, bool fixSlashesToMatchSystem = true);

/// Both are relative to the working directory. The first gives the path as the text of a relative address.
std::string ConvertAbsolutePathToAssetFolderRelativePath(std::string_view absolutePath,
                                                         bool fixSlashesToMatchSystem = true);
std::string ConvertAssetFolderRelativePathToAbsolutePath(std::string_view assetFolderRelativePath,
                                                         bool fixSlashesToMatchSystem = true);

/// The files of a folder and its sub-folders that match a pattern of "*" and "?", listed breadth first as they are
/// walked: nothing is read before the first file is asked for, and each walk starts anew. A folder that cannot be
/// listed is logged and skipped.
class FileSequence {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::filesystem::path;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const std::filesystem::path& directoryPath, std::string pattern);

        const std::filesystem::path& operator*() const;
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _walk == nullptr; }

    private:
        struct Walk;

        /// Lists folders until one has a matching file, or ends the walk.
        void FindFile();

        std::shared_ptr<Walk> _walk;
    };

    FileSequence(std::filesystem::path directoryPath, std::string fileSearchPattern)
        : _directoryPath(std::move(directoryPath)), _fileSearchPattern(std::move(fileSearchPattern)) {}

    Iterator begin() const { return {_directoryPath, _fileSearchPattern}; }
    std::default_sentinel_t end() const { return {}; }

private:
    std::filesystem::path _directoryPath;
    std::string _fileSearchPattern;
};

FileSequence GetFiles(std::filesystem::path directoryPath, std::string fileSearchPattern);
/// Every file, depth first; none if there is no such folder.
std::vector<std::filesystem::path> GetAllFilesInDirectoryRecursive(const std::filesystem::path& path);
/// Adds one file to the list.
void ProcessFile(const std::filesystem::path& path, std::vector<std::filesystem::path>& fileInfos);
/// Adds the folder's own files, then those of each sub-folder in turn, depth first.
void ProcessDirectory(const std::filesystem::path& path, std::vector<std::filesystem::path>& fileInfos);

/// The described classes that derive from `aType`, directly or not; `aType` itself is left out.
std::vector<const TypeInfo*> GetAllDerivedTypes(const TypeInfo& aType);

/// Also renames that change only the letter case. The destination must not exist.
void MoveDirectory(const std::filesystem::path& path, const std::filesystem::path& newPath);

/// Leaves out ".meta" files and never overwrites: an existing file ends the copy with an error.
void DirectoryCopy(const std::filesystem::path& sourceDirName, const std::filesystem::path& destDirName,
                   bool copySubDirs);
/// The same, but does nothing if the source is missing or the destination cannot be created.
void DirectoryCopySafe(const std::filesystem::path& sourceDirName, const std::filesystem::path& destDirName,
                       bool copySubDirs);

}  // namespace FileUtility

namespace PathUtility {

/// A rooted part starts the path again.
std::string CombinePaths(const std::vector<std::string>& paths);

}  // namespace PathUtility

namespace UriExtensions {

/// Appends path segments with exactly one "/" at each joint.
std::string Append(std::string_view uri, const std::vector<std::string>& paths);

}  // namespace UriExtensions
}  // namespace Brantel
