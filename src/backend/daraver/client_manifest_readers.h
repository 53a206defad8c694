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
    explicit PrioritizedClientManifestReader(std::vector<Shared<IClientManifestReader>> readers)
        : _readers(std::move(readers)) {}

    Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken token) override;

private:
    std::vector<Shared<IClientManifestReader>> _readers;
};

/// Keeps one manifest for each game, version and platform, whatever the variant.
class StoredClientManifestReader final : public IClientManifestReadWriter {
public:
    explicit StoredClientManifestReader(Shared<IStorage> storage) : _storage(std::move(storage)) {}

    Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken token) override;
    Task<> WriteClientManifest(ClientIdentifier identifier, std::string bytes, CancellationToken token) override;
    Task<> PruneClientManifests(std::vector<ClientIdentifier> keep, CancellationToken token) override;

private:
    Shared<IStorage> _storage;
};

/// The packaged manifest.
class StreamingAssetsClientsManifestReader final : public IClientManifestReader {
public:
    explicit StreamingAssetsClientsManifestReader(std::shared_ptr<IPackagedFileReader> reader)
        : _reader(std::move(reader)) {}

    Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken token) override;

private:
    std::shared_ptr<IPackagedFileReader> _reader;
};

class RemoteClientManifestReader final : public IClientManifestReader {
public:
    RemoteClientManifestReader(Shared<IDownloader> downloader, std::string hostname)
        : _downloader(std::move(downloader)), _hostname(std::move(hostname)) {}

    Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken token) override;

private:
    Shared<IDownloader> _downloader;
    std::string _hostname;
};

}  // namespace Brantel::Daraver
