#include "libs/core/storage/paths.h"

#include <algorithm>

namespace Brantel::Paths {

// "\" goes too, although the file system allows it: `Join` turns it into "/", so that a key such as "..\x" would
// climb out of the storage's directory, and "a\b" would make a sub-directory.
std::string Filename(std::string_view filename) {
    std::string safe(filename);
    std::ranges::replace_if(safe, [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '_');
    return safe;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string part = parts[i];
        std::ranges::replace(part, '\0', '_');
        std::ranges::replace(part, '\\', '/');
        part.erase(part.find_last_not_of('/') + 1);
        if (i > 0) {
            part.erase(0, part.find_first_not_of('/'));
            joined += '/';
        }
        joined += part;
    }
    return joined;
}

}  // namespace Brantel::Paths
