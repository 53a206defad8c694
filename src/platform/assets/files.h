#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// Whole-file reading and writing, safe on any thread. Bytes are held in a `std::string`.
namespace Brantel::Files {

/// Throws `FileNotFoundException` when there is no such file, and `IOException` for any other failure.
std::string Read(const std::filesystem::path& path);

/// A whole file, mapped read-only into memory rather than copied: the pages that nobody touches are never read. The
/// bytes stay valid for the object's life. Throws as `Read` does.
class MappedFile {
public:
    static std::unique_ptr<MappedFile> Open(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return {static_cast<const char*>(_address), _size}; }

private:
    MappedFile(void* address, std::size_t size) : _address(address), _size(size) {}

    void* _address;
    std::size_t _size;
};

/// Replaces the file, or creates it and its folders, so that a crash or a power cut at any moment leaves either all of
/// the old bytes or all of the new. The file is readable by its owner alone. A file that holds these bytes already is
/// only flushed, and keeps its place. Throws `IOException`.
/// `onDraftLeft` is told if a failed write's temporary file could not be removed either.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                     const std::function<void(const std::filesystem::path&)>& onDraftLeft = {});

/// Makes the renames and removals in a folder last through a power cut. A failure is not reported: the changes are
/// made, only perhaps not yet on the disk.
void SyncFolder(const std::filesystem::path& folder);

/// Removes the temporary files that killed writes left in a folder. No write to it may be under way.
void RemoveDrafts(const std::filesystem::path& folder);

/// Whether `path` is relative and cannot climb out of the folder that it is appended to.
bool StaysInside(const std::filesystem::path& path);

/// For tests: while on, every `WriteAtomically` fails as it does on a full disk, leaving the old file in place.
void SimulateFullDisk(bool isFull);
bool IsFullDiskSimulated();

}  // namespace Brantel::Files
