#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Brantel {

/// Reads the files that ship with the program, or those of one folder among them. Safe on any thread.
class PackagedFiles {
public:
    PackagedFiles() = default;
    /// A reader whose paths are relative to `folder`.
    PackagedFiles Scoped(std::string_view folder) const;

    bool Exists(std::string_view path) const;
    /// Throws `FileNotFoundException` for a missing file, and for a path that leads out of the reader's folder.
    std::string Read(std::string_view path) const;
    /// The names of the files directly in `folder`, sorted.
    std::vector<std::string> List(std::string_view folder) const;
    /// Where the file lies, for libraries that open files themselves. It need not exist, but throws as `Read` does for
    /// a path that leads out.
    std::filesystem::path PathOf(std::string_view path) const;

private:
    std::filesystem::path _folder;
};

}  // namespace Brantel
