#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Brantel::Bake {

std::string ReadFile(const std::filesystem::path& path);

/// Creates the folders on the way, and replaces the file in one step so that a running game never sees half of it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

void LinkFile(const std::filesystem::path& path, const std::filesystem::path& target);

/// The sorted relative paths of all files below `root`, hidden ones aside.
std::vector<std::string> ListFiles(const std::filesystem::path& root);

/// Forty lower-case hexadecimal digits.
std::string Sha1(std::string_view bytes);

/// Appends the bytes of a plain value, in the machine's (little-endian) order.
template <typename T>
void AppendBytes(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// A new folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Brantel::Bake
