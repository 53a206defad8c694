/*
 * Builds a fixed list of obstacles, each a name and a function that first clears the path and then
 * lays the obstacle there.
 */
#include "tests/support/unreadable_files.h"

#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace Brantel::Testing {
namespace {

namespace fs = std::filesystem;

// 8 shifted by 30 is 8,589,934,592 bytes, which needs the wide type.
constexpr std::uintmax_t kSparseBytes = std::uintmax_t{8} << 30;

void Clear(const fs::path& path) {
    fs::create_directories(path.parent_path());
    // Removes a link itself, not its target, and accepts a path where nothing exists.
    fs::remove_all(path);
}

}  // namespace

const std::vector<UnreadableFile>& UnreadableFiles() {
    static const std::vector<UnreadableFile> files = {
        {"a folder",
         [](const fs::path& path) {
             Clear(path);
             fs::create_directory(path);
         }},
        {"a link that loops",
         [](const fs::path& path) {
             Clear(path);
             // The target is the link's own name, looked up in its own folder, so following it
             // leads back to the link.
             fs::create_symlink(path.filename(), path);
         }},
        {"a link to an endless device",
         [](const fs::path& path) {
             Clear(path);
             fs::create_symlink("/dev/zero", path);
         }},
        {"a named pipe",
         [](const fs::path& path) {
             Clear(path);
             if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("no pipe at " + path.string());
         }},
        {"a sparse file of 8 GB",
         [](const fs::path& path) {
             Clear(path);
             // The stream closes at the end of this statement, before the resize. The file then
             // reads as one brace followed by zeros.
             std::ofstream(path).put('{');
             fs::resize_file(path, kSparseBytes);
         }},
    };
    return files;
}

}  // namespace Brantel::Testing
