#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/daraver/client_records.h"
#include "backend/daraver/http_downloader.h"
#include "libs/core/packaged_file_reader.h"
#include "libs/core/storage/storage.h"

namespace Brantel::Daraver {

class IClientManifestReader : public Object {
public:
    /// The manifest's bytes, unchecked. A missing one is a `NotfoundException`.
    virtual Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken token) = 0;
};

class IClientManifestWriter {
public:
    virtual ~IClientManifestWriter() = default;
    virtual Task<> WriteClientManifest(ClientIdentifier identifier, std::string bytes, CancellationToken token) = 0;
    /// Deletes every stored manifest but those of `keep`.
    virtual Task<> PruneClientManifests(std::vector<ClientIdentifier> keep, CancellationToken token) = 0;
};

class IClientManifestReadWriter : public IClientManifestReader, public IClientManifestWriter {};

/// Tries its readers in order, and fails as the last one does.
class PrioritizedClientManifestReader final : public IClientManifestReader {
public:
    /// Logs nothing: a reader that fails is passed over in silence.
    PrioritizedClientManifestReader(Log logger, std::vector<Shared<IClientManifestReader>> readers)
        : _readers(std::move(readers)), _logger(logger) {}

    Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken token) override;

private:
    std::vector<Shared<IClientManifestReader>> _readers;
    Log _logger;
};

/// Keeps one manifest for each game, version and platform, whatever the variant.
class StoredClientManifestReader final : public IClientManifestReadWriter {
public:
    StoredClientManifestReader(Log logger, Shared<IStorage> storage) : _logger(logger), _storage(std::move(storage)) {}

    Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken token) override;
    Task<> WriteClientManifest(ClientIdentifier identifier, std::string bytes, CancellationToken token) override;
    Task<> PruneClientManifests(std::vector<ClientIdentifier> keep, CancellationToken token) override;

private:
    Log _logger;
    Shared<IStorage> _storage;
};

/// The packaged manifest.
class StreamingAssetsClientsManifestReader final : public IClientManifestReader {
public:
    StreamingAssetsClientsManifestReader(Log logger, std::shared_ptr<IPackagedFileReader> reader)
        : _logger(logger), _reader(std::move(reader)) {}

    Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken token) override;

private:
    Log _logger;
    std::shared_ptr<IPackagedFileReader> _reader;
};

class RemoteClientManifestReader final : public IClientManifestReader {
public:
    struct Configuration {
        /// The settings' default manifest host.
        static const Configuration Default;

        std::string Hostname;
    };

    RemoteClientManifestReader(Log logger, Shared<IDownloader> downloader, Configuration config)
        : _downloader(std::move(downloader)), _logger(logger), _config(std::move(config)) {}

    Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken token) override;

private:
    Shared<IDownloader> _downloader;
    Log _logger;
    Configuration _config;
};

}  // namespace Brantel::Daraver
