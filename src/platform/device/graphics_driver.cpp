#include "platform/device/graphics_driver.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <cstdlib>
#include <system_error>

#include "platform/base/text.h"

namespace Brantel {
namespace {

/// The display library that the window's context goes through, which opens it by this name.
constexpr const char* kDisplayLibrary = "libEGL.so.1";
constexpr std::string_view kDriverSuffix = "_dri.so";

void LoadDriver() noexcept {
    try {
        const char* override = std::getenv("LIBGL_DRIVERS_PATH");
        // The display library is opened here as the window's context opens it. Nothing links it into the program:
        // asked for only if it was loaded already, it never was, and the driver was always loaded by the window's
        // opening, on the main thread.
        const std::optional<std::filesystem::path> driver =
            GraphicsDriverLoad::SharedDriverFile(GraphicsDriverLoad::DriverFolders(
                override ? override : "", GraphicsDriverLoad::OpenLibraryFile(kDisplayLibrary)));
        // As the display library opens it. The reference is never given back: the driver stays until the process ends.
        if (driver) dlopen(driver->c_str(), RTLD_NOW | RTLD_GLOBAL);
    } catch (...) {
        // Only time is lost: the context loads the driver itself.
    }
}

}  // namespace

GraphicsDriverLoad::GraphicsDriverLoad() : _thread(&LoadDriver) {}

std::filesystem::path GraphicsDriverLoad::OpenLibraryFile(const char* name) {
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return {};
    const link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return {};
    return map->l_name;
}

std::vector<std::filesystem::path> GraphicsDriverLoad::DriverFolders(std::string_view override,
                                                                     const std::filesystem::path& displayLibrary) {
    std::vector<std::filesystem::path> folders;
    for (const std::string& folder : Strings::Split(override, ':')) {
        if (!folder.empty()) folders.emplace_back(folder);
    }
    if (folders.empty() && !displayLibrary.empty()) {
        std::error_code failure;
        const std::filesystem::path real = std::filesystem::canonical(displayLibrary, failure);
        if (!failure) folders.push_back(real.parent_path() / "dri");
    }
    return folders;
}

std::optional<std::filesystem::path> GraphicsDriverLoad::SharedDriverFile(
    const std::vector<std::filesystem::path>& folders) {
    for (const std::filesystem::path& folder : folders) {
        std::error_code failure;
        std::optional<std::filesystem::path> shared;
        struct stat first{};
        for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
            const std::string name = entry.path().filename().string();
            if (!name.ends_with(kDriverSuffix)) continue;
            struct stat found{};
            if (stat(entry.path().c_str(), &found) != 0 || !S_ISREG(found.st_mode)) continue;
            if (!shared) {
                shared = entry.path();
                first = found;
            } else if (found.st_dev != first.st_dev || found.st_ino != first.st_ino) {
                return std::nullopt;
            }
        }
        if (shared) return shared;
    }
    return std::nullopt;
}

}  // namespace Brantel
