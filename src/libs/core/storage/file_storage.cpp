#include "libs/core/storage/file_storage.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "libs/core/storage/paths.h"
#include "platform/assets/files.h"
#include "platform/assets/stored_files.h"
#include "platform/base/clock.h"
#include "platform/base/workers.h"

namespace Brantel {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kNanosecondsPerTick = 100;

/// One lane for all storages, since two of them may share a directory: the last write asked for wins, and a prune
/// never meets a write's buffer file.
SerialWorker backgroundLane;

template <class Work>
auto InBackground(FileStorage storage, CancellationToken token, Work work) {
    return backgroundLane.Run(
        [storage = std::move(storage), token = std::move(token), work = std::move(work)]() mutable {
            if (token.IsCancellationRequested()) throw TaskCanceledException();
            return work(storage);
        });
}

[[noreturn]] void Fail(std::string_view action, std::string_view path, std::error_code error) {
    throw IOException(fmt::format("Cannot {} {}: {}", action, path, error.message()));
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool IsFile(const std::string& path) {
    std::error_code unreachable;
    return fs::is_regular_file(path, unreachable);
}

struct stat StatusOf(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) Fail("examine", path, LastError());
    return status;
}

DateTime ToUtc(const timespec& time) {
    return DateTime::FromUnixSeconds(time.tv_sec).AddTicks(time.tv_nsec / kNanosecondsPerTick);
}

/// Many file systems do not keep access times, or keep them only now and then; a prune by access time would then
/// delete blobs that are read every day.
void MarkAccessed(const std::string& path) {
    const DateTime now = Clock::UtcNow();
    const timespec times[] = {{now.ToUnixSeconds(), now.Ticks() % TimeSpan::kTicksPerSecond * kNanosecondsPerTick},
                              {0, UTIME_OMIT}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

void RemoveFile(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) Fail("delete", path, error);
}

}  // namespace

FileStorage::FileStorage(std::string directory, Log logger, std::uintmax_t largestFileBytes)
    : _directory(std::move(directory)), _logger(logger), _largestFileBytes(largestFileBytes) {}

// "", "." and ".." would name the directory itself or its parent, so that a write, a move or a delete would reach
// outside the storage.
std::string FileStorage::PathOf(std::string_view key) const {
    if (key.empty() || key == "." || key == "..") throw ArgumentException(fmt::format("'{}' is no storage key.", key));
    return Paths::Join({_directory, Paths::Filename(key)});
}

std::string FileStorage::ExistingPathOf(std::string_view key) const {
    std::string path = PathOf(key);
    if (!IsFile(path)) throw FileNotFoundException("File not found: " + path);
    return path;
}

bool FileStorage::Exists(std::string_view key) const {
    return IsFile(PathOf(key));
}

IStorage::Info FileStorage::Stat(std::string_view key) const {
    const std::string path = PathOf(key);
    if (!IsFile(path)) throw FileNotFoundException(path);
    const struct stat status = StatusOf(path);
    return {ToUtc(status.st_mtim), status.st_size};
}

std::string FileStorage::Read(std::string_view key) const {
    const std::string path = PathOf(key);
    std::string data = Files::ReadStored(path, _largestFileBytes);
    MarkAccessed(path);
    return data;
}

// In the background lane, like the writes: read at once on the caller's thread, it could overtake a write of the same
// key that was asked for earlier, and hand back the old blob.
Task<std::string> FileStorage::Read(std::string key, CancellationToken token) const {
    return InBackground(*this, token, [key](FileStorage& storage) { return storage.Read(key); });
}

// Within the bound and only from a regular file, as `Read`: a plain file stream opened on a pipe in the key's place
// held the start until something wrote to it, and a sparse file of gigabytes was parsed through to its end, all of
// it in memory.
std::unique_ptr<std::istream> FileStorage::ReadStream(std::string_view key) const {
    return std::make_unique<std::istringstream>(Read(key), std::ios::binary);
}

void FileStorage::Write(std::string_view key, std::string_view data) {
    const std::string path = PathOf(key);
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error) Fail("create", _directory, error);

    // Without waiting, and only into a regular file: opened plainly, a pipe in its place held the writer until
    // something read it. Anything else there is replaced whole, where a rename can.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0666);
    struct stat status{};
    if (file < 0 || fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (file >= 0) close(file);
        WriteTransactional(key, data);
        return;
    }
    bool written = true;
    for (std::string_view rest = data; written && !rest.empty();) {
        const ssize_t count = ::write(file, rest.data(), rest.size());
        if (count < 0 && errno == EINTR) continue;
        if (count == 0) errno = EIO;
        written = count > 0;
        if (written) rest.remove_prefix(static_cast<std::size_t>(count));
    }
    const std::error_code failure = written ? std::error_code() : LastError();
    if (close(file) != 0 && written) Fail("write", path, LastError());
    if (!written) Fail("write", path, failure);
    MarkAccessed(path);
}

