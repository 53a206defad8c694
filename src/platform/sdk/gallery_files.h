#pragma once

#include <filesystem>
#include <string>

#include "platform/base/task.h"

namespace Brantel::GalleryFiles {

/// Copies a file into the folder on the gallery's own worker, under its name or, when that is taken, under the name
/// with "_2", "_3", ... before its extension. Gives the new file's path; throws `IOException` when the copy fails.
Task<std::filesystem::path> CopyInto(std::filesystem::path source, std::filesystem::path folder, std::string name);

}  // namespace Brantel::GalleryFiles
