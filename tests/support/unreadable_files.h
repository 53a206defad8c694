#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace Brantel::Testing {

/// A thing that takes a stored file's place and that no reader may wait on or read whole: a folder, a link that loops,
/// a link to an endless device, a named pipe with nobody writing to it, and a sparse file of 8 GB, which costs no disk.
struct UnreadableFile {
    std::string_view Name;
    /// Replaces whatever is at the path.
    std::function<void(const std::filesystem::path&)> Lay;
};

const std::vector<UnreadableFile>& UnreadableFiles();

}  // namespace Brantel::Testing
