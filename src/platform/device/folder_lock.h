#pragma once

#include <filesystem>

namespace Brantel {

/// Keeps every other process out of a folder while it lives. The system lets go of it if the process dies.
class FolderLock {
public:
    /// Throws `IOException` if the folder is taken or cannot be opened.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

}  // namespace Brantel
