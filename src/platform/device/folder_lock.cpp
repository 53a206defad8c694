#include "platform/device/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"

namespace Brantel {

// The lock is on the folder itself, so that deleting the files in it cannot break it.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0) throw IOException(fmt::format("Cannot open {}: {}", folder.string(), std::strerror(errno)));
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) {
        Diagnostics::Warning(fmt::format("The file system cannot lock {}", folder.string()));
        return;
    }
    close(_descriptor);
    throw IOException(fmt::format("Another copy of the game is using {}", folder.string()));
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace Brantel
