#include "platform/assets/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fmt/core.h>

#include "platform/assets/stored_files.h"
#include "platform/base/errors.h"
#include "platform/base/hold.h"

namespace Brantel::Files {
namespace {

namespace fs = std::filesystem;

constexpr size_t kReadChunkBytes = 64 * 1024;

std::atomic<bool> isDiskFull = false;
constexpr std::string_view kDraftPrefix = ".draft-";

[[noreturn]] void ThrowLastError(std::string_view action, const fs::path& path) {
    const std::string reason = std::generic_category().message(errno);
    throw IOException(fmt::format("Could not {} '{}': {}", action, path.string(), reason));
}

void WriteAll(int file, std::string_view bytes, const fs::path& path) {
    if (isDiskFull) {
        errno = ENOSPC;
        ThrowLastError("write", path);
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) ThrowLastError("write", path);
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
}

int OpenToRead(const fs::path& path, int flags = 0) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        throw FileNotFoundException(fmt::format("Could not find file '{}'.", path.string()));
    }
    if (file < 0) ThrowLastError("open", path);
    return file;
}

/// Whether the file holds these bytes already, with the owner-only access that a replacement gets, and has them on the
/// disk. Writing them again would leave the same file, at the cost of a new draft, its flush and a rename; a start
/// writes back much that it has just read. The flushes here cost little on a file whose pages are on the disk, and
/// make sure of those that an earlier plain write left in the cache.
bool HoldsAlready(const fs::path& path, std::string_view bytes) {
    // Not blocking: opened plainly, a pipe in the file's place would hold the write until something wrote to it.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (file < 0) return false;
    const ScopeExit close([file] { ::close(file); });
    struct stat status{};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0 ||
        status.st_uid != ::geteuid() || static_cast<std::uintmax_t>(status.st_size) != bytes.size()) {
        return false;
    }
    std::array<char, kReadChunkBytes> chunk;
    for (std::string_view rest = bytes; !rest.empty();) {
        const ssize_t count = ::read(file, chunk.data(), std::min(chunk.size(), rest.size()));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0 ||
            rest.substr(0, static_cast<size_t>(count)) != std::string_view(chunk.data(), static_cast<size_t>(count))) {
            return false;
        }
        rest.remove_prefix(static_cast<size_t>(count));
    }
    if (::fsync(file) != 0) return false;
    SyncFolder(path.has_parent_path() ? path.parent_path() : ".");
    return true;
}

}  // namespace

std::string Read(const fs::path& path) {
    const int file = OpenToRead(path);
    const ScopeExit close([file] { ::close(file); });

    std::string bytes;
    // Room for the whole file at once; a file that grows meanwhile still reads to its end.
    struct stat status{};
    if (::fstat(file, &status) == 0 && status.st_size > 0) bytes.reserve(static_cast<size_t>(status.st_size));
    std::array<char, kReadChunkBytes> chunk;
    while (const ssize_t count = ::read(file, chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) ThrowLastError("read", path);
        if (count > 0) bytes.append(chunk.data(), static_cast<size_t>(count));
    }
    return bytes;
}

std::string ReadStored(const fs::path& path, std::uintmax_t largestBytes) {
    // Not blocking: opened plainly, a pipe would hold the reader until something wrote to it. A regular file's reads
    // never block either way.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        throw FileNotFoundException(fmt::format("Could not find file '{}'.", path.string()));
    }
    if (file < 0 && errno == ELOOP) throw DamagedFileException(fmt::format("'{}' is a link that loops", path.string()));
    if (file < 0) ThrowLastError("open", path);
    const ScopeExit close([file] { ::close(file); });

    struct stat status{};
    if (::fstat(file, &status) != 0) ThrowLastError("read", path);
    if (!S_ISREG(status.st_mode)) throw DamagedFileException(fmt::format("'{}' is no file", path.string()));
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    const auto tooLarge = [&] {
        return DamagedFileException(
            fmt::format("'{}' is larger than any such file, {} bytes", path.string(), largestBytes));
    };
    if (size > largestBytes) throw tooLarge();

    std::string bytes;
    bytes.reserve(static_cast<size_t>(size));
    std::array<char, kReadChunkBytes> chunk;
    // A file that grows meanwhile reads to its end, or to one byte past the bound, which is enough to refuse it.
    while (const ssize_t count = ::read(file, chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) ThrowLastError("read", path);
        if (count > 0) bytes.append(chunk.data(), static_cast<size_t>(count));
        if (bytes.size() > largestBytes) throw tooLarge();
    }
    return bytes;
}

