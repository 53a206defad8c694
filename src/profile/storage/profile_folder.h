#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/core/storage/file_storage.h"
#include "platform/base/workers.h"

namespace Brantel::Vovezur {

/// The folder of the profile's files. All work on it happens in the order asked, so a later write always wins.
class ProfileFolder {
public:
    /// Far more than any model's file takes, as much as the import of an earlier edition's profile allows. A larger
    /// file is none of ours, and is taken as damaged without being read.
    static constexpr std::uintmax_t LargestFileBytes = 16 * 1024 * 1024;

    ProfileFolder(std::string path, Log logger) : _storage(std::move(path), logger, LargestFileBytes) {}

    /// Runs `work(FileStorage&)` on a worker, unless the token is cancelled before its turn.
    template <class Work>
    auto Run(CancellationToken token, Work work) {
        return _lane.Run([storage = _storage, token = std::move(token), work = std::move(work)]() mutable {
            token.ThrowIfCancellationRequested();
            return work(storage);
        });
    }

    /// Waits for the background work, and gives the storage for blocking use.
    FileStorage& Blocking();
    bool Exists(std::string_view key) const { return _storage.Exists(key); }

    /// Renames whatever stands at the key, a file or not, to the first free "<key>.unread-N", where no save will
    /// overwrite it. Throws `IOException`.
    static void SetAside(FileStorage& storage, std::string_view key);
    /// Whether anything stands at the key, a file or not.
    static bool Occupied(const FileStorage& storage, std::string_view key);
    /// The key of the previous generation of a model's file: a copy of the last one that was read back whole.
    static std::string PreviousKey(std::string_view key);

    /// One file of a write that lands whole. Its bytes are made on the worker, where encrypting belongs.
    struct PendingFile {
        std::string Key;
        std::function<std::string()> Bytes;
        /// The file that is there now could not be read, and is kept out of the way first.
        bool SetAsideFirst = false;
        /// A model's file, which keeps a previous generation once it is in place.
        bool KeepsPrevious = false;
    };

    /// Replaces the files so that a kill or power cut at any moment leaves either all of the old ones or all of the
    /// new. Each goes down beside its own as "<key>.staged"; the commit file then says that they all count, and they
    /// are moved into place. Throws `IOException`, with the old files in place.
    static void WriteTogether(FileStorage& storage, const std::vector<PendingFile>& files);
    /// Ends a write of files together that was cut short: moved into place if it had committed, or else dropped. Every
    /// read and write of the folder comes after it. Throws `IOException` when it cannot, and nothing may be written
    /// then, or the next start would lay the older staged files over it.
    static void FinishInterruptedWrite(FileStorage& storage);

    /// Writes a model's file, reads it back, and keeps what it read as the previous generation. Throws `IOException`,
    /// also when the file does not read back as written.
    static void WriteModelFile(FileStorage& storage, std::string_view key, std::string_view bytes);

    static constexpr std::string_view CommitFile = "profile_commit.json";
    static constexpr std::string_view StagedSuffix = ".staged";
    static constexpr std::string_view PreviousSuffix = ".previous";

private:
    FileStorage _storage;
    SerialWorker _lane;
};

}  // namespace Brantel::Vovezur
