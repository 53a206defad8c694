#pragma once

#include <string>

#include "backend/daraver/http_downloader.h"
#include "libs/core/logging/log.h"

namespace Brantel::Daraver {

/// Knows where the index of a game's reference names lies on the reference host. It reads nothing yet: the index's
/// record (`GamedataReferenceIndex`) and its host are all that is settled of it.
class IGamedataReferenceIndexReader : public Object {};

class GamedataReferenceIndexReader final : public IGamedataReferenceIndexReader {
public:
    GamedataReferenceIndexReader(Log logger, Shared<IDownloader> downloader, std::string hostname)
        : _downloader(std::move(downloader)), _logger(logger), _hostname(std::move(hostname)) {}

    const std::string& Hostname() const { return _hostname; }

private:
    Shared<IDownloader> _downloader;
    Log _logger;
    std::string _hostname;
};

}  // namespace Brantel::Daraver
