#include "profile/storage/profile_folder.h"

#include <fmt/core.h>

#include <filesystem>

#include "platform/assets/files.h"

namespace Brantel::Vovezur {
namespace {

namespace fs = std::filesystem;

std::string StagedKey(std::string_view key) {
    return fmt::format("{}{}", key, ProfileFolder::StagedSuffix);
}

/// The staged files that lie in the folder, by the keys that they stand for.
std::vector<std::string> StagedKeys(const FileStorage& storage) {
    const fs::path folder = fs::path(storage.PathOf(ProfileFolder::CommitFile)).parent_path();
    std::vector<std::string> keys;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        std::error_code gone;
        if (name.ends_with(ProfileFolder::StagedSuffix) && entry->is_regular_file(gone)) {
            keys.push_back(name.substr(0, name.size() - ProfileFolder::StagedSuffix.size()));
        }
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        throw IOException(fmt::format("Cannot list {}: {}", folder.string(), error.message()));
    }
    return keys;
}

/// Moves every staged file into place and then drops the commit file. It can be done again from any point.
void MoveStagedIntoPlace(FileStorage& storage) {
    for (const std::string& key : StagedKeys(storage)) {
        storage.Move(StagedKey(key), key);
    }
    // The moves must be on the disk before the commit file that vouches for them goes.
    Files::SyncFolder(fs::path(storage.PathOf(ProfileFolder::CommitFile)).parent_path());
    storage.Delete(ProfileFolder::CommitFile);
}

}  // namespace

FileStorage& ProfileFolder::Blocking() {
    _lane.Flush();
    return _storage;
}

void ProfileFolder::SetAside(FileStorage& storage, std::string_view key) {
    for (int number = 1; Occupied(storage, key); ++number) {
        const std::string newKey = fmt::format("{}.unread-{}", key, number);
        if (Occupied(storage, newKey)) continue;
        std::error_code error;
        fs::rename(storage.PathOf(key), storage.PathOf(newKey), error);
        if (error) throw IOException(fmt::format("Cannot set {} aside: {}", key, error.message()));
    }
}

bool ProfileFolder::Occupied(const FileStorage& storage, std::string_view key) {
    std::error_code error;
    return fs::exists(fs::symlink_status(storage.PathOf(key), error));
}

std::string ProfileFolder::PreviousKey(std::string_view key) {
    return fmt::format("{}{}", key, PreviousSuffix);
}

void ProfileFolder::WriteModelFile(FileStorage& storage, std::string_view key, std::string_view bytes) {
    storage.WriteTransactional(key, bytes);
    if (storage.Read(key) != bytes) throw IOException(fmt::format("{} does not read back as it was written", key));
    storage.WriteTransactional(PreviousKey(key), bytes);
}

void ProfileFolder::WriteTogether(FileStorage& storage, const std::vector<PendingFile>& files) {
    FinishInterruptedWrite(storage);
    std::string keys;  // Nothing reads them back; they are there for whoever looks into the folder.
    try {
        for (const PendingFile& file : files) {
            storage.WriteTransactional(StagedKey(file.Key), file.Bytes());
            keys += file.Key + "\n";
        }
    } catch (...) {
        for (const PendingFile& file : files) {
            try {
                storage.Delete(StagedKey(file.Key));
            } catch (const IOException&) {  // The next write or start drops it, as it never committed.
            }
        }
        throw;
    }
    for (const PendingFile& file : files) {
        if (file.SetAsideFirst) SetAside(storage, file.Key);
    }
    storage.WriteTransactional(CommitFile, keys);  // From here on the new files count.
    MoveStagedIntoPlace(storage);
    // After a kill before this, the next start keeps the files that it reads back whole in the same way.
    for (const PendingFile& file : files) {
        if (file.KeepsPrevious) storage.WriteTransactional(PreviousKey(file.Key), storage.Read(file.Key));
    }
}

void ProfileFolder::FinishInterruptedWrite(FileStorage& storage) {
    if (storage.Exists(CommitFile)) {
        MoveStagedIntoPlace(storage);
        return;
    }
    for (const std::string& key : StagedKeys(storage)) {
        storage.Delete(StagedKey(key));
    }
}

}  // namespace Brantel::Vovezur
