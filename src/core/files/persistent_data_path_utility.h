#pragma once

#include <string>
#include <string_view>

namespace Brantel {

/// Makes and deletes folders below a parent. A subdirectory that is not strictly below it throws `ArgumentException`.
class PersistentDataPathUtility {
public:
    /// The parent is the persistent data folder.
    PersistentDataPathUtility();
    explicit PersistentDataPathUtility(std::string fullPath) : ParentPath(std::move(fullPath)) {}

    std::string GetStorageLocationDirectory(std::string_view subdirectory) const;
    /// Creates the folder and returns the path of the file, which it does not create.
    std::string CreateStorageLocation(std::string_view subdirectory, std::string_view filename) const;
    /// Deletes the folder with all it holds; false if there was none.
    bool DeleteStorageLocation(std::string_view subdirectory) const;

    std::string ParentPath;
};

}  // namespace Brantel