void FileStorage::Rewrite(std::string_view key, std::string_view data, std::size_t unchanged) {
    const std::string path = PathOf(key);
    // Not `Write`, which truncates the file before it writes: a crash between the two loses every byte that the blob
    // held, such as all the events of a log that is written again at each new one; here the bytes that stay are never
    // cut, nor freed and written again (which also costs more than the write itself on a journalled file system).
    const int file = unchanged == 0 ? -1 : open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status{};
    if (file < 0 || fstat(file, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uint64_t>(status.st_size) < unchanged) {
        if (file >= 0) close(file);
        Write(key, data);
        return;
    }
    bool written = true;
    for (std::size_t done = unchanged; written && done < data.size();) {
        const ssize_t count = pwrite(file, data.data() + done, data.size() - done, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR) continue;
        if (count == 0) errno = EIO;
        written = count > 0;
        if (written) done += static_cast<std::size_t>(count);
    }
    if (written && static_cast<std::uint64_t>(status.st_size) > data.size()) {
        written = ftruncate(file, static_cast<off_t>(data.size())) == 0;
    }
    const std::error_code error = written ? std::error_code() : LastError();
    if (close(file) != 0 && written) Fail("write", path, LastError());
    if (!written) Fail("write", path, error);
    MarkAccessed(path);
}

Task<> FileStorage::Write(std::string key, std::string data, CancellationToken token) {
    return InBackground(*this, token,
                        [key, data = std::move(data)](FileStorage& storage) { storage.Write(key, data); });
}

// The buffer replaces the target by a rename rather than a copy: a copy that a crash cuts short leaves a cut target,
// the very loss that this write exists to prevent. The buffer is created exclusively under a random name with the
// drafts' prefix rather than opened in create mode under a drawn name of eight and three letters and digits: such a
// name may be the file of another key of this directory, which create mode would truncate and the clean-up delete; and
// the prefix lets a start remove the buffers of killed writes, which a drawn name could not tell from keys' files.
void FileStorage::WriteTransactional(std::string_view key, std::string_view data) {
    const std::string path = PathOf(key);
    Files::WriteAtomically(path, data, [this](const fs::path& buffer) {
        _logger.Warning("Unable to cleanup buffer file: " + buffer.string());
    });
    MarkAccessed(path);
}

Task<> FileStorage::WriteTransactional(std::string key, std::string data, CancellationToken token) {
    return InBackground(*this, token,
                        [key, data = std::move(data)](FileStorage& storage) { storage.WriteTransactional(key, data); });
}

void FileStorage::Delete(std::string_view key) {
    if (Exists(key)) RemoveFile(PathOf(key));
}

Task<> FileStorage::Delete(std::string key, CancellationToken token) {
    return InBackground(*this, token, [key](FileStorage& storage) { storage.Delete(key); });
}

void FileStorage::Move(std::string_view sourceKey, std::string_view destinationKey) {
    if (!Exists(sourceKey)) throw FileNotFoundException(std::string(sourceKey));
    std::error_code error;
    // A rename rather than a copy and a delete: two keys may name one file ("a/b" and "a_b"), which the copy would
    // truncate before reading it and the delete would then remove. A rename of a file onto itself does nothing.
    fs::rename(PathOf(sourceKey), PathOf(destinationKey), error);
    if (error) Fail("move", PathOf(sourceKey), error);
}

void FileStorage::Prune(const std::vector<std::string>& keysToKeep) {
    std::set<fs::path> names;
    for (const std::string& key : keysToKeep) {
        names.insert(Paths::Filename(key));
    }
    DeleteFilesIf([&](const std::string& path) { return !names.contains(fs::path(path).filename()); });
}

Task<> FileStorage::Prune(std::vector<std::string> keysToKeep, CancellationToken token) {
    return InBackground(*this, token, [keys = std::move(keysToKeep)](FileStorage& storage) { storage.Prune(keys); });
}

Task<> FileStorage::Prune(DateTime lastAccessedBefore, CancellationToken token) {
    return InBackground(*this, token, [lastAccessedBefore](FileStorage& storage) {
        storage.DeleteFilesIf(
            [&](const std::string& path) { return ToUtc(StatusOf(path).st_atim).ToLocalTime() < lastAccessedBefore; });
    });
}

void FileStorage::Clear() {
    Prune({});
}

Task<> FileStorage::Clear(CancellationToken token) {
    return InBackground(*this, token, [](FileStorage& storage) { storage.Clear(); });
}

void FileStorage::FlushBackgroundWork() {
    backgroundLane.Flush();
}

void FileStorage::DeleteFilesIf(const std::function<bool(const std::string&)>& isUnwanted) {
    std::error_code error;
    const fs::directory_iterator entries(Paths::Join({_directory}), error);
    if (error && error != std::errc::no_such_file_or_directory) Fail("list", _directory, error);
    for (const fs::directory_entry& entry : entries) {
        if (IsFile(entry.path()) && isUnwanted(entry.path())) RemoveFile(entry.path());
    }
}

Shared<IStorage> FileStorageFactory::Create(std::vector<std::string> pathParts) const {
    pathParts.insert(pathParts.begin(), _root);
    return MakeShared<FileStorage>(Paths::Join(pathParts), _logger, _largestFileBytes);
}

}  // namespace Brantel
