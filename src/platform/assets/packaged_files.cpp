/*
 * Turns a name into a path below the packaged folder, then reads, lists or tests what lies there.
 * `Read`, `List` and `Exists` all get their paths from `PathOf`, which throws for one that climbs
 * out. `Scoped` touches no file; it only extends the folder that is put before each name.
 */
#include "platform/assets/packaged_files.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/base/errors.h"

namespace Brantel {

PackagedFiles PackagedFiles::Scoped(std::string_view folder) const {
    PackagedFiles scoped;
    scoped._folder = _folder / folder;
    return scoped;
}

bool PackagedFiles::Exists(std::string_view path) const {
    std::error_code ignored;
    // Tested first, because `PathOf` would throw where this has to answer false.
    return Files::StaysInside(_folder / path) && std::filesystem::is_regular_file(PathOf(path), ignored);
}

std::string PackagedFiles::Read(std::string_view path) const {
    return Files::Read(PathOf(path));
}

std::vector<std::string> PackagedFiles::List(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code missingMeansEmpty;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder), missingMeansEmpty)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename());
    }
    // A folder is iterated in no fixed order.
    std::ranges::sort(names);
    return names;
}

std::filesystem::path PackagedFiles::PathOf(std::string_view path) const {
    const std::filesystem::path relative = _folder / path;
    if (!Files::StaysInside(relative)) {
        throw FileNotFoundException(fmt::format("'{}' is not among the packaged files.", relative.string()));
    }
    return AppFolders::Packaged() / relative;
}

}  // namespace Brantel
