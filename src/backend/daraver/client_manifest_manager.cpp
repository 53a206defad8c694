/*
 * Gets a validated client manifest, either from the local readers or from the remote source. A
 * load tries the stored copy and then the packaged one, while a pull downloads, validates and only
 * then stores, so that a bad download does not replace a good copy. Both log a failure and rethrow
 * it, but let cancellation through without a log entry.
 */
#include "backend/daraver/client_manifest_manager.h"

#include "backend/daraver/validated.h"

namespace Brantel::Daraver {

// The parameter stored has been moved from when _locals is built, so _locals takes the member
// _stored. That needs _stored to be declared before _locals in the class.
DefaultClientManifestManager::DefaultClientManifestManager(Log logger, Shared<IClientManifestReadWriter> stored,
                                                           Shared<IClientManifestReader> builtIn,
                                                           Shared<IClientManifestReader> source)
    : _logger(logger),
      _stored(std::move(stored)),
      _source(std::move(source)),
      _locals(_logger, {_stored, std::move(builtIn)}) {}

Task<ClientManifest> DefaultClientManifestManager::Load(ClientIdentifier identifier, CancellationToken token) {
    try {
        // Validation comes after the readers have made their choice, so invalid bytes do not send
        // the load on to the next reader.
        co_return Validated::Deserialize<ClientManifest>(co_await _locals.ReadClientManifest(identifier, token));
    } catch (const OperationCanceledException&) {
        // Passed on unlogged: a boot cancelled by quitting has not failed to load a manifest, and an error here would
        // log a failure that never happened on every such quit.
        throw;
    } catch (const std::exception& error) {
        _logger.ErrorFormat("Failed loading client manifest for this {0} due to {1}", identifier.ToString(),
                            error.what());
        throw;
    }
}

Task<ClientManifest> DefaultClientManifestManager::Pull(ClientIdentifier identifier, CancellationToken token) {
    try {
        const std::string bytes = co_await PullAnyVersion(identifier, token);
        ClientManifest manifest = Validated::Deserialize<ClientManifest>(bytes);
        // Stores the downloaded bytes as they came, not a rewritten record, so members that the
        // record does not know are kept. If the write fails, the pull fails too.
        co_await _stored->WriteClientManifest(identifier, bytes, token);
        co_return manifest;
    } catch (const OperationCanceledException&) {
        throw;  // Unlogged, as for a load.
    } catch (const std::exception& error) {
        _logger.ErrorFormat("Failed pulling client manifest for this {0} due to {1}", identifier.ToString(),
                            error.what());
        throw;
    }
}

// For a variant "b" it asks for "b" and, only if that is not found, for "default". Any other
// error, such as a cancellation, ends the pull without a second request.
Task<std::string> DefaultClientManifestManager::PullAnyVersion(ClientIdentifier identifier, CancellationToken token) {
    if (identifier.IsVariant()) {
        try {
            co_return co_await _source->ReadClientManifest(identifier, token);
        } catch (const NotfoundException&) {
            _logger.Warning("Failed pulling client manifest with variant: " + identifier.Variant +
                            ", will retry without variant");
        }
    }
    co_return co_await _source->ReadClientManifest(identifier.WithoutVariant(), token);
}

}  // namespace Brantel::Daraver