std::unique_ptr<MappedFile> MappedFile::Open(const fs::path& path) {
    // Only a regular file can be mapped; opened plainly, a pipe in its place would hold the caller.
    const int file = OpenToRead(path, O_NONBLOCK);
    const ScopeExit close([file] { ::close(file); });
    struct stat status{};
    if (::fstat(file, &status) != 0) ThrowLastError("read", path);
    if (!S_ISREG(status.st_mode)) throw DamagedFileException(fmt::format("'{}' is no file", path.string()));
    const auto size = static_cast<size_t>(std::max<off_t>(status.st_size, 0));
    // An empty file cannot be mapped, and needs no mapping.
    if (size == 0) return std::unique_ptr<MappedFile>(new MappedFile(nullptr, 0));
    void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    if (address == MAP_FAILED) ThrowLastError("map", path);
    return std::unique_ptr<MappedFile>(new MappedFile(address, size));
}

MappedFile::~MappedFile() {
    if (_address != nullptr) ::munmap(_address, _size);
}

void WriteAtomically(const fs::path& path, std::string_view bytes,
                     const std::function<void(const fs::path&)>& onDraftLeft) {
    if (!isDiskFull && HoldsAlready(path, bytes)) return;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code reportedByTheNextStep;
    fs::create_directories(folder, reportedByTheNextStep);

    std::string draft = folder / fmt::format("{}XXXXXX", kDraftPrefix);
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) ThrowLastError("create", path);
    const ScopeExit close([file] { ::close(file); });
    ScopeExit removeDraft([&] {
        if (::unlink(draft.c_str()) != 0 && onDraftLeft) onDraftLeft(draft);
    });

    WriteAll(file, bytes, path);
    if (::fsync(file) != 0) ThrowLastError("flush", path);
    if (::rename(draft.c_str(), path.c_str()) != 0) ThrowLastError("replace", path);
    removeDraft.Dismiss();
    SyncFolder(folder);
}

void AppendToLog(const fs::path& path, std::string_view bytes, std::uintmax_t largestBytes) {
    const auto open = [&] {
        const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
        if (file < 0 && (errno == ENXIO || errno == ELOOP || errno == EISDIR)) {
            throw DamagedFileException(fmt::format("'{}' is no file", path.string()));
        }
        if (file < 0) ThrowLastError("open", path);
        struct stat status{};
        if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(file);
            throw DamagedFileException(fmt::format("'{}' is no file", path.string()));
        }
        return std::pair(file, static_cast<std::uintmax_t>(status.st_size));
    };
    auto [file, size] = open();
    if (size > 0 && size + bytes.size() > largestBytes) {
        ::close(file);
        if (::rename(path.c_str(), (path.string() + ".old").c_str()) != 0) ThrowLastError("replace", path);
        file = open().first;
    }
    const ScopeExit close([file] { ::close(file); });
    WriteAll(file, bytes, path);
}

void SyncFolder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

void RemoveDrafts(const fs::path& folder) {
    std::error_code harmless;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, harmless)) {
        if (entry.path().filename().native().starts_with(kDraftPrefix)) fs::remove(entry.path(), harmless);
    }
}

bool StaysInside(const fs::path& path) {
    if (path.is_absolute() || path.native().find('\0') != std::string::npos) return false;
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

void SimulateFullDisk(bool isFull) {
    isDiskFull = isFull;
}

bool IsFullDiskSimulated() {
    return isDiskFull;
}

}  // namespace Brantel::Files
