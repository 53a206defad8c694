#pragma once

#include <cstdint>
#include <string>

#include "profile/storage/profile_provider.h"

namespace Brantel::Vovezur {

class ProfileLocalProvider;
namespace Migration {
struct OstrikCloudSave;
}

/// Imports the save of the game's earlier edition, once: the boot asks it last, when there is neither a profile of
/// today's files nor the single-file profile, and the import writes today's files. The save stays where it is.
class ProfileOstrikLocalProvider final : public ProfileProvider {
public:
    /// A larger file is refused unread, as a failed read. Read whole into memory, a file of any size (a damaged one, or
    /// a stray file under the save's name) could exhaust the memory of a phone and crash the game at every start before
    /// the player could do anything about it. No save of that edition came near this size.
    static constexpr int64_t MaximumFileBytes = 16 * 1024 * 1024;

    /// An empty path is no save.
    explicit ProfileOstrikLocalProvider(Shared<ProfileLocalProvider> localProvider, std::string fileName);

    /// True once the file is read as a save, on a worker. A file that cannot be read or holds no save is reported
    /// and gives false, and nothing is written.
    Task<bool> Load(CancellationToken token) override;
    /// Converts what `Load` read and writes it as today's files. A conversion that fails is reported, and gives a new
    /// profile instead.
    Task<Shared<ProfileModel>> Migrate(CancellationToken token) override;
    /// Done at once: the earlier edition's save is never written.
    Task<> Write(Shared<ModelBase>, CancellationToken) override { return CompletedTask(); }
    Task<> Write(Shared<ProfileModel>, CancellationToken, ProfileOrigin) override { return CompletedTask(); }

    bool HasData() const;
    void Delete();

private:
    Shared<ProfileLocalProvider> _localProvider;
    std::string _fileName;
    Shared<Migration::OstrikCloudSave> _preparedProfile;
};

}  // namespace Brantel::Vovezur
