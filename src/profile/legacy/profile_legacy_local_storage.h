#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "libs/core/storage/file_storage.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

/// The single file in which earlier builds kept the whole profile. It is read for an import and left in place.
class ProfileLegacyLocalStorage {
public:
    static constexpr std::string_view LegacyFileName = "local_storage.json";
    /// A larger file is refused unread, as a failed read, and the import is skipped. Read whole into memory, a file of
    /// any size (a damaged one, or a stray file under this name) could exhaust the memory of a phone and crash the game
    /// at every start before the player could do anything about it. No profile of that time came near this size.
    static constexpr int64_t MaximumFileBytes = 16 * 1024 * 1024;

    /// The folder in which those builds kept it, under the persistent path.
    static std::string DefaultFolder();

    explicit ProfileLegacyLocalStorage(std::string folder);

    bool Exist() const { return _storage.Exists(LegacyFileName); }
    /// The file's text, on a worker. Nothing, after a report, if it cannot be read or is too large.
    Task<std::optional<std::string>> Read(CancellationToken token) const;
    /// Nothing happens if it is missing.
    void Delete();

private:
    FileStorage _storage;
};

}  // namespace Brantel::Vovezur
