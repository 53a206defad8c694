/*
 * Finds the folder for user files from a chosen data folder first, then from the XDG settings,
 * then from a path under `HOME`. The chosen folders are shared state behind one mutex, which the
 * setters and the getters take. Only the place of the executable is remembered between calls, so a
 * setter or a changed environment shows in the next call, while paths already handed out stay as
 * they were.
 */
#include "platform/assets/app_folders.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Brantel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kApplicationFolder = "vovezur-skelvers";

/// The folders that were chosen in place of the defaults.
struct ChosenFolders {
    std::mutex mutex;
    fs::path data;
    fs::path packaged;
};

ChosenFolders& Chosen() {
    static ChosenFolders chosen;
    return chosen;
}

fs::path AbsoluteOrEmpty(const fs::path& path) {
    // Empty stands for "not chosen" and must stay empty. A relative path is fixed against the
    // working directory of this moment, so a later change of directory does not move the folder.
    return path.empty() ? path : fs::absolute(path);
}

fs::path BaseDirectory(const char* variable, const char* belowHome) {
    // A relative value counts as unset, so the result never depends on the working directory
    // through this variable.
    if (const char* value = std::getenv(variable); value && fs::path(value).is_absolute()) return value;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set: choose a folder for saves with --data-dir");
    return fs::path(home) / belowHome;
}

fs::path PrivateFolder(const char* belowDataFolder, const char* variable, const char* belowHome) {
    const std::scoped_lock lock(Chosen().mutex);
    // With root `/r`, "data" gives `/r/data`. With no root or variable and `HOME=/home/a`, it
    // gives `/home/a/.local/share/` plus the application folder. `HOME` is needed only in the
    // second case.
    const fs::path folder = Chosen().data.empty() ? BaseDirectory(variable, belowHome) / kApplicationFolder
                                                  : Chosen().data / belowDataFolder;
    // True only if the folder was created just now: one that already exists keeps the permissions
    // that its owner gave it.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

/// The value of `XDG_PICTURES_DIR` in the desktop's `user-dirs.dirs`, with `$HOME` expanded; empty when not set there.
fs::path PicturesFromUserDirs(const fs::path& home) {
    const fs::path file = BaseDirectory("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs";
    std::ifstream in(file);
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(kKey)) continue;
        std::string value = line.substr(kKey.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // For `"$HOME/Art"` the rest is `/Art`. `relative_path` drops its leading slash, since
        // joining an absolute path would replace `home` altogether.
        if (value.starts_with("$HOME")) return home / fs::path(value.substr(5)).relative_path();
        if (fs::path(value).is_absolute()) return value;
    }
    return {};
}

}  // namespace

fs::path AppFolders::Pictures() {
    fs::path folder;
    {
        // The lock covers only the read of the chosen folder, not the environment and file lookups
        // below.
        const std::scoped_lock lock(Chosen().mutex);
        if (!Chosen().data.empty()) folder = Chosen().data / "pictures";
    }
    if (folder.empty()) {
        if (const char* value = std::getenv("XDG_PICTURES_DIR"); value && fs::path(value).is_absolute()) {
            folder = value;
        } else {
            const char* home = std::getenv("HOME");
            if (!home || !*home) throw std::runtime_error("HOME is not set: choose a folder with --data-dir");
            folder = PicturesFromUserDirs(home);
            if (folder.empty()) folder = fs::path(home) / "Pictures";
        }
    }
    fs::create_directories(folder);
    return folder;
}

fs::path AppFolders::Persistent() {
    return PrivateFolder("data", "XDG_DATA_HOME", ".local/share");
}

fs::path AppFolders::Cache() {
    return PrivateFolder("cache", "XDG_CACHE_HOME", ".cache");
}

fs::path AppFolders::Packaged() {
    // Resolved once, on the first call, even when another folder is chosen. If the link cannot be
    // read this throws, and the next call tries again.
    static const fs::path besideExecutable = fs::read_symlink("/proc/self/exe").parent_path() / "content";
    const std::scoped_lock lock(Chosen().mutex);
    return Chosen().packaged.empty() ? besideExecutable : Chosen().packaged;
}

void AppFolders::SetDataFolder(const fs::path& root) {
    const std::scoped_lock lock(Chosen().mutex);
    Chosen().data = AbsoluteOrEmpty(root);
}

void AppFolders::SetPackagedFolder(const fs::path& folder) {
    const std::scoped_lock lock(Chosen().mutex);
    Chosen().packaged = AbsoluteOrEmpty(folder);
}

}  // namespace Brantel
