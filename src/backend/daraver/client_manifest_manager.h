#pragma once

#include "backend/daraver/client_manifest_readers.h"

namespace Brantel::Daraver {

class IClientManifestManager : public Object {
public:
    /// The stored manifest, or else the packaged one. A stored one that is damaged fails the load.
    virtual Task<ClientManifest> Load(ClientIdentifier identifier, CancellationToken token) = 0;
    /// Downloads the manifest, and stores it if it is valid.
    virtual Task<ClientManifest> Pull(ClientIdentifier identifier, CancellationToken token) = 0;
    virtual Task<> Clear(CancellationToken token) = 0;
};

class DefaultClientManifestManager final : public IClientManifestManager {
public:
    DefaultClientManifestManager(Log logger, Shared<IClientManifestReadWriter> stored,
                                 Shared<IClientManifestReader> builtIn, Shared<IClientManifestReader> source);

    Task<ClientManifest> Load(ClientIdentifier identifier, CancellationToken token) override;
    Task<ClientManifest> Pull(ClientIdentifier identifier, CancellationToken token) override;
    Task<> Clear(CancellationToken token) override { return _stored->PruneClientManifests({}, token); }

    /// The bytes of the variant's manifest or, if the service has none, of the plain one.
    Task<std::string> PullAnyVersion(ClientIdentifier identifier, CancellationToken token);

private:
    Log _logger;
    Shared<IClientManifestReadWriter> _stored;
    Shared<IClientManifestReader> _source;
    PrioritizedClientManifestReader _locals;
};

}  // namespace Brantel::Daraver
