#pragma once

#include <string>
#include <string_view>

#include "libs/core/storage/file_storage.h"
#include "platform/base/workers.h"

namespace Brantel::Vovezur {

/// The folder of the profile's files. All work on it happens in the order asked, so a later write always wins.
class ProfileFolder {
public:
    ProfileFolder(std::string path, Log logger) : _storage(std::move(path), logger) {}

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

    /// Renames the file, if there is one, to the first free "<key>.unread-N", where no save will overwrite it.
    static void SetAside(FileStorage& storage, std::string_view key);

private:
    FileStorage _storage;
    SerialWorker _lane;
};

}  // namespace Brantel::Vovezur
