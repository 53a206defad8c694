#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brantel::Paths {

/// Replaces each "/", "\" and NUL by "_".
std::string Filename(std::string_view filename);

/// Joins with single "/" separators. Only the first part can be rooted, and "\" counts as "/".
std::string Join(const std::vector<std::string>& parts);

}  // namespace Brantel::Paths
