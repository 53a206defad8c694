#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Brantel::Testing {

/// A new empty folder that is deleted with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }

    /// Writes a file, making its folders, and returns its full path.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view bytes) const;
    std::string Read(const std::filesystem::path& relative) const;

private:
    std::filesystem::path _path;
};

}  // namespace Brantel::Testing
