#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/daraver/gamedata_manifest.h"
#include "backend/daraver/gamedata_reader_interfaces.h"
#include "backend/daraver/http_downloader.h"
#include "libs/core/packaged_file_reader.h"
#include "libs/core/storage/storage.h"

namespace Brantel::Daraver {

/// Tries its readers in order, and fails as the last one does.
class PrioritizedGamedataReader final : public IGamedataReader {
public:
    /// Logs nothing: a reader that fails is passed over in silence.
    PrioritizedGamedataReader(Log logger, std::vector<Shared<IGamedataReader>> readers)
        : _readers(std::move(readers)), _logger(logger) {}

    Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken token) override;
    Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken token) override;

private:
    std::vector<Shared<IGamedataReader>> _readers;
    Log _logger;
};

/// Downloads, and fails with `ValidationException` unless the bytes have the hash that names them.
class RemoteGamedataReader final : public IGamedataReader {
public:
    struct Configuration {
        /// The settings' default game-data host.
        static const Configuration Default;

        std::string Hostname;
    };

    RemoteGamedataReader(Log logger, Shared<IDownloader> downloader, Configuration config)
        : _downloader(std::move(downloader)), _logger(logger), _config(std::move(config)) {}

    Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken token) override;
    Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken token) override;

private:
    Task<std::string> DownloadVerified(std::string url, std::string expectedHash, std::string what,
                                       CancellationToken token);

    Shared<IDownloader> _downloader;
    Log _logger;
    Configuration _config;
};

/// The device's store. Its files are named by their hashes, and are not hashed again when read.
class StoredGamedataReadWriter final : public IGamedataReadWritePruner {
public:
    StoredGamedataReadWriter(Log logger, Shared<IStorage> manifestStorage, Shared<IStorage> objectStorage)
        : _logger(logger), _manifestStorage(std::move(manifestStorage)), _objectStorage(std::move(objectStorage)) {}

    Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken token) override;
    Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken token) override;
    Task<> WriteManifest(GamedataIdentifier identifier, std::string bytes, CancellationToken token) override;
    Task<> WriteObject(GamedataObjectIdentifier identifier, std::string bytes, CancellationToken token) override;
    Task<> PruneManifests(std::vector<GamedataIdentifier> keep, CancellationToken token) override;
    Task<> PruneObjects(std::vector<GamedataObjectIdentifier> keep, CancellationToken token) override;

private:
    Log _logger;
    Shared<IStorage> _manifestStorage;
    Shared<IStorage> _objectStorage;
};

/// The packaged set. It also serves an object of any other set that has the same file name and hash.
class StreamingAssetsGamedataReader final : public IGamedataReaderStatic {
public:
    StreamingAssetsGamedataReader(Log logger, std::shared_ptr<IPackagedFileReader> reader)
        : _logger(logger), _reader(std::move(reader)) {}

    Task<std::string> ReadManifestKey(CancellationToken token) override;
    Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken token) override;
    Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken token) override;

private:
    struct HashedFile {
        std::string bytes;
        std::string hash;
    };

    /// Copies the file into memory and hashes it on the way.
    static HashedFile ReadHashed(const IPackagedFileReader& reader, std::string_view path);
    /// Reads the manifest once, or again after a failed read. Its hash is empty if there is none.
    Task<HashedFile> EnsureLoaded();
    Task<HashedFile> LoadManifest();
    Task<std::optional<HashedFile>> TryLoad(std::string path);

    Log _logger;
    std::shared_ptr<IPackagedFileReader> _reader;
    Task<HashedFile> _manifest;
};

}  // namespace Brantel::Daraver
