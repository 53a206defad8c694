#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "backend/daraver/gamedata_readers.h"
#include "backend/daraver/gamedata_records.h"
#include "backend/daraver/gamedata_resolver.h"

namespace Brantel::Daraver {

/// Absent stands for all the objects of a set.
using ObjectNames = std::optional<std::vector<std::string>>;

/// Moves game-data sets between the package, the device's store and the file host. It does not choose among them.
class IGamedataManager : public Object {
public:
    /// From the store, or else the package; never from the network.
    virtual Task<std::pair<GamedataSet, GamedataObjects>> Load(GamedataIdentifier identifier, ObjectNames names,
                                                               CancellationToken token) = 0;
    /// Makes the set complete in the store. What a failed pull has stored stays, so the next one resumes.
    virtual Task<GamedataSet> Pull(GamedataIdentifier identifier, CancellationToken token) = 0;
    /// Deletes all other sets from the store.
    virtual Task<> Prune(GamedataIdentifier identifier, CancellationToken token) = 0;
    virtual Task<> Clear(CancellationToken token) = 0;
};

/// Also the built-in key's reader, which the content-service client asks it for.
class DefaultGamedataManager final : public IGamedataManager, public IGamedataStatic {
public:
    using FilePulledCallback = std::function<void(const std::string& file, const std::string& hash)>;

    DefaultGamedataManager(Log logger, Shared<IGamedataResolver> resolver, Shared<IGamedataReadWritePruner> stored,
                           Shared<IGamedataReaderStatic> builtIn, Shared<IGamedataReader> remote,
                           FilePulledCallback onFilePulled);

    Task<std::pair<GamedataSet, GamedataObjects>> Load(GamedataIdentifier identifier, ObjectNames names,
                                                       CancellationToken token) override;
    Task<GamedataSet> Pull(GamedataIdentifier identifier, CancellationToken token) override;
    Task<> Prune(GamedataIdentifier identifier, CancellationToken token) override;
    Task<> Clear(CancellationToken token) override;
    /// Fails with `UnavailableException` when the manager was made without a package reader.
    Task<std::string> ReadManifestKey(CancellationToken token) override;

    /// Told of each object that a pull has newly stored; may be empty.
    FilePulledCallback OnFilePulled;

private:
    Task<GamedataManifest> LoadManifest(GamedataIdentifier identifier, CancellationToken token);
    Task<GamedataObject> LoadObject(GamedataObjectIdentifier identifier, CancellationToken token);
    Task<GamedataManifest> PullManifest(GamedataIdentifier identifier, CancellationToken token);
    Task<> PullObject(GamedataObjectIdentifier identifier, CancellationToken token);

    /// Logs `notFound`, `invalid` or `otherwise` by the kind of `error`, filled with the identifier and the error's
    /// message. A cancellation is not logged.
    void WarnNotStored(const std::exception& error, const std::string& identifier, std::string_view notFound,
                       std::string_view invalid, std::string_view otherwise) const;

    Log _logger;
    Shared<IGamedataResolver> _resolver;
    Shared<IGamedataReadWritePruner> _stored;
    Shared<IGamedataReaderStatic> _static;
    PrioritizedGamedataReader _loader;
    PrioritizedGamedataReader _source;
};

}  // namespace Brantel::Daraver
