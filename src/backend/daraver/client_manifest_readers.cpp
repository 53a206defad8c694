/*
 * Reads a client manifest's raw bytes from storage, from the package or from the service, with a
 * reader that chains others in order of priority. The readers do not look into the bytes;
 * validation is left to their caller. The storage and package readers turn a missing file into the
 * not-found error that names the identifier.
 */
#include "backend/daraver/client_manifest_readers.h"

#include "backend/daraver/daraver_settings.h"
#include "backend/daraver/daraver_tasks.h"
#include "backend/daraver/daraver_urls.h"
#include "platform/base/workers.h"

namespace Brantel::Daraver {
namespace {

// For game "g", version "1.2" and platform "p" this gives "g.1.2.p". Reading, writing and pruning
// must all use it, or a prune would delete manifests it was told to keep. The secret takes no part
// in the key.
std::string ManifestKey(const ClientIdentifier& identifier) {
    return fmt::format("{}.{}.{}", identifier.Game, identifier.Version, identifier.Platform);
}

}  // namespace

const RemoteClientManifestReader::Configuration RemoteClientManifestReader::Configuration::Default{
    DefaultDaraverSettings().HostnameManifests};

Task<std::string> PrioritizedClientManifestReader::ReadClientManifest(ClientIdentifier identifier,
                                                                      CancellationToken token) {
    // Captures copies instead of this, so the lambda does not depend on the reader object staying
    // alive while the reads run.
    const auto read = [readers = _readers, identifier, token](size_t i) {
        return readers[i]->ReadClientManifest(identifier, token);
    };
    return Tasks::FirstAvailable(_readers.size(), read, "gamedata manifest");
}

Task<std::string> StoredClientManifestReader::ReadClientManifest(ClientIdentifier identifier, CancellationToken token) {
    return Tasks::OrNotFound(_storage->Read(ManifestKey(identifier), token),
                             "Stored client manifest not found: " + identifier.ToString());
}

Task<> StoredClientManifestReader::WriteClientManifest(ClientIdentifier identifier, std::string bytes,
                                                       CancellationToken token) {
    return _storage->WriteTransactional(ManifestKey(identifier), std::move(bytes), token);
}

// An empty list keeps nothing, which is how the manager's Clear wipes the manifests. Naming one
// variant keeps whichever variant is stored under the same key.
Task<> StoredClientManifestReader::PruneClientManifests(std::vector<ClientIdentifier> keep, CancellationToken token) {
    std::vector<std::string> keys;
    std::ranges::transform(keep, std::back_inserter(keys), ManifestKey);
    return _storage->Prune(std::move(keys), token);
}

Task<std::string> StreamingAssetsClientsManifestReader::ReadClientManifest(ClientIdentifier identifier,
                                                                           CancellationToken token) {
    // The file read blocks, so it runs on a worker. Cancellation is checked once, just before the
    // read; a later cancel does not interrupt it.
    const auto read = [reader = _reader, token] {
        token.ThrowIfCancellationRequested();
        return reader->ReadBytes("manifest.json");
    };
    // The identifier serves only the error text: the package has one manifest, whoever asks.
    return Tasks::OrNotFound(Workers::Run(read),
                             "Client manifest not found streaming assets: " + identifier.ToString());
}

Task<std::string> RemoteClientManifestReader::ReadClientManifest(ClientIdentifier identifier, CancellationToken token) {
    // The names bind by position, in the order in which ClientIdentifier declares its members. All
    // are strings, so reordering that struct would compile and yet mix up the parts of the URL.
    const auto& [game, version, platform, secret, variant] = identifier;
    const std::string url =
        identifier.IsVariant()
            ? URL::ForClientManifestVariant(_config.Hostname, game, version, platform, secret, variant)
            : URL::ForClientManifest(_config.Hostname, game, version, platform, secret);
    co_return co_await _downloader->Download(url, token);
}

}  // namespace Brantel::Daraver
