#pragma once

#include <map>
#include <string>

#include "backend/daraver/gamedata_manifest.h"
#include "backend/daraver/http_downloader.h"

namespace Brantel::Daraver {

class IGamedataResolver : public Object {
public:
    /// The same set, with a hash for its key.
    virtual Task<GamedataIdentifier> Resolve(GamedataIdentifier identifier, CancellationToken token) = 0;
};

/// Asks the reference host, once for each name.
class ReferenceGamedataResolver final : public IGamedataResolver {
public:
    struct Configuration {
        /// The reference host.
        std::string Hostname;
    };

    ReferenceGamedataResolver(Log logger, Shared<IDownloader> downloader, Configuration config)
        : _downloader(std::move(downloader)), _logger(logger), _config(std::move(config)) {}

    Task<GamedataIdentifier> Resolve(GamedataIdentifier identifier, CancellationToken token) override;

private:
    Shared<IDownloader> _downloader;
    Log _logger;
    Configuration _config;
    std::map<std::string, std::string> _cache;
};

}  // namespace Brantel::Daraver
