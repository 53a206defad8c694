#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole-file reading and writing, safe on any thread. Bytes are held in a `std::string`.
namespace Brantel::Files {

/// Throws `FileNotFoundException` when there is no such file, and `IOException` for any other failure.
std::string Read(const std::filesystem::path& path);

/// Replaces the file, or creates it and its folders, so that a crash or a power cut at any moment leaves either all of
/// the old bytes or all of the new. The file is readable by its owner alone. Throws `IOException`.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Whether `path` is relative and cannot climb out of the folder that it is appended to.
bool StaysInside(const std::filesystem::path& path);

}  // namespace Brantel::Files
