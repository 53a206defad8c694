#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace Brantel {

/// Loads the graphics driver's files on a thread of its own, so that the dynamic loader relocates them (some tens of
/// milliseconds, most of it the driver's compiler library) while the main thread does work that needs no window. The
/// window's context later opens the same files, which are loaded by then; if it opens others, nothing is lost but the
/// thread's time. Waits for the thread as it ends.
class GraphicsDriverLoad {
public:
    GraphicsDriverLoad();
    GraphicsDriverLoad(const GraphicsDriverLoad&) = delete;
    GraphicsDriverLoad& operator=(const GraphicsDriverLoad&) = delete;

    /// Opens the library `name`, its symbols bound at once, and gives its file; empty if it cannot. The reference is
    /// kept.
    static std::filesystem::path OpenLibraryFile(const char* name);
    /// The folders in which the display library looks for drivers: those of `LIBGL_DRIVERS_PATH` (given here as
    /// `override`), and else the "dri" folder beside the display library `displayLibrary`.
    static std::vector<std::filesystem::path> DriverFolders(std::string_view override,
                                                            const std::filesystem::path& displayLibrary);
    /// The driver file that every driver of the first folder that has any is: one file under many names (a hard link
    /// for each device), so that whichever of them the context picks, it is this file. Nothing if they are distinct
    /// files, since the one picked is the device's and cannot be told here.
    static std::optional<std::filesystem::path> SharedDriverFile(const std::vector<std::filesystem::path>& folders);

private:
    std::jthread _thread;
};

}  // namespace Brantel
