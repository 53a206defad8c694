#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/io_exceptions.h"

namespace Brantel {

/// A stored file that is there but cannot be ours: no regular file (a folder, a pipe, a device, a link that loops), or
/// larger than any that the game writes. A reader with a copy takes it as a lost copy.
class DamagedFileException : public IOException {
public:
    using IOException::IOException;
};

}  // namespace Brantel

/// The reading of the files that the game stores itself, where anything may stand in a file's place. Safe on any
/// thread. `Files::MappedFile` too maps only a regular file, and `Files::WriteAtomically` replaces without waiting.
namespace Brantel::Files {

/// A stored file, read whole. Anything else in its place is damage, and throws `DamagedFileException` without a wait or
/// a read: a folder, a pipe (whose opening would wait for a writer), a device (whose bytes never end), a link that
/// loops, or a file of more than `largestBytes`, which the caller sets at the largest file that it writes, with room.
/// Throws `FileNotFoundException` when there is no such file, and `IOException` for any other failure.
std::string ReadStored(const std::filesystem::path& path, std::uintmax_t largestBytes);

/// Appends to a log that the game keeps, which starts anew once it would grow past `largestBytes`, its older lines
/// kept as "<name>.old". Anything in its place that is no regular file takes nothing, and throws
/// `DamagedFileException` without a wait: opened plainly, a pipe held the writer until something read it. Throws
/// `IOException`.
void AppendToLog(const std::filesystem::path& path, std::string_view bytes, std::uintmax_t largestBytes);

}  // namespace Brantel::Files
