#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brantel::Paths {

/// The characters that the file system forbids in a path: NUL alone.
std::string_view InvalidPathCharacters();
/// The characters that the file system forbids in a file's name: NUL and "/".
std::string_view InvalidFileCharacters();

/// Replaces each character of `InvalidFileCharacters`, and each "\", by "_".
std::string Filename(std::string_view filename);

/// Joins with single "/" separators. Only the first part can be rooted, and "\" counts as "/".
std::string Join(const std::vector<std::string>& parts);

}  // namespace Brantel::Paths
