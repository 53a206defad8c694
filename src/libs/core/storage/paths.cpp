#include "libs/core/storage/paths.h"

#include <algorithm>

namespace Brantel::Paths {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kInvalidPathCharacters = "\0"sv;
constexpr std::string_view kInvalidFileCharacters = "\0/"sv;

}  // namespace

std::string_view InvalidPathCharacters() {
    return kInvalidPathCharacters;
}

std::string_view InvalidFileCharacters() {
    return kInvalidFileCharacters;
}

// "\" goes too, although the file system allows it: `Join` turns it into "/", so that a key such as "..\x" would
// climb out of the storage's directory, and "a\b" would make a sub-directory.
std::string Filename(std::string_view filename) {
    std::string safe(filename);
    std::ranges::replace_if(
        safe, [](char c) { return c == '\\' || kInvalidFileCharacters.find(c) != std::string_view::npos; }, '_');
    return safe;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string part = parts[i];
        std::ranges::replace_if(
            part, [](char c) { return kInvalidPathCharacters.find(c) != std::string_view::npos; }, '_');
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
