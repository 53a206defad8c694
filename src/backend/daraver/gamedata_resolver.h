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
    ReferenceGamedataResolver(Log logger, Shared<IDownloader> downloader, std::string hostname)
        : _logger(logger), _downloader(std::move(downloader)), _hostname(std::move(hostname)) {}

    Task<GamedataIdentifier> Resolve(GamedataIdentifier identifier, CancellationToken token) override;

private:
    Log _logger;
    Shared<IDownloader> _downloader;
    std::string _hostname;
    std::map<std::string, std::string> _cache;
};

}  // namespace Brantel::Daraver
