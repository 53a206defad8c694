#include "platform/assets/app_folders.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>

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
    return path.empty() ? path : fs::absolute(path);
}

fs::path BaseDirectory(const char* variable, const char* belowHome) {
    if (const char* value = std::getenv(variable); value && fs::path(value).is_absolute()) return value;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set: choose a folder for saves with --data-dir");
    return fs::path(home) / belowHome;
}

fs::path PrivateFolder(const char* belowDataFolder, const char* variable, const char* belowHome) {
    const std::scoped_lock lock(Chosen().mutex);
    const fs::path folder = Chosen().data.empty() ? BaseDirectory(variable, belowHome) / kApplicationFolder
                                                  : Chosen().data / belowDataFolder;
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

}  // namespace

fs::path AppFolders::Persistent() {
    return PrivateFolder("data", "XDG_DATA_HOME", ".local/share");
}

fs::path AppFolders::Cache() {
    return PrivateFolder("cache", "XDG_CACHE_HOME", ".cache");
}

fs::path AppFolders::Packaged() {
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
