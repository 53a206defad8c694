#pragma once

#include <filesystem>

namespace Brantel {

/// Where the application keeps its files. The private folders lie under the XDG base directories unless a data
/// folder is set; each is created, readable by its owner alone, when it is asked for. Safe on any thread.
class AppFolders {
public:
    /// Files that must survive: saves, identity, settings.
    static std::filesystem::path Persistent();
    /// Files that can be fetched or made again.
    static std::filesystem::path Cache();
    /// The read-only files that ship with the program: by default `content` beside the executable.
    static std::filesystem::path Packaged();
    /// The player's own pictures, which other programs show: `root/pictures` under a data folder, else the XDG
    /// pictures folder (from the environment or `user-dirs.dirs`, else `~/Pictures`). Created when asked for.
    static std::filesystem::path Pictures();

    /// Puts the private folders at `root/data` and `root/cache`. An empty path restores the XDG folders.
    static void SetDataFolder(const std::filesystem::path& root);
    /// An empty path restores the default.
    static void SetPackagedFolder(const std::filesystem::path& folder);
};

}  // namespace Brantel
